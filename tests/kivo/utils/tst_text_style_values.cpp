// Text style objects and the per-state text styles built on them.
#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/text_styles.h"
#include "kivo/utils/widget_state_values.h"
#include "support/test_main.h"

#include <QtTest>

using namespace kivo;

namespace {

// Lets each test write its JSON inputs as literal text.
QJsonValue json(const QString& text) {
    return decodeJsonText(text);
}

}  // namespace

class TestTextStyleValues : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void everyKey();
    void weightsVariationsAndDecorations_data();
    void weightsVariationsAndDecorations();
    void absentAndWrongKinds();
    void strutStyles();
    void perStateTextStyles();
};

// Sets every recognised key once. The number given as the string "1.5" is still read as a number,
// "bold" maps to weight 700 without adding a font variation, "Wavy" matches in any case, and the
// single shadow object becomes a one-element list.
void TestTextStyleValues::everyKey() {
    const auto s = textStyleFromJson(nullptr, json(R"({
        "size": 18, "height": "1.5", "letter_spacing": 0.5, "word_spacing": 2, "decoration_thickness": 3,
        "weight": "bold", "italic": true, "font_family": "Roboto Slab", "color": "red", "bgcolor": "#00ff00",
        "decoration_color": "blue", "decoration": 5, "decoration_style": "Wavy",
        "shadow": {"color": "black", "blur_radius": 2}, "overflow": "ellipsis", "text_baseline": "ideographic"})"));
    QVERIFY(s);
    QCOMPARE(s->fontSize, 18.0);
    QCOMPARE(s->height, 1.5);
    QCOMPARE(s->letterSpacing, 0.5);
    QCOMPARE(s->wordSpacing, 2.0);
    QCOMPARE(s->decorationThickness, 3.0);
    QCOMPARE(s->fontWeight, 700);
    QVERIFY(!s->fontVariations);
    QCOMPARE(s->italic, true);
    QCOMPARE(s->fontFamily, QString("Roboto Slab"));
    // The named colour "red" is expected to resolve to a palette value, not to fully saturated
    // red.
    QCOMPARE(s->color->rgba(), 0xFFF44336u);
    QCOMPARE(s->backgroundColor, QColor(0, 255, 0));
    // Decoration is a bit mask, and 5 sets two bits, underline and line-through; the overline row
    // below uses 2.
    QVERIFY(s->decoration ==
            ui::TextDecoration(ui::TextDecoration::underline | ui::TextDecoration::lineThrough));
    QCOMPARE(s->decorationStyle, ui::TextDecorationStyle::wavy);
    QCOMPARE(s->shadows->size(), 1);
    QCOMPARE(s->shadows->at(0).blurRadius, 2.0);
    QCOMPARE(s->overflow, ui::TextOverflow::ellipsis);
    QCOMPARE(s->textBaseline, ui::TextBaseline::ideographic);
}

// A lower-case "wNNN" sets both the weight and the "wght" font variation axis. A number that is
// not one of the weights (550) sets only the axis, and upper-case "W700" sets only the weight. An
// unknown word sets neither. italic false and decoration 0 are both expected to leave the member
// unset, while the text "True" counts as italic.
void TestTextStyleValues::weightsVariationsAndDecorations_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("weight");      // -1: unset
    QTest::addColumn<double>("wght");     // -1: no variation
    QTest::addColumn<int>("decoration");  // -1: unset
    QTest::addColumn<bool>("italicSet");
    QTest::newRow("w500 sets the weight and the axis")
        << R"({"weight": "w500"})" << 500 << 500.0 << -1 << false;
    QTest::newRow("a w-number that is no weight still sets the axis")
        << R"({"weight": "w550"})" << -1 << 550.0 << -1 << false;
    QTest::newRow("W700 in capitals is a weight without the axis")
        << R"({"weight": "W700"})" << 700 << -1.0 << -1 << false;
    QTest::newRow("normal") << R"({"weight": "normal"})" << 400 << -1.0 << -1 << false;
    QTest::newRow("unknown weight") << R"({"weight": "heavy"})" << -1 << -1.0 << -1 << false;
    QTest::newRow("italic false leaves it unset") << R"({"italic": false})" << -1 << -1.0 << -1 << false;
    QTest::newRow("decoration 0 sets none") << R"({"decoration": 0})" << -1 << -1.0 << -1 << false;
    QTest::newRow("overline") << R"({"decoration": 2})" << -1 << -1.0 << 2 << false;
    QTest::newRow("italic as text") << R"({"italic": "True"})" << -1 << -1.0 << -1 << true;
}

