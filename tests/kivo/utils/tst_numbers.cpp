#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/keyword_tables.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/notched_shape.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/responsive.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace kivo;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

Control controlWith(QList<AttrMap::Entry> attrs) {
    return Control("c1", "page", "container", std::nullopt, {}, AttrMap::fromEntries(std::move(attrs)));
}

// A JSON value written as JSON text ("5", "5.0", "\"7\"", "true", "null"); "undefined" is a missing key.
QJsonValue json(const QString& text) {
    if (text == u"undefined") return QJsonValue(QJsonValue::Undefined);
    return decodeJsonText(text);
}

// One keyword set under test: its parser seen as text -> value index (-1 for absent), and the
// expected index of each name.
struct KeywordSet {
    std::function<int(const std::optional<QString>&)> parse;
    QStringList (*tableNames)();  // the names of the set's keyword table, in order
    QList<std::pair<QString, int>> names;
    int defaultIndex;  // -1: absent (for "caller" sets: absent when the caller gives none)
};

template <class E>
int idx(std::optional<E> v) {
    return v ? static_cast<int>(*v) : -1;
}
template <class E>
int idx(E v) {
    return static_cast<int>(v);
}

// The names in the keyword table of the set a parser returns (plain or optional).
template <class R>
QStringList tableNamesOf() {
    using E = typename decltype(std::optional(std::declval<R>()))::value_type;
    return keywordNames<E>();
}

#define SET(parser)                                                 \
    [](const std::optional<QString>& k) { return idx(parser(k)); }, \
        &tableNamesOf<decltype(parser(std::nullopt))>
#define N(E, member) std::pair<QString, int>(QStringLiteral(#member), static_cast<int>(E::member))
#define NR(E, name, member) std::pair<QString, int>(QStringLiteral(name), static_cast<int>(E::member))

const QMap<QString, KeywordSet>& allKeywordSets() {
    using namespace ui;
    using ui::material::Brightness;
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
          {N(TooltipTriggerMode, manual), N(TooltipTriggerMode, longPress), N(TooltipTriggerMode, tap)},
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
          {N(PointerDeviceKind, touch), N(PointerDeviceKind, mouse), N(PointerDeviceKind, stylus),
           N(PointerDeviceKind, invertedStylus), N(PointerDeviceKind, trackpad),
           N(PointerDeviceKind, unknown)},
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
    return sets;
}

}  // namespace

class TestNumbers : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void parseDoubleReadings_data();
    void parseDoubleReadings();
    void parseIntReadings_data();
    void parseIntReadings();
    void parseBoolReadings_data();
    void parseBoolReadings();
    void keywordSets_data();
    void keywordSets();
    void keywordDefaultsAndCallers();
    void notchedShape();
    void responsive_data();
    void responsive();
    void responsiveErrors();
    void invalidJsonNamesTheAttribute();
};

// Rows: JSON text of the value (or a bare text), default, expected ("default" marks the default).
void TestNumbers::parseDoubleReadings_data() {
    QTest::addColumn<QString>("jsonText");
    QTest::addColumn<double>("expected");  // NaN: the default
    const double d = std::nan("");
    QTest::newRow("json integer") << "5" << 5.0;
    QTest::newRow("json real") << "-2.5" << -2.5;
    QTest::newRow("text integer") << "\"1\"" << 1.0;
    QTest::newRow("text fraction") << "\".5\"" << 0.5;
    QTest::newRow("text exponent") << "\"1e3\"" << 1000.0;
    QTest::newRow("text with blanks") << "\" 12.5 \"" << 12.5;
    QTest::newRow("inf lower") << "\"inf\"" << kInf;
    QTest::newRow("inf capitals") << "\"INF\"" << kInf;
    QTest::newRow("Infinity") << "\"Infinity\"" << kInf;
    QTest::newRow("text not a number") << "\"abc\"" << d;
    QTest::newRow("empty text") << "\"\"" << d;
    QTest::newRow("hex text is no real") << "\"0x10\"" << d;
    QTest::newRow("flag") << "true" << d;
    QTest::newRow("object") << "{}" << d;
    QTest::newRow("null") << "null" << d;
    QTest::newRow("missing") << "undefined" << d;
}

void TestNumbers::parseDoubleReadings() {
    QFETCH(QString, jsonText);
    QFETCH(double, expected);
    const QJsonValue v = json(jsonText);
    const std::optional<double> got = parseDouble(v, -7.0);
    QCOMPARE(*got, std::isnan(expected) ? -7.0 : expected);
    QCOMPARE(parseDouble(v).has_value(), !std::isnan(expected));
    // The attribute text reads the same way as a JSON text.
    if (v.isString()) QCOMPARE(parseDouble(v.toString(), -7.0), *got);
}

