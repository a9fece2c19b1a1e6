#pragma once

#include "ui/material/color_scheme.h"
#include "ui/painting/text_style.h"

#include <QColor>
#include <QString>
#include <optional>

namespace ui::material {
struct ThemeData;
}

// The iOS-style theme: its colours, its text styles and how it is derived from a Material theme.
namespace ui::ios {

using Brightness = material::Brightness;

// A colour that changes with brightness, contrast and elevation. `resolve` picks the variant for
// the place where it is used; where nothing resolves it, `light` is the colour.
struct DynamicColor {
    QColor light;
    QColor dark;
    QColor highContrastLight;
    QColor highContrastDark;
    QColor elevatedLight;
    QColor elevatedDark;
    QColor highContrastElevatedLight;
    QColor highContrastElevatedDark;

    // One colour for every variant.
    static DynamicColor fixed(QColor c) { return {c, c, c, c, c, c, c, c}; }
    // Light and dark variants, the same with high contrast and elevation.
    static DynamicColor of(QRgb light, QRgb dark) {
        const QColor l = QColor::fromRgba(light), d = QColor::fromRgba(dark);
        return {l, d, l, d, l, d, l, d};
    }
    // Every variant given: normal, high contrast, elevated, high contrast and elevated.
    static DynamicColor full(QRgb light, QRgb dark, QRgb hcLight, QRgb hcDark, QRgb elevatedLight,
                             QRgb elevatedDark, QRgb hcElevatedLight, QRgb hcElevatedDark) {
        return {QColor::fromRgba(light),           QColor::fromRgba(dark),
                QColor::fromRgba(hcLight),         QColor::fromRgba(hcDark),
                QColor::fromRgba(elevatedLight),   QColor::fromRgba(elevatedDark),
                QColor::fromRgba(hcElevatedLight), QColor::fromRgba(hcElevatedDark)};
    }
    static DynamicColor withContrast(QRgb light, QRgb dark, QRgb hcLight, QRgb hcDark) {
        DynamicColor c = of(light, dark);
        c.highContrastLight = c.highContrastElevatedLight = QColor::fromRgba(hcLight);
        c.highContrastDark = c.highContrastElevatedDark = QColor::fromRgba(hcDark);
        return c;
    }

    QColor resolve(Brightness brightness, bool highContrast = false, bool elevated = false) const;

    friend bool operator==(const DynamicColor&, const DynamicColor&) = default;
};

// The iOS-style colours by their lower-case names ("systemblue", "secondarylabel",
// "activeorange", "lightbackgroundgray", ...); null for anything else. 46 names.
const DynamicColor* iosColor(const QString& lowerName);
// All names, in a fixed order.
const QStringList& iosColorNames();

namespace colors {
DynamicColor systemBlue();
DynamicColor systemRed();
DynamicColor label();
DynamicColor secondaryLabel();
DynamicColor systemBackground();
DynamicColor inactiveGray();
DynamicColor systemGrey5();
inline const QColor lightBackgroundGray{0xE5, 0xE5, 0xEA};
inline const QColor extraLightBackgroundGray{0xEF, 0xEF, 0xF4};
inline const QColor darkBackgroundGray{0x17, 0x17, 0x17};
}  // namespace colors

// The text styles of the iOS-style widgets. Unset members take the defaults below, resolved
// against the theme's primary colour and brightness.
struct CupertinoTextThemeData {
    std::optional<TextStyle> textStyle;
    std::optional<TextStyle> actionTextStyle;
    std::optional<TextStyle> actionSmallTextStyle;
    std::optional<TextStyle> tabLabelTextStyle;
    std::optional<TextStyle> navTitleTextStyle;
    std::optional<TextStyle> navLargeTitleTextStyle;
    std::optional<TextStyle> navActionTextStyle;
    std::optional<TextStyle> pickerTextStyle;
    std::optional<TextStyle> dateTimePickerTextStyle;

    friend bool operator==(const CupertinoTextThemeData&, const CupertinoTextThemeData&) = default;
};

// The default iOS-style text styles: body 17 with -0.41 letter spacing; navigation title 17
// semibold; large title 34 bold; tab labels 10; pickers 21.
namespace text_styles {
inline const QString kTextFamily = QStringLiteral("CupertinoSystemText");
inline const QString kDisplayFamily = QStringLiteral("CupertinoSystemDisplay");
TextStyle textStyle(QColor color);
TextStyle actionTextStyle(QColor primary);
TextStyle actionSmallTextStyle(QColor primary);
TextStyle tabLabelTextStyle(QColor color);
TextStyle navTitleTextStyle(QColor color);
TextStyle navLargeTitleTextStyle(QColor color);
TextStyle navActionTextStyle(QColor primary);
TextStyle pickerTextStyle(QColor color);
TextStyle dateTimePickerTextStyle(QColor color);
}  // namespace text_styles

// The iOS-style theme. Unset members take defaults that depend on the brightness (see the
// `resolved…` accessors).
struct CupertinoThemeData {
    std::optional<Brightness> brightness;
    std::optional<QColor> primaryColor;
    std::optional<QColor> primaryContrastingColor;
    std::optional<CupertinoTextThemeData> textTheme;
    std::optional<QColor> barBackgroundColor;
    std::optional<QColor> scaffoldBackgroundColor;
    std::optional<bool> applyThemeToAll;

    Brightness resolvedBrightness(Brightness platform = Brightness::light) const {
        return brightness.value_or(platform);
    }
    // System blue.
    QColor resolvedPrimaryColor(Brightness b) const;
    // White.
    QColor resolvedPrimaryContrastingColor(Brightness b) const;
    // Light 0xF0F9F9F9, dark 0xF01D1D1D.
    QColor resolvedBarBackgroundColor(Brightness b) const;
    // The system background.
    QColor resolvedScaffoldBackgroundColor(Brightness b) const;
    bool resolvedApplyThemeToAll() const { return applyThemeToAll.value_or(false); }

    // Every text style with the defaults filled in.
    TextStyle resolvedTextStyle(Brightness b) const;
    TextStyle resolvedActionTextStyle(Brightness b) const;
    TextStyle resolvedTabLabelTextStyle(Brightness b) const;
    TextStyle resolvedNavTitleTextStyle(Brightness b) const;
    TextStyle resolvedNavLargeTitleTextStyle(Brightness b) const;
    TextStyle resolvedNavActionTextStyle(Brightness b) const;
    TextStyle resolvedPickerTextStyle(Brightness b) const;
    TextStyle resolvedDateTimePickerTextStyle(Brightness b) const;

    static CupertinoThemeData lerp(const CupertinoThemeData& a, const CupertinoThemeData& b, double t);

    friend bool operator==(const CupertinoThemeData&, const CupertinoThemeData&) = default;
};

// The iOS-style theme that follows a Material theme: its brightness, the scheme's primary and
// on-primary colours and the Material scaffold background; the theme's own iOS-style override
// theme, where it has one, wins for every member it sets.
CupertinoThemeData cupertinoThemeFromMaterial(const material::ThemeData& theme);

// The iOS-style theme pages use: `iosTheme` with the navigation title in the scheme's on-surface
// colour, the bar background in the scheme's surface colour, and applied to every iOS-style
// element.
CupertinoThemeData fixCupertinoTheme(const CupertinoThemeData& iosTheme, const material::ThemeData& theme);

}  // namespace ui::ios
