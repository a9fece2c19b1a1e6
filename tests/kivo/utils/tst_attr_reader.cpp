/*
 * Tests AttrReader, which reads a Control's attributes by name as text, numbers, flags, keywords,
 * colours and structured JSON values. The same file covers the keyword tables, font-weight names
 * and named text styles. controlWith builds a control whose only varying part is its attributes.
 * Each test wraps that control in a reader whose scope is empty, holds a theme, or comes from a
 * widget BuildContext. It then checks each getter's result and defaults, and the kind and message
 * of the ParseError raised for bad text.
 */
#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/attr_reader.h"
#include "kivo/utils/keyword_tables.h"
#include "kivo/utils/text_styles.h"
#include "kivo/utils/transforms.h"
#include "support/test_main.h"
#include "ui/material/theme.h"
#include "ui/material/theme_data.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/sized_box.h"

#include <QtTest>

using namespace kivo;

namespace {

// The id, parent and type are fixed; only the attribute list changes from test to test.
Control controlWith(const QList<std::pair<QString, QString>>& attrs) {
    QList<AttrMap::Entry> entries;
    for (const auto& [name, value] : attrs) entries.append({name, value});
    return Control("c1", "page", "container", std::nullopt, {}, AttrMap::fromEntries(entries));
}

// The message of the ParseError `fn` raises, or a null text when it raises none.
template <class F>
QString errorOf(F&& fn) {
    // Only ParseError is caught here; any other exception goes on to the caller.
    try {
        fn();
    } catch (const ParseError& e) {
        return e.message();
    }
    // A null QString, not an empty one, marks "nothing raised", which the tests check with isNull.
    return QString();
}

}  // namespace

class TestAttrReader : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void scalarsFollowTheGetters();
    void keywordsFoldCaseAndFallBack();
    void structuredValues();
    void errorsNameTheAttribute_data();
    void errorsNameTheAttribute();
    void colorsResolveAgainstTheThemeInScope();
    void scopeComesFromTheBuildContext();
    void fontWeights_data();
    void fontWeights();
    void namedTextStyles();
};

void TestAttrReader::scalarsFollowTheGetters() {
    // The empty scope has no theme, so only literal values can be read.
    const AttrReader a(controlWith({{"value", "hi"}, {"n", "2.5"}, {"i", "7"}, {"f", "TRUE"}, {"bad", "x1"}}),
                       {});
    QCOMPARE(a.text(u"value"), QStringLiteral("hi"));
    // Without a default, an absent attribute gives nullopt; with one, it gives the default.
    QCOMPARE(a.text(u"missing"), std::nullopt);
    QCOMPARE(a.text(u"missing", QStringLiteral("d")), QStringLiteral("d"));
    QCOMPARE(a.number(u"n"), 2.5);
    QCOMPARE(a.number(u"bad", 4.0), 4.0);  // unreadable numbers take the default, never raise
    QCOMPARE(a.integer(u"i"), 7);
    QCOMPARE(a.flag(u"f", false), true);
    QCOMPARE(a.flag(u"bad", true), false);  // any text but "true" is false, not the default
    QCOMPARE(a.flag(u"missing", true), true);
    QVERIFY(a.has(u"value"));
    QVERIFY(!a.has(u"missing"));
}

void TestAttrReader::keywordsFoldCaseAndFallBack() {
    // "SPACEbetween" matches spaceBetween because keywords are compared without regard to case;
    // "sideways" matches nothing, so it gives nullopt, or the default when one is passed.
    const AttrReader a(controlWith({{"align", "SPACEbetween"}, {"other", "sideways"}}), {});
    QCOMPARE(a.keyword<ui::MainAxisAlignment>(u"align"), ui::MainAxisAlignment::spaceBetween);
    QCOMPARE(a.keyword<ui::MainAxisAlignment>(u"other"), std::nullopt);
    QCOMPARE(a.keyword(u"other", ui::MainAxisAlignment::end), ui::MainAxisAlignment::end);
    QCOMPARE(a.keyword(u"missing", ui::Clip::hardEdge), ui::Clip::hardEdge);
    // The reader and the documented entry point read the same table.
    QCOMPARE(a.keyword<ui::MainAxisAlignment>(u"align"),
             parseMainAxisAlignment(QStringLiteral("spacebetween")));
    // keywordNames gives the table's names in lower case, the same spelling parse functions
    // accept.
    QCOMPARE(keywordNames<ui::Axis>(), QStringList({"horizontal", "vertical"}));
}

