/*
 * Checks every keyword parser against a table built once in allKeywordSets, keyed by parser name.
 * Each KeywordSet wraps its parser as a callable from optional text to an int index and pairs it
 * with the parser's keyword table, the expected name-to-value pairs and the value expected when no
 * keyword matches. keywordSets_data turns each set into rows: every name, upper and lower case
 * forms of the last name, an unknown word and an absent keyword. keywordSets runs one row against
 * the set named in that row. keywordDefaultsAndCallers checks the set count, that each keyword
 * table lists exactly the expected names in order, and how the parsers use a default that the
 * caller passes.
 */
#include "kivo/utils/keyword_tables.h"
#include "kivo/utils/named_values.h"
#include "support/test_main.h"

#include <QtTest>

#include <functional>

using namespace kivo;

namespace {

// One keyword set under test: its parser seen as text -> value index (-1 for absent), and the
// expected index of each name.
struct KeywordSet {
    // std::nullopt stands for an absent keyword; the result is the enum's int value, or -1 when
    // the parser returns an empty optional.
    std::function<int(const std::optional<QString>&)> parse;
    QStringList (*tableNames)();  // the names of the set's keyword table, in order
    // Must follow the keyword table's order exactly, because keywordDefaultsAndCallers compares
    // the two lists as whole ordered lists.
    QList<std::pair<QString, int>> names;
    int defaultIndex;  // -1: absent (for "caller" sets: absent when the caller gives none)
};

// Serves parsers that return std::optional; partial ordering prefers this overload to the plain
// one for an optional argument, so an empty result becomes -1 instead of failing to cast.
template <class E>
int idx(std::optional<E> v) {
    return v ? static_cast<int>(*v) : -1;
}
// Serves parsers that return a plain enum because they fall back to a fixed default; the value is
// only cast to int.
template <class E>
int idx(E v) {
    return static_cast<int>(v);
}

// The names in the keyword table of the set a parser returns (plain or optional).
template <class R>
QStringList tableNamesOf() {
    using E = typename decltype(std::optional(std::declval<R>()))::value_type;
    // E is deduced through class template argument deduction: std::optional(r) gives optional<T>
    // both when r is a T and when r is already an optional<T>, because copy deduction wins.
    // value_type is therefore the enum for either kind of parser.
    return keywordNames<E>();
}

// Expands to two initializers, the parse lambda and the table-names function, which fill the first
// two fields of KeywordSet. decltype only inspects the type of a call with one argument, so each
// parser must be callable with the keyword alone.
#define SET(parser)                                                 \
    [](const std::optional<QString>& k) { return idx(parser(k)); }, \
        &tableNamesOf<decltype(parser(std::nullopt))>
// Turns the enum member into its keyword text; for example, N(Axis, vertical) gives ("vertical",
// int(Axis::vertical)).
#define N(E, member) std::pair<QString, int>(QStringLiteral(#member), static_cast<int>(E::member))
// Used where the keyword is a C++ reserved word and the member carries a trailing underscore, such
// as "xor" for xor_ and "auto" for auto_.
#define NR(E, name, member) std::pair<QString, int>(QStringLiteral(name), static_cast<int>(E::member))

// Built on the first call as a function-local static, so every later call returns the same map,
// and begin() and end() taken from separate calls can be compared.
const QMap<QString, KeywordSet>& allKeywordSets() {
    using namespace ui;
    using ui::material::Brightness;
    using ui::material::DismissDirection;
    using ui::material::NavigationDestinationLabelBehavior;
    using ui::material::PopupMenuPosition;
    using ui::material::SliderInteraction;
    using ui::material::SnackBarBehavior;
    // Each entry holds the names and then the value for unknown or absent keywords. -1 means the
    // parser gives nothing; a value such as int(WrapAlignment::start) means the parser returns
    // that value itself. QMap sorts by key, so rows come out in alphabetical parser order, not in
    // the order written here.
    static const QMap<QString, KeywordSet> sets = {
        {"parseMainAxisAlignment",
         {SET(parseMainAxisAlignment),
          {N(MainAxisAlignment, start), N(MainAxisAlignment, end), N(MainAxisAlignment, center),
           N(MainAxisAlignment, spaceBetween), N(MainAxisAlignment, spaceAround),
           N(MainAxisAlignment, spaceEvenly)},
          -1}},
        {"parseCrossAxisAlignment",
         {SET(parseCrossAxisAlignment),
          {N(CrossAxisAlignment, start), N(CrossAxisAlignment, end), N(CrossAxisAlignment, center),
           N(CrossAxisAlignment, stretch), N(CrossAxisAlignment, baseline)},
          -1}},
        {"parseWrapAlignment",
         {SET(parseWrapAlignment),
          {N(WrapAlignment, start), N(WrapAlignment, end), N(WrapAlignment, center),
           N(WrapAlignment, spaceBetween), N(WrapAlignment, spaceAround), N(WrapAlignment, spaceEvenly)},
          int(WrapAlignment::start)}},
        {"parseWrapCrossAlignment",
         {SET(parseWrapCrossAlignment),
          {N(WrapCrossAlignment, start), N(WrapCrossAlignment, end), N(WrapCrossAlignment, center)},
          -1}},
        {"parseTabAlignment",
         {SET(parseTabAlignment),
          {N(TabAlignment, start), N(TabAlignment, startOffset), N(TabAlignment, fill),
           N(TabAlignment, center)},
          -1}},
        {"parseAxis", {SET(parseAxis), {N(Axis, horizontal), N(Axis, vertical)}, -1}},
        {"parseStackFit",
         {SET(parseStackFit),
          {N(StackFit, loose), N(StackFit, expand), N(StackFit, passthrough)},
          int(StackFit::loose)}},
        {"parseClip",
         {SET(parseClip),
          {N(Clip, none), N(Clip, hardEdge), N(Clip, antiAlias), N(Clip, antiAliasWithSaveLayer)},
          -1}},
        {"parseBoxShape", {SET(parseBoxShape), {N(BoxShape, rectangle), N(BoxShape, circle)}, -1}},
        {"parseBoxFit",
         {SET(parseBoxFit),
          {N(BoxFit, fill), N(BoxFit, contain), N(BoxFit, cover), N(BoxFit, fitWidth), N(BoxFit, fitHeight),
           N(BoxFit, none), N(BoxFit, scaleDown)},
          -1}},
        {"parseImageRepeat",
         {SET(parseImageRepeat),
          {N(ImageRepeat, repeat), N(ImageRepeat, repeatX), N(ImageRepeat, repeatY),
           N(ImageRepeat, noRepeat)},
          int(ImageRepeat::noRepeat)}},
        {"parseFilterQuality",
         {SET(parseFilterQuality),
          {N(FilterQuality, none), N(FilterQuality, low), N(FilterQuality, medium), N(FilterQuality, high)},
          int(FilterQuality::medium)}},
        {"parseBlendMode",
         {SET(parseBlendMode),
          {N(BlendMode, clear),      N(BlendMode, src),        N(BlendMode, dst),
           N(BlendMode, srcOver),    N(BlendMode, dstOver),    N(BlendMode, srcIn),
           N(BlendMode, dstIn),      N(BlendMode, srcOut),     N(BlendMode, dstOut),
           N(BlendMode, srcATop),    N(BlendMode, dstATop),    NR(BlendMode, "xor", xor_),
           N(BlendMode, plus),       N(BlendMode, modulate),   N(BlendMode, screen),
           N(BlendMode, overlay),    N(BlendMode, darken),     N(BlendMode, lighten),
           N(BlendMode, colorDodge), N(BlendMode, colorBurn),  N(BlendMode, hardLight),
           N(BlendMode, softLight),  N(BlendMode, difference), N(BlendMode, exclusion),
           N(BlendMode, multiply),   N(BlendMode, hue),        N(BlendMode, saturation),
           N(BlendMode, color),      N(BlendMode, luminosity)},
          -1}},
        {"parseTileMode",
         {SET(parseTileMode),
          {N(TileMode, clamp), N(TileMode, repeated), N(TileMode, mirror), N(TileMode, decal)},
          int(TileMode::clamp)}},
        {"parseStrokeCap",
         {SET(parseStrokeCap), {N(StrokeCap, butt), N(StrokeCap, round), N(StrokeCap, square)}, -1}},
        {"parseStrokeJoin",
         {SET(parseStrokeJoin),
          {N(StrokeJoin, miter), N(StrokeJoin, round), N(StrokeJoin, bevel)},
          int(StrokeJoin::miter)}},
        {"parsePaintingStyle",
         {SET(parsePaintingStyle),
          {N(PaintingStyle, fill), N(PaintingStyle, stroke)},
          int(PaintingStyle::fill)}},
        {"parseTextAlign",
         {SET(parseTextAlign),
          {N(TextAlign, left), N(TextAlign, right), N(TextAlign, center), N(TextAlign, justify),
           N(TextAlign, start), N(TextAlign, end)},
          -1}},
        {"parseTextBaseline",
         {SET(parseTextBaseline), {N(TextBaseline, alphabetic), N(TextBaseline, ideographic)}, -1}},
        {"parseTextOverflow",
         {SET(parseTextOverflow),
          {N(TextOverflow, clip), N(TextOverflow, fade), N(TextOverflow, ellipsis), N(TextOverflow, visible)},
          -1}},
        {"parseTextCapitalization",
         {SET(parseTextCapitalization),
          {N(TextCapitalization, words), N(TextCapitalization, sentences), N(TextCapitalization, characters),
           N(TextCapitalization, none)},
          -1}},
        {"parseBrightness", {SET(parseBrightness), {N(Brightness, dark), N(Brightness, light)}, -1}},
        {"parseDismissDirection",
         {SET(parseDismissDirection),
          {N(DismissDirection, vertical), N(DismissDirection, horizontal), N(DismissDirection, endToStart),
           N(DismissDirection, startToEnd), N(DismissDirection, up), N(DismissDirection, down),
           N(DismissDirection, none)},
          -1}},
        {"parseSnackBarBehavior",
         {SET(parseSnackBarBehavior), {N(SnackBarBehavior, fixed), N(SnackBarBehavior, floating)}, -1}},
        {"parseTooltipTriggerMode",
         {SET(parseTooltipTriggerMode),
          {N(TooltipTrigger, manual), N(TooltipTrigger, longPress), N(TooltipTrigger, tap)},
          -1}},
        {"parseSliderInteraction",
         {SET(parseSliderInteraction),
          {N(SliderInteraction, tapAndSlide), N(SliderInteraction, tapOnly), N(SliderInteraction, slideOnly),
           N(SliderInteraction, slideThumb)},
          -1}},
        {"parseOrientation",
         {SET(parseOrientation), {N(Orientation, portrait), N(Orientation, landscape)}, -1}},
        {"parsePointerDeviceKind",
         {SET(parsePointerDeviceKind),
          {N(ui::PointerDeviceKind, touch), N(ui::PointerDeviceKind, mouse), N(ui::PointerDeviceKind, stylus),
           N(ui::PointerDeviceKind, invertedStylus), N(ui::PointerDeviceKind, trackpad),
           N(ui::PointerDeviceKind, unknown)},
          -1}},
        {"parseNavigationDestinationLabelBehavior",
         {SET(parseNavigationDestinationLabelBehavior),
          {N(NavigationDestinationLabelBehavior, alwaysShow),
           N(NavigationDestinationLabelBehavior, alwaysHide),
           N(NavigationDestinationLabelBehavior, onlyShowSelected)},
          -1}},
        {"parseListTileStyle",
         {SET(parseListTileStyle), {N(ListTileStyle, list), N(ListTileStyle, drawer)}, -1}},
        {"parseListTileTitleAlignment",
         {SET(parseListTileTitleAlignment),
          {N(ListTileTitleAlignment, threeLine), N(ListTileTitleAlignment, titleHeight),
           N(ListTileTitleAlignment, top), N(ListTileTitleAlignment, center),
           N(ListTileTitleAlignment, bottom)},
          -1}},
        {"parseListTileControlAffinity",
         {SET(parseListTileControlAffinity),
          {N(ListTileControlAffinity, leading), N(ListTileControlAffinity, trailing),
           N(ListTileControlAffinity, platform)},
          int(ListTileControlAffinity::platform)}},
        {"parsePopupMenuPosition",
         {SET(parsePopupMenuPosition), {N(PopupMenuPosition, over), N(PopupMenuPosition, under)}, -1}},
        {"parseDatePickerEntryMode",
         {SET(parseDatePickerEntryMode),
          {N(DatePickerEntryMode, calendar), N(DatePickerEntryMode, input),
           N(DatePickerEntryMode, calendarOnly), N(DatePickerEntryMode, inputOnly)},
          int(DatePickerEntryMode::calendar)}},
        {"parseDatePickerMode",
         {SET(parseDatePickerMode),
          {N(DatePickerMode, day), N(DatePickerMode, year)},
          int(DatePickerMode::day)}},
        {"parseDatePickerDateOrder",
         {SET(parseDatePickerDateOrder),
          {N(DatePickerDateOrder, dmy), N(DatePickerDateOrder, mdy), N(DatePickerDateOrder, ymd),
           N(DatePickerDateOrder, ydm)},
          -1}},
        {"parseTimePickerEntryMode",
         {SET(parseTimePickerEntryMode),
          {N(TimePickerEntryMode, dial), N(TimePickerEntryMode, input), N(TimePickerEntryMode, dialOnly),
           N(TimePickerEntryMode, inputOnly)},
          int(TimePickerEntryMode::dial)}},
        {"parseCupertinoDatePickerMode",
         {SET(parseCupertinoDatePickerMode),
          {N(CupertinoDatePickerMode, time), N(CupertinoDatePickerMode, date),
           N(CupertinoDatePickerMode, dateAndTime), N(CupertinoDatePickerMode, monthYear)},
          int(CupertinoDatePickerMode::dateAndTime)}},
        {"parseCupertinoTimerPickerMode",
         {SET(parseCupertinoTimerPickerMode),
          {N(CupertinoTimerPickerMode, hm), N(CupertinoTimerPickerMode, ms),
           N(CupertinoTimerPickerMode, hms)},
          int(CupertinoTimerPickerMode::hms)}},
        {"parseAssertiveness",
         {SET(parseAssertiveness),
          {N(Assertiveness, polite), N(Assertiveness, assertive)},
          int(Assertiveness::polite)}},
        {"parseScrollMode",
         {SET(parseScrollMode),
          {N(ScrollMode, none), NR(ScrollMode, "auto", auto_), N(ScrollMode, adaptive), N(ScrollMode, always),
           N(ScrollMode, hidden)},
          int(ScrollMode::none)}},
        {"parseLabelPosition",
         {SET(parseLabelPosition),
          {N(LabelPosition, right), N(LabelPosition, left)},
          int(LabelPosition::right)}},
        {"parseCardVariant",
         {SET(parseCardVariant),
          {N(CardVariant, elevated), N(CardVariant, filled), N(CardVariant, outlined)},
          int(CardVariant::elevated)}},
        {"parseFormFieldInputBorder",
         {SET(parseFormFieldInputBorder),
          {N(FormFieldInputBorder, outline), N(FormFieldInputBorder, underline),
           N(FormFieldInputBorder, none)},
          int(FormFieldInputBorder::outline)}},
    };
    // Returns a reference to the static map, never a fresh copy per call.
    return sets;
}

}  // namespace

