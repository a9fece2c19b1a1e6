#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/borders.h"
#include "ui/painting/text_style.h"

#include <QColor>
#include <QSizeF>
#include <optional>

// AppBar: the Material 3 small top app bar, and PreferredSize for other widgets in its place.
namespace ui::material {

// `child` at a fixed height (`preferredSize.height()`), full width: any widget in a page's app bar
// slot.
class PreferredSize : public StatelessWidget {
  public:
    struct Args {
        Key key;
        QSizeF preferredSize;
        WidgetPtr child;
    };
    explicit PreferredSize(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

// A bar `toolbarHeight` high (the app bar theme's: 64 in Material 3) on a Material surface: the
// `leading` widget in a `leadingWidth` square at the start, the `title` `titleSpacing` after it
// (centred when `centerTitle`) in the title text style, and the `actions` at the end. Without a
// leading widget and with `automaticallyImplyLeading`, a page with a drawer gets a menu button that
// opens it, and a route that can be popped gets a back button that pops it. Colours, elevation,
// text styles and icon themes default from the app bar theme, then the Material defaults (surface
// background, on-surface title in title-large, on-surface-variant actions).
class AppBar : public StatelessWidget {
  public:
    static constexpr double kLeadingWidth = 56.0;
    // An icon button's square (its ink is a circle of radius 20 inside it).
    static constexpr double kIconButtonSize = 48.0;
    static constexpr double kIconButtonSplashRadius = 20.0;

    struct Args {
        Key key;
        WidgetPtr leading;
        bool automaticallyImplyLeading = true;
        WidgetPtr title;
        WidgetList actions;
        std::optional<QColor> backgroundColor;
        std::optional<QColor> foregroundColor;
        std::optional<double> elevation;
        std::optional<QColor> shadowColor;
        std::optional<QColor> surfaceTintColor;
        std::optional<ShapeBorder> shape;
        std::optional<bool> centerTitle;
        std::optional<double> titleSpacing;
        std::optional<double> toolbarHeight;
        std::optional<double> leadingWidth;
        std::optional<TextStyle> titleTextStyle;
    };
    explicit AppBar(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui::material
