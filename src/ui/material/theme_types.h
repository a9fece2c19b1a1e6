#pragma once

#include "ui/gestures/mouse_cursor.h"
#include "ui/material/color_scheme.h"
#include "ui/material/widget_state.h"
#include "ui/painting/alignment.h"
#include "ui/painting/borders.h"
#include "ui/painting/box_shadow.h"
#include "ui/painting/edge_insets.h"
#include "ui/painting/text_style.h"
#include "ui/widgets/icon.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <Qt>
#include <chrono>
#include <optional>
#include <span>

// Small value types that themes are made of.
namespace ui::material {

using Duration = std::chrono::microseconds;
using std::chrono::milliseconds;

// The platform a theme adapts to.
// (`linuxOS`, since `linux` is a predefined macro for some preprocessors.)
enum class TargetPlatform { android, iOS, linuxOS, macOS, windows, fuchsia };

// The platform this program runs on.
TargetPlatform currentTargetPlatform();
inline bool isDesktopPlatform(TargetPlatform p) {
    return p == TargetPlatform::linuxOS || p == TargetPlatform::macOS || p == TargetPlatform::windows;
}

// How compact controls are: each unit is 4 logical pixels off a control's default size.
struct VisualDensity {
    double horizontal = 0.0;
    double vertical = 0.0;

    static constexpr double minimumDensity = -4.0;
    static constexpr double maximumDensity = 4.0;

    static constexpr VisualDensity standard() { return {0, 0}; }
    static constexpr VisualDensity comfortable() { return {-1, -1}; }
    static constexpr VisualDensity compact() { return {-2, -2}; }
    // The density of `platform`: compact on desktops, standard on phones.
    static VisualDensity defaultForPlatform(TargetPlatform platform) {
        return isDesktopPlatform(platform) ? compact() : standard();
    }
    // The density of the platform the program runs on.
    static VisualDensity adaptivePlatformDensity() { return defaultForPlatform(currentTargetPlatform()); }

    // The offset this density adds to a control's width and height.
    QPointF baseSizeAdjustment() const { return QPointF(horizontal * 4.0, vertical * 4.0); }

    friend constexpr bool operator==(const VisualDensity&, const VisualDensity&) = default;
};

// The animation a route uses to come in.
enum class PageTransition {
    fadeUpwards,  // slides up a little and fades in
    openUpwards,  // reveals upwards
    cupertino,    // the iOS-style horizontal slide
    zoom,         // zooms and fades in
    none,         // appears at once
    predictive,   // follows the predictive back gesture
};

// The page transition of each platform.
struct PageTransitionsTheme {
    QMap<TargetPlatform, PageTransition> builders = defaultBuilders();

    // Fade-upwards on Android, the iOS-style slide on iOS, zoom on Linux, macOS, Windows and
    // Fuchsia.
    static QMap<TargetPlatform, PageTransition> defaultBuilders();
    static PageTransition defaultFor(TargetPlatform platform);
    PageTransition transitionFor(TargetPlatform platform) const {
        return builders.value(platform, defaultFor(platform));
    }

    friend bool operator==(const PageTransitionsTheme&, const PageTransitionsTheme&) = default;
};

// How icons are drawn: the toolkit's icon theme (colour, size, opacity, the variable-font axes of
// symbol fonts, shadows) plus whether icon sizes follow the text scale.
struct IconThemeData : ui::IconThemeData {
    std::optional<bool> applyTextScaling;

    IconThemeData() = default;
    IconThemeData(const ui::IconThemeData& base) : ui::IconThemeData(base) {}
    static IconThemeData of(std::optional<QColor> color, std::optional<double> size = std::nullopt,
                            std::optional<double> opacity = std::nullopt) {
        IconThemeData d;
        d.color = color;
        d.size = size;
        d.opacity = opacity;
        return d;
    }

    // `other`'s set fields laid over these.
    IconThemeData merge(const IconThemeData& other) const;