void TestNumbers::parseIntReadings_data() {
    QTest::addColumn<QString>("jsonText");
    QTest::addColumn<qint64>("expected");  // -999: the default
    QTest::newRow("json integer") << "7" << qint64(7);
    QTest::newRow("json negative") << "-12" << qint64(-12);
    // The JSON reader keeps whole reals as integers, so 7.0 inside JSON cannot be told from 7.
    QTest::newRow("json whole real") << "7.0" << qint64(7);
    QTest::newRow("json real 7.5") << "7.5" << qint64(-999);
    QTest::newRow("text 7") << "\"7\"" << qint64(7);
    QTest::newRow("text 7.0") << "\"7.0\"" << qint64(-999);
    QTest::newRow("text hex") << "\"0x1F\"" << qint64(31);
    QTest::newRow("text with blanks") << "\" 42 \"" << qint64(42);
    QTest::newRow("text word") << "\"seven\"" << qint64(-999);
    QTest::newRow("flag") << "false" << qint64(-999);
    QTest::newRow("list") << "[1]" << qint64(-999);
    QTest::newRow("null") << "null" << qint64(-999);
    QTest::newRow("large integer") << "9007199254740993" << qint64(9007199254740993LL);
}

void TestNumbers::parseIntReadings() {
    QFETCH(QString, jsonText);
    QFETCH(qint64, expected);
    const QJsonValue v = json(jsonText);
    QCOMPARE(parseInt(v, qint64(-999)), expected);
    QCOMPARE(parseInt(v).has_value(), expected != -999);
}

void TestNumbers::parseBoolReadings_data() {
    QTest::addColumn<QString>("jsonText");
    QTest::addColumn<int>("expected");  // 0 false, 1 true, 2 the default
    QTest::newRow("json true") << "true" << 1;
    QTest::newRow("json false") << "false" << 0;
    QTest::newRow("text true") << "\"true\"" << 1;
    QTest::newRow("text True") << "\"True\"" << 1;
    QTest::newRow("text TRUE") << "\"TRUE\"" << 1;
    QTest::newRow("text yes") << "\"yes\"" << 0;
    QTest::newRow("text false") << "\"false\"" << 0;
    QTest::newRow("number 1") << "1" << 0;
    QTest::newRow("object") << "{}" << 0;
    QTest::newRow("null") << "null" << 2;
    QTest::newRow("missing") << "undefined" << 2;
}

void TestNumbers::parseBoolReadings() {
    QFETCH(QString, jsonText);
    QFETCH(int, expected);
    const QJsonValue v = json(jsonText);
    // With the default true, a false reading shows as false; with false, a true one as true.
    QCOMPARE(parseBool(v, true), expected != 0);
    QCOMPARE(parseBool(v, false), expected == 1);
    QCOMPARE(parseBool(v).has_value(), expected != 2);
}

void TestNumbers::keywordSets_data() {
    QTest::addColumn<QString>("parser");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("expected");
    for (auto it = allKeywordSets().begin(); it != allKeywordSets().end(); ++it) {
        const KeywordSet& set = it.value();
        for (const auto& [name, index] : set.names) {
            QTest::addRow("%s %s", qPrintable(it.key()), qPrintable(name)) << it.key() << name << index;
        }
        // One case of letter-case folding per set, and the default row.
        const auto& [last, lastIndex] = set.names.last();
        QTest::addRow("%s folded", qPrintable(it.key())) << it.key() << last.toUpper() << lastIndex;
        QTest::addRow("%s lower", qPrintable(it.key())) << it.key() << last.toLower() << lastIndex;
        QTest::addRow("%s unknown", qPrintable(it.key()))
            << it.key() << QStringLiteral("nosuch") << set.defaultIndex;
        QTest::addRow("%s absent", qPrintable(it.key())) << it.key() << QString() << set.defaultIndex;
    }
}

void TestNumbers::keywordSets() {
    QFETCH(QString, parser);
    QFETCH(QString, keyword);
    QFETCH(int, expected);
    const KeywordSet& set = allKeywordSets()[parser];
    const std::optional<QString> k = keyword.isNull() ? std::nullopt : std::optional<QString>(keyword);
    QCOMPARE(set.parse(k), expected);
}

void TestNumbers::keywordDefaultsAndCallers() {
    // Every set of the table is covered above.
    QCOMPARE(allKeywordSets().size(), 44);
    for (auto it = allKeywordSets().begin(); it != allKeywordSets().end(); ++it) {
        QStringList expected;
        for (const auto& entry : it.value().names) expected.append(entry.first);
        QCOMPARE(it.value().tableNames(), expected);
    }
    // A caller's default is used for absent and unknown keywords, never for a known one.
    QCOMPARE(parseMainAxisAlignment(QStringLiteral("bogus"), ui::MainAxisAlignment::center),
             ui::MainAxisAlignment::center);
    QCOMPARE(parseMainAxisAlignment(std::nullopt, ui::MainAxisAlignment::end), ui::MainAxisAlignment::end);
    QCOMPARE(parseMainAxisAlignment(QStringLiteral("SPACEBETWEEN"), ui::MainAxisAlignment::center),
             ui::MainAxisAlignment::spaceBetween);
    QCOMPARE(parseBlendMode(QStringLiteral("nosuch"), ui::BlendMode::multiply), ui::BlendMode::multiply);
    // Sets with a fixed default take a replacement too.
    QCOMPARE(parseTileMode(QStringLiteral("nosuch"), ui::TileMode::mirror), ui::TileMode::mirror);
    QCOMPARE(parseAssertiveness(QStringLiteral("Assertive")), Assertiveness::assertive);
}

