/*
 * Tests the value readers: numbers, integers and flags read from JSON values, the notched-shape
 * keyword and its outline, and numbers chosen by screen-width breakpoint from a control attribute.
 * The data rows give values as JSON text, which json() decodes, with "undefined" standing for a
 * missing key. Each reader is called with and without a default to show both the fallback and
 * whether a value was found. The error tests catch ParseError and check its message and kind.
 */
#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/notched_shape.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/responsive.h"
#include "support/test_main.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace kivo;

namespace {

// Expected value for the inf and Infinity text rows; QCOMPARE treats two infinities as equal.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Only the attributes vary between tests; the other Control arguments stay fixed.
Control controlWith(QList<AttrMap::Entry> attrs) {
    return Control("c1", "page", "container", std::nullopt, {}, AttrMap::fromEntries(std::move(attrs)));
}

// A JSON value written as JSON text ("5", "5.0", "\"7\"", "true", "null"); "undefined" is a missing key.
QJsonValue json(const QString& text) {
    // "undefined" is not valid JSON text, so it is handled before decoding.
    if (text == u"undefined") return QJsonValue(QJsonValue::Undefined);
    return decodeJsonText(text);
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
    // NaN marks rows that expect the default, since NaN cannot be compared with QCOMPARE;
    // parseDoubleReadings substitutes -7.0 for it.
    const double d = std::nan("");
    QTest::newRow("json integer") << "5" << 5.0;
    QTest::newRow("json real") << "-2.5" << -2.5;
    QTest::newRow("text integer") << "\"1\"" << 1.0;
    QTest::newRow("text fraction") << "\".5\"" << 0.5;
    QTest::newRow("text exponent") << "\"1e3\"" << 1000.0;
    // Surrounding blanks are trimmed before reading the number.
    QTest::newRow("text with blanks") << "\" 12.5 \"" << 12.5;
    QTest::newRow("inf lower") << "\"inf\"" << kInf;
    QTest::newRow("inf capitals") << "\"INF\"" << kInf;
    QTest::newRow("Infinity") << "\"Infinity\"" << kInf;
    QTest::newRow("text not a number") << "\"abc\"" << d;
    QTest::newRow("empty text") << "\"\"" << d;
    // Hex is rejected for reals, yet parseInt accepts "0x1F".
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
    // With a default given, the result always holds a value, so dereferencing it is fine.
    QCOMPARE(*got, std::isnan(expected) ? -7.0 : expected);
    // Without a default, the result is empty exactly on the rows that expect the default.
    QCOMPARE(parseDouble(v).has_value(), !std::isnan(expected));
    // The attribute text reads the same way as a JSON text.
    if (v.isString()) QCOMPARE(parseDouble(v.toString(), -7.0), *got);
}

void TestNumbers::parseIntReadings_data() {
    QTest::addColumn<QString>("jsonText");
    // -999 must never be a real expected value, because it stands for "the default was returned".
    QTest::addColumn<qint64>("expected");  // -999: the default
    QTest::newRow("json integer") << "7" << qint64(7);
    QTest::newRow("json negative") << "-12" << qint64(-12);
    // The JSON reader keeps whole reals as integers, so 7.0 inside JSON cannot be told from 7.
    QTest::newRow("json whole real") << "7.0" << qint64(7);
    // A fractional JSON number is not an integer, so the default is returned.
    QTest::newRow("json real 7.5") << "7.5" << qint64(-999);
    QTest::newRow("text 7") << "\"7\"" << qint64(7);
    // Unlike JSON 7.0, the text "7.0" is rejected because the text reader takes no decimal point.
    QTest::newRow("text 7.0") << "\"7.0\"" << qint64(-999);
    // Hex text is accepted: 0x1F = 31.
    QTest::newRow("text hex") << "\"0x1F\"" << qint64(31);
    QTest::newRow("text with blanks") << "\" 42 \"" << qint64(42);
    QTest::newRow("text word") << "\"seven\"" << qint64(-999);
    QTest::newRow("flag") << "false" << qint64(-999);
    QTest::newRow("list") << "[1]" << qint64(-999);
    QTest::newRow("null") << "null" << qint64(-999);
    // 2^53 + 1 has no exact double, so expecting it exactly shows the integer is read without
    // going through a double.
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
    // Only JSON true or the text "true" in any letter case read as true; other present values,
    // such as "yes", 1 or {}, read as false, not as the default.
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

void TestNumbers::notchedShape() {
    QCOMPARE(parseNotchedShape(QStringLiteral("circular"))->kind, NotchedShape::Kind::circular);
    const auto automatic = parseNotchedShape(QStringLiteral("auto"));
    QVERIFY(automatic);
    QCOMPARE(automatic->kind, NotchedShape::Kind::automatic);
    // "auto" gives a continuous-rectangle host of zero radius and no guest shape.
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
    // The button circle has centre (200, 0) and radius 30. (200, 10) lies 10 from the centre and
    // is cut out, (100, 10) is outside the circle, and (200, 60) lies 60 below the centre and
    // stays in the bar.
    const QRectF button(170, -30, 60, 60);
    const QPainterPath notched = parseNotchedShape(QStringLiteral("circular"))->outerPath(bar, button);
    QVERIFY(!notched.contains(QPointF(200, 10)));
    QVERIFY(notched.contains(QPointF(100, 10)));
    QVERIFY(notched.contains(QPointF(200, 60)));
    // The zero-radius automatic host with no guest cuts nothing from the bar.
    QVERIFY(automatic->outerPath(bar, button).contains(QPointF(200, 10)));
}

void TestNumbers::responsive_data() {
    QTest::addColumn<QString>("attr");  // the attribute text; empty: missing
    QTest::addColumn<double>("defaultValue");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("expected");
    // The widest breakpoint whose threshold the width reaches is chosen: at 800, md beats xs.
    QTest::newRow("md at 800") << R"({"xs": 12, "md": 6})" << 0.0 << 800.0 << 6.0;
    QTest::newRow("xs at 500") << R"({"xs": 12, "md": 6})" << 0.0 << 500.0 << 12.0;
    // sm starts above 500, so at 500 only the caller's default applies.
    QTest::newRow("only sm, default at 500") << R"({"sm": 6})" << 12.0 << 500.0 << 12.0;
    // sm applies from 576.
    QTest::newRow("only sm at 576") << R"({"sm": 6})" << 12.0 << 576.0 << 6.0;
    // A given xs replaces the default even at width 0.
    QTest::newRow("xs overrides the default") << R"({"xs": 3})" << 12.0 << 0.0 << 3.0;
    QTest::newRow("plain number") << "4" << 12.0 << 2000.0 << 4.0;
    QTest::newRow("number as text") << "\"4.5\"" << 12.0 << 100.0 << 4.5;
    // An unreadable breakpoint value becomes 0, not the default.
    QTest::newRow("unreadable value is 0") << R"({"lg": "wide"})" << 12.0 << 1000.0 << 0.0;
    QTest::newRow("missing attribute") << "" << 12.0 << 1000.0 << 12.0;
    // At 1300, xl is chosen and xxl is not, so xxl starts above 1300.
    QTest::newRow("widest that fits")
        << R"({"sm": 1, "md": 2, "lg": 3, "xl": 4, "xxl": 5})" << 0.0 << 1300.0 << 4.0;
}

void TestNumbers::responsive() {
    QFETCH(QString, attr);
    QFETCH(double, defaultValue);
    QFETCH(double, width);
    QFETCH(double, expected);
    // An empty attr row creates the control with no "cols" attribute at all.
    const Control c = attr.isEmpty() ? controlWith({}) : controlWith({{"cols", attr}});
    const ResponsiveNumber map = parseResponsiveNumber(c, u"cols", defaultValue);
    QCOMPARE(getBreakpointNumber(map, width), expected);
}

void TestNumbers::responsiveErrors() {
    // "huge" is not a breakpoint name; the message names the unknown key.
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
    // An unquoted key and a missing closing brace make this invalid JSON; the error is of kind
    // format and names the attribute in its message.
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

KIVO_TEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
