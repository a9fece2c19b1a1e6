/*
 * Specialises Keywords<E> once per value set, so that parseKeyword<E> and keywordNames<E> from
 * keywords.h can find a table for E. An E without a specialisation fails to compile at its first
 * lookup, because the primary template is only declared. Each table pairs a Latin-1 name, matched
 * whole and ignoring letter case, with one enumerator; `using enum` brings the enumerators into
 * scope so entries can name them unqualified. Table order is the order keywordNames reports, and
 * for the sets declared in named_values.h it follows their declaration order. Names within one
 * table must stay distinct ignoring case, since the lookup stops at the first match and a later
 * duplicate could never be reached.
 */
#pragma once

#include "kivo/utils/keywords.h"
#include "kivo/utils/named_values.h"
#include "ui/gestures/mouse_cursor.h"

// The keyword table of every value set the value grammars share, in the order the sets list their
// values. A set used by one control only keeps its table beside that control.
namespace kivo {

// Main-axis spacing for a row or column. parseMainAxisAlignment has no default of its own, so an
// unknown keyword such as "around" gives whatever `def` the caller passes, which is absent when it
// passes none.
template <>
struct Keywords<ui::MainAxisAlignment> {
    using enum ui::MainAxisAlignment;
    static constexpr KeywordEntry<ui::MainAxisAlignment> names[] = {{"start", start},
                                                                    {"end", end},
                                                                    {"center", center},
                                                                    {"spaceBetween", spaceBetween},
                                                                    {"spaceAround", spaceAround},
                                                                    {"spaceEvenly", spaceEvenly}};
};
// Adds "stretch" and "baseline", which the main-axis table lacks. "spaceBetween" names nothing
// here, so parseCrossAxisAlignment falls back to its caller's `def`.
template <>
struct Keywords<ui::CrossAxisAlignment> {
    using enum ui::CrossAxisAlignment;
    static constexpr KeywordEntry<ui::CrossAxisAlignment> names[] = {
        {"start", start}, {"end", end}, {"center", center}, {"stretch", stretch}, {"baseline", baseline}};
};
// The same six names as the main-axis table but a separate enum, so the two lookups never share a
// value. parseWrapAlignment turns a miss into WrapAlignment::start.
template <>
struct Keywords<ui::WrapAlignment> {
    using enum ui::WrapAlignment;
    static constexpr KeywordEntry<ui::WrapAlignment> names[] = {{"start", start},
                                                                {"end", end},
                                                                {"center", center},
                                                                {"spaceBetween", spaceBetween},
                                                                {"spaceAround", spaceAround},
                                                                {"spaceEvenly", spaceEvenly}};
};
// Only three names, so "spaceBetween" or "stretch" is a miss here, and parseWrapCrossAlignment
// returns its caller's `def`.
template <>
struct Keywords<ui::WrapCrossAlignment> {
    using enum ui::WrapCrossAlignment;
    static constexpr KeywordEntry<ui::WrapCrossAlignment> names[] = {
        {"start", start}, {"end", end}, {"center", center}};
};
// The table for a set that named_values.h declares itself. "startoffset" matches startOffset
// because case is ignored, while "start offset" matches nothing because the whole text must equal
// a name.
template <>
struct Keywords<TabAlignment> {
    using enum TabAlignment;
    static constexpr KeywordEntry<TabAlignment> names[] = {
        {"start", start}, {"startOffset", startOffset}, {"fill", fill}, {"center", center}};
};
// Two entries. "Horizontal" and "HORIZONTAL" both give horizontal, and any other text is a miss
// for parseAxis.
template <>
struct Keywords<ui::Axis> {
    using enum ui::Axis;
    static constexpr KeywordEntry<ui::Axis> names[] = {{"horizontal", horizontal}, {"vertical", vertical}};
};
// parseStackFit turns a miss into StackFit::loose. For example, "stretch", which is valid only as
// a cross-axis alignment, gives loose here.
template <>
struct Keywords<ui::StackFit> {
    using enum ui::StackFit;
    static constexpr KeywordEntry<ui::StackFit> names[] = {
        {"loose", loose}, {"expand", expand}, {"passthrough", passthrough}};
};
// Each keyword is spelled exactly like its enumerator, so each entry repeats one name. parseClip
// passes a miss on as its caller's `def`.
template <>
struct Keywords<ui::Clip> {
    using enum ui::Clip;
    static constexpr KeywordEntry<ui::Clip> names[] = {{"none", none},
                                                       {"hardEdge", hardEdge},
                                                       {"antiAlias", antiAlias},
                                                       {"antiAliasWithSaveLayer", antiAliasWithSaveLayer}};
};
// Two entries. A miss such as "oval" becomes parseBoxShape's `def`.
template <>
struct Keywords<ui::BoxShape> {
    using enum ui::BoxShape;
    static constexpr KeywordEntry<ui::BoxShape> names[] = {{"rectangle", rectangle}, {"circle", circle}};
};
// parseBoxFit takes no default parameter, so text outside these seven names comes back absent and
// the caller must choose.
template <>
struct Keywords<ui::BoxFit> {
    using enum ui::BoxFit;
    static constexpr KeywordEntry<ui::BoxFit> names[] = {
        {"fill", fill},           {"contain", contain}, {"cover", cover},        {"fitWidth", fitWidth},
        {"fitHeight", fitHeight}, {"none", none},       {"scaleDown", scaleDown}};
};
// Names are compared whole, so "repeat" never matches "repeatX", whatever the entry order.
// parseImageRepeat turns a miss into ImageRepeat::noRepeat.
template <>
struct Keywords<ui::ImageRepeat> {
    using enum ui::ImageRepeat;
    static constexpr KeywordEntry<ui::ImageRepeat> names[] = {
        {"repeat", repeat}, {"repeatX", repeatX}, {"repeatY", repeatY}, {"noRepeat", noRepeat}};
};
// A miss gives FilterQuality::medium in parseFilterQuality, not the first entry "none".
template <>
struct Keywords<ui::FilterQuality> {
    using enum ui::FilterQuality;
    static constexpr KeywordEntry<ui::FilterQuality> names[] = {
        {"none", none}, {"low", low}, {"medium", medium}, {"high", high}};
};
// The keyword "xor" maps to the enumerator xor_, because xor is an alternative operator token in
// C++ and cannot be an identifier. The keyword side keeps the plain spelling.
template <>
struct Keywords<ui::BlendMode> {
    using enum ui::BlendMode;
    static constexpr KeywordEntry<ui::BlendMode> names[] = {{"clear", clear},
                                                            {"src", src},
                                                            {"dst", dst},
                                                            {"srcOver", srcOver},
                                                            {"dstOver", dstOver},
                                                            {"srcIn", srcIn},
                                                            {"dstIn", dstIn},
                                                            {"srcOut", srcOut},
                                                            {"dstOut", dstOut},
                                                            {"srcATop", srcATop},
                                                            {"dstATop", dstATop},
                                                            {"xor", xor_},
                                                            {"plus", plus},
                                                            {"modulate", modulate},
                                                            {"screen", screen},
                                                            {"overlay", overlay},
                                                            {"darken", darken},
                                                            {"lighten", lighten},
                                                            {"colorDodge", colorDodge},
                                                            {"colorBurn", colorBurn},
                                                            {"hardLight", hardLight},
                                                            {"softLight", softLight},
                                                            {"difference", difference},
                                                            {"exclusion", exclusion},
                                                            {"multiply", multiply},
                                                            {"hue", hue},
                                                            {"saturation", saturation},
                                                            {"color", color},
                                                            {"luminosity", luminosity}};
};
// The keyword is "repeated", so "repeat", which is the ImageRepeat spelling, names nothing here.
// parseTileMode turns that miss into TileMode::clamp.
template <>
struct Keywords<ui::TileMode> {
    using enum ui::TileMode;
    static constexpr KeywordEntry<ui::TileMode> names[] = {
        {"clamp", clamp}, {"repeated", repeated}, {"mirror", mirror}, {"decal", decal}};
};
// StrokeCap and StrokeJoin both have a "round" entry. Each table is searched only for its own E,
// so the shared name never clashes.
template <>
struct Keywords<StrokeCap> {
    using enum StrokeCap;
    static constexpr KeywordEntry<StrokeCap> names[] = {{"butt", butt}, {"round", round}, {"square", square}};
};
// parseStrokeJoin turns a miss into StrokeJoin::miter, the first entry.
template <>
struct Keywords<StrokeJoin> {
    using enum StrokeJoin;
    static constexpr KeywordEntry<StrokeJoin> names[] = {
        {"miter", miter}, {"round", round}, {"bevel", bevel}};
};
// parsePaintingStyle turns a miss into PaintingStyle::fill. "FILL" also gives fill, because case
// is ignored.
template <>
struct Keywords<PaintingStyle> {
    using enum PaintingStyle;
    static constexpr KeywordEntry<PaintingStyle> names[] = {{"fill", fill}, {"stroke", stroke}};
};
// "left" and "right" sit beside "start" and "end", and each name is its own value. No entry is an
// alias of another.
template <>
struct Keywords<ui::TextAlign> {
    using enum ui::TextAlign;
    static constexpr KeywordEntry<ui::TextAlign> names[] = {{"left", left},     {"right", right},
                                                            {"center", center}, {"justify", justify},
                                                            {"start", start},   {"end", end}};
};
// parseTextBaseline has no default, so anything but these two names is absent.
template <>
struct Keywords<ui::TextBaseline> {
    using enum ui::TextBaseline;
    static constexpr KeywordEntry<ui::TextBaseline> names[] = {{"alphabetic", alphabetic},
                                                               {"ideographic", ideographic}};
};
// Four entries. parseTextOverflow passes a miss on as its caller's `def`.
template <>
struct Keywords<ui::TextOverflow> {
    using enum ui::TextOverflow;
    static constexpr KeywordEntry<ui::TextOverflow> names[] = {
        {"clip", clip}, {"fade", fade}, {"ellipsis", ellipsis}, {"visible", visible}};
};
// "none" is a real entry, so the keyword "none" gives TextCapitalization::none, while a miss gives
// the caller's `def`.
template <>
struct Keywords<ui::TextCapitalization> {
    using enum ui::TextCapitalization;
    static constexpr KeywordEntry<ui::TextCapitalization> names[] = {
        {"words", words}, {"sentences", sentences}, {"characters", characters}, {"none", none}};
};
// Two entries. A miss such as "auto" gives parseBrightness's `def`.
template <>
struct Keywords<ui::material::Brightness> {
    using enum ui::material::Brightness;
    static constexpr KeywordEntry<ui::material::Brightness> names[] = {{"dark", dark}, {"light", light}};
};
// "none" is a real entry, so the keyword "none" gives DismissDirection::none, while a miss such as
// "left" gives the caller's `def`.
template <>
struct Keywords<ui::material::DismissDirection> {
    using enum ui::material::DismissDirection;
    static constexpr KeywordEntry<ui::material::DismissDirection> names[] = {{"vertical", vertical},
                                                                             {"horizontal", horizontal},
                                                                             {"endToStart", endToStart},
                                                                             {"startToEnd", startToEnd},
                                                                             {"up", up},
                                                                             {"down", down},
                                                                             {"none", none}};
};
// parseSnackBarBehavior has no default, so a miss is absent.
template <>
struct Keywords<ui::material::SnackBarBehavior> {
    using enum ui::material::SnackBarBehavior;
    static constexpr KeywordEntry<ui::material::SnackBarBehavior> names[] = {{"fixed", fixed},
                                                                             {"floating", floating}};
};
// The set is ui::TooltipTrigger, although its parser is named parseTooltipTriggerMode.
template <>
struct Keywords<ui::TooltipTrigger> {
    using enum ui::TooltipTrigger;
    static constexpr KeywordEntry<ui::TooltipTrigger> names[] = {
        {"manual", manual}, {"longPress", longPress}, {"tap", tap}};
};
// Four entries. parseSliderInteraction has no default, so a miss is absent.
template <>
struct Keywords<ui::material::SliderInteraction> {
    using enum ui::material::SliderInteraction;
    static constexpr KeywordEntry<ui::material::SliderInteraction> names[] = {{"tapAndSlide", tapAndSlide},
                                                                              {"tapOnly", tapOnly},
                                                                              {"slideOnly", slideOnly},
                                                                              {"slideThumb", slideThumb}};
};
// Two entries. parseOrientation has no default.
template <>
struct Keywords<Orientation> {
    using enum Orientation;
    static constexpr KeywordEntry<Orientation> names[] = {{"portrait", portrait}, {"landscape", landscape}};
};
// "unknown" is an entry, so it parses to ui::PointerDeviceKind::unknown rather than to absent.
template <>
struct Keywords<ui::PointerDeviceKind> {
    using enum ui::PointerDeviceKind;
    static constexpr KeywordEntry<ui::PointerDeviceKind> names[] = {
        {"touch", touch},       {"mouse", mouse},    {"stylus", stylus}, {"invertedStylus", invertedStylus},
        {"trackpad", trackpad}, {"unknown", unknown}};
};
// Three entries. parseNavigationDestinationLabelBehavior returns absent on a miss.
template <>
struct Keywords<ui::material::NavigationDestinationLabelBehavior> {
    using enum ui::material::NavigationDestinationLabelBehavior;
    static constexpr KeywordEntry<ui::material::NavigationDestinationLabelBehavior> names[] = {
        {"alwaysShow", alwaysShow}, {"alwaysHide", alwaysHide}, {"onlyShowSelected", onlyShowSelected}};
};
// Two entries. parseListTileStyle returns absent on a miss.
template <>
struct Keywords<ListTileStyle> {
    using enum ListTileStyle;
    static constexpr KeywordEntry<ListTileStyle> names[] = {{"list", list}, {"drawer", drawer}};
};
// Five entries. parseListTileTitleAlignment returns absent on a miss.
template <>
struct Keywords<ListTileTitleAlignment> {
    using enum ListTileTitleAlignment;
    static constexpr KeywordEntry<ListTileTitleAlignment> names[] = {{"threeLine", threeLine},
                                                                     {"titleHeight", titleHeight},
                                                                     {"top", top},
                                                                     {"center", center},
                                                                     {"bottom", bottom}};
};
// parseListTileControlAffinity turns a miss into platform, the last entry.
template <>
struct Keywords<ListTileControlAffinity> {
    using enum ListTileControlAffinity;
    static constexpr KeywordEntry<ListTileControlAffinity> names[] = {
        {"leading", leading}, {"trailing", trailing}, {"platform", platform}};
};
// Two entries. parsePopupMenuPosition returns absent on a miss.
template <>
struct Keywords<ui::material::PopupMenuPosition> {
    using enum ui::material::PopupMenuPosition;
    static constexpr KeywordEntry<ui::material::PopupMenuPosition> names[] = {{"over", over},
                                                                              {"under", under}};
};
// "input" and "inputOnly" also appear in the time-picker table. They stay separate because each
// set has its own table. A miss gives calendar.
template <>
struct Keywords<DatePickerEntryMode> {
    using enum DatePickerEntryMode;
    static constexpr KeywordEntry<DatePickerEntryMode> names[] = {
        {"calendar", calendar}, {"input", input}, {"calendarOnly", calendarOnly}, {"inputOnly", inputOnly}};
};
// parseDatePickerMode turns a miss into day.
template <>
struct Keywords<DatePickerMode> {
    using enum DatePickerMode;
    static constexpr KeywordEntry<DatePickerMode> names[] = {{"day", day}, {"year", year}};
};
// The order names are lower case, so "DMY" matches dmy too. parseDatePickerDateOrder returns
// absent on a miss.
template <>
struct Keywords<DatePickerDateOrder> {
    using enum DatePickerDateOrder;
    static constexpr KeywordEntry<DatePickerDateOrder> names[] = {
        {"dmy", dmy}, {"mdy", mdy}, {"ymd", ymd}, {"ydm", ydm}};
};
// parseTimePickerEntryMode turns a miss into dial.
template <>
struct Keywords<TimePickerEntryMode> {
    using enum TimePickerEntryMode;
    static constexpr KeywordEntry<TimePickerEntryMode> names[] = {
        {"dial", dial}, {"input", input}, {"dialOnly", dialOnly}, {"inputOnly", inputOnly}};
};
// parseCupertinoDatePickerMode turns a miss into dateAndTime, the third entry.
template <>
struct Keywords<CupertinoDatePickerMode> {
    using enum CupertinoDatePickerMode;
    static constexpr KeywordEntry<CupertinoDatePickerMode> names[] = {
        {"time", time}, {"date", date}, {"dateAndTime", dateAndTime}, {"monthYear", monthYear}};
};
// "hm", "ms" and "hms" must match whole, so "h" names nothing. A miss gives hms.
template <>
struct Keywords<CupertinoTimerPickerMode> {
    using enum CupertinoTimerPickerMode;
    static constexpr KeywordEntry<CupertinoTimerPickerMode> names[] = {{"hm", hm}, {"ms", ms}, {"hms", hms}};
};
// parseAssertiveness turns a miss into polite.
template <>
struct Keywords<Assertiveness> {
    using enum Assertiveness;
    static constexpr KeywordEntry<Assertiveness> names[] = {{"polite", polite}, {"assertive", assertive}};
};
// "auto" maps to auto_ because auto is a C++ keyword. "none" is both an entry and
// parseScrollMode's default, so the keyword "none" and a miss give the same result.
template <>
struct Keywords<ScrollMode> {
    using enum ScrollMode;
    static constexpr KeywordEntry<ScrollMode> names[] = {
        {"none", none}, {"auto", auto_}, {"adaptive", adaptive}, {"always", always}, {"hidden", hidden}};
};
// The entries run right then left, in the same order as the enum. parseLabelPosition turns a miss
// into right.
template <>
struct Keywords<LabelPosition> {
    using enum LabelPosition;
    static constexpr KeywordEntry<LabelPosition> names[] = {{"right", right}, {"left", left}};
};
// parseCardVariant turns a miss into elevated.
template <>
struct Keywords<CardVariant> {
    using enum CardVariant;
    static constexpr KeywordEntry<CardVariant> names[] = {
        {"elevated", elevated}, {"filled", filled}, {"outlined", outlined}};
};
// "none" is an entry and not the default: parseFormFieldInputBorder turns a miss into outline.
template <>
struct Keywords<FormFieldInputBorder> {
    using enum FormFieldInputBorder;
    static constexpr KeywordEntry<FormFieldInputBorder> names[] = {
        {"outline", outline}, {"underline", underline}, {"none", none}};
};
// Thirty-six cursor names in alphabetical order, which is also the order keywordNames reports them
// in. "none" is one of them, so it parses to a cursor value rather than to absent.
template <>
struct Keywords<ui::SystemMouseCursor> {
    using enum ui::SystemMouseCursor;
    static constexpr KeywordEntry<ui::SystemMouseCursor> names[] = {
        {"alias", alias},
        {"allScroll", allScroll},
        {"basic", basic},
        {"cell", cell},
        {"click", click},
        {"contextMenu", contextMenu},
        {"copy", copy},
        {"disappearing", disappearing},
        {"forbidden", forbidden},
        {"grab", grab},
        {"grabbing", grabbing},
        {"help", help},
        {"move", move},
        {"noDrop", noDrop},
        {"none", none},
        {"precise", precise},
        {"progress", progress},
        {"resizeColumn", resizeColumn},
        {"resizeDown", resizeDown},
        {"resizeDownLeft", resizeDownLeft},
        {"resizeDownRight", resizeDownRight},
        {"resizeLeft", resizeLeft},
        {"resizeLeftRight", resizeLeftRight},
        {"resizeRight", resizeRight},
        {"resizeRow", resizeRow},
        {"resizeUp", resizeUp},
        {"resizeUpDown", resizeUpDown},
        {"resizeUpLeft", resizeUpLeft},
        {"resizeUpLeftDownRight", resizeUpLeftDownRight},
        {"resizeUpRight", resizeUpRight},
        {"resizeUpRightDownLeft", resizeUpRightDownLeft},
        {"text", text},
        {"verticalText", verticalText},
        {"wait", wait},
        {"zoomIn", zoomIn},
        {"zoomOut", zoomOut},
    };
};

}  // namespace kivo