    friend bool operator==(const IconThemeData&, const IconThemeData&) = default;
};

// The look of the status and navigation bars of the platform.
struct SystemUiOverlayStyle {
    std::optional<QColor> statusBarColor;
    std::optional<Brightness> statusBarBrightness;
    std::optional<Brightness> statusBarIconBrightness;
    std::optional<bool> systemStatusBarContrastEnforced;
    std::optional<QColor> systemNavigationBarColor;
    std::optional<QColor> systemNavigationBarDividerColor;
    std::optional<Brightness> systemNavigationBarIconBrightness;
    std::optional<bool> systemNavigationBarContrastEnforced;

    friend bool operator==(const SystemUiOverlayStyle&, const SystemUiOverlayStyle&) = default;
};

// The theme extension that carries the system overlay style (or nothing).
struct SystemUiOverlayStyleTheme {
    std::optional<SystemUiOverlayStyle> systemUiOverlayStyle;

    friend bool operator==(const SystemUiOverlayStyleTheme&, const SystemUiOverlayStyleTheme&) = default;
};

// Per-state values of the shapes of outlined components.
using ShapeProperty = WidgetStateProperty<ShapeBorder>;
using ColorProperty = WidgetStateProperty<QColor>;
using DoubleProperty = WidgetStateProperty<double>;
using EdgeInsetsProperty = WidgetStateProperty<EdgeInsetsGeometry>;
using TextStyleProperty = WidgetStateProperty<TextStyle>;
using BorderSideProperty = WidgetStateProperty<std::optional<BorderSide>>;
using CursorProperty = WidgetStateProperty<SystemMouseCursor>;
using BoolProperty = WidgetStateProperty<bool>;
using IconProperty = WidgetStateProperty<std::optional<IconData>>;

// How a button looks in each state. Every member is optional; a widget lays its theme's style
// and then its own style over its defaults.
struct ButtonStyle {
    std::optional<TextStyleProperty> textStyle;
    std::optional<ColorProperty> backgroundColor;
    std::optional<ColorProperty> foregroundColor;
    std::optional<ColorProperty> overlayColor;
    std::optional<ColorProperty> shadowColor;
    std::optional<ColorProperty> surfaceTintColor;
    std::optional<DoubleProperty> elevation;
    std::optional<EdgeInsetsProperty> padding;
    std::optional<WidgetStateProperty<QSizeF>> minimumSize;
    std::optional<WidgetStateProperty<QSizeF>> fixedSize;
    std::optional<WidgetStateProperty<QSizeF>> maximumSize;
    std::optional<ColorProperty> iconColor;
    std::optional<DoubleProperty> iconSize;
    std::optional<BorderSideProperty> side;
    std::optional<ShapeProperty> shape;
    std::optional<CursorProperty> mouseCursor;
    std::optional<VisualDensity> visualDensity;
    std::optional<Duration> animationDuration;
    std::optional<bool> enableFeedback;
    std::optional<AlignmentGeometry> alignment;

    // `other`'s set members laid over these.
    ButtonStyle merge(const ButtonStyle& other) const;

    friend bool operator==(const ButtonStyle&, const ButtonStyle&) = default;
};

// Styles laid over one another, the most specific first (a widget's own, its component theme's,
// its defaults; null entries are skipped): a per-state member takes the value of the first style
// whose member gives one for `states`, so a style that sets a member for some states only leaves
// the others to the styles after it.
template <class T>
std::optional<T> resolveButtonStyle(std::span<const ButtonStyle* const> styles,
                                    std::optional<WidgetStateProperty<T>> ButtonStyle::*member,
                                    WidgetStates states) {
    for (const ButtonStyle* s : styles) {
        if (!s || !(s->*member)) continue;
        if (std::optional<T> v = (s->*member)->resolve(states)) return v;
    }
    return std::nullopt;
}
// A member that does not vary with the states: the first style's that sets it.
template <class T>
std::optional<T> firstButtonStyle(std::span<const ButtonStyle* const> styles,
                                  std::optional<T> ButtonStyle::*member) {
    for (const ButtonStyle* s : styles)
        if (s && s->*member) return s->*member;
    return std::nullopt;
}

// How a menu's surface looks.
struct MenuStyle {
    std::optional<ColorProperty> backgroundColor;
    std::optional<ColorProperty> shadowColor;
    std::optional<ColorProperty> surfaceTintColor;
    std::optional<DoubleProperty> elevation;
    std::optional<EdgeInsetsProperty> padding;
    std::optional<WidgetStateProperty<QSizeF>> minimumSize;
    std::optional<WidgetStateProperty<QSizeF>> maximumSize;
    std::optional<BorderSideProperty> side;
    std::optional<ShapeProperty> shape;
    std::optional<CursorProperty> mouseCursor;
    std::optional<VisualDensity> visualDensity;
    std::optional<AlignmentGeometry> alignment;