// Every keyword set: each name in any letter case, an unknown and an absent keyword, the caller's default.
class TestKeywords : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // QtTest pairs this with keywordSets through the _data suffix and runs keywordSets once for
    // each row added here.
    void keywordSets_data();
    void keywordSets();
    void keywordDefaultsAndCallers();
};

void TestKeywords::keywordSets_data() {
    QTest::addColumn<QString>("parser");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("expected");
    // The parser name is both the row's label prefix and the key keywordSets uses to find the set
    // again.
    for (auto it = allKeywordSets().begin(); it != allKeywordSets().end(); ++it) {
        const KeywordSet& set = it.value();
        // One row per listed name, in its canonical spelling, expecting that name's enum value.
        for (const auto& [name, index] : set.names) {
            QTest::addRow("%s %s", qPrintable(it.key()), qPrintable(name)) << it.key() << name << index;
        }
        // One case of letter-case folding per set, and the default row.
        const auto& [last, lastIndex] = set.names.last();
        // Letter case is folded: for parseAxis the last name is "vertical", and "VERTICAL" must
        // still give Axis::vertical.
        QTest::addRow("%s folded", qPrintable(it.key())) << it.key() << last.toUpper() << lastIndex;
        // For a camelCase name such as "spaceEvenly" this tests "spaceevenly"; for names that are
        // already lower case it repeats the plain row.
        QTest::addRow("%s lower", qPrintable(it.key())) << it.key() << last.toLower() << lastIndex;
        // "nosuch" is not a listed name in any set, so the result is the set's default index.
        QTest::addRow("%s unknown", qPrintable(it.key()))
            << it.key() << QStringLiteral("nosuch") << set.defaultIndex;
        // A null QString, not an empty one, marks this row as the absent keyword that keywordSets
        // passes on as std::nullopt.
        QTest::addRow("%s absent", qPrintable(it.key())) << it.key() << QString() << set.defaultIndex;
    }
}

