#include "kivo/utils/named_values.h"

#include <QHash>

#include <initializer_list>
#include <utility>

namespace kivo {

namespace {

template <class E>
using Names = std::initializer_list<std::pair<const char*, E>>;

// The first value whose name equals the keyword, both in lower case.
template <class E>
std::optional<E> pick(const std::optional<QString>& keyword, Names<E> names) {
    if (!keyword) return std::nullopt;
    // Case-insensitive comparison is the comparison of both sides lower-cased for these ASCII names.
    for (const auto& [name, value] : names) {
        if (keyword->compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0) return value;
    }
    return std::nullopt;
}

const Names<ui::MainAxisAlignment> kMainAxisAlignmentNames = {
    {"start", ui::MainAxisAlignment::start},
    {"end", ui::MainAxisAlignment::end},
    {"center", ui::MainAxisAlignment::center},
    {"spaceBetween", ui::MainAxisAlignment::spaceBetween},
    {"spaceAround", ui::MainAxisAlignment::spaceAround},
    {"spaceEvenly", ui::MainAxisAlignment::spaceEvenly}};
const Names<ui::CrossAxisAlignment> kCrossAxisAlignmentNames = {
    {"start", ui::CrossAxisAlignment::start},
    {"end", ui::CrossAxisAlignment::end},
    {"center", ui::CrossAxisAlignment::center},
    {"stretch", ui::CrossAxisAlignment::stretch},
    {"baseline", ui::CrossAxisAlignment::baseline}};
const Names<ui::WrapAlignment> kWrapAlignmentNames = {{"start", ui::WrapAlignment::start},
                                                      {"end", ui::WrapAlignment::end},
                                                      {"center", ui::WrapAlignment::center},
                                                      {"spaceBetween", ui::WrapAlignment::spaceBetween},
                                                      {"spaceAround", ui::WrapAlignment::spaceAround},
                                                      {"spaceEvenly", ui::WrapAlignment::spaceEvenly}};
const Names<ui::WrapCrossAlignment> kWrapCrossAlignmentNames = {{"start", ui::WrapCrossAlignment::start},
                                                                {"end", ui::WrapCrossAlignment::end},
                                                                {"center", ui::WrapCrossAlignment::center}};
const Names<TabAlignment> kTabAlignmentNames = {{"start", TabAlignment::start},
                                                {"startOffset", TabAlignment::startOffset},
                                                {"fill", TabAlignment::fill},
                                                {"center", TabAlignment::center}};
const Names<ui::Axis> kAxisNames = {{"horizontal", ui::Axis::horizontal}, {"vertical", ui::Axis::vertical}};
const Names<ui::StackFit> kStackFitNames = {{"loose", ui::StackFit::loose},
                                            {"expand", ui::StackFit::expand},
                                            {"passthrough", ui::StackFit::passthrough}};
const Names<ui::Clip> kClipNames = {{"none", ui::Clip::none},
                                    {"hardEdge", ui::Clip::hardEdge},
                                    {"antiAlias", ui::Clip::antiAlias},
                                    {"antiAliasWithSaveLayer", ui::Clip::antiAliasWithSaveLayer}};
const Names<ui::BoxShape> kBoxShapeNames = {{"rectangle", ui::BoxShape::rectangle},
                                            {"circle", ui::BoxShape::circle}};
const Names<ui::BoxFit> kBoxFitNames = {
    {"fill", ui::BoxFit::fill},          {"contain", ui::BoxFit::contain},     {"cover", ui::BoxFit::cover},
    {"fitWidth", ui::BoxFit::fitWidth},  {"fitHeight", ui::BoxFit::fitHeight}, {"none", ui::BoxFit::none},
    {"scaleDown", ui::BoxFit::scaleDown}};
const Names<ui::ImageRepeat> kImageRepeatNames = {{"repeat", ui::ImageRepeat::repeat},
                                                  {"repeatX", ui::ImageRepeat::repeatX},
                                                  {"repeatY", ui::ImageRepeat::repeatY},
                                                  {"noRepeat", ui::ImageRepeat::noRepeat}};
const Names<ui::FilterQuality> kFilterQualityNames = {{"none", ui::FilterQuality::none},
                                                      {"low", ui::FilterQuality::low},
                                                      {"medium", ui::FilterQuality::medium},
                                                      {"high", ui::FilterQuality::high}};
const Names<ui::BlendMode> kBlendModeNames = {{"clear", ui::BlendMode::clear},
                                              {"src", ui::BlendMode::src},
                                              {"dst", ui::BlendMode::dst},
                                              {"srcOver", ui::BlendMode::srcOver},
                                              {"dstOver", ui::BlendMode::dstOver},
                                              {"srcIn", ui::BlendMode::srcIn},
                                              {"dstIn", ui::BlendMode::dstIn},
                                              {"srcOut", ui::BlendMode::srcOut},
                                              {"dstOut", ui::BlendMode::dstOut},
                                              {"srcATop", ui::BlendMode::srcATop},
                                              {"dstATop", ui::BlendMode::dstATop},
                                              {"xor", ui::BlendMode::xor_},
                                              {"plus", ui::BlendMode::plus},
                                              {"modulate", ui::BlendMode::modulate},
                                              {"screen", ui::BlendMode::screen},
                                              {"overlay", ui::BlendMode::overlay},
                                              {"darken", ui::BlendMode::darken},
                                              {"lighten", ui::BlendMode::lighten},
                                              {"colorDodge", ui::BlendMode::colorDodge},
                                              {"colorBurn", ui::BlendMode::colorBurn},
                                              {"hardLight", ui::BlendMode::hardLight},
                                              {"softLight", ui::BlendMode::softLight},
                                              {"difference", ui::BlendMode::difference},
                                              {"exclusion", ui::BlendMode::exclusion},
                                              {"multiply", ui::BlendMode::multiply},
                                              {"hue", ui::BlendMode::hue},
                                              {"saturation", ui::BlendMode::saturation},
                                              {"color", ui::BlendMode::color},
                                              {"luminosity", ui::BlendMode::luminosity}};
const Names<ui::TileMode> kTileModeNames = {{"clamp", ui::TileMode::clamp},
                                            {"repeated", ui::TileMode::repeated},
                                            {"mirror", ui::TileMode::mirror},
                                            {"decal", ui::TileMode::decal}};
const Names<StrokeCap> kStrokeCapNames = {
    {"butt", StrokeCap::butt}, {"round", StrokeCap::round}, {"square", StrokeCap::square}};
const Names<StrokeJoin> kStrokeJoinNames = {
    {"miter", StrokeJoin::miter}, {"round", StrokeJoin::round}, {"bevel", StrokeJoin::bevel}};
const Names<PaintingStyle> kPaintingStyleNames = {{"fill", PaintingStyle::fill},
                                                  {"stroke", PaintingStyle::stroke}};
const Names<ui::TextAlign> kTextAlignNames = {
    {"left", ui::TextAlign::left},       {"right", ui::TextAlign::right}, {"center", ui::TextAlign::center},
    {"justify", ui::TextAlign::justify}, {"start", ui::TextAlign::start}, {"end", ui::TextAlign::end}};
const Names<ui::TextBaseline> kTextBaselineNames = {{"alphabetic", ui::TextBaseline::alphabetic},
                                                    {"ideographic", ui::TextBaseline::ideographic}};
const Names<ui::TextOverflow> kTextOverflowNames = {{"clip", ui::TextOverflow::clip},
                                                    {"fade", ui::TextOverflow::fade},
                                                    {"ellipsis", ui::TextOverflow::ellipsis},
                                                    {"visible", ui::TextOverflow::visible}};
const Names<TextCapitalization> kTextCapitalizationNames = {{"words", TextCapitalization::words},
                                                            {"sentences", TextCapitalization::sentences},
                                                            {"characters", TextCapitalization::characters},
                                                            {"none", TextCapitalization::none}};
const Names<ui::material::Brightness> kBrightnessNames = {{"dark", ui::material::Brightness::dark},
                                                          {"light", ui::material::Brightness::light}};
const Names<DismissDirection> kDismissDirectionNames = {{"vertical", DismissDirection::vertical},
                                                        {"horizontal", DismissDirection::horizontal},
                                                        {"endToStart", DismissDirection::endToStart},
                                                        {"startToEnd", DismissDirection::startToEnd},
                                                        {"up", DismissDirection::up},
                                                        {"down", DismissDirection::down},
                                                        {"none", DismissDirection::none}};
const Names<SnackBarBehavior> kSnackBarBehaviorNames = {{"fixed", SnackBarBehavior::fixed},
                                                        {"floating", SnackBarBehavior::floating}};
const Names<TooltipTriggerMode> kTooltipTriggerModeNames = {{"manual", TooltipTriggerMode::manual},
                                                            {"longPress", TooltipTriggerMode::longPress},
                                                            {"tap", TooltipTriggerMode::tap}};
const Names<SliderInteraction> kSliderInteractionNames = {{"tapAndSlide", SliderInteraction::tapAndSlide},
                                                          {"tapOnly", SliderInteraction::tapOnly},
                                                          {"slideOnly", SliderInteraction::slideOnly},
                                                          {"slideThumb", SliderInteraction::slideThumb}};
const Names<Orientation> kOrientationNames = {{"portrait", Orientation::portrait},
                                              {"landscape", Orientation::landscape}};
const Names<PointerDeviceKind> kPointerDeviceKindNames = {
    {"touch", PointerDeviceKind::touch},       {"mouse", PointerDeviceKind::mouse},
    {"stylus", PointerDeviceKind::stylus},     {"invertedStylus", PointerDeviceKind::invertedStylus},
    {"trackpad", PointerDeviceKind::trackpad}, {"unknown", PointerDeviceKind::unknown}};
const Names<NavigationDestinationLabelBehavior> kNavigationDestinationLabelBehaviorNames = {
    {"alwaysShow", NavigationDestinationLabelBehavior::alwaysShow},
    {"alwaysHide", NavigationDestinationLabelBehavior::alwaysHide},
    {"onlyShowSelected", NavigationDestinationLabelBehavior::onlyShowSelected}};
const Names<ListTileStyle> kListTileStyleNames = {{"list", ListTileStyle::list},
                                                  {"drawer", ListTileStyle::drawer}};
const Names<ListTileTitleAlignment> kListTileTitleAlignmentNames = {
    {"threeLine", ListTileTitleAlignment::threeLine},
    {"titleHeight", ListTileTitleAlignment::titleHeight},
    {"top", ListTileTitleAlignment::top},
    {"center", ListTileTitleAlignment::center},
    {"bottom", ListTileTitleAlignment::bottom}};
const Names<ListTileControlAffinity> kListTileControlAffinityNames = {
    {"leading", ListTileControlAffinity::leading},
    {"trailing", ListTileControlAffinity::trailing},
    {"platform", ListTileControlAffinity::platform}};
const Names<PopupMenuPosition> kPopupMenuPositionNames = {{"over", PopupMenuPosition::over},
                                                          {"under", PopupMenuPosition::under}};
const Names<DatePickerEntryMode> kDatePickerEntryModeNames = {
    {"calendar", DatePickerEntryMode::calendar},
    {"input", DatePickerEntryMode::input},
    {"calendarOnly", DatePickerEntryMode::calendarOnly},
    {"inputOnly", DatePickerEntryMode::inputOnly}};
const Names<DatePickerMode> kDatePickerModeNames = {{"day", DatePickerMode::day},
                                                    {"year", DatePickerMode::year}};
const Names<DatePickerDateOrder> kDatePickerDateOrderNames = {{"dmy", DatePickerDateOrder::dmy},
                                                              {"mdy", DatePickerDateOrder::mdy},
                                                              {"ymd", DatePickerDateOrder::ymd},
                                                              {"ydm", DatePickerDateOrder::ydm}};
const Names<TimePickerEntryMode> kTimePickerEntryModeNames = {{"dial", TimePickerEntryMode::dial},
                                                              {"input", TimePickerEntryMode::input},
                                                              {"dialOnly", TimePickerEntryMode::dialOnly},
                                                              {"inputOnly", TimePickerEntryMode::inputOnly}};
const Names<CupertinoDatePickerMode> kCupertinoDatePickerModeNames = {
    {"time", CupertinoDatePickerMode::time},
    {"date", CupertinoDatePickerMode::date},
    {"dateAndTime", CupertinoDatePickerMode::dateAndTime},
    {"monthYear", CupertinoDatePickerMode::monthYear}};
const Names<CupertinoTimerPickerMode> kCupertinoTimerPickerModeNames = {
    {"hm", CupertinoTimerPickerMode::hm},
    {"ms", CupertinoTimerPickerMode::ms},
    {"hms", CupertinoTimerPickerMode::hms}};
const Names<Assertiveness> kAssertivenessNames = {{"polite", Assertiveness::polite},
                                                  {"assertive", Assertiveness::assertive}};
const Names<ScrollMode> kScrollModeNames = {{"none", ScrollMode::none},
                                            {"auto", ScrollMode::auto_},
                                            {"adaptive", ScrollMode::adaptive},
                                            {"always", ScrollMode::always},
                                            {"hidden", ScrollMode::hidden}};
const Names<LabelPosition> kLabelPositionNames = {{"right", LabelPosition::right},
                                                  {"left", LabelPosition::left}};
const Names<CardVariant> kCardVariantNames = {{"elevated", CardVariant::elevated},
                                              {"filled", CardVariant::filled},
                                              {"outlined", CardVariant::outlined}};
const Names<FormFieldInputBorder> kFormFieldInputBorderNames = {
    {"outline", FormFieldInputBorder::outline},
    {"underline", FormFieldInputBorder::underline},
    {"none", FormFieldInputBorder::none}};

}  // namespace

std::optional<ui::MainAxisAlignment> parseMainAxisAlignment(const std::optional<QString>& keyword,
                                                            std::optional<ui::MainAxisAlignment> def) {
    const auto v = pick(keyword, kMainAxisAlignmentNames);
    return v ? v : def;
}

std::optional<ui::CrossAxisAlignment> parseCrossAxisAlignment(const std::optional<QString>& keyword,
                                                              std::optional<ui::CrossAxisAlignment> def) {
    const auto v = pick(keyword, kCrossAxisAlignmentNames);
    return v ? v : def;
}

ui::WrapAlignment parseWrapAlignment(const std::optional<QString>& keyword, ui::WrapAlignment def) {
    return pick(keyword, kWrapAlignmentNames).value_or(def);
}

std::optional<ui::WrapCrossAlignment> parseWrapCrossAlignment(const std::optional<QString>& keyword,
                                                              std::optional<ui::WrapCrossAlignment> def) {
    const auto v = pick(keyword, kWrapCrossAlignmentNames);
    return v ? v : def;
}

std::optional<TabAlignment> parseTabAlignment(const std::optional<QString>& keyword,
                                              std::optional<TabAlignment> def) {
    const auto v = pick(keyword, kTabAlignmentNames);
    return v ? v : def;
}

std::optional<ui::Axis> parseAxis(const std::optional<QString>& keyword, std::optional<ui::Axis> def) {
    const auto v = pick(keyword, kAxisNames);
    return v ? v : def;
}

ui::StackFit parseStackFit(const std::optional<QString>& keyword, ui::StackFit def) {
    return pick(keyword, kStackFitNames).value_or(def);
}

std::optional<ui::Clip> parseClip(const std::optional<QString>& keyword, std::optional<ui::Clip> def) {
    const auto v = pick(keyword, kClipNames);
    return v ? v : def;
}

std::optional<ui::BoxShape> parseBoxShape(const std::optional<QString>& keyword,
                                          std::optional<ui::BoxShape> def) {
    const auto v = pick(keyword, kBoxShapeNames);
    return v ? v : def;
}

std::optional<ui::BoxFit> parseBoxFit(const std::optional<QString>& keyword) {
    return pick(keyword, kBoxFitNames);
}

ui::ImageRepeat parseImageRepeat(const std::optional<QString>& keyword, ui::ImageRepeat def) {
    return pick(keyword, kImageRepeatNames).value_or(def);
}

ui::FilterQuality parseFilterQuality(const std::optional<QString>& keyword, ui::FilterQuality def) {
    return pick(keyword, kFilterQualityNames).value_or(def);
}

std::optional<ui::BlendMode> parseBlendMode(const std::optional<QString>& keyword,
                                            std::optional<ui::BlendMode> def) {
    const auto v = pick(keyword, kBlendModeNames);
    return v ? v : def;
}

ui::TileMode parseTileMode(const std::optional<QString>& keyword, ui::TileMode def) {
    return pick(keyword, kTileModeNames).value_or(def);
}

std::optional<StrokeCap> parseStrokeCap(const std::optional<QString>& keyword, std::optional<StrokeCap> def) {
    const auto v = pick(keyword, kStrokeCapNames);
    return v ? v : def;
}

StrokeJoin parseStrokeJoin(const std::optional<QString>& keyword, StrokeJoin def) {
    return pick(keyword, kStrokeJoinNames).value_or(def);
}

PaintingStyle parsePaintingStyle(const std::optional<QString>& keyword, PaintingStyle def) {
    return pick(keyword, kPaintingStyleNames).value_or(def);
}

std::optional<ui::TextAlign> parseTextAlign(const std::optional<QString>& keyword,
                                            std::optional<ui::TextAlign> def) {
    const auto v = pick(keyword, kTextAlignNames);
    return v ? v : def;
}

std::optional<ui::TextBaseline> parseTextBaseline(const std::optional<QString>& keyword) {
    return pick(keyword, kTextBaselineNames);
}

std::optional<ui::TextOverflow> parseTextOverflow(const std::optional<QString>& keyword,
                                                  std::optional<ui::TextOverflow> def) {
    const auto v = pick(keyword, kTextOverflowNames);
    return v ? v : def;
}

std::optional<TextCapitalization> parseTextCapitalization(const std::optional<QString>& keyword,
                                                          std::optional<TextCapitalization> def) {
    const auto v = pick(keyword, kTextCapitalizationNames);
    return v ? v : def;
}

std::optional<ui::material::Brightness> parseBrightness(const std::optional<QString>& keyword,
                                                        std::optional<ui::material::Brightness> def) {
    const auto v = pick(keyword, kBrightnessNames);
    return v ? v : def;
}

std::optional<DismissDirection> parseDismissDirection(const std::optional<QString>& keyword,
                                                      std::optional<DismissDirection> def) {
    const auto v = pick(keyword, kDismissDirectionNames);
    return v ? v : def;
}

std::optional<SnackBarBehavior> parseSnackBarBehavior(const std::optional<QString>& keyword) {
    return pick(keyword, kSnackBarBehaviorNames);
}

std::optional<TooltipTriggerMode> parseTooltipTriggerMode(const std::optional<QString>& keyword) {
    return pick(keyword, kTooltipTriggerModeNames);
}

std::optional<SliderInteraction> parseSliderInteraction(const std::optional<QString>& keyword) {
    return pick(keyword, kSliderInteractionNames);
}

std::optional<Orientation> parseOrientation(const std::optional<QString>& keyword) {
    return pick(keyword, kOrientationNames);
}

std::optional<PointerDeviceKind> parsePointerDeviceKind(const std::optional<QString>& keyword) {
    return pick(keyword, kPointerDeviceKindNames);
}

std::optional<NavigationDestinationLabelBehavior> parseNavigationDestinationLabelBehavior(
    const std::optional<QString>& keyword) {
    return pick(keyword, kNavigationDestinationLabelBehaviorNames);
}

std::optional<ListTileStyle> parseListTileStyle(const std::optional<QString>& keyword) {
    return pick(keyword, kListTileStyleNames);
}

std::optional<ListTileTitleAlignment> parseListTileTitleAlignment(const std::optional<QString>& keyword) {
    return pick(keyword, kListTileTitleAlignmentNames);
}

ListTileControlAffinity parseListTileControlAffinity(const std::optional<QString>& keyword,
                                                     ListTileControlAffinity def) {
    return pick(keyword, kListTileControlAffinityNames).value_or(def);
}

std::optional<PopupMenuPosition> parsePopupMenuPosition(const std::optional<QString>& keyword) {
    return pick(keyword, kPopupMenuPositionNames);
}

DatePickerEntryMode parseDatePickerEntryMode(const std::optional<QString>& keyword, DatePickerEntryMode def) {
    return pick(keyword, kDatePickerEntryModeNames).value_or(def);
}

DatePickerMode parseDatePickerMode(const std::optional<QString>& keyword, DatePickerMode def) {
    return pick(keyword, kDatePickerModeNames).value_or(def);
}

std::optional<DatePickerDateOrder> parseDatePickerDateOrder(const std::optional<QString>& keyword) {
    return pick(keyword, kDatePickerDateOrderNames);
}

TimePickerEntryMode parseTimePickerEntryMode(const std::optional<QString>& keyword, TimePickerEntryMode def) {
    return pick(keyword, kTimePickerEntryModeNames).value_or(def);
}

CupertinoDatePickerMode parseCupertinoDatePickerMode(const std::optional<QString>& keyword,
                                                     CupertinoDatePickerMode def) {
    return pick(keyword, kCupertinoDatePickerModeNames).value_or(def);
}

CupertinoTimerPickerMode parseCupertinoTimerPickerMode(const std::optional<QString>& keyword,
                                                       CupertinoTimerPickerMode def) {
    return pick(keyword, kCupertinoTimerPickerModeNames).value_or(def);
}

Assertiveness parseAssertiveness(const std::optional<QString>& keyword, Assertiveness def) {
    return pick(keyword, kAssertivenessNames).value_or(def);
}

ScrollMode parseScrollMode(const std::optional<QString>& keyword, ScrollMode def) {
    return pick(keyword, kScrollModeNames).value_or(def);
}

LabelPosition parseLabelPosition(const std::optional<QString>& keyword, LabelPosition def) {
    return pick(keyword, kLabelPositionNames).value_or(def);
}

CardVariant parseCardVariant(const std::optional<QString>& keyword, CardVariant def) {
    return pick(keyword, kCardVariantNames).value_or(def);
}

FormFieldInputBorder parseFormFieldInputBorder(const std::optional<QString>& keyword,
                                               FormFieldInputBorder def) {
    return pick(keyword, kFormFieldInputBorderNames).value_or(def);
}

QStringList namedValueSetNames(QStringView parserName) {
    static const QHash<QString, QStringList> sets = {
        {"parseMainAxisAlignment", {"start", "end", "center", "spaceBetween", "spaceAround", "spaceEvenly"}},
        {"parseCrossAxisAlignment", {"start", "end", "center", "stretch", "baseline"}},
        {"parseWrapAlignment", {"start", "end", "center", "spaceBetween", "spaceAround", "spaceEvenly"}},
        {"parseWrapCrossAlignment", {"start", "end", "center"}},
        {"parseTabAlignment", {"start", "startOffset", "fill", "center"}},
        {"parseAxis", {"horizontal", "vertical"}},
        {"parseStackFit", {"loose", "expand", "passthrough"}},
        {"parseClip", {"none", "hardEdge", "antiAlias", "antiAliasWithSaveLayer"}},
        {"parseBoxShape", {"rectangle", "circle"}},
        {"parseBoxFit", {"fill", "contain", "cover", "fitWidth", "fitHeight", "none", "scaleDown"}},
        {"parseImageRepeat", {"repeat", "repeatX", "repeatY", "noRepeat"}},
        {"parseFilterQuality", {"none", "low", "medium", "high"}},
        {"parseBlendMode", {"clear",      "src",       "dst",        "srcOver",   "dstOver",    "srcIn",
                            "dstIn",      "srcOut",    "dstOut",     "srcATop",   "dstATop",    "xor",
                            "plus",       "modulate",  "screen",     "overlay",   "darken",     "lighten",
                            "colorDodge", "colorBurn", "hardLight",  "softLight", "difference", "exclusion",
                            "multiply",   "hue",       "saturation", "color",     "luminosity"}},
        {"parseTileMode", {"clamp", "repeated", "mirror", "decal"}},
        {"parseStrokeCap", {"butt", "round", "square"}},
        {"parseStrokeJoin", {"miter", "round", "bevel"}},
        {"parsePaintingStyle", {"fill", "stroke"}},
        {"parseTextAlign", {"left", "right", "center", "justify", "start", "end"}},
        {"parseTextBaseline", {"alphabetic", "ideographic"}},
        {"parseTextOverflow", {"clip", "fade", "ellipsis", "visible"}},
        {"parseTextCapitalization", {"words", "sentences", "characters", "none"}},
        {"parseBrightness", {"dark", "light"}},
        {"parseDismissDirection",
         {"vertical", "horizontal", "endToStart", "startToEnd", "up", "down", "none"}},
        {"parseSnackBarBehavior", {"fixed", "floating"}},
        {"parseTooltipTriggerMode", {"manual", "longPress", "tap"}},
        {"parseSliderInteraction", {"tapAndSlide", "tapOnly", "slideOnly", "slideThumb"}},
        {"parseOrientation", {"portrait", "landscape"}},
        {"parsePointerDeviceKind", {"touch", "mouse", "stylus", "invertedStylus", "trackpad", "unknown"}},
        {"parseNavigationDestinationLabelBehavior", {"alwaysShow", "alwaysHide", "onlyShowSelected"}},
        {"parseListTileStyle", {"list", "drawer"}},
        {"parseListTileTitleAlignment", {"threeLine", "titleHeight", "top", "center", "bottom"}},
        {"parseListTileControlAffinity", {"leading", "trailing", "platform"}},
        {"parsePopupMenuPosition", {"over", "under"}},
        {"parseDatePickerEntryMode", {"calendar", "input", "calendarOnly", "inputOnly"}},
        {"parseDatePickerMode", {"day", "year"}},
        {"parseDatePickerDateOrder", {"dmy", "mdy", "ymd", "ydm"}},
        {"parseTimePickerEntryMode", {"dial", "input", "dialOnly", "inputOnly"}},
        {"parseCupertinoDatePickerMode", {"time", "date", "dateAndTime", "monthYear"}},
        {"parseCupertinoTimerPickerMode", {"hm", "ms", "hms"}},
        {"parseAssertiveness", {"polite", "assertive"}},
        {"parseScrollMode", {"none", "auto", "adaptive", "always", "hidden"}},
        {"parseLabelPosition", {"right", "left"}},
        {"parseCardVariant", {"elevated", "filled", "outlined"}},
        {"parseFormFieldInputBorder", {"outline", "underline", "none"}},
    };
    return sets.value(parserName.toString());
}

}  // namespace kivo