void TestTextStyleValues::weightsVariationsAndDecorations() {
    QFETCH(QString, style);
    QFETCH(int, weight);
    QFETCH(double, wght);
    QFETCH(int, decoration);
    QFETCH(bool, italicSet);
    const auto s = textStyleFromJson(nullptr, json(style));
    // Maps the -1 sentinels onto nullopt, so the comparison tells an unset member from a set one.
    QCOMPARE(s->fontWeight, weight < 0 ? std::nullopt : std::optional<int>(weight));
    QCOMPARE(s->variation("wght"), wght < 0 ? std::nullopt : std::optional<double>(wght));
    QCOMPARE(s->decoration.has_value(), decoration >= 0);
    // Compares the raw flags only when a decoration is expected, because dereferencing an unset
    // optional is not allowed.
    if (decoration >= 0) QCOMPARE(s->decoration->flags, decoration);
    QCOMPARE(s->italic.has_value(), italicSet);
}

void TestTextStyleValues::absentAndWrongKinds() {
    // A missing JSON value gives no style.
    QVERIFY(!textStyleFromJson(nullptr, QJsonValue()));
    const Control c("c1", "page", "text", std::nullopt, {}, AttrMap::fromEntries({{"style", "12"}}));
    try {
        // The attribute holds the number 12, not an object, so parsing raises a type ParseError
        // whose message names the attribute.
        parseTextStyle(nullptr, c, u"style");
        QFAIL("a number is no text style");
    } catch (const ParseError& e) {
        QCOMPARE(e.kind(), ParseError::Kind::type);
        QVERIFY2(e.message().contains("\"style\""), qPrintable(e.message()));
    }
    // Unreadable numbers stay unset; they are no error.
    QVERIFY(!textStyleFromJson(nullptr, json(R"({"size": "big"})"))->fontSize);
}

void TestTextStyleValues::strutStyles() {
    // The weight "w600" maps to 600 here too. The string "1.4" is read as a number, and every
    // member given is compared at once through equality.
    const auto s = strutStyleFromJson(json(
        R"({"size": 16, "weight": "w600", "italic": true, "font_family": "Mono", "height": "1.4", "leading": 0.5,
            "force_strut_height": true})"));
    QVERIFY(s);
    QVERIFY(*s == (ui::StrutStyle{.fontFamily = "Mono",
                                  .fontSize = 16,
                                  .fontWeight = 600,
                                  .italic = true,
                                  .height = 1.4,
                                  .leading = 0.5,
                                  .forceStrutHeight = true}));
    // missing members: italic false, the rest unset; unknown weights and unreadable numbers unset
    QVERIFY(*strutStyleFromJson(json(R"({"weight": "heavy", "size": "big"})")) == ui::StrutStyle{});
    // A missing JSON value gives no strut style.
    QVERIFY(!strutStyleFromJson(QJsonValue()));

    // The attribute key is stored lower-cased, and parseStrutStyle reads it without being told a
    // name.
    const Control c("c1", "page", "textfield", std::nullopt, {},
                    AttrMap::fromEntries({{"strutstyle", R"({"height": 2, "force_strut_height": false})"}}));
    QCOMPARE(parseStrutStyle(c)->height, 2.0);
    QCOMPARE(parseStrutStyle(c)->forceStrutHeight, false);
    // A JSON array and text that is not valid JSON both raise ParseError.
    for (const char* bad : {"[1]", "{height"}) {
        const Control b("c1", "page", "textfield", std::nullopt, {},
                        AttrMap::fromEntries({{"strutstyle", bad}}));
        QVERIFY_THROWS_EXCEPTION(ParseError, parseStrutStyle(b));
    }
}

void TestTextStyleValues::perStateTextStyles() {
    using ui::material::WidgetState;
    // The keys of the state map are state names, and the empty key holds the value used for any
    // state that is not listed.
    const Control c("c1", "page", "text", std::nullopt, {},
                    AttrMap::fromEntries({{"labelstyle", R"({"hovered": {"size": 20}, "": {"size": 12}})"}}));
    const auto p = parseWidgetStateTextStyle(nullptr, c, u"labelstyle");
    QCOMPARE(p->resolve({WidgetState::hovered})->fontSize, 20.0);
    // pressed has no entry of its own, so it gets the empty key's size of 12.
    QCOMPARE(p->resolve({WidgetState::pressed})->fontSize, 12.0);
}

KIVO_TEST_MAIN(TestTextStyleValues)
#include "tst_text_style_values.moc"
