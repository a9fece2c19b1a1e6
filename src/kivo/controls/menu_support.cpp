/*
 * Supplies the pieces the menu controls share: style defaults chosen by theme and by the `raised`
 * flag, adapters that turn a hover or focus boolean into one of two prepared events, and the state
 * behind MenuControlFocus. That state creates its focus node once in initState and hands the same
 * node to the builder on every build. At each build it compares the "focus" attribute with the
 * last value it saw, and asks for focus directly or through a zero-delay timer; dispose cancels
 * that timer.
 */
#include "kivo/controls/menu_support.h"

#include "ui/material/theme_data.h"

namespace kivo::controls {

ButtonStyleDefaults menuStyleDefaults(const ui::material::ThemeData& theme, bool raised) {
    const ui::material::ColorScheme& cs = theme.colorScheme;
    ButtonStyleDefaults d;
    // The foreground is the primary colour in both the raised and the flat case; only the fill,
    // overlay, shadow, tint, elevation and padding differ.
    d.foregroundColor = cs.resolvedPrimary();
    d.shape = theme.useMaterial3 ? ui::ShapeBorder::stadium()
                                 : ui::ShapeBorder::roundedRectangle(ui::BorderRadius::circular(4));
    if (raised) {
        d.backgroundColor = cs.resolvedSurface();
        // The raised overlay is the primary colour at 8% opacity. The flat branch below leaves the
        // overlay fully transparent instead.
        d.overlayColor = ui::material::withOpacity(cs.resolvedPrimary(), 0.08);
        d.shadowColor = cs.resolvedShadow();
        d.surfaceTintColor = cs.resolvedSurfaceTint();
        d.elevation = 1.0;
        d.padding = ui::EdgeInsets::symmetric(8, 0);
        return d;
    }
    // The chained assignment makes all four colours transparent black (alpha 0), so a flat row
    // paints no fill, overlay, shadow or tint.
    d.backgroundColor = d.overlayColor = d.shadowColor = d.surfaceTintColor = QColor(0, 0, 0, 0);
    d.elevation = 0.0;
    d.padding = ui::EdgeInsets::all(8);
    return d;
}

// Both senders are made once, when this function is called, and are captured by value. Each call
// of the returned function only picks one of them.
std::function<void(bool)> menuHoverSender(const ControlContext& c) {
    return [on = c.eventSender(QStringLiteral("hover"), QStringLiteral("true")),
            off = c.eventSender(QStringLiteral("hover"), QStringLiteral("false"))](bool hovered) {
        hovered ? on() : off();
    };
}

std::function<void(bool)> menuFocusSender(const ControlContext& c) {
    return [focus = c.eventSender(QStringLiteral("focus")),
            blur = c.eventSender(QStringLiteral("blur"))](bool focused) { focused ? focus() : blur(); };
}

namespace {

class MenuControlFocusState : public ui::State<MenuControlFocus> {
  public:
    // The node is created once for each mounted state, so every rebuild passes the same node to
    // the builder and focus survives rebuilds.
    void initState() override { node_ = std::make_shared<ui::FocusNode>(QStringLiteral("menu control")); }

    // Stops a pending retry after unmount. The retry only holds a weak pointer, so a late run
    // would find the node gone anyway.
    void dispose() override { retry_.cancel(); }

    ui::WidgetPtr build(ui::BuildContext&) override {
        const std::optional<QString>& focus = widget().args.focus;
        // An unset "focus" never acts, and last_ only changes when a value is set. For example,
        // "a" then "b" asks for focus twice, while "a", then unset, then "a" asks only once.
        if (focus && focus != last_) {
            last_ = focus;
            // A node without a manager is not attached to a focus tree, so a focus request made
            // now would not take effect.
            if (node_->manager()) {
                node_->requestFocus();
            } else {
                // Not in the focus tree before its first frame: asked again right after it.
                retry_.start(0, [node = std::weak_ptr<ui::FocusNode>(node_)] {
                    // The node is not kept alive by the timer. If it has been destroyed, or is
                    // still detached, the request is dropped and no further retry is scheduled.
                    if (auto n = node.lock(); n && n->manager()) n->requestFocus();
                });
            }
        }
        return widget().args.builder(node_);
    }

  private:
    // Made in initState and shared with the built child through the builder's argument.
    std::shared_ptr<ui::FocusNode> node_;
    // The last "focus" value that was set, used so that a repeated value does not ask for focus
    // again.
    std::optional<QString> last_;
    // Zero-delay timer for a focus request that could not be made during the build.
    ui::Timer retry_;
};

}  // namespace

std::unique_ptr<ui::StateBase> MenuControlFocus::createState() const {
    return std::make_unique<MenuControlFocusState>();
}

}  // namespace kivo::controls
