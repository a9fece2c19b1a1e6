#include "kivo/utils/text_styles.h"

#include "kivo/utils/keywords.h"

namespace kivo {

template <>
struct Keywords<ui::material::TextThemeStyle> {
    using enum ui::material::TextThemeStyle;
    static constexpr KeywordEntry<ui::material::TextThemeStyle> names[] = {{"displayLarge", displayLarge},
                                                                           {"displayMedium", displayMedium},
                                                                           {"displaySmall", displaySmall},
                                                                           {"headlineLarge", headlineLarge},
                                                                           {"headlineMedium", headlineMedium},
                                                                           {"headlineSmall", headlineSmall},
                                                                           {"titleLarge", titleLarge},
                                                                           {"titleMedium", titleMedium},
                                                                           {"titleSmall", titleSmall},
                                                                           {"labelLarge", labelLarge},
                                                                           {"labelMedium", labelMedium},
                                                                           {"labelSmall", labelSmall},
                                                                           {"bodyLarge", bodyLarge},
                                                                           {"bodyMedium", bodyMedium},
                                                                           {"bodySmall", bodySmall}};
};

namespace {

enum class NamedWeight { normal, bold, w100, w200, w300, w400, w500, w600, w700, w800, w900 };

}  // namespace

template <>
struct Keywords<NamedWeight> {
    using enum NamedWeight;
    static constexpr KeywordEntry<NamedWeight> names[] = {
        {"normal", normal}, {"bold", bold}, {"w100", w100}, {"w200", w200}, {"w300", w300}, {"w400", w400},
        {"w500", w500},     {"w600", w600}, {"w700", w700}, {"w800", w800}, {"w900", w900}};
};

std::optional<int> getFontWeight(const std::optional<QString>& text) {
    const std::optional<NamedWeight> weight = parseKeyword<NamedWeight>(text);
    if (!weight) return std::nullopt;
    switch (*weight) {
        case NamedWeight::normal:
            return ui::FontWeight::normal;
        case NamedWeight::bold:
            return ui::FontWeight::bold;
        default:
            return (int(*weight) - int(NamedWeight::w100) + 1) * 100;
    }
}

std::optional<ui::TextStyle> getTextStyle(const ui::material::ThemeData* theme, QStringView name) {
    const auto style = parseKeyword<ui::material::TextThemeStyle>(name);
    if (!theme || !style) return std::nullopt;
    return theme->textTheme.get(*style);
}

}  // namespace kivo
