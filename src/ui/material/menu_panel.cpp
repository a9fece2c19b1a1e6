/*
 * Provides the wrap-around focus step for menus and the MenuPanel state. The state starts an
 * animation at init that drives both a downward size unfold and a fade. Its FocusScope handles Up
 * and Down through `moveMenuFocus` and Home and End through the scope's reading order, and passes
 * other keys to `onKeyEvent`. `menuAnchorRect` gives the window rectangle a menu anchors to.
 */
#include "ui/material/menu_panel.h"

#include "ui/animation/animation_controller.h"
#include "ui/animation/curved_animation.h"
#include "ui/animation/curves.h"
#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_traversal.h"
#include "ui/focus/focus_widget.h"
#include "ui/material/component_defaults.h"
#include "ui/material/material.h"
#include "ui/material/theme.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/animated/transitions.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/intrinsic.h"
#include "ui/widgets/padding.h"

#include <algorithm>

namespace ui::material {

bool moveMenuFocus(FocusNode& scope, int step, const FocusNode* from) {
    const std::vector<FocusNode*> order = readingOrder(scope);
    if (order.empty()) return false;
    const int n = int(order.size());
    FocusManager* manager = scope.manager();
    // With no `from`, no manager and no primary focus, `current` is null, `index` stays -1 and the
    // first or last item is chosen.
    const FocusNode* current = from ? from : manager ? manager->primaryFocus() : nullptr;
    int index = -1;
    for (int i = 0; i < n && current; ++i) {
        // An item also matches when the focus lies inside it; when several items match, the last
        // one wins.
        if (order[i] == current || order[i]->isAncestorOf(current)) index = i;
    }
    // The double modulo keeps negative steps in range. For example, with n = 4, index 0 and step
    // -1, -1 % 4 is -1, plus 4 gives 3, so focus goes to the last item.
    const int target = index < 0 ? (step >= 0 ? 0 : n - 1) : ((index + step) % n + n) % n;
    order[target]->requestFocus();
    return true;
}

namespace {

class MenuPanelState : public State<MenuPanel> {
  public:
    void initState() override {
        // The duration is read only here, so changing it later has no effect on this panel.
        controller_ = std::make_shared<AnimationController>(
            AnimationController::Options{.duration = widget().args.duration});
        controller_->forward();
        if (!widget().args.focusScope) ownScope_ = std::make_shared<FocusScopeNode>(QStringLiteral("menu"));
    }

    void dispose() override { controller_->stop(); }

    WidgetPtr build(BuildContext& context) override {
        const MenuPanel::Args& a = widget().args;
        const ThemeData& theme = Theme::of(context);
        const MenuStyle style = a.style ? menuDefaults(theme).merge(*a.style) : menuDefaults(theme);
        // A panel has no interaction states, so its style resolves for an empty set.
        const WidgetStates none;
        const auto pick = [&](const auto& property, auto fallback) {
            return property ? property->resolve(none).value_or(fallback) : fallback;
        };
        ShapeBorder shape = pick(style.shape, ShapeBorder::rectangle());
        if (const std::optional<BorderSide> side =
                style.side ? style.side->resolve(none).value_or(std::nullopt) : std::nullopt)
            shape.side = *side;
        const QSizeF minimum = pick(style.minimumSize, QSizeF(0, 0));
        const EdgeInsetsGeometry padding = pick(style.padding, EdgeInsetsGeometry());

        // Stretch gives every item the column's width, which IntrinsicWidth sets to that of the
        // widest item.
        WidgetPtr column = make<Column>({.settings = {.mainAxisSize = MainAxisSize::min,
                                                      .crossAxisAlignment = CrossAxisAlignment::stretch},
                                         .children = a.children});
        const AnimationPtr<double> unfold = curved(controller_, Curves::fastOutSlowIn);
        // The surface unfolds with its content, so its shadow stays outside the clip.
        WidgetPtr content = make<ConstrainedBox>(
            {.constraints = BoxConstraints(std::min(minimum.width(), a.maxWidth), a.maxWidth, 0, kInfinity),
             .child = make<IntrinsicWidth>(
                 {.child = make<SizeTransition>(
                      {.sizeFactor = unfold,
                       .axisAlignment = -1.0,
                       .child = make<Padding>({.padding = padding, .child = column})})})});
        WidgetPtr surface =
            make<Material>({.color = pick(style.backgroundColor, theme.colorScheme.resolvedSurface()),
                            .elevation = pick(style.elevation, 0.0),
                            .shadowColor = pick(style.shadowColor, theme.colorScheme.resolvedShadow()),
                            .surfaceTintColor = pick(style.surfaceTintColor, QColor(0, 0, 0, 0)),
                            .shape = shape,
                            .clipBehavior = Clip::antiAlias,
                            .child = content});
        // The fade follows the controller's linear value, while the unfold follows the
        // fastOutSlowIn curve.
        WidgetPtr animated = make<FadeTransition>({.opacity = controller_, .child = surface});
        std::shared_ptr<FocusScopeNode> scope = a.focusScope ? a.focusScope : ownScope_;
        FocusNode::KeyHandler onKey = a.onKeyEvent;
        return make<FocusScope>(
            {.node = scope,
             .autofocus = a.autofocus,
             .onKeyEvent =
                 [scope, onKey](FocusNode& node, const KeyEvent& e) {
                     if (e.isDown()) {
                         if (e.qtKey == Qt::Key_Down || e.qtKey == Qt::Key_Up) {
                             // When the scope has no items, the arrow falls through to
                             // `onKeyEvent`.
                             if (moveMenuFocus(*scope, e.qtKey == Qt::Key_Down ? 1 : -1))
                                 return KeyEventResult::handled;
                         }
                         if (e.qtKey == Qt::Key_Home || e.qtKey == Qt::Key_End) {
                             const std::vector<FocusNode*> order = readingOrder(*scope);
                             if (!order.empty()) {
                                 (e.qtKey == Qt::Key_Home ? order.front() : order.back())->requestFocus();
                                 return KeyEventResult::handled;
                             }
                         }
                     }
                     // Key releases, and keys this scope does not use, reach `onKeyEvent` or are
                     // ignored.
                     return onKey ? onKey(node, e) : KeyEventResult::ignored;
                 },
             .debugLabel = QStringLiteral("menu"),
             .child = animated});
    }

  private:
    std::shared_ptr<AnimationController> controller_;
    std::shared_ptr<FocusScopeNode> ownScope_;
};

}  // namespace

std::unique_ptr<StateBase> MenuPanel::createState() const {
    return std::make_unique<MenuPanelState>();
}

QRectF menuAnchorRect(const BuildContext& context) {
    // Without a render box the rectangle is empty.
    RenderBox* box = context.findRenderBox();
    return box ? box->globalRect() : QRectF();
}

}  // namespace ui::material