void TestKeywords::keywordSets() {
    QFETCH(QString, parser);
    QFETCH(QString, keyword);
    QFETCH(int, expected);
    // The key is always present because every parser value in the rows comes from this same map.
    const KeywordSet& set = allKeywordSets()[parser];
    // Only a null string becomes nullopt; an empty but non-null string would still reach the
    // parser as text.
    const std::optional<QString> k = keyword.isNull() ? std::nullopt : std::optional<QString>(keyword);
    QCOMPARE(set.parse(k), expected);
}

void TestKeywords::keywordDefaultsAndCallers() {
    // Every set of the table is covered above.
    QCOMPARE(allKeywordSets().size(), 44);
    for (auto it = allKeywordSets().begin(); it != allKeywordSets().end(); ++it) {
        QStringList expected;
        for (const auto& entry : it.value().names) expected.append(entry.first);
        // A keyword-table name missing from names, an extra one, or one in a different position
        // fails here.
        QCOMPARE(it.value().tableNames(), expected);
    }
    // A caller's default is used for absent and unknown keywords, never for a known one.
    QCOMPARE(parseMainAxisAlignment(QStringLiteral("bogus"), ui::MainAxisAlignment::center),
             ui::MainAxisAlignment::center);
    // An absent keyword with a caller default returns that default.
    QCOMPARE(parseMainAxisAlignment(std::nullopt, ui::MainAxisAlignment::end), ui::MainAxisAlignment::end);
    // A known keyword, even in capitals, wins over the caller's default.
    QCOMPARE(parseMainAxisAlignment(QStringLiteral("SPACEBETWEEN"), ui::MainAxisAlignment::center),
             ui::MainAxisAlignment::spaceBetween);
    // A set whose own default index is -1 still returns the value the caller supplies.
    QCOMPARE(parseBlendMode(QStringLiteral("nosuch"), ui::BlendMode::multiply), ui::BlendMode::multiply);
    // Sets with a fixed default take a replacement too.
    QCOMPARE(parseTileMode(QStringLiteral("nosuch"), ui::TileMode::mirror), ui::TileMode::mirror);
    // Called without a default: the mixed-case "Assertive" folds to the assertive member.
    QCOMPARE(parseAssertiveness(QStringLiteral("Assertive")), Assertiveness::assertive);
}

KIVO_TEST_GUILESS_MAIN(TestKeywords)
#include "tst_keywords.moc"