void TestAttrReader::structuredValues() {
    // Shows the accepted shapes: a bare number for all four sides or a circular radius, an l/t/r/b
    // object, an x/y alignment, per-side border objects with a width "w", an [x, y] offset, and a
    // decoration object.
    const AttrReader a(controlWith({{"padding", "8"},
                                    {"margin", R"({"l":1,"t":2,"r":3,"b":4})"},
                                    {"radius", "6"},
                                    {"alignment", R"({"x":-1,"y":1})"},
                                    {"border", R"({"t":{"w":2}})"},
                                    {"offset", "[3, 4]"},
                                    {"decoration", R"({"color":"#ff0000","border_radius":4})"},
                                    {"json", "[1,2,3]"}}),
                       {});
    QCOMPARE(a.insets(u"padding"), ui::EdgeInsets::all(8));
    QCOMPARE(a.insets(u"margin"), ui::EdgeInsets::fromLTRB(1, 2, 3, 4));
    QCOMPARE(a.radius(u"radius"), ui::BorderRadius::circular(6));
    QCOMPARE(a.alignment(u"alignment"), ui::Alignment(-1, 1));
    QCOMPARE(a.offset(u"offset"), ui::Offset(3, 4));
    // The second argument is the colour given to any border side that names none.
    const std::optional<ui::Border> border = a.border(u"border", QColor(Qt::green));
    QVERIFY(border);
    QCOMPARE(border->top.width, 2.0);
    QCOMPARE(border->top.color, QColor(Qt::green));  // a side without colour takes the default
    const std::optional<ui::BoxDecoration> decoration = a.decoration(u"decoration");
    QVERIFY(decoration);
    QCOMPARE(decoration->color, QColor(255, 0, 0));
    QCOMPARE(decoration->borderRadius, ui::BorderRadius::circular(4));
    // json decodes the text and hands the value to the converter, returning whatever it returns;
    // here that is the array length, 3.
    QCOMPARE(
        a.json(u"json", [](const QJsonValue& v) { return std::optional<qsizetype>(v.toArray().size()); }),
        qsizetype(3));
    // Missing attributes are absent, whatever their kind.
    QCOMPARE(a.insets(u"missing"), std::nullopt);
    QCOMPARE(a.border(u"missing"), std::nullopt);
    QCOMPARE(a.decoration(u"missing"), std::nullopt);
    QCOMPARE(a.json(u"missing", [](const QJsonValue&) { return std::optional<int>(1); }), std::nullopt);
}

void TestAttrReader::errorsNameTheAttribute_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    using K = ParseError::Kind;
    // message only needs to appear somewhere in the final text; kind is stored as an int so the
    // enum fits a plain column.
    QTest::newRow("colour hex") << "color"
                                << "#12zz56" << int(K::format) << R"(attribute "color")";
    QTest::newRow("insets not json") << "padding"
                                     << "{l:1" << int(K::format) << R"(Invalid JSON in attribute "padding")";
    QTest::newRow("insets wrong kind")
        << "padding"
        << "[1,2]" << int(K::type) << R"(Invalid value in attribute "padding")";
    QTest::newRow("border not an object") << "border"
                                          << R"("thin")" << int(K::type) << "A border must be a JSON object";
    QTest::newRow("decoration not json") << "decoration"
                                         << "{" << int(K::format) << R"(attribute "decoration")";
    QTest::newRow("gradient colour") << "gradient"
                                     << R"({"type":"linear","colors":["nosuch","red"]})" << int(K::value)
                                     << R"(attribute "gradient")";
    // A grammar error from deep inside a JSON value, named by the grammar's own entry point.
    QTest::newRow("side colour inside a border") << "border"
                                                 << R"({"t":{"c":"#12zz56"}})" << int(K::format)
                                                 << R"(Invalid value in attribute "border": Invalid color)";
    // A value that quotes the attribute's name is still named in front.
    QTest::newRow("colour quoting its attribute") << "color"
                                                  << R"(#zz attribute "color")" << int(K::format)
                                                  << R"(Invalid value in attribute "color": Invalid color)";
    // "90" decodes as a JSON string, not a number, so rotateFromJSON raises a type error rather
    // than a format error.
    QTest::newRow("json grammar error")
        << "rotate"
        << R"("90")" << int(K::type) << R"(Invalid value in attribute "rotate": A rotation must be)";
    QTest::newRow("json not json") << "rotate"
                                   << "{" << int(K::format) << R"(Invalid JSON in attribute "rotate": )";
}

