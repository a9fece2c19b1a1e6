#pragma once

#include "ui/material/theme_data.h"

#include <QJsonValue>

#include <optional>

// One parser per component theme of the theme grammar, each under its key of the theme object
// ("appbar_theme" is parseAppBarTheme). Absent JSON gives absent (the theme keeps its component
// theme); anything but an object is a type error. Colours are colour texts resolved against
// `theme`'s colour scheme (the legacy button theme's are read without it), numbers and flags are
// read without defaults, per-state values without a per-state default. The result is `theme`'s
// component theme with every value that was read replaced; a missing or unreadable key keeps
// `theme`'s value. The card, dialog and tab bar parsers start from an empty component theme
// instead, so they hold only what was read. The tab bar theme always sets its indicator size
// ("indicator_tab_size": the whole tab when true, the label otherwise) and has an underline
// indicator exactly when "indicator_border_radius", "indicator_border_side" or
// "indicator_padding" is given: radii default to 2 on the two top corners, the side to width 2 in
// "indicator_color" (or the scheme's primary colour), the insets to zero.
namespace kivo {

std::optional<ui::material::AppBarThemeData> parseAppBarTheme(const ui::material::ThemeData& theme,
                                                              const QJsonValue& json);
std::optional<ui::material::TabBarThemeData> parseTabBarTheme(const ui::material::ThemeData& theme,
                                                              const QJsonValue& json);
std::optional<ui::material::ScrollbarThemeData> parseScrollbarTheme(const ui::material::ThemeData& theme,
                                                                    const QJsonValue& json);
std::optional<ui::material::DialogThemeData> parseDialogTheme(const ui::material::ThemeData& theme,
                                                              const QJsonValue& json);
std::optional<ui::material::BottomSheetThemeData> parseBottomSheetTheme(const ui::material::ThemeData& theme,
                                                                        const QJsonValue& json);
std::optional<ui::material::CardThemeData> parseCardTheme(const ui::material::ThemeData& theme,
                                                          const QJsonValue& json);
std::optional<ui::material::ChipThemeData> parseChipTheme(const ui::material::ThemeData& theme,
                                                          const QJsonValue& json);
std::optional<ui::material::FloatingActionButtonThemeData> parseFloatingActionButtonTheme(
    const ui::material::ThemeData& theme, const QJsonValue& json);
std::optional<ui::material::BottomAppBarThemeData> parseBottomAppBarTheme(
    const ui::material::ThemeData& theme, const QJsonValue& json);
std::optional<ui::material::CheckboxThemeData> parseCheckboxTheme(const ui::material::ThemeData& theme,
                                                                  const QJsonValue& json);
std::optional<ui::material::RadioThemeData> parseRadioTheme(const ui::material::ThemeData& theme,
                                                            const QJsonValue& json);
std::optional<ui::material::BadgeThemeData> parseBadgeTheme(const ui::material::ThemeData& theme,
                                                            const QJsonValue& json);
std::optional<ui::material::SwitchThemeData> parseSwitchTheme(const ui::material::ThemeData& theme,
                                                              const QJsonValue& json);
std::optional<ui::material::DividerThemeData> parseDividerTheme(const ui::material::ThemeData& theme,
                                                                const QJsonValue& json);
std::optional<ui::material::SnackBarThemeData> parseSnackBarTheme(const ui::material::ThemeData& theme,
                                                                  const QJsonValue& json);
std::optional<ui::material::MaterialBannerThemeData> parseBannerTheme(const ui::material::ThemeData& theme,
                                                                      const QJsonValue& json);
std::optional<ui::material::DatePickerThemeData> parseDatePickerTheme(const ui::material::ThemeData& theme,
                                                                      const QJsonValue& json);
std::optional<ui::material::TimePickerThemeData> parseTimePickerTheme(const ui::material::ThemeData& theme,
                                                                      const QJsonValue& json);
std::optional<ui::material::NavigationRailThemeData> parseNavigationRailTheme(
    const ui::material::ThemeData& theme, const QJsonValue& json);
std::optional<ui::material::NavigationBarThemeData> parseNavigationBarTheme(
    const ui::material::ThemeData& theme, const QJsonValue& json);
std::optional<ui::material::NavigationDrawerThemeData> parseNavigationDrawerTheme(
    const ui::material::ThemeData& theme, const QJsonValue& json);
std::optional<ui::material::DropdownMenuThemeData> parseDropdownMenuTheme(
    const ui::material::ThemeData& theme, const QJsonValue& json);
std::optional<ui::material::ListTileThemeData> parseListTileTheme(const ui::material::ThemeData& theme,
                                                                  const QJsonValue& json);
std::optional<ui::material::TooltipThemeData> parseTooltipTheme(const ui::material::ThemeData& theme,
                                                                const QJsonValue& json);
std::optional<ui::material::ExpansionTileThemeData> parseExpansionTileTheme(
    const ui::material::ThemeData& theme, const QJsonValue& json);
std::optional<ui::material::SliderThemeData> parseSliderTheme(const ui::material::ThemeData& theme,
                                                              const QJsonValue& json);
std::optional<ui::material::ProgressIndicatorThemeData> parseProgressIndicatorTheme(
    const ui::material::ThemeData& theme, const QJsonValue& json);
std::optional<ui::material::PopupMenuThemeData> parsePopupMenuTheme(const ui::material::ThemeData& theme,
                                                                    const QJsonValue& json);
std::optional<ui::material::SearchBarThemeData> parseSearchBarTheme(const ui::material::ThemeData& theme,
                                                                    const QJsonValue& json);
std::optional<ui::material::SearchViewThemeData> parseSearchViewTheme(const ui::material::ThemeData& theme,
                                                                      const QJsonValue& json);
std::optional<ui::material::DataTableThemeData> parseDataTableTheme(const ui::material::ThemeData& theme,
                                                                    const QJsonValue& json);
std::optional<ui::material::ButtonThemeData> parseButtonTheme(const ui::material::ThemeData& theme,
                                                              const QJsonValue& json);
std::optional<ui::material::SegmentedButtonThemeData> parseSegmentedButtonTheme(
    const ui::material::ThemeData& theme, const QJsonValue& json);
std::optional<ui::material::IconThemeData> parseIconTheme(const ui::material::ThemeData& theme,
                                                          const QJsonValue& json);

}  // namespace kivo
