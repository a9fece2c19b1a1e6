/*
 * Builds the menu bar and its submenu buttons. The bar's state owns a MenuController and a focus
 * node and exposes the controller to descendants through a MenuScope at depth 0. The controller's
 * barRect and moveInBar hooks call back into the bar for its anchor rectangle and for moving focus
 * among its items. Each SubmenuButton finds the nearest MenuScope at build time, or creates and
 * scopes its own controller when there is none. It then opens, toggles or closes its menu through
 * that controller in response to presses, hovering, focus changes and arrow keys.
 */
#include "ui/material/menu_bar.h"

#include "ui/focus/focus_widget.h"
#include "ui/material/component_defaults.h"
#include "ui/material/glyphs.h"
#include "ui/material/material.h"
#include "ui/material/menu_controller.h"
#include "ui/material/menu_item_button.h"
#include "ui/material/menu_panel.h"
#include "ui/material/theme.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/padding.h"

namespace ui::material {

namespace {

class MenuBarState : public State<MenuBar> {
  public:
    void initState() override {
        // Both hooks capture this, so they must not outlive the state; dispose destroys the
        // controller that holds them. barRect returns an empty rectangle once the bar is
        // unmounted.
        controller_ = std::make_unique<MenuController>();
        controller_->barRect = [this] { return mounted() ? menuAnchorRect(context()) : QRectF(); };
        controller_->moveInBar = [this](int step, FocusNode* from) { moveMenuFocus(*barNode_, step, from); };
    }

    void dispose() override { controller_.reset(); }

    WidgetPtr build(BuildContext& context) override {
        const MenuBar::Args& a = widget().args;
        const ThemeData& theme = Theme::of(context);
        // A given style is merged onto the theme's menu bar defaults; without one the defaults are
        // used as they are.
        const MenuStyle style = a.style ? menuBarDefaults(theme).merge(*a.style) : menuBarDefaults(theme);
        const WidgetStates none;
        // Resolves a style property for the empty state set. An unset property, or one that
        // resolves to nothing, gives the fallback.
        const auto pick = [&](const auto& property, auto fallback) {
            return property ? property->resolve(none).value_or(fallback) : fallback;
        };
        ShapeBorder shape = pick(style.shape, ShapeBorder::rectangle());
        // The side is applied only when the style has one that resolves to a value; otherwise the
        // shape keeps its own side.
        if (const std::optional<BorderSide> side =
                style.side ? style.side->resolve(none).value_or(std::nullopt) : std::nullopt)
            shape.side = *side;
        WidgetPtr bar = make<Material>(
            {.color = pick(style.backgroundColor, theme.colorScheme.resolvedSurface()),
             .elevation = pick(style.elevation, 0.0),
             .shadowColor = pick(style.shadowColor, theme.colorScheme.resolvedShadow()),
             .surfaceTintColor = pick(style.surfaceTintColor, QColor(0, 0, 0, 0)),
             .shape = shape,
             .clipBehavior = a.clipBehavior,
             .child = make<Padding>({.padding = pick(style.padding, EdgeInsetsGeometry()),
                                     .child = make<Row>({.settings = {.mainAxisSize = MainAxisSize::min},
                                                         .children = a.children})})});
        // The key handler captures a copy of the shared pointer rather than this, so it keeps the
        // node alive on its own.
        std::shared_ptr<FocusNode> node = barNode_;
        // The bar's Focus node cannot take focus and is skipped in traversal; it only groups the
        // items and carries the arrow-key handler.
        return make<MenuScope>({.controller = controller_.get(),
                                .depth = 0,
                                .child = make<Focus>({.focusNode = barNode_,
                                                      .canRequestFocus = false,
                                                      .skipTraversal = true,
                                                      .onKeyEvent =
                                                          [node](FocusNode& self, const KeyEvent& e) {
                                                              if (!e.isDown()) return KeyEventResult::ignored;
                                                              const bool rtl =
                                                                  self.textDirection() == TextDirection::rtl;
                                                              // Only key-down events count. Right moves +1 and
                                                              // Left moves -1 in left-to-right text, and the two
                                                              // are swapped in right-to-left text. When
                                                              // moveMenuFocus reports no move, the key is ignored.
                                                              int step = 0;
                                                              if (e.qtKey == Qt::Key_Right)
                                                                  step = rtl ? -1 : 1;
                                                              if (e.qtKey == Qt::Key_Left)
                                                                  step = rtl ? 1 : -1;
                                                              if (step == 0 || !moveMenuFocus(*node, step))
                                                                  return KeyEventResult::ignored;
                                                              return KeyEventResult::handled;
                                                          },
                                                      .debugLabel = QStringLiteral("menu bar"),
                                                      .child = bar})});
    }

  private:
    std::unique_ptr<MenuController> controller_;
    std::shared_ptr<FocusNode> barNode_ = std::make_shared<FocusNode>(QStringLiteral("menu bar"));
};

class SubmenuButtonState : public State<SubmenuButton> {
  public:
    void initState() override {
        // Uses the widget's focus node when one is given, else a node of its own.
        node_ = widget().args.focusNode ? widget().args.focusNode
                                        : std::make_shared<FocusNode>(QStringLiteral("submenu button"));
    }

