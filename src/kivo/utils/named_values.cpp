/*
 * Implements each named-value parser as a call to parseKeyword with the set's table from
 * keyword_tables.h, followed by one of two fallbacks. Parsers that return std::optional keep the
 * lookup when it found a value and otherwise return `def`, which is itself optional and absent
 * unless given. Parsers that return the enum call value_or(def), so they always yield a value.
 * Parsers with no `def` return the lookup unchanged, and an absent keyword takes the same path as
 * one that names nothing.
 */
#include "kivo/utils/named_values.h"

#include "kivo/utils/keyword_tables.h"

namespace kivo {

// The conditional returns `v` when the lookup matched and `def` otherwise. It cannot use value_or,
// because `def` may itself be absent. Example: "Center" gives center; "middle" with no `def` gives
// absent.
std::optional<ui::MainAxisAlignment> parseMainAxisAlignment(const std::optional<QString>& keyword,
                                                            std::optional<ui::MainAxisAlignment> def) {
    const auto v = parseKeyword<ui::MainAxisAlignment>(keyword);
    return v ? v : def;
}

std::optional<ui::CrossAxisAlignment> parseCrossAxisAlignment(const std::optional<QString>& keyword,
                                                              std::optional<ui::CrossAxisAlignment> def) {
    const auto v = parseKeyword<ui::CrossAxisAlignment>(keyword);
    return v ? v : def;
}

// value_or works here because `def` is a plain value. "SPACEEVENLY" gives spaceEvenly, while
// "between" gives `def`, which is start unless the caller passes another value.
ui::WrapAlignment parseWrapAlignment(const std::optional<QString>& keyword, ui::WrapAlignment def) {
    return parseKeyword<ui::WrapAlignment>(keyword).value_or(def);
}

std::optional<ui::WrapCrossAlignment> parseWrapCrossAlignment(const std::optional<QString>& keyword,
                                                              std::optional<ui::WrapCrossAlignment> def) {
    const auto v = parseKeyword<ui::WrapCrossAlignment>(keyword);
    return v ? v : def;
}

std::optional<TabAlignment> parseTabAlignment(const std::optional<QString>& keyword,
                                              std::optional<TabAlignment> def) {
    const auto v = parseKeyword<TabAlignment>(keyword);
    return v ? v : def;
}

// An absent keyword comes back absent from parseKeyword's optional overload. So
// parseAxis(std::nullopt, ui::Axis::vertical) gives vertical.
std::optional<ui::Axis> parseAxis(const std::optional<QString>& keyword, std::optional<ui::Axis> def) {
    const auto v = parseKeyword<ui::Axis>(keyword);
    return v ? v : def;
}

// Example: "Expand" gives expand, while "grow" gives loose through the header's default.
ui::StackFit parseStackFit(const std::optional<QString>& keyword, ui::StackFit def) {
    return parseKeyword<ui::StackFit>(keyword).value_or(def);
}

std::optional<ui::Clip> parseClip(const std::optional<QString>& keyword, std::optional<ui::Clip> def) {
    const auto v = parseKeyword<ui::Clip>(keyword);
    return v ? v : def;
}

std::optional<ui::BoxShape> parseBoxShape(const std::optional<QString>& keyword,
                                          std::optional<ui::BoxShape> def) {
    const auto v = parseKeyword<ui::BoxShape>(keyword);
    return v ? v : def;
}

// No fallback is applied, so the caller must handle absent itself.
std::optional<ui::BoxFit> parseBoxFit(const std::optional<QString>& keyword) {
    return parseKeyword<ui::BoxFit>(keyword);
}

ui::ImageRepeat parseImageRepeat(const std::optional<QString>& keyword, ui::ImageRepeat def) {
    return parseKeyword<ui::ImageRepeat>(keyword).value_or(def);
}

ui::FilterQuality parseFilterQuality(const std::optional<QString>& keyword, ui::FilterQuality def) {
    return parseKeyword<ui::FilterQuality>(keyword).value_or(def);
}

// "xor" resolves to ui::BlendMode::xor_ through the table. The keyword is compared only with table
// names, never with enumerator spellings.
std::optional<ui::BlendMode> parseBlendMode(const std::optional<QString>& keyword,
                                            std::optional<ui::BlendMode> def) {
    const auto v = parseKeyword<ui::BlendMode>(keyword);
    return v ? v : def;
}

ui::TileMode parseTileMode(const std::optional<QString>& keyword, ui::TileMode def) {
    return parseKeyword<ui::TileMode>(keyword).value_or(def);
}

// A miss returns `def` unchanged, absent included.
std::optional<StrokeCap> parseStrokeCap(const std::optional<QString>& keyword, std::optional<StrokeCap> def) {
    const auto v = parseKeyword<StrokeCap>(keyword);
    return v ? v : def;
}

StrokeJoin parseStrokeJoin(const std::optional<QString>& keyword, StrokeJoin def) {
    return parseKeyword<StrokeJoin>(keyword).value_or(def);
}

PaintingStyle parsePaintingStyle(const std::optional<QString>& keyword, PaintingStyle def) {
    return parseKeyword<PaintingStyle>(keyword).value_or(def);
}

std::optional<ui::TextAlign> parseTextAlign(const std::optional<QString>& keyword,
                                            std::optional<ui::TextAlign> def) {
    const auto v = parseKeyword<ui::TextAlign>(keyword);
    return v ? v : def;
}

// A miss or an absent keyword is returned as absent.
std::optional<ui::TextBaseline> parseTextBaseline(const std::optional<QString>& keyword) {
    return parseKeyword<ui::TextBaseline>(keyword);
}

std::optional<ui::TextOverflow> parseTextOverflow(const std::optional<QString>& keyword,
                                                  std::optional<ui::TextOverflow> def) {
    const auto v = parseKeyword<ui::TextOverflow>(keyword);
    return v ? v : def;
}

std::optional<ui::TextCapitalization> parseTextCapitalization(const std::optional<QString>& keyword,
                                                              std::optional<ui::TextCapitalization> def) {
    const auto v = parseKeyword<ui::TextCapitalization>(keyword);
    return v ? v : def;
}

std::optional<ui::material::Brightness> parseBrightness(const std::optional<QString>& keyword,
                                                        std::optional<ui::material::Brightness> def) {
    const auto v = parseKeyword<ui::material::Brightness>(keyword);
    return v ? v : def;
}

// The keyword "none" and a miss differ here: the first gives DismissDirection::none, the second
// gives `def`.
std::optional<ui::material::DismissDirection> parseDismissDirection(
    const std::optional<QString>& keyword, std::optional<ui::material::DismissDirection> def) {
    const auto v = parseKeyword<ui::material::DismissDirection>(keyword);
    return v ? v : def;
}

std::optional<ui::material::SnackBarBehavior> parseSnackBarBehavior(const std::optional<QString>& keyword) {
    return parseKeyword<ui::material::SnackBarBehavior>(keyword);
}

// The ui::TooltipTrigger table serves this parser despite the different name.
std::optional<ui::TooltipTrigger> parseTooltipTriggerMode(const std::optional<QString>& keyword) {
    return parseKeyword<ui::TooltipTrigger>(keyword);
}

std::optional<ui::material::SliderInteraction> parseSliderInteraction(const std::optional<QString>& keyword) {
    return parseKeyword<ui::material::SliderInteraction>(keyword);
}

std::optional<Orientation> parseOrientation(const std::optional<QString>& keyword) {
    return parseKeyword<Orientation>(keyword);
}

std::optional<ui::PointerDeviceKind> parsePointerDeviceKind(const std::optional<QString>& keyword) {
    return parseKeyword<ui::PointerDeviceKind>(keyword);
}

std::optional<ui::material::NavigationDestinationLabelBehavior> parseNavigationDestinationLabelBehavior(
    const std::optional<QString>& keyword) {
    return parseKeyword<ui::material::NavigationDestinationLabelBehavior>(keyword);
}

std::optional<ListTileStyle> parseListTileStyle(const std::optional<QString>& keyword) {
    return parseKeyword<ListTileStyle>(keyword);
}

std::optional<ListTileTitleAlignment> parseListTileTitleAlignment(const std::optional<QString>& keyword) {
    return parseKeyword<ListTileTitleAlignment>(keyword);
}

// With the header's default, "leading" gives leading and "left" gives platform.
ListTileControlAffinity parseListTileControlAffinity(const std::optional<QString>& keyword,
                                                     ListTileControlAffinity def) {
    return parseKeyword<ListTileControlAffinity>(keyword).value_or(def);
}

std::optional<ui::material::PopupMenuPosition> parsePopupMenuPosition(const std::optional<QString>& keyword) {
    return parseKeyword<ui::material::PopupMenuPosition>(keyword);
}

// Example: "INPUTONLY" gives inputOnly, while "keyboard" gives `def`, which is calendar unless the
// caller passes another value.
DatePickerEntryMode parseDatePickerEntryMode(const std::optional<QString>& keyword, DatePickerEntryMode def) {
    return parseKeyword<DatePickerEntryMode>(keyword).value_or(def);
}

DatePickerMode parseDatePickerMode(const std::optional<QString>& keyword, DatePickerMode def) {
    return parseKeyword<DatePickerMode>(keyword).value_or(def);
}

std::optional<DatePickerDateOrder> parseDatePickerDateOrder(const std::optional<QString>& keyword) {
    return parseKeyword<DatePickerDateOrder>(keyword);
}

TimePickerEntryMode parseTimePickerEntryMode(const std::optional<QString>& keyword, TimePickerEntryMode def) {
    return parseKeyword<TimePickerEntryMode>(keyword).value_or(def);
}

// "monthyear" gives monthYear because case is ignored; a miss gives dateAndTime unless the caller
// passes another `def`.
CupertinoDatePickerMode parseCupertinoDatePickerMode(const std::optional<QString>& keyword,
                                                     CupertinoDatePickerMode def) {
    return parseKeyword<CupertinoDatePickerMode>(keyword).value_or(def);
}

CupertinoTimerPickerMode parseCupertinoTimerPickerMode(const std::optional<QString>& keyword,
                                                       CupertinoTimerPickerMode def) {
    return parseKeyword<CupertinoTimerPickerMode>(keyword).value_or(def);
}

Assertiveness parseAssertiveness(const std::optional<QString>& keyword, Assertiveness def) {
    return parseKeyword<Assertiveness>(keyword).value_or(def);
}

// "auto" gives auto_. With the header's default, the keyword "none" and a miss cannot be told
// apart.
ScrollMode parseScrollMode(const std::optional<QString>& keyword, ScrollMode def) {
    return parseKeyword<ScrollMode>(keyword).value_or(def);
}

LabelPosition parseLabelPosition(const std::optional<QString>& keyword, LabelPosition def) {
    return parseKeyword<LabelPosition>(keyword).value_or(def);
}

CardVariant parseCardVariant(const std::optional<QString>& keyword, CardVariant def) {
    return parseKeyword<CardVariant>(keyword).value_or(def);
}

FormFieldInputBorder parseFormFieldInputBorder(const std::optional<QString>& keyword,
                                               FormFieldInputBorder def) {
    // A miss gives outline by the header's default, which is not the "none" entry.
    return parseKeyword<FormFieldInputBorder>(keyword).value_or(def);
}

}  // namespace kivo
