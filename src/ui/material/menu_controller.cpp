/*
 * Implements MenuController. `open` pushes a menu and a new focus scope onto two parallel stacks.
 * It creates one overlay entry on the first open and only rebuilds it after that.
 * `closeDeeperThan` pops from the innermost end, removes the entry once the stack is empty, and
 * only then calls the closed menus' `onClose` callbacks. `buildMenus` draws every open menu in one
 * Stack above press-catching strips around the bar, and routes each menu's keys to `handleKey`
 * with that menu's depth, its index plus one.
 */
#include "ui/material/menu_controller.h"

#include "ui/gestures/mouse_tracker.h"
#include "ui/material/menu_panel.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/custom_single_child_layout.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/listener.h"
#include "ui/widgets/navigation/popup_routes.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"

#include <QPointer>
#include <algorithm>

namespace ui::material {

namespace {

// Gap kept between every menu and the overlay's edges; the child constraints also subtract it on
// both sides.
constexpr double kMargin = 8.0;
// A submenu's first item lines up with its button: the menu rises by its top padding.
constexpr double kSubmenuRise = 8.0;

// A submenu beside its button: on the end side, or on the other side when it does not fit.
QPointF besidePlacement(const QSizeF& size, const QSizeF& content, const QRectF& anchor, TextDirection dir) {
    // The end side is the right in LTR and the left in RTL. For example, with an 800-wide overlay,
    // an anchor whose right edge is at 700 and a 120-wide menu, 820 > 792, so the menu does not
    // fit on the end side.
    const bool fitsEnd = dir == TextDirection::ltr
                             ? anchor.right() + content.width() <= size.width() - kMargin
                             : anchor.left() - content.width() >= kMargin;
    // True for LTR when the end fits, and for RTL when it does not, since the RTL fallback is the
    // right side.
    const bool endIsRight = (dir == TextDirection::ltr) == fitsEnd;
    double x = endIsRight ? anchor.right() : anchor.left() - content.width();
    double y = anchor.top() - kSubmenuRise;
    // The upper bound is raised to at least kMargin because std::clamp needs lo <= hi; a menu
    // wider than the space is pinned at the margin.
    x = std::clamp(x, kMargin, std::max(kMargin, size.width() - kMargin - content.width()));
    y = std::clamp(y, kMargin, std::max(kMargin, size.height() - kMargin - content.height()));
    return {x, y};
}

// A press here closes every menu.
WidgetPtr closer(int index, QRectF area, std::function<void()> close) {
    // A strip with no area gives no widget, as with the zero-height strip above a bar that touches
    // the overlay's top.
    if (area.width() <= 0 || area.height() <= 0) return nullptr;
    // The per-index key keeps each strip's identity across rebuilds; the opaque Listener over an
    // expanded box catches presses anywhere in the strip.
    return make<Positioned>(
        {.key = ValueKey(QStringLiteral("closer %1").arg(index)),
         .left = area.left(),
         .top = area.top(),
         .width = area.width(),
         .height = area.height(),
         .child = make<Listener>({.onPointerDown = [close](const PointerEvent&) { close(); },
                                  .behavior = HitTestBehavior::opaque,
                                  .child = SizedBox::expand()})});
}

}  // namespace

// The timer is cancelled first because its callback captures `this`.
MenuController::~MenuController() {
    focusTimer_.cancel();
    menus_.clear();
    scopes_.clear();
    if (entry_ && entry_->overlay()) entry_->remove();
}

void MenuController::open(BuildContext& context, int depth, Menu menu, bool focusFirst) {
    // Opening at a depth replaces any sibling menu there. For example, with three menus open,
    // depth 1 keeps only the first, and the new menu becomes the second.
    closeDeeperThan(depth);
    // `overlay()` being null means the entry is no longer in an overlay, so a new one is made;
    // when no overlay is found, nothing is pushed and the menu does not open.
    if (!entry_ || !entry_->overlay()) {
        OverlayState* overlay = Overlay::of(context);
        if (!overlay) return;
        entry_ = OverlayEntry::create({.builder = [this](BuildContext& c) { return buildMenus(c); }});
        overlay->insert(entry_);
    } else {
        entry_->markNeedsBuild();
    }
    menus_.push_back(std::move(menu));
    // `scopes_[i]` always pairs with `menus_[i]`, and `buildMenus` hands it to that menu's panel.
    scopes_.push_back(std::make_shared<FocusScopeNode>(QStringLiteral("submenu")));
    if (focusFirst) focusFirstItem(0);
}

void MenuController::focusFirstItem(int tries) {
    // The menu's items take part in focus once they are built and laid out.
    std::weak_ptr<FocusScopeNode> scope = scopes_.back();
    // The first attempt runs at once and later ones every 16 ms, for at most eight retries. The
    // weak pointer ends the retries if this menu has been closed meanwhile.
    focusTimer_.start(tries == 0 ? 0 : 16, [this, scope, tries] {
        std::shared_ptr<FocusScopeNode> s = scope.lock();
        // Passing the scope itself as `from` matches no item, so `moveMenuFocus` goes to the first
        // item; it returns true as soon as there is one.
        if (!s || moveMenuFocus(*s, 1, s.get()) || tries >= 8) return;
        focusFirstItem(tries + 1);
    });
}

void MenuController::closeDeeperThan(int depth) {
    // Negative depths count as zero.
    depth = std::max(depth, 0);
    if (int(menus_.size()) <= depth) return;
    // The pending focus attempt may target a scope that is about to be popped.
    focusTimer_.cancel();
    // The callbacks run only after the stacks and the overlay entry are updated, so a callback
    // that opens or closes menus sees a consistent state.
    std::vector<std::function<void()>> closed;
    while (int(menus_.size()) > depth) {
        if (menus_.back().onClose) closed.push_back(std::move(menus_.back().onClose));
        menus_.pop_back();
        scopes_.pop_back();
    }
    if (menus_.empty()) {
        if (entry_ && entry_->overlay()) entry_->remove();
        entry_.reset();
    } else if (entry_) {
        entry_->markNeedsBuild();
    }
    for (const auto& fn : closed) fn();
}

// Owners are compared by address only.
bool MenuController::isOpen(const void* owner) const {
    return std::any_of(menus_.begin(), menus_.end(), [owner](const Menu& m) { return m.owner == owner; });
}

// Every open menu with this owner is updated.
void MenuController::update(const void* owner, WidgetList children, MenuStyle style) {
    for (Menu& m : menus_) {
        if (m.owner != owner) continue;
        m.children = std::move(children);
        m.style = std::move(style);
        if (entry_) entry_->markNeedsBuild();
    }
}

KeyEventResult MenuController::handleKey(int depth, const KeyEvent& e) {
    // `depth` is the 1-based index of the menu the key came from; key releases and out-of-range
    // depths are ignored.
    if (!e.isDown() || depth < 1 || depth > int(menus_.size())) return KeyEventResult::ignored;
    const bool rtl = scopes_[depth - 1]->textDirection() == TextDirection::rtl;
    const int key = e.qtKey;
    // `back` is the start-side arrow and `forward` the end-side arrow, as seen from that menu's
    // text direction.
    const bool back = key == (rtl ? Qt::Key_Right : Qt::Key_Left);
    const bool forward = key == (rtl ? Qt::Key_Left : Qt::Key_Right);
    // Both arrows from the first menu go to the bar when one is set. Without a bar (a lone submenu
    // button), the back arrow falls through and closes the menu.
    if (depth == 1 && (back || forward) && moveInBar) {
        moveInBar(back ? -1 : 1, menus_.front().ownerFocus.get());
        return KeyEventResult::handled;
    }
    // The owner's focus node is copied before the Menu is popped. A forward arrow in a deeper menu
    // stays ignored here, which leaves it to the focused item.
    if (key == Qt::Key_Escape || back) {
        std::shared_ptr<FocusNode> owner = menus_[depth - 1].ownerFocus;
        closeDeeperThan(depth - 1);
        if (owner) owner->requestFocus();
        return KeyEventResult::handled;
    }
    return KeyEventResult::ignored;
}

WidgetPtr MenuController::buildMenus(BuildContext& context) {
    OverlayState* overlay = Overlay::of(context);
    // QPointer lets the layout callback notice that the overlay's render box is gone.
    QPointer<RenderBox> box = overlay ? overlay->context().findRenderBox() : nullptr;
    const TextDirection dir = Directionality::of(context);
    WidgetList layers;
    // Presses outside the menus and the bar close them all.
    const auto closeAllMenus = [this] { closeAll(); };
    if (box) {
        const QTransform toLocal = windowToLocal(box);
        const QRectF all(QPointF(0, 0), box->size());
        // `barRect` is in window coordinates, so it is mapped into the overlay's local space.
        const QRectF bar = barRect ? toLocal.mapRect(barRect()) : QRectF();
        if (bar.isEmpty()) {
            layers.push_back(closer(0, all, closeAllMenus));
        } else {
            // Four strips surround the bar and leave its rectangle uncovered for hover and
            // presses. For an 800x600 overlay and a bar at (0,0,800,40), only the strip below,
            // (0,40,800,560), has area. The strips come before the menus, so the menus sit above
            // them.
            layers.push_back(closer(1, QRectF(0, 0, all.width(), bar.top()), closeAllMenus));
            layers.push_back(
                closer(2, QRectF(0, bar.bottom(), all.width(), all.height() - bar.bottom()), closeAllMenus));
            layers.push_back(closer(3, QRectF(0, bar.top(), bar.left(), bar.height()), closeAllMenus));
            layers.push_back(closer(
                4, QRectF(bar.right(), bar.top(), all.width() - bar.right(), bar.height()), closeAllMenus));
        }
    }
    for (int i = 0; i < int(menus_.size()); ++i) {
        const Menu& m = menus_[i];
        const QRectF anchor = m.anchor;
        // Only the outermost menu hangs below its button; deeper ones open beside theirs.
        const bool below = i == 0;
        WidgetPtr panel =
            make<MenuPanel>({.style = m.style,
                             .children = m.children,
                             .focusScope = scopes_[i],
                             .onKeyEvent = [this, depth = i + 1](FocusNode&, const KeyEvent& e) {
                                 return handleKey(depth, e);
                             }});
        layers.push_back(Positioned::fill(
            make<CustomSingleChildLayout>(
                {.delegate = {.constraintsForChild =
                                  [](const BoxConstraints& c) {
                                      // The menu may be any size up to the overlay less a margin
                                      // on each side, never negative.
                                      return BoxConstraints(0, std::max(0.0, c.maxWidth - 2 * kMargin), 0,
                                                            std::max(0.0, c.maxHeight - 2 * kMargin));
                                  },
                              .positionForChild =
                                  [anchor, below, dir, box](const QSizeF& size, const QSizeF& content) {
                                      // The anchor is mapped at layout time, and the window
                                      // rectangle is used unchanged once the box is gone.
                                      const QRectF local = box ? windowToLocal(box).mapRect(anchor) : anchor;
                                      return below ? MenuRoute::placement(size, content, local, {}, kMargin,
                                                                          dir)
                                                   : besidePlacement(size, content, local, dir);
                                  }},
                 .child = make<MenuScope>({.controller = this, .depth = i + 1, .child = panel})}),
            ValueKey(QStringLiteral("menu %1").arg(i))));
    }
    return make<Stack>({.fit = StackFit::expand, .children = std::move(layers)});
}

}  // namespace ui::material