    void didUpdateWidget(const SubmenuButton& old) override {
        // A new non-null focus node replaces the current one; going back to no node keeps the
        // current one.
        if (widget().args.focusNode && widget().args.focusNode != node_) node_ = widget().args.focusNode;
        MenuController* c = controller();
        // Only an open menu needs work. A button that is now disabled calls closeDeeperThan with
        // its depth, while an enabled one passes its new children and style to the controller.
        if (!c || !c->isOpen(this)) return;
        if (!widget().args.enabled)
            c->closeDeeperThan(depth_);
        else
            c->update(this, widget().args.menuChildren, widget().args.menuStyle.value_or(MenuStyle{}));
    }

    void dispose() override {
        *alive_ = false;
        if (MenuController* c = controller(); c && c->isOpen(this)) c->closeDeeperThan(depth_);
    }

    WidgetPtr build(BuildContext& context) override {
        const SubmenuButton::Args& a = widget().args;
        const MenuScope* scope = MenuScope::maybeOf(context);
        // The scope is read on every build. Inside a bar or menu, the button uses that controller
        // and depth. With no scope it has depth 0 and a controller of its own, which is created
        // once and then kept.
        scoped_ = scope ? scope->controller : nullptr;
        depth_ = scope ? scope->depth : 0;
        if (!scoped_ && !own_) own_ = std::make_unique<MenuController>();
        WidgetPtr trailing = a.trailing;
        // A nested button with no trailing widget of its own gets a right-arrow glyph.
        if (!trailing && depth_ > 0) trailing = make<GlyphIcon>({.glyph = Glyph::arrowRight});
        WidgetPtr row = make<MenuItemButton>(
            {.onPressed = a.enabled ? std::function<void()>([this] { toggle(); }) : nullptr,
             .onHover = [this](bool on) { hovered(on); },
             .onFocusChange = [this](bool on) { focusChanged(on); },
             .onKeyEvent = [this](FocusNode&, const KeyEvent& e) { return key(e); },
             .style = a.style,
             .focusNode = node_,
             .closeOnActivate = false,
             .closesSubmenus = false,
             .clipBehavior = a.clipBehavior,
             .leading = a.leading,
             .child = a.child,
             .trailing = trailing});
        if (scoped_) return row;
        // With its own controller the button scopes that controller at depth 0, so the items of
        // the menu it opens can find it.
        return make<MenuScope>({.controller = own_.get(), .depth = 0, .child = row});
    }

  private:
    MenuController* controller() const { return scoped_ ? scoped_ : own_.get(); }

    void open(bool focusFirst) {
        MenuController* c = controller();
        if (!c || !widget().args.enabled) return;
        const SubmenuButton::Args& a = widget().args;
        // The menu is anchored to this button's rectangle shifted by alignmentOffset.
        const QRectF anchor = menuAnchorRect(context()).translated(a.alignmentOffset);
        std::shared_ptr<bool> alive = alive_;
        c->open(context(), depth_,
                {.owner = this,
                 .anchor = anchor,
                 .style = a.menuStyle.value_or(MenuStyle{}),
                 .children = a.menuChildren,
                 .ownerFocus = node_,
                 .onClose =
                     [this, alive] {
                         // The callback holds its own copy of the flag, so after dispose it
                         // returns without touching the state.
                         if (!*alive) return;
                         if (widget().args.onClose) widget().args.onClose();
                     }},
                focusFirst);
        // onOpen runs after the controller has been asked to open the menu.
        if (a.onOpen) a.onOpen();
    }

    void toggle() {
        MenuController* c = controller();
        if (c->isOpen(this))
            c->closeDeeperThan(depth_);
        else
            open(false);
    }

    void hovered(bool on) {
        MenuController* c = controller();
        // Hovering opens only an enabled button whose menu is closed. A top-level button opens on
        // hover only while some menu is already open; a nested button opens on any hover. onHover
        // is reported in every case.
        if (on && widget().args.enabled && !c->isOpen(this) && (depth_ > 0 || c->anyOpen())) open(false);
        if (widget().args.onHover) widget().args.onHover(on);
    }

    void focusChanged(bool on) {
        MenuController* c = controller();
        // When focus arrives and this menu is closed, a top-level button opens if some menu is
        // open. A nested button instead calls closeDeeperThan with its depth.
        if (on && !c->isOpen(this)) {
            if (depth_ == 0 && c->anyOpen())
                open(false);
            else if (depth_ > 0)
                c->closeDeeperThan(depth_);
        }
        if (widget().args.onFocusChange) widget().args.onFocusChange(on);
    }

    KeyEventResult key(const KeyEvent& e) {
        if (!e.isDown() || !widget().args.enabled) return KeyEventResult::ignored;
        const bool rtl = Directionality::of(context()) == TextDirection::rtl;
        // The opening key is Down at the top level. When nested it is Right in left-to-right text
        // and Left in right-to-left text. open(true) asks the controller to focus the menu's first
        // item.
        const int opens = depth_ == 0 ? Qt::Key_Down : (rtl ? Qt::Key_Left : Qt::Key_Right);
        if (e.qtKey != opens) return KeyEventResult::ignored;
        open(true);
        return KeyEventResult::handled;
    }

    std::shared_ptr<FocusNode> node_;
    std::unique_ptr<MenuController> own_;
    MenuController* scoped_ = nullptr;
    int depth_ = 0;
    // Shared with each onClose callback, which checks it before calling back into the widget.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<StateBase> MenuBar::createState() const {
    return std::make_unique<MenuBarState>();
}

std::unique_ptr<StateBase> SubmenuButton::createState() const {
    return std::make_unique<SubmenuButtonState>();
}

}  // namespace ui::material
