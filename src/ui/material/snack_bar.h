#pragma once

#include "ui/animation/animation.h"
#include "ui/foundation/widget.h"
#include "ui/material/theme_types.h"
#include "ui/painting/borders.h"
#include "ui/painting/edge_insets.h"

#include <QColor>
#include <chrono>
#include <functional>
#include <optional>

// SnackBar: a brief message at the bottom of a page, with an optional action.
namespace ui::material {

// Why a snack bar went away.
enum class SnackBarClosedReason { action, dismiss, swipe, hide, remove, timeout };

// The button at the end of a snack bar: pressing it calls `onPressed` and hides the bar.
struct SnackBarAction {
    QString label;
    std::function<void()> onPressed;
    std::optional<QColor> textColor;  // the snack bar theme's action text colour when unset
};

// The bar's look comes from its arguments, then the theme's snack bar theme, then the Material
// defaults (inverse-surface background, body-medium text in on-inverse-surface, action in
// inverse primary, 48 high for one line); `showCloseIcon` adds a cross at the end that dismisses
// the bar. `fixed` bars span the page's width along its bottom and
// grow up from it; `floating` bars keep `margin` (or stand `width` wide, centred), are rounded,
// and fade in. A bar stays `duration` once fully shown (see ScaffoldMessenger).
class SnackBar : public StatelessWidget {
  public:
    using Duration = std::chrono::milliseconds;
    static constexpr Duration kDefaultDuration{4000};
    static constexpr double kMinHeight = 48.0;

    struct Args {
        Key key;
        WidgetPtr content;
        std::optional<QColor> backgroundColor;
        std::optional<double> elevation;
        std::optional<EdgeInsetsGeometry> margin;
        std::optional<EdgeInsetsGeometry> padding;
        std::optional<double> width;
        std::optional<ShapeBorder> shape;
        std::optional<SnackBarBehavior> behavior;
        std::optional<SnackBarAction> action;
        std::optional<bool> showCloseIcon;
        Duration duration = kDefaultDuration;
    };
    explicit SnackBar(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;

    // The behaviour the bar takes under `theme`'s defaults.
    SnackBarBehavior resolvedBehavior(BuildContext& context) const;
    WidgetPtr build(BuildContext& context) const override;
};
using SnackBarPtr = std::shared_ptr<const SnackBar>;

// What a shown snack bar sees of its host: its entrance (0 hidden .. 1 shown) and a way to close.
class SnackBarScope : public InheritedWidget {
  public:
    SnackBarScope(AnimationPtr<double> animation, std::function<void(SnackBarClosedReason)> close,
                  WidgetPtr child)
        : InheritedWidget(Key{}, std::move(child)),
          animation(std::move(animation)),
          close(std::move(close)) {}
    const AnimationPtr<double> animation;
    const std::function<void(SnackBarClosedReason)> close;
    bool updateShouldNotify(const InheritedWidget& old) const override {
        return static_cast<const SnackBarScope&>(old).animation != animation;
    }
};

}  // namespace ui::material