void TestNumbers::notchedShape() {
    QCOMPARE(parseNotchedShape(QStringLiteral("circular"))->kind, NotchedShape::Kind::circular);
    const auto automatic = parseNotchedShape(QStringLiteral("auto"));
    QVERIFY(automatic);
    QCOMPARE(automatic->kind, NotchedShape::Kind::automatic);
    QCOMPARE(automatic->host.kind, ui::ShapeKind::continuousRectangle);
    QVERIFY(automatic->host.radius.isZero());
    QVERIFY(!automatic->guest);
    // Letter case counts here.
    QVERIFY(!parseNotchedShape(QStringLiteral("Circular")));
    QVERIFY(!parseNotchedShape(QStringLiteral("AUTO")));
    QVERIFY(!parseNotchedShape(QStringLiteral("")));
    QVERIFY(!parseNotchedShape(std::nullopt));

    // The circular notch removes the button's circle from the bar; the plain bar stays whole.
    const QRectF bar(0, 0, 400, 80);
    const QRectF button(170, -30, 60, 60);
    const QPainterPath notched = parseNotchedShape(QStringLiteral("circular"))->outerPath(bar, button);
    QVERIFY(!notched.contains(QPointF(200, 10)));
    QVERIFY(notched.contains(QPointF(100, 10)));
    QVERIFY(notched.contains(QPointF(200, 60)));
    QVERIFY(automatic->outerPath(bar, button).contains(QPointF(200, 10)));
}

void TestNumbers::responsive_data() {
    QTest::addColumn<QString>("attr");  // the attribute text; empty: missing
    QTest::addColumn<double>("defaultValue");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("expected");
    QTest::newRow("md at 800") << R"({"xs": 12, "md": 6})" << 0.0 << 800.0 << 6.0;
    QTest::newRow("xs at 500") << R"({"xs": 12, "md": 6})" << 0.0 << 500.0 << 12.0;
    QTest::newRow("only sm, default at 500") << R"({"sm": 6})" << 12.0 << 500.0 << 12.0;
    QTest::newRow("only sm at 576") << R"({"sm": 6})" << 12.0 << 576.0 << 6.0;
    QTest::newRow("xs overrides the default") << R"({"xs": 3})" << 12.0 << 0.0 << 3.0;
    QTest::newRow("plain number") << "4" << 12.0 << 2000.0 << 4.0;
    QTest::newRow("number as text") << "\"4.5\"" << 12.0 << 100.0 << 4.5;
    QTest::newRow("unreadable value is 0") << R"({"lg": "wide"})" << 12.0 << 1000.0 << 0.0;
    QTest::newRow("missing attribute") << "" << 12.0 << 1000.0 << 12.0;
    QTest::newRow("widest that fits")
        << R"({"sm": 1, "md": 2, "lg": 3, "xl": 4, "xxl": 5})" << 0.0 << 1300.0 << 4.0;
}

void TestNumbers::responsive() {
    QFETCH(QString, attr);
    QFETCH(double, defaultValue);
    QFETCH(double, width);
    QFETCH(double, expected);
    const Control c = attr.isEmpty() ? controlWith({}) : controlWith({{"cols", attr}});
    const ResponsiveNumber map = parseResponsiveNumber(c, u"cols", defaultValue);
    QCOMPARE(getBreakpointNumber(map, width), expected);
}

void TestNumbers::responsiveErrors() {
    const Control c = controlWith({{"cols", R"({"xs": 1, "huge": 2})"}});
    try {
        getBreakpointNumber(parseResponsiveNumber(c, u"cols", 0), 100);
        QFAIL("an unknown breakpoint must raise");
    } catch (const ParseError& e) {
        QCOMPARE(e.message(), QStringLiteral("Unknown breakpoint: huge"));
    }
    // A map without the empty key and no breakpoint that fits.
    const ResponsiveNumber map = responsiveNumberFromJson(decodeJsonText(R"({"md": 6})"));
    try {
        getBreakpointNumber(map, 500);
        QFAIL("no number for the width must raise");
    } catch (const ParseError& e) {
        QCOMPARE(e.message(), QStringLiteral("Responsive number not found for width=500.0: {md: 6.0}"));
    }
}

void TestNumbers::invalidJsonNamesTheAttribute() {
    const Control c = controlWith({{"cols", "{xs: 1"}});
    try {
        parseResponsiveNumber(c, u"cols", 0);
        QFAIL("invalid JSON must raise");
    } catch (const ParseError& e) {
        QCOMPARE(e.kind(), ParseError::Kind::format);
        QVERIFY2(e.message().startsWith(QStringLiteral("Invalid JSON in attribute \"cols\": ")),
                 qPrintable(e.message()));
    }
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
