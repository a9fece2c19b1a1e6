/*
 * Holds the iOS-style colour table, the named text styles and the theme data's resolvers. Each
 * named colour is a DynamicColor with eight variants, and resolve picks one by brightness,
 * contrast and elevation. The table is built once, on first use. A name index and a name list are
 * built from it, and the colors:: accessors go through that index, so they depend on the table's
 * names. Theme resolvers fill each unset field from these colours and styles, and the last three
 * functions combine a theme with a Material theme.
 */
#include "ui/ios/cupertino_theme.h"

#include "ui/material/theme_data.h"

#include <QHash>
#include <QStringList>

namespace ui::ios {

// Elevation is checked first, then contrast, then brightness. For example, elevated plus high
// contrast plus dark returns highContrastElevatedDark, and no flags with light brightness returns
// light.
QColor DynamicColor::resolve(Brightness brightness, bool highContrast, bool elevated) const {
    const bool isDark = brightness == Brightness::dark;
    if (elevated) {
        if (highContrast) return isDark ? highContrastElevatedDark : highContrastElevatedLight;
        return isDark ? elevatedDark : elevatedLight;
    }
    if (highContrast) return isDark ? highContrastDark : highContrastLight;
    return isDark ? dark : light;
}

namespace {

// The name is the lowercase key that iosColor expects.
struct NamedColor {
    QString name;
    DynamicColor color;
};

// The iOS system colours with their light, dark, high-contrast and elevated variants. Only the
// backgrounds change on the elevated level.
const QList<NamedColor>& table() {
    // A function-local static is initialised once, on the first call, and C++11 makes that
    // initialisation thread-safe. Its elements never change afterwards, so pointers into it stay
    // valid for the rest of the program.
    static const QList<NamedColor> colors = [] {
        // These shared values are reused under several names, so for example activeblue and
        // systemblue resolve to the same colour.
        const DynamicColor blue = DynamicColor::withContrast(0xFF007AFF, 0xFF0A84FF, 0xFF0040DD, 0xFF409CFF);
        const DynamicColor green = DynamicColor::withContrast(0xFF34C759, 0xFF30D158, 0xFF248A3D, 0xFF30DB5B);
        const DynamicColor orange =
            DynamicColor::withContrast(0xFFFF9500, 0xFFFF9F0A, 0xFFC93400, 0xFFFFB340);
        const DynamicColor red = DynamicColor::withContrast(0xFFFF3B30, 0xFFFF453A, 0xFFD70015, 0xFFFF6961);
        const DynamicColor grey5 = DynamicColor::withContrast(0xFFE5E5EA, 0xFF2C2C2E, 0xFFD8D8DC, 0xFF363638);
        return QList<NamedColor>{
            {QStringLiteral("activeblue"), blue},
            {QStringLiteral("activegreen"), green},
            {QStringLiteral("activeorange"), orange},
            {QStringLiteral("cupertinowhite"), DynamicColor::fixed(QColor(255, 255, 255))},
            {QStringLiteral("cupertinoblack"), DynamicColor::fixed(QColor(0, 0, 0))},
            {QStringLiteral("lightbackgroundgray"), DynamicColor::fixed(colors::lightBackgroundGray)},
            {QStringLiteral("extralightbackgroundgray"),
             DynamicColor::fixed(colors::extraLightBackgroundGray)},
            {QStringLiteral("darkbackgroundgray"), DynamicColor::fixed(colors::darkBackgroundGray)},
            {QStringLiteral("inactivegray"), DynamicColor::of(0xFF999999, 0xFF757575)},
            {QStringLiteral("destructivered"), red},
            {QStringLiteral("systemblue"), blue},
            {QStringLiteral("systemgreen"), green},
            {QStringLiteral("systemmint"),
             DynamicColor::withContrast(0xFF00C7BE, 0xFF63E6E2, 0xFF0C817B, 0xFF66D4CF)},
            {QStringLiteral("systemindigo"),
             DynamicColor::withContrast(0xFF5856D6, 0xFF5E5CE6, 0xFF3634A3, 0xFF7D7AFF)},
            {QStringLiteral("systemorange"), orange},
            {QStringLiteral("systempink"),
             DynamicColor::withContrast(0xFFFF2D55, 0xFFFF375F, 0xFFD30F45, 0xFFFF6482)},
            {QStringLiteral("systembrown"),
             DynamicColor::withContrast(0xFFA2845E, 0xFFAC8E68, 0xFF7F6545, 0xFFB59469)},
            {QStringLiteral("systempurple"),
             DynamicColor::withContrast(0xFFAF52DE, 0xFFBF5AF2, 0xFF8944AB, 0xFFDA8FFF)},
            {QStringLiteral("systemred"), red},
            {QStringLiteral("systemteal"),
             DynamicColor::withContrast(0xFF5AC8FA, 0xFF64D2FF, 0xFF0071A4, 0xFF70D7FF)},
            {QStringLiteral("systemcyan"),
             DynamicColor::withContrast(0xFF32ADE6, 0xFF64D2FF, 0xFF0071A4, 0xFF70D7FF)},
            {QStringLiteral("systemyellow"),
             DynamicColor::withContrast(0xFFFFCC00, 0xFFFFD60A, 0xFFA05A00, 0xFFFFD426)},
            {QStringLiteral("systemgrey"),
             DynamicColor::withContrast(0xFF8E8E93, 0xFF8E8E93, 0xFF6C6C70, 0xFFAEAEB2)},
            {QStringLiteral("systemgrey2"),
             DynamicColor::withContrast(0xFFAEAEB2, 0xFF636366, 0xFF8E8E93, 0xFF7C7C80)},
            {QStringLiteral("systemgrey3"),
             DynamicColor::withContrast(0xFFC7C7CC, 0xFF48484A, 0xFFAEAEB2, 0xFF545456)},
            {QStringLiteral("systemgrey4"),
             DynamicColor::withContrast(0xFFD1D1D6, 0xFF3A3A3C, 0xFFBCBCC0, 0xFF444446)},
            {QStringLiteral("systemgrey5"), grey5},
            {QStringLiteral("systemgrey6"),
             DynamicColor::withContrast(0xFFF2F2F7, 0xFF1C1C1E, 0xFFEBEBF0, 0xFF242426)},
            {QStringLiteral("label"), DynamicColor::of(0xFF000000, 0xFFFFFFFF)},
            {QStringLiteral("secondarylabel"),
             DynamicColor::withContrast(0x993C3C43, 0x99EBEBF5, 0xAD3C3C43, 0xADEBEBF5)},
            {QStringLiteral("tertiarylabel"),
             DynamicColor::withContrast(0x4C3C3C43, 0x4CEBEBF5, 0x603C3C43, 0x60EBEBF5)},
            {QStringLiteral("quaternarylabel"),
             DynamicColor::withContrast(0x2D3C3C43, 0x28EBEBF5, 0x423C3C43, 0x3DEBEBF5)},
            {QStringLiteral("systemfill"),
             DynamicColor::withContrast(0x33787880, 0x5B787880, 0x47787880, 0x70787880)},
            {QStringLiteral("secondarysystemfill"),
             DynamicColor::withContrast(0x28787880, 0x51787880, 0x3D787880, 0x66787880)},
            {QStringLiteral("tertiarysystemfill"),
             DynamicColor::withContrast(0x1E767680, 0x3D767680, 0x33767680, 0x51767680)},
            {QStringLiteral("quaternarysystemfill"),
             DynamicColor::withContrast(0x14747480, 0x2D767680, 0x28747480, 0x42767680)},
            {QStringLiteral("placeholdertext"),
             DynamicColor::withContrast(0x4C3C3C43, 0x4CEBEBF5, 0x603C3C43, 0x60EBEBF5)},
            {QStringLiteral("systembackground"),
             DynamicColor::full(0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF1C1C1E,
                                0xFFFFFFFF, 0xFF242426)},
            {QStringLiteral("secondarysystembackground"),
             DynamicColor::full(0xFFF2F2F7, 0xFF1C1C1E, 0xFFEBEBF0, 0xFF242426, 0xFFF2F2F7, 0xFF2C2C2E,
                                0xFFEBEBF0, 0xFF363638)},
            {QStringLiteral("tertiarysystembackground"),
             DynamicColor::full(0xFFFFFFFF, 0xFF2C2C2E, 0xFFFFFFFF, 0xFF363638, 0xFFFFFFFF, 0xFF3A3A3C,
                                0xFFFFFFFF, 0xFF444446)},
            {QStringLiteral("systemgroupedbackground"),
             DynamicColor::full(0xFFF2F2F7, 0xFF000000, 0xFFEBEBF0, 0xFF000000, 0xFFF2F2F7, 0xFF1C1C1E,
                                0xFFEBEBF0, 0xFF242426)},
            {QStringLiteral("secondarysystemgroupedbackground"),
             DynamicColor::full(0xFFFFFFFF, 0xFF1C1C1E, 0xFFFFFFFF, 0xFF242426, 0xFFFFFFFF, 0xFF2C2C2E,
                                0xFFFFFFFF, 0xFF363638)},
            {QStringLiteral("tertiarysystemgroupedbackground"),
             DynamicColor::full(0xFFF2F2F7, 0xFF2C2C2E, 0xFFEBEBF0, 0xFF363638, 0xFFF2F2F7, 0xFF3A3A3C,
                                0xFFEBEBF0, 0xFF444446)},
            {QStringLiteral("separator"),
             DynamicColor::withContrast(0x493C3C43, 0x99545458, 0x5E3C3C43, 0xAD545458)},
            {QStringLiteral("opaqueseparator"), DynamicColor::of(0xFFC6C6C8, 0xFF38383A)},
            {QStringLiteral("link"), DynamicColor::of(0xFF007AFF, 0xFF0984FF)},
        };
    }();
    // Returned by reference, so the index and the name list point into this single list.
    return colors;
}

const DynamicColor& named(const char* name) {
    // Callers must pass a name from the table, because iosColor returns nullptr for unknown names
    // and this dereferences the result.
    return *iosColor(QString::fromLatin1(name));
}

}  // namespace

const DynamicColor* iosColor(const QString& lowerName) {
    // Maps each name to the address of its colour inside the static table, without copying.
    static const QHash<QString, const DynamicColor*> byName = [] {
        QHash<QString, const DynamicColor*> h;
        for (const NamedColor& c : table()) h.insert(c.name, &c.color);
        return h;
    }();
    // The match is exact and case-sensitive, so callers pass the lowercase name; an unknown name
    // yields nullptr.
    return byName.value(lowerName, nullptr);
}

const QStringList& iosColorNames() {
    // Lists the names in table order, built once.
    static const QStringList names = [] {
        QStringList l;
        for (const NamedColor& c : table()) l << c.name;
        return l;
    }();
    return names;
}

namespace colors {
DynamicColor systemBlue() {
    // Each accessor looks the colour up by name on every call and returns a copy of the table
    // entry.
    return named("systemblue");
}
DynamicColor systemRed() {
    return named("systemred");
}
DynamicColor label() {
    return named("label");
}
DynamicColor secondaryLabel() {
    return named("secondarylabel");
}
DynamicColor systemBackground() {
    return named("systembackground");
}
DynamicColor inactiveGray() {
    return named("inactivegray");
}
DynamicColor systemGrey5() {
    return named("systemgrey5");
}
}  // namespace colors

namespace text_styles {

namespace {
// Builds a full style with inherit off and no decoration. Weight and letter spacing stay unset
// when they are not given.
TextStyle style(const QString& family, double size, std::optional<int> weight,
                std::optional<double> letterSpacing, QColor color) {
    TextStyle s;
    s.inherit = false;
    s.fontFamily = family;
    s.fontSize = size;
    if (weight) s.fontWeight = weight;
    if (letterSpacing) s.letterSpacing = letterSpacing;
    s.color = color;
    s.decoration = TextDecoration::none;
    return s;
}
}  // namespace

TextStyle textStyle(QColor color) {
    // The body and action styles share family, size and spacing; only the colour their resolver
    // passes in tells them apart.
    return style(kTextFamily, 17, std::nullopt, -0.41, color);
}
TextStyle actionTextStyle(QColor primary) {
    return style(kTextFamily, 17, std::nullopt, -0.41, primary);
}
TextStyle actionSmallTextStyle(QColor primary) {
    return style(kTextFamily, 15, std::nullopt, -0.23, primary);
}
TextStyle tabLabelTextStyle(QColor color) {
    return style(kTextFamily, 10, 500, -0.24, color);
}
TextStyle navTitleTextStyle(QColor color) {
    return style(kTextFamily, 17, 600, -0.41, color);
}
TextStyle navLargeTitleTextStyle(QColor color) {
    // Large titles use the display family at 34 with positive spacing, while the text-family
    // styles tighten the spacing.
    return style(kDisplayFamily, 34, 700, 0.38, color);
}
TextStyle navActionTextStyle(QColor primary) {
    return style(kTextFamily, 17, std::nullopt, -0.41, primary);
}
TextStyle pickerTextStyle(QColor color) {
    return style(kDisplayFamily, 21, 400, -0.6, color);
}
TextStyle dateTimePickerTextStyle(QColor color) {
    // Matches the picker style except that letter spacing is left unset.
    return style(kDisplayFamily, 21, 400, std::nullopt, color);
}

}  // namespace text_styles

QColor CupertinoThemeData::resolvedPrimaryColor(Brightness b) const {
    return primaryColor.value_or(colors::systemBlue().resolve(b));
}
// Brightness is not consulted; without a theme value the result is white.
QColor CupertinoThemeData::resolvedPrimaryContrastingColor(Brightness) const {
    return primaryContrastingColor.value_or(QColor(255, 255, 255));
}
QColor CupertinoThemeData::resolvedBarBackgroundColor(Brightness b) const {
    // Without a theme value, a fixed translucent colour is chosen by brightness.
    return barBackgroundColor.value_or(b == Brightness::dark ? QColor::fromRgba(0xF01D1D1D)
                                                             : QColor::fromRgba(0xF0F9F9F9));
}
QColor CupertinoThemeData::resolvedScaffoldBackgroundColor(Brightness b) const {
    return scaffoldBackgroundColor.value_or(colors::systemBackground().resolve(b));
}

// Expands to the body of one resolver: it returns the text theme's style when both the text theme
// and that member are set, and the default expression otherwise. Each use is followed by its
// function's closing brace, which is why the next definition starts on the same line.
#define KIVO_IOS_TEXT(member, def)                                 \
    if (textTheme && textTheme->member) return *textTheme->member; \
    return def;

TextStyle CupertinoThemeData::resolvedTextStyle(Brightness b) const {
    // Body text defaults to the label colour resolved for the brightness.
    KIVO_IOS_TEXT(textStyle, text_styles::textStyle(colors::label().resolve(b)))} TextStyle
    CupertinoThemeData::resolvedActionTextStyle(Brightness b) const {
        // The action and nav action styles default to the resolved primary colour, so a themed
        // primaryColor also tints them.
        KIVO_IOS_TEXT(actionTextStyle, text_styles::actionTextStyle(resolvedPrimaryColor(b)))} TextStyle
    CupertinoThemeData::resolvedTabLabelTextStyle(Brightness b) const {
        KIVO_IOS_TEXT(tabLabelTextStyle,
                      text_styles::tabLabelTextStyle(colors::inactiveGray().resolve(b)))} TextStyle
    CupertinoThemeData::resolvedNavTitleTextStyle(Brightness b) const {
        KIVO_IOS_TEXT(navTitleTextStyle,
                      text_styles::navTitleTextStyle(colors::label().resolve(b)))} TextStyle
    CupertinoThemeData::resolvedNavLargeTitleTextStyle(Brightness b) const {
        KIVO_IOS_TEXT(navLargeTitleTextStyle,
                      text_styles::navLargeTitleTextStyle(colors::label().resolve(b)))} TextStyle
    CupertinoThemeData::resolvedNavActionTextStyle(Brightness b) const {
        KIVO_IOS_TEXT(navActionTextStyle, text_styles::navActionTextStyle(resolvedPrimaryColor(b)))} TextStyle
    CupertinoThemeData::resolvedPickerTextStyle(Brightness b) const {
        KIVO_IOS_TEXT(pickerTextStyle, text_styles::pickerTextStyle(colors::label().resolve(b)))} TextStyle
    CupertinoThemeData::resolvedDateTimePickerTextStyle(Brightness b) const {
        KIVO_IOS_TEXT(dateTimePickerTextStyle,
                      text_styles::dateTimePickerTextStyle(colors::label().resolve(b)))}
#undef KIVO_IOS_TEXT

CupertinoThemeData CupertinoThemeData::lerp(const CupertinoThemeData& a, const CupertinoThemeData& b,
                                            double t) {
    // Fields other than the four colours switch from a to b at t = 0.5: t = 0.3 keeps a's text
    // theme and brightness, while t = 0.5 takes b's.
    CupertinoThemeData r = t < 0.5 ? a : b;
    // Each of the four colours is interpolated across the whole range of t by material::lerpColor.
    r.primaryColor = material::lerpColor(a.primaryColor, b.primaryColor, t);
    r.primaryContrastingColor = material::lerpColor(a.primaryContrastingColor, b.primaryContrastingColor, t);
    r.barBackgroundColor = material::lerpColor(a.barBackgroundColor, b.barBackgroundColor, t);
    r.scaffoldBackgroundColor = material::lerpColor(a.scaffoldBackgroundColor, b.scaffoldBackgroundColor, t);
    return r;
}

CupertinoThemeData cupertinoThemeFromMaterial(const material::ThemeData& theme) {
    // Values set in the override theme win. The four fields below come from the Material theme
    // only when the override leaves them unset, and every other field is taken from the overrides
    // as given.
    const CupertinoThemeData overrides = theme.cupertinoOverrideTheme.value_or(CupertinoThemeData{});
    CupertinoThemeData r = overrides;
    r.brightness = overrides.brightness.value_or(theme.brightness);
    // Primary and its contrasting colour come from the colour scheme's primary and on-primary.
    r.primaryColor = overrides.primaryColor.value_or(theme.colorScheme.resolvedPrimary());
    r.primaryContrastingColor =
        overrides.primaryContrastingColor.value_or(theme.colorScheme.resolvedOnPrimary());
    r.scaffoldBackgroundColor = overrides.scaffoldBackgroundColor.value_or(theme.scaffoldBackgroundColor);
    return r;
}

CupertinoThemeData fixCupertinoTheme(const CupertinoThemeData& iosTheme, const material::ThemeData& theme) {
    CupertinoThemeData r = iosTheme;
    const Brightness b = r.resolvedBrightness(theme.brightness);
    CupertinoTextThemeData text = r.textTheme.value_or(CupertinoTextThemeData{});
    TextStyle title =
        text.navTitleTextStyle.value_or(text_styles::navTitleTextStyle(colors::label().resolve(b)));
    // The title colour is replaced even when the text theme already set one, and the bar
    // background below is replaced the same way.
    title.color = theme.colorScheme.resolvedOnSurface();
    text.navTitleTextStyle = title;
    r.textTheme = text;
    r.barBackgroundColor = theme.colorScheme.resolvedSurface();
    r.applyThemeToAll = true;
    return r;
}

}  // namespace ui::ios
