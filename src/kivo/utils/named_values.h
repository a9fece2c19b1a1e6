/*
 * Declares one parser per value set, along with the enums for sets the ui toolkit lacks. The
 * definitions in named_values.cpp delegate to parseKeyword with the tables in keyword_tables.h.
 * The return type shows each parser's fallback. An optional return with an optional `def` gives
 * the caller's value on a miss, a plain enum return gives the declared default, and an optional
 * return with no `def` gives absent. Each enum here lists its values in the same order as its
 * keyword table.
 */
#pragma once

#include "ui/gestures/pointer_event.h"
#include "ui/material/color_scheme.h"
#include "ui/material/theme_types.h"
#include "ui/painting/basic_types.h"
#include "ui/painting/blend_mode.h"
#include "ui/painting/borders.h"
#include "ui/painting/image_types.h"
#include "ui/painting/text_style.h"
#include "ui/text/text_editing.h"
#include "ui/widgets/tooltip.h"

#include <QString>
#include <QStringList>

#include <optional>

// Keywords that name one value of a fixed set. A keyword is compared, both sides in lower case,
// with the value names of its set ("spaceBetween", "SPACEBETWEEN" and "spacebetween" are the same
// keyword); an absent keyword or one that names nothing gives the set's default. Sets whose default
// is the caller's take it as an argument (absent unless given); sets with a fixed default take an
// optional replacement; the rest give absent.
namespace kivo {

// Value sets the toolkit does not define itself.
enum class TabAlignment { start, startOffset, fill, center };
// "round" is also a StrokeJoin value. Because both are scoped enums, the two never mix.
enum class StrokeCap { butt, round, square };
enum class StrokeJoin { miter, round, bevel };
enum class PaintingStyle { fill, stroke };
enum class Orientation { portrait, landscape };
enum class ListTileStyle { list, drawer };
enum class ListTileTitleAlignment { threeLine, titleHeight, top, center, bottom };
// platform is the parser's default, so a miss and the keyword "platform" agree.
enum class ListTileControlAffinity { leading, trailing, platform };
enum class DatePickerEntryMode { calendar, input, calendarOnly, inputOnly };
enum class DatePickerMode { day, year };
enum class DatePickerDateOrder { dmy, mdy, ymd, ydm };
enum class TimePickerEntryMode { dial, input, dialOnly, inputOnly };
enum class CupertinoDatePickerMode { time, date, dateAndTime, monthYear };
enum class CupertinoTimerPickerMode { hm, ms, hms };
enum class Assertiveness { polite, assertive };
// auto_ has a trailing underscore because auto is a C++ keyword; its keyword is still "auto".
enum class ScrollMode { none, auto_, adaptive, always, hidden };
enum class LabelPosition { right, left };
enum class CardVariant { elevated, filled, outlined };
// none is a value in its own right; a miss does not produce it.
enum class FormFieldInputBorder { outline, underline, none };

// `def` defaults to std::nullopt, so a call with only a keyword yields absent on a miss.
std::optional<ui::MainAxisAlignment> parseMainAxisAlignment(
    const std::optional<QString>& keyword, std::optional<ui::MainAxisAlignment> def = std::nullopt);
std::optional<ui::CrossAxisAlignment> parseCrossAxisAlignment(
    const std::optional<QString>& keyword, std::optional<ui::CrossAxisAlignment> def = std::nullopt);
// Always returns a value; a miss gives start unless the caller overrides it.
ui::WrapAlignment parseWrapAlignment(const std::optional<QString>& keyword,
                                     ui::WrapAlignment def = ui::WrapAlignment::start);
std::optional<ui::WrapCrossAlignment> parseWrapCrossAlignment(
    const std::optional<QString>& keyword, std::optional<ui::WrapCrossAlignment> def = std::nullopt);
std::optional<TabAlignment> parseTabAlignment(const std::optional<QString>& keyword,
                                              std::optional<TabAlignment> def = std::nullopt);
std::optional<ui::Axis> parseAxis(const std::optional<QString>& keyword,
                                  std::optional<ui::Axis> def = std::nullopt);
// Default arguments are bound at each call site, so changing loose here changes the result for
// every caller that omits `def`.
ui::StackFit parseStackFit(const std::optional<QString>& keyword, ui::StackFit def = ui::StackFit::loose);
std::optional<ui::Clip> parseClip(const std::optional<QString>& keyword,
                                  std::optional<ui::Clip> def = std::nullopt);
std::optional<ui::BoxShape> parseBoxShape(const std::optional<QString>& keyword,
                                          std::optional<ui::BoxShape> def = std::nullopt);
// Takes no `def`, so the caller handles a miss.
std::optional<ui::BoxFit> parseBoxFit(const std::optional<QString>& keyword);
ui::ImageRepeat parseImageRepeat(const std::optional<QString>& keyword,
                                 ui::ImageRepeat def = ui::ImageRepeat::noRepeat);
ui::FilterQuality parseFilterQuality(const std::optional<QString>& keyword,
                                     ui::FilterQuality def = ui::FilterQuality::medium);
std::optional<ui::BlendMode> parseBlendMode(const std::optional<QString>& keyword,
                                            std::optional<ui::BlendMode> def = std::nullopt);
ui::TileMode parseTileMode(const std::optional<QString>& keyword, ui::TileMode def = ui::TileMode::clamp);
std::optional<StrokeCap> parseStrokeCap(const std::optional<QString>& keyword,
                                        std::optional<StrokeCap> def = std::nullopt);
StrokeJoin parseStrokeJoin(const std::optional<QString>& keyword, StrokeJoin def = StrokeJoin::miter);
PaintingStyle parsePaintingStyle(const std::optional<QString>& keyword,
                                 PaintingStyle def = PaintingStyle::fill);
std::optional<ui::TextAlign> parseTextAlign(const std::optional<QString>& keyword,
                                            std::optional<ui::TextAlign> def = std::nullopt);
std::optional<ui::TextBaseline> parseTextBaseline(const std::optional<QString>& keyword);
std::optional<ui::TextOverflow> parseTextOverflow(const std::optional<QString>& keyword,
                                                  std::optional<ui::TextOverflow> def = std::nullopt);
std::optional<ui::TextCapitalization> parseTextCapitalization(
    const std::optional<QString>& keyword, std::optional<ui::TextCapitalization> def = std::nullopt);
std::optional<ui::material::Brightness> parseBrightness(
    const std::optional<QString>& keyword, std::optional<ui::material::Brightness> def = std::nullopt);
std::optional<ui::material::DismissDirection> parseDismissDirection(
    const std::optional<QString>& keyword, std::optional<ui::material::DismissDirection> def = std::nullopt);
std::optional<ui::material::SnackBarBehavior> parseSnackBarBehavior(const std::optional<QString>& keyword);
// Reads the ui::TooltipTrigger set despite its name.
std::optional<ui::TooltipTrigger> parseTooltipTriggerMode(const std::optional<QString>& keyword);
std::optional<ui::material::SliderInteraction> parseSliderInteraction(const std::optional<QString>& keyword);
std::optional<Orientation> parseOrientation(const std::optional<QString>& keyword);
std::optional<ui::PointerDeviceKind> parsePointerDeviceKind(const std::optional<QString>& keyword);
std::optional<ui::material::NavigationDestinationLabelBehavior> parseNavigationDestinationLabelBehavior(
    const std::optional<QString>& keyword);
std::optional<ListTileStyle> parseListTileStyle(const std::optional<QString>& keyword);
std::optional<ListTileTitleAlignment> parseListTileTitleAlignment(const std::optional<QString>& keyword);
// A miss gives platform unless the caller passes another value.
ListTileControlAffinity parseListTileControlAffinity(
    const std::optional<QString>& keyword, ListTileControlAffinity def = ListTileControlAffinity::platform);
std::optional<ui::material::PopupMenuPosition> parsePopupMenuPosition(const std::optional<QString>& keyword);
DatePickerEntryMode parseDatePickerEntryMode(const std::optional<QString>& keyword,
                                             DatePickerEntryMode def = DatePickerEntryMode::calendar);
DatePickerMode parseDatePickerMode(const std::optional<QString>& keyword,
                                   DatePickerMode def = DatePickerMode::day);
std::optional<DatePickerDateOrder> parseDatePickerDateOrder(const std::optional<QString>& keyword);
TimePickerEntryMode parseTimePickerEntryMode(const std::optional<QString>& keyword,
                                             TimePickerEntryMode def = TimePickerEntryMode::dial);
// A miss gives dateAndTime unless the caller passes another value.
CupertinoDatePickerMode parseCupertinoDatePickerMode(
    const std::optional<QString>& keyword,
    CupertinoDatePickerMode def = CupertinoDatePickerMode::dateAndTime);
CupertinoTimerPickerMode parseCupertinoTimerPickerMode(
    const std::optional<QString>& keyword, CupertinoTimerPickerMode def = CupertinoTimerPickerMode::hms);
Assertiveness parseAssertiveness(const std::optional<QString>& keyword,
                                 Assertiveness def = Assertiveness::polite);
// none is both this default and a table entry, so a miss looks the same as the keyword "none".
ScrollMode parseScrollMode(const std::optional<QString>& keyword, ScrollMode def = ScrollMode::none);
LabelPosition parseLabelPosition(const std::optional<QString>& keyword,
                                 LabelPosition def = LabelPosition::right);
CardVariant parseCardVariant(const std::optional<QString>& keyword, CardVariant def = CardVariant::elevated);
FormFieldInputBorder parseFormFieldInputBorder(const std::optional<QString>& keyword,
                                               FormFieldInputBorder def = FormFieldInputBorder::outline);

}  // namespace kivo
