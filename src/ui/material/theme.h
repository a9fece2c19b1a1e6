#pragma once

#include "ui/foundation/widget.h"
#include "ui/material/theme_data.h"

#include <chrono>
#include <functional>
#include <memory>

// The widgets that put a Material theme in scope: Theme and AnimatedTheme.
namespace ui::material {

using ThemeDataPtr = std::shared_ptr<const ThemeData>;

// The Material theme of a subtree. Widgets read it with `Theme::of(context)` and rebuild when a
// new Theme with different data replaces this one. Icons below take the theme's icon theme.
class Theme : public StatelessWidget {
  public:
    struct Args {
        Key key;
        ThemeDataPtr data;
        WidgetPtr child;
    };
    explicit Theme(Args a);

    const ThemeDataPtr data;
    const WidgetPtr child;

    WidgetPtr build(BuildContext& context) const override;

    // The theme in scope, or the default theme (seeded from Material blue, Material 3, light)
    // when there is none. Registers a dependency.
    static const ThemeData& of(BuildContext& context);
    // The theme in scope, null when there is none. Registers a dependency.
    static const ThemeData* maybeOf(BuildContext& context);
    // The default theme used where no Theme is in scope.
    static const ThemeData& fallback();
};

// The inherited value behind Theme (dependents of a theme depend on this widget).
class InheritedTheme : public InheritedWidget {
  public:
    InheritedTheme(ThemeDataPtr data, WidgetPtr child)
        : InheritedWidget(Key{}, std::move(child)), data(std::move(data)) {}
    const ThemeDataPtr data;
    bool updateShouldNotify(const InheritedWidget& oldWidget) const override;
};

// A theme that changes smoothly: when `data` changes, the theme below moves from what it showed
// to the new data over `duration` (200 ms by default), following `curve`, on the toolkit's clock.
class AnimatedTheme : public StatefulWidget {
  public:
    using Curve = std::function<double(double)>;
    static constexpr std::chrono::milliseconds kDefaultDuration{200};

    struct Args {
        Key key;
        ThemeDataPtr data;
        std::chrono::milliseconds duration = kDefaultDuration;
        Curve curve;  // linear when empty
        WidgetPtr child;
    };
    explicit AnimatedTheme(Args a)
        : StatefulWidget(std::move(a.key)),
          data(std::move(a.data)),
          duration(a.duration),
          curve(std::move(a.curve)),
          child(std::move(a.child)) {}

    const ThemeDataPtr data;
    const std::chrono::milliseconds duration;
    const Curve curve;
    const WidgetPtr child;

    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui::material