    MenuStyle merge(const MenuStyle& other) const;

    friend bool operator==(const MenuStyle&, const MenuStyle&) = default;
};

// A locale: language, optional country and script.
struct ThemeLocale {
    QString languageCode;
    std::optional<QString> countryCode;
    std::optional<QString> scriptCode;

    friend bool operator==(const ThemeLocale&, const ThemeLocale&) = default;
};

// Where a page's floating button sits: one of the standard places, or a custom offset that puts
// the button's top-left corner `offset` left of and above the page's bottom-right corner.
struct FloatingActionButtonLocation {
    enum class Standard {
        centerDocked,
        centerFloat,
        centerTop,
        endContained,
        endDocked,
        endFloat,
        endTop,
        miniCenterDocked,
        miniCenterFloat,
        miniCenterTop,
        miniEndFloat,
        miniEndTop,
        miniStartDocked,
        miniStartFloat,
        miniStartTop,
        startDocked,
        startFloat,
        startTop
    };
    std::optional<Standard> standard = Standard::endFloat;
    std::optional<QPointF> custom;  // set instead of `standard` for a custom place

    static FloatingActionButtonLocation at(QPointF offset) { return {std::nullopt, offset}; }
    // The custom place's top-left corner in a page of `size`.
    QPointF customTopLeft(const QSizeF& size) const {
        return custom ? QPointF(size.width() - custom->x(), size.height() - custom->y()) : QPointF();
    }
    friend bool operator==(const FloatingActionButtonLocation&,
                           const FloatingActionButtonLocation&) = default;
};

// The look asked of the system's status and navigation bars (kept for platforms that have them).
struct SystemOverlayStyle {
    std::optional<QColor> statusBarColor;
    std::optional<Brightness> statusBarBrightness;
    std::optional<Brightness> statusBarIconBrightness;
    std::optional<bool> systemStatusBarContrastEnforced;
    std::optional<QColor> systemNavigationBarColor;
    std::optional<QColor> systemNavigationBarDividerColor;
    std::optional<Brightness> systemNavigationBarIconBrightness;
    std::optional<bool> systemNavigationBarContrastEnforced;

    friend bool operator==(const SystemOverlayStyle&, const SystemOverlayStyle&) = default;
};

// Keyword values of component themes.
enum class SnackBarBehavior { fixed, floating };
enum class DismissDirection { vertical, horizontal, endToStart, startToEnd, up, down, none };
enum class NavigationRailLabelType { none, selected, all };
enum class NavigationDestinationLabelBehavior { alwaysShow, alwaysHide, onlyShowSelected };
enum class SliderInteraction { tapAndSlide, tapOnly, slideOnly, slideThumb };
enum class PopupMenuPosition { over, under };
enum class TabBarIndicatorSize { tab, label };
enum class NotchedShape { circular, automatic };

// The indicator under the selected tab: a line along the bottom with rounded top corners.
struct UnderlineTabIndicator {
    BorderRadius borderRadius;
    BorderSide borderSide{QColor(255, 255, 255), 2.0};
    EdgeInsetsGeometry insets;

    friend bool operator==(const UnderlineTabIndicator&, const UnderlineTabIndicator&) = default;
};

// `c` with its alpha replaced by `opacity` (0 transparent .. 1 opaque).
QColor withOpacity(const QColor& c, double opacity);
// `c` with alpha replaced.
QColor withAlpha(const QColor& c, int alpha);

}  // namespace ui::material
