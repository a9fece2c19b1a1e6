/*
 * Builds complete Material themes from ThemeOptions and blends two themes for animated changes.
 * create settles brightness, platform and the colour scheme first, then derives every theme-wide
 * colour, the text themes and the icon themes from that scheme and from the swatch shades. Later
 * steps read values set by earlier ones, so the order of assignments matters. lerp blends colours,
 * text, density and icon themes, and for everything else takes one side or the other at the
 * midpoint. estimateBrightnessForColor decides whether text on a colour should be light or dark.
 */
#include "ui/material/theme_data.h"

#include <cmath>

namespace ui::material {

Brightness estimateBrightnessForColor(const QColor& color) {
    // Turns each 0..1 channel into linear light before weighting, with a straight division for
    // very dark values and a power curve above them.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double l =
        0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    // Black gives l = 0 and (0.05)^2 = 0.0025, which is not above 0.15, so the result is dark.
    // White gives l = 1 and 1.05^2 = 1.1025, so the result is light.
    return (l + 0.05) * (l + 0.05) > 0.15 ? Brightness::light : Brightness::dark;
}

bool ThemeData::primaryIsDark() const {
    return estimateBrightnessForColor(primaryColor) == Brightness::dark;
}

ThemeData ThemeData::create(const ThemeOptions& o) {
    ThemeData t;
    t.useMaterial3 = o.useMaterial3.value_or(true);
    // An explicit brightness wins over the scheme's own brightness, so a scheme and the theme's
    // brightness can disagree.
    t.brightness = o.brightness.value_or(o.colorScheme ? o.colorScheme->brightness : Brightness::light);
    const bool dark = t.brightness == Brightness::dark;
    t.platform = o.platform.value_or(currentTargetPlatform());
    t.fontFamily = o.fontFamily;
    t.colorSchemeSeed = o.colorSchemeSeed;
    // A seed discards the swatch, so the swatch never reaches either the scheme or the Material 2
    // colours in that case.
    t.primarySwatch = o.colorSchemeSeed ? std::nullopt : o.primarySwatch;
    // This line must come after the platform is settled, because the default density depends on
    // it.
    t.visualDensity = o.visualDensity.value_or(VisualDensity::defaultForPlatform(t.platform));

    // The swatch of the Material 2 colours (blue unless one was given).
    const MaterialSwatch swatch =
        t.primarySwatch ? *t.primarySwatch : *materialSwatch(QStringLiteral("blue"));
    const MaterialSwatch& grey = *materialSwatch(QStringLiteral("grey"));
    QColor shades[10];
    // The swatch falls back to blue even for seeded or explicit schemes, so the shades below are
    // always filled; indices 0..9 are used below as light-to-dark picks.
    swatch.tenShades(shades);

    // Scheme precedence is explicit scheme, then seed, then the swatch (also used for any Material
    // 2 theme), and otherwise a Material 3 scheme seeded from kMaterialBlue.
    if (o.colorScheme) {
        t.colorScheme = *o.colorScheme;
    } else if (o.colorSchemeSeed) {
        t.colorScheme = ColorScheme::fromSeed(*o.colorSchemeSeed, t.brightness);
    } else if (t.primarySwatch || !t.useMaterial3) {
        t.colorScheme = ColorScheme::fromSwatch(
            shades, dark ? QColor(0x64, 0xFF, 0xDA) : shades[5], t.brightness, std::nullopt,
            dark ? *grey.shade(700) : shades[2], QColor(0xD3, 0x2F, 0x2F));
    } else {
        t.colorScheme = ColorScheme::fromSeed(kMaterialBlue, t.brightness);
    }
    const ColorScheme& cs = t.colorScheme;

    // Theme-wide colours.
    if (t.useMaterial3) {
        // Dark Material 3 themes use the surface as their primary colour, so primaryIsDark and the
        // primary text and icon themes below follow the surface rather than the primary.
        t.primaryColor = dark ? cs.resolvedSurface() : cs.resolvedPrimary();
    } else {
        t.primaryColor = dark ? *grey.shade(900) : shades[5];
    }
    t.primaryColorLight = dark ? *grey.shade(500) : shades[1];
    t.primaryColorDark = dark ? colors::black : shades[7];
    t.canvasColor = t.useMaterial3 ? cs.resolvedSurface() : (dark ? *grey.shade(850) : *grey.shade(50));
    t.scaffoldBackgroundColor = t.canvasColor;
    t.cardColor = t.useMaterial3 ? cs.resolvedSurface() : (dark ? *grey.shade(800) : colors::white);
    t.dividerColor =
        t.useMaterial3 ? cs.resolvedOutlineVariant() : (dark ? colors::whiteAt(12) : colors::blackAt(12));
    t.dialogBackgroundColor = t.useMaterial3 ? cs.resolvedSurfaceContainer(ColorRole::surfaceContainerHigh)
                                             : (dark ? *grey.shade(800) : colors::white);
    // Under Material 2 the indicator takes the secondary colour, or white when that equals the
    // primary colour; this needs primaryColor set above.
    t.indicatorColor =
        t.useMaterial3 ? cs.resolvedPrimary()
                       : (cs.resolvedSecondary() == t.primaryColor ? colors::white : cs.resolvedSecondary());
    t.hintColor = dark ? QColor(255, 255, 255, 0x99) : QColor(0, 0, 0, 0x99);
    t.shadowColor = colors::black;
    t.secondaryHeaderColor = dark ? *grey.shade(700) : shades[0];
    t.unselectedWidgetColor = dark ? colors::whiteAt(70) : colors::blackAt(54);
    t.disabledColor = dark ? colors::whiteAt(38) : colors::blackAt(38);
    t.hoverColor = dark ? withOpacity(colors::white, 0.04) : withOpacity(colors::black, 0.04);
    t.focusColor = dark ? colors::whiteAt(12) : colors::blackAt(12);
    t.highlightColor = dark ? QColor::fromRgba(0x40CCCCCC) : QColor::fromRgba(0x66BCBCBC);
    t.splashColor = dark ? QColor::fromRgba(0x40CCCCCC) : QColor::fromRgba(0x66C8C8C8);

    // Text and icons.
    const QString family = o.fontFamily.value_or(typography::kDefaultFontFamily);
    t.textTheme = typography::textThemeFor(t.brightness, t.useMaterial3, cs, family);
    // This must run after primaryColor is assigned: primaryIsDark reads it to choose the
    // brightness of text drawn on the primary colour.
    t.primaryTextTheme = typography::textThemeFor(t.primaryIsDark() ? Brightness::dark : Brightness::light,
                                                  t.useMaterial3, cs, family);
    if (t.useMaterial3) {
        t.iconTheme.color = cs.resolvedOnSurface();
    } else {
        t.iconTheme.color = dark ? colors::white : colors::blackAt(87);
    }
    t.primaryIconTheme.color = t.primaryIsDark() ? colors::white : colors::black;
    return t;
}

namespace {

IconThemeData lerpIconTheme(const IconThemeData& a, const IconThemeData& b, double t) {
    auto num = [t](const std::optional<double>& x, const std::optional<double>& y) -> std::optional<double> {
        if (x && y) return *x + (*y - *x) * t;
        return t < 0.5 ? x : y;
    };
    IconThemeData r = t < 0.5 ? a : b;
    r.color = lerpColor(a.color, b.color, t);
    r.size = num(a.size, b.size);
    r.fill = num(a.fill, b.fill);
    r.weight = num(a.weight, b.weight);
    r.grade = num(a.grade, b.grade);
    r.opticalSize = num(a.opticalSize, b.opticalSize);
    r.opacity = num(a.opacity, b.opacity);
    return r;
}

}  // namespace

ThemeData ThemeData::lerp(const ThemeData& a, const ThemeData& b, double t) {
    // The ends return the inputs exactly, so a finished animation shows the target theme itself
    // and compares equal to it.
    if (t <= 0.0) return a;
    if (t >= 1.0) return b;
    // The copy taken here supplies everything not blended below, so component themes and flags
    // flip at t = 0.5.
    ThemeData r = t < 0.5 ? a : b;
    r.colorScheme = ColorScheme::lerp(a.colorScheme, b.colorScheme, t);
    r.textTheme = TextTheme::lerp(a.textTheme, b.textTheme, t);
    r.primaryTextTheme = TextTheme::lerp(a.primaryTextTheme, b.primaryTextTheme, t);
    // Density is blended linearly per axis: horizontal -2 towards 0 at t = 0.5 gives -1.
    r.visualDensity = {
        a.visualDensity.horizontal + (b.visualDensity.horizontal - a.visualDensity.horizontal) * t,
        a.visualDensity.vertical + (b.visualDensity.vertical - a.visualDensity.vertical) * t};
    r.iconTheme = lerpIconTheme(a.iconTheme, b.iconTheme, t);
    r.primaryIconTheme = lerpIconTheme(a.primaryIconTheme, b.primaryIconTheme, t);
    // Any QColor field of ThemeData left out of this list is not blended and just switches at the
    // midpoint with the copy.
    QColor ThemeData::*wideColors[] = {
        &ThemeData::splashColor,
        &ThemeData::highlightColor,
        &ThemeData::hoverColor,
        &ThemeData::focusColor,
        &ThemeData::unselectedWidgetColor,
        &ThemeData::disabledColor,
        &ThemeData::canvasColor,
        &ThemeData::scaffoldBackgroundColor,
        &ThemeData::cardColor,
        &ThemeData::dividerColor,
        &ThemeData::dialogBackgroundColor,
        &ThemeData::indicatorColor,
        &ThemeData::hintColor,
        &ThemeData::shadowColor,
        &ThemeData::secondaryHeaderColor,
        &ThemeData::primaryColor,
        &ThemeData::primaryColorLight,
        &ThemeData::primaryColorDark,
    };
    for (auto member : wideColors) r.*member = lerpColor(a.*member, b.*member, t);
    // When only one side has an iOS override, the midpoint copy decides whether the result has
    // one.
    if (a.cupertinoOverrideTheme && b.cupertinoOverrideTheme)
        r.cupertinoOverrideTheme =
            ios::CupertinoThemeData::lerp(*a.cupertinoOverrideTheme, *b.cupertinoOverrideTheme, t);
    return r;
}

}  // namespace ui::material
