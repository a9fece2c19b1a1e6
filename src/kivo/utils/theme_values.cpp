// The theme-level value grammars: colour scheme, text theme and page transitions.
#include "kivo/utils/attr_json.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/keywords.h"
#include "kivo/utils/text_styles.h"
#include "kivo/utils/themes.h"

#include <QJsonObject>

namespace kivo {

using namespace ui::material;

// Keyword table that parseKeyword consults for PageTransition; each text maps to the enumerator of
// the same name.
template <>
struct Keywords<PageTransition> {
    using enum PageTransition;
    static constexpr KeywordEntry<PageTransition> names[] = {{"fadeUpwards", fadeUpwards},
                                                             {"openUpwards", openUpwards},
                                                             {"cupertino", cupertino},
                                                             {"zoom", zoom},
                                                             {"none", none},
                                                             {"predictive", predictive}};
};

// Keys that name no colour role are skipped without their values being looked at. A role whose
// value reads as no colour is skipped too. An object with no usable keys still returns a scheme,
// the base's copyWith of no changes, rather than absent.
std::optional<ColorScheme> parseColorScheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const QJsonObject o = requireJsonObject(json, u"\"color_scheme\"");
    ColorRoles changes;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const std::optional<ColorRole> role = colorRoleFromKey(it.key());
        if (!role) continue;
        // Read without a theme: role names ("secondary") name no colour here.
        if (auto color = colorFromJson(nullptr, it.value(), it.key())) changes.set(*role, color);
    }
    // Only the collected roles replace those of the base theme's scheme. Roles the object leaves
    // out keep the base's colours.
    return theme.colorScheme.copyWith(changes);
}

// Starts from a copy of baseTextTheme, and a readable style replaces that whole entry rather than
// merging into it. For example, {"body_large": {...}, "foo": 1} replaces body_large only and
// ignores "foo" unread.
TextTheme parseTextTheme(const ThemeData& theme, const TextTheme& baseTextTheme, const QJsonValue& json) {
    if (isAbsent(json)) return baseTextTheme;
    const QJsonObject o = requireJsonObject(json, u"A text theme");
    TextTheme result = baseTextTheme;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const std::optional<TextThemeStyle> style = textThemeStyleFromKey(it.key());
        if (!style) continue;
        if (auto parsed = textStyleFromJson(&theme.colorScheme, it.value())) result.get(*style) = *parsed;
    }
    return result;
}

PageTransition parseTransitionsBuilder(const std::optional<QString>& text, PageTransition def) {
    return parseKeyword<PageTransition>(text).value_or(def);
}

// The result starts default-constructed, not from `def`. Once an object is given, each of the five
// platforms is read, and a platform the object leaves out takes PageTransitionsTheme::defaultFor
// rather than def's builder. For example, {"ios": "zoom"} resets android to its platform default
// even if `def` held another transition there.
PageTransitionsTheme parsePageTransitions(const QJsonValue& json, const PageTransitionsTheme& def) {
    if (isAbsent(json)) return def;
    const QJsonObject o = requireJsonObject(json, u"\"page_transitions\"");
    static constexpr std::pair<const char16_t*, TargetPlatform> platforms[] = {
        {u"android", TargetPlatform::android},
        {u"ios", TargetPlatform::iOS},
        {u"linux", TargetPlatform::linuxOS},
        {u"macos", TargetPlatform::macOS},
        {u"windows", TargetPlatform::windows}};
    PageTransitionsTheme result;
    for (const auto& [key, platform] : platforms)
        result.builders[platform] = parseTransitionsBuilder(jsonText(o.value(QStringView(key)), key),
                                                            PageTransitionsTheme::defaultFor(platform));
    return result;
}

}  // namespace kivo