void TestAttrReader::errorsNameTheAttribute() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, message);
    const AttrReader a(controlWith({{name, text}}), {});
    ParseError::Kind raised{};
    std::optional<QString> named;
    // The inner catch records the kind and the attribute, then rethrows so that errorOf still
    // receives the message.
    const QString m = errorOf([&] {
        try {
            // The attribute name picks the getter; each row uses exactly one of these names, so
            // only one call runs.
            if (name == u"color") a.color(name);
            if (name == u"padding") a.insets(name);
            if (name == u"border") a.border(name);
            if (name == u"decoration") a.decoration(name);
            if (name == u"gradient") a.gradient(name);
            if (name == u"rotate") a.json(name, rotateFromJSON);
        } catch (const ParseError& e) {
            raised = e.kind();
            named = e.attribute();
            throw;
        }
    });
    QVERIFY2(!m.isNull(), "no error raised");
    QVERIFY2(m.contains(message), qPrintable(m));
    QCOMPARE(named, std::optional<QString>(name));
    // Named once, not once per layer (the value itself may quote the name too).
    const QString naming = QStringLiteral("attribute \"%1\"").arg(name);
    // Worked case: for the text #zz attribute "color", the text holds the phrase once, so the
    // message must hold it 1 + 1 = 2 times.
    QCOMPARE(m.count(naming), 1 + text.count(naming));
    QCOMPARE(int(raised), kind);
}

void TestAttrReader::colorsResolveAgainstTheThemeInScope() {
    ui::material::ThemeData theme;
    theme.colorScheme.primary = QColor(0x11, 0x22, 0x33);
    const Control c = controlWith({{"fg", "primary"}, {"bg", "red,0.5"}});
    // A theme name such as "primary" resolves only when a theme is in scope; without one the
    // colour is absent, or the default when one is given.
    QCOMPARE(AttrReader(c, AttrScope{.theme = &theme}).color(u"fg"), QColor(0x11, 0x22, 0x33));
    QCOMPARE(AttrReader(c, AttrScope{}).color(u"fg"), std::nullopt);
    QCOMPARE(AttrReader(c, AttrScope{}).color(u"fg", QColor(Qt::blue)), QColor(Qt::blue));
    // "red,0.5" is the named red with opacity 0.5; 0.5 × 255 = 127.5 is stored as alpha 0x80
    // (128).
    QCOMPARE(AttrReader(c, AttrScope{}).color(u"bg")->rgba(), 0x80F44336u);
}

void TestAttrReader::scopeComesFromTheBuildContext() {
    auto data = std::make_shared<ui::material::ThemeData>();
    data->colorScheme.primary = QColor(0x44, 0x55, 0x66);
    const Control c = controlWith({{"fg", "primary"}});
    std::optional<QColor> seen;
    ui::TextDirection direction = ui::TextDirection::ltr;
    // The tester's surface size is 50 × 50.
    ui::testing::WidgetTester t({50, 50});
    t.pumpWidget(ui::make<ui::material::Theme>(
                     {.data = data, .child = ui::make<ui::Builder>([&](ui::BuildContext& context) {
                                        // Built from the BuildContext, the reader finds the Theme
                                        // above it and the text direction passed to pumpWidget.
                                        const AttrReader a(c, context);
                                        seen = a.color(u"fg");
                                        direction = a.scope().textDirection;
                                        return ui::make<ui::SizedBox>({.width = 1, .height = 1});
                                    })}),
                 ui::TextDirection::rtl);
    QCOMPARE(seen, QColor(0x44, 0x55, 0x66));
    QCOMPARE(direction, ui::TextDirection::rtl);
}

void TestAttrReader::fontWeights_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("weight");  // 0: absent
    QTest::newRow("normal") << "normal" << 400;
    QTest::newRow("bold") << "BOLD" << 700;
    QTest::newRow("w100") << "w100" << 100;
    // Only the listed forms count: w550 and a bare "700" are absent, while "BOLD" and "W900" show
    // that case does not matter.
    QTest::newRow("w550") << "w550" << 0;
    QTest::newRow("w900") << "W900" << 900;
    QTest::newRow("number") << "700" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestAttrReader::fontWeights() {
    QFETCH(QString, text);
    QFETCH(int, weight);
    // value_or(0) maps an absent weight onto the column's 0.
    QCOMPARE(getFontWeight(text).value_or(0), weight);
}

void TestAttrReader::namedTextStyles() {
    const ui::material::ThemeData& theme = ui::material::Theme::fallback();
    // Style names ignore case but must be the whole camel-case name; "title" and "title_large"
    // fail, and so does any name when there is no theme.
    QCOMPARE(getTextStyle(&theme, u"TitleLarge"), theme.textTheme.titleLarge);
    QCOMPARE(getTextStyle(&theme, u"bodysmall"), theme.textTheme.bodySmall);
    QCOMPARE(getTextStyle(&theme, u"title"), std::nullopt);
    QCOMPARE(getTextStyle(&theme, u"title_large"), std::nullopt);
    QCOMPARE(getTextStyle(nullptr, u"titleLarge"), std::nullopt);
}

KIVO_TEST_MAIN(TestAttrReader)
#include "tst_attr_reader.moc"
