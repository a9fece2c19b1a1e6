// The text field's decoration attributes: the normal and focused borders, the plain values, the
// counter placeholders and the style errors.
#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/icons.h"
#include "kivo/utils/input_decoration.h"
#include "support/test_main.h"
#include "ui/material/theme.h"

#include <QtTest>

using namespace kivo;
using ui::material::InputBorder;
using Attrs = QList<std::pair<QString, QString>>;

namespace {

// Builds a textfield control from the given attributes. Names are lower-cased the way they arrive
// from the wire, so rows can be written in camelCase such as "borderColor".
Control field(const Attrs& attrs) {
    QList<AttrMap::Entry> entries;
    for (const auto& [name, value] : attrs) entries.append({name.toLower(), value});
    return Control("f1", "page", "textfield", std::nullopt, {}, AttrMap::fromEntries(entries));
}

// Parsing and every expected colour use this same fallback scheme, so derived colours such as
// primary line up exactly.
const ui::material::ColorScheme& scheme() {
    return ui::material::Theme::fallback().colorScheme;
}

InputDecorationAttrs parse(const Attrs& attrs) {
    return parseInputDecoration(&scheme(), field(attrs));
}

// The expected colour of an unset border colour: alpha is scaled to 38%, so an opaque colour with
// alpha 1.0 becomes 0.38.
QColor faded(QColor color) {
    color.setAlphaF(color.alphaF() * 0.38f);
    return color;
}

// Turns a border into text so a failing QCOMPARE shows both sides in full; the == checks that
// follow do the real comparison. The kinds array is indexed by the enum value, so its order must
// match the enum's.
QString describe(const std::optional<InputBorder>& b) {
    if (!b) return QStringLiteral("unset");
    static const char* kinds[] = {"none", "underline", "outline"};
    return QStringLiteral("%1 side(%2 %3 %4) radius(%5 %6 %7 %8) gap %9")
        .arg(kinds[int(b->kind)])
        .arg(b->borderSide.color.name(QColor::HexArgb))
        .arg(b->borderSide.width)
        .arg(b->borderSide.isNone() ? "none" : "solid")
        .arg(b->borderRadius.topLeft.x)
        .arg(b->borderRadius.topRight.x)
        .arg(b->borderRadius.bottomLeft.x)
        .arg(b->borderRadius.bottomRight.x)
        .arg(b->gapPadding);
}

// Sets only colour and width; every other field of the side keeps its default.
ui::BorderSide side(QColor color, double width) {
    return {.color = color, .width = width};
}

}  // namespace

using OptBorder = std::optional<InputBorder>;
Q_DECLARE_METATYPE(Attrs)
Q_DECLARE_METATYPE(OptBorder)

class TestInputDecoration : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void borders_data();
    void borders();
    void plainValues();
    void counterPlaceholders_data();
    void counterPlaceholders();
    void styleErrors();
};

// Each row maps attributes to the expected normal border (also used for enabledBorder) and the
// focused border. An unset focused border means the field derives none of its own.
void TestInputDecoration::borders_data() {
    QTest::addColumn<Attrs>("attrs");
    QTest::addColumn<OptBorder>("normal");
    QTest::addColumn<OptBorder>("focused");

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const InputBorder outline = InputBorder::outline();
    const InputBorder underline = InputBorder::underline();
    // With no attributes, the normal border is the default outline and no focused border is set.
    QTest::newRow("default outline") << Attrs{} << OptBorder(outline) << OptBorder();
    // An unknown border name falls back to outline, and the next row shows "NONE" is matched
    // regardless of case.
    QTest::newRow("unknown kind is outline")
        << Attrs{{"border", "dashed"}} << OptBorder(outline) << OptBorder();
    QTest::newRow("underline") << Attrs{{"border", "underline"}} << OptBorder(underline) << OptBorder();
    QTest::newRow("none") << Attrs{{"border", "NONE"}} << OptBorder(InputBorder::none()) << OptBorder();
    // A colour is enough to produce a focused border, and with border none that focused border is
    // none too.
    QTest::newRow("none with a colour: focused none")
        << Attrs{{"border", "none"}, {"borderColor", "#ff0000"}} << OptBorder(InputBorder::none())
        << OptBorder(InputBorder::none());
    // A radius replaces the outline's corners while the side stays at its default.
    QTest::newRow("radius replaces the corners")
        << Attrs{{"borderRadius", "10"}}
        << OptBorder(InputBorder::outline({}, ui::BorderRadius::circular(10))) << OptBorder();
    // Width alone: the normal side is the faded on-surface colour at width 3, and the focused side
    // is primary at the same width.
    QTest::newRow("width without colour: faded on-surface, focused primary")
        << Attrs{{"borderWidth", "3"}}
        << OptBorder(outline.withSide(side(faded(scheme().resolvedOnSurface()), 3)))
        << OptBorder(outline.withSide(side(scheme().resolvedPrimary(), 3)));
    // Colour alone: width 1 when normal and 2 when focused, both in red.
    QTest::newRow("colour without width: width 1, focused 2")
        << Attrs{{"borderColor", "#ff0000"}} << OptBorder(outline.withSide(side(red, 1)))
        << OptBorder(outline.withSide(side(red, 2)));
    // Only focused attributes are given, so the normal border stays the plain default outline.
    QTest::newRow("focused colour and width only")
        << Attrs{{"focusedBorderColor", "#0000ff"}, {"focusedBorderWidth", "4"}} << OptBorder(outline)
        << OptBorder(outline.withSide(side(blue, 4)));
    // focusedBorderColor overrides the border colour for focus only, while borderWidth 2 applies
    // to both states.
    QTest::newRow("focused colour over the border colour")
        << Attrs{{"borderColor", "#ff0000"}, {"focusedBorderColor", "#0000ff"}, {"borderWidth", "2"}}
        << OptBorder(outline.withSide(side(red, 2))) << OptBorder(outline.withSide(side(blue, 2)));
    // Width 0 removes the side in both states, even when a focused colour is given.
    QTest::newRow("width 0: no side, focused no side either")
        << Attrs{{"borderWidth", "0"}, {"focusedBorderColor", "#0000ff"}}
        << OptBorder(outline.withSide(ui::BorderSide::none()))
        << OptBorder(outline.withSide(ui::BorderSide::none()));
    // The focused border is derived from the rounded outline, so it keeps radius 12 and only its
    // side changes.
    QTest::newRow("focused keeps a rounded outline's corners")
        << Attrs{{"borderRadius", "12"}, {"focusedBorderWidth", "3"}}
        << OptBorder(InputBorder::outline({}, ui::BorderRadius::circular(12)))
        << OptBorder(
               InputBorder::outline(side(scheme().resolvedPrimary(), 3), ui::BorderRadius::circular(12)));
    QTest::newRow("underline takes the given colour, focused keeps its corners")
        << Attrs{{"border", "underline"}, {"borderColor", "#ff0000"}}
        << OptBorder(underline.withSide(side(red, 1))) << OptBorder(underline.withSide(side(red, 2)));
}

void TestInputDecoration::borders() {
    QFETCH(Attrs, attrs);
    QFETCH(OptBorder, normal);
    QFETCH(OptBorder, focused);
    // Only the decoration part is compared here; border and enabledBorder must both equal the
    // expected normal border.
    const auto d = parse(attrs).decoration;
    QCOMPARE(describe(d.border), describe(normal));
    QVERIFY(d.border == normal);
    QVERIFY(d.enabledBorder == normal);
    QCOMPARE(describe(d.focusedBorder), describe(focused));
    QVERIFY(d.focusedBorder == focused);
}

void TestInputDecoration::plainValues() {
    const Attrs attrs{{"label", "Name"},        {"icon", "person"},
                      {"prefixIcon", "search"}, {"suffixIcon", "clear"},
                      {"prefixText", "$"},      {"suffixText", "kg"},
                      {"helperText", "help"},   {"errorText", "bad"},
                      {"hintMaxLines", "2"},    {"counterText", "{value_length} typed"}};
    const InputDecorationAttrs plain = parse(attrs);
    QCOMPARE(plain.label, QStringLiteral("Name"));
    // Comparing with parseIcon's own result ties each attribute to the same icon lookup the parser
    // uses.
    QCOMPARE(plain.icon, parseIcon(u"person"_qs));
    QCOMPARE(plain.prefixIcon, parseIcon(u"search"_qs));
    QCOMPARE(plain.suffixIcon, parseIcon(u"clear"_qs));
    // Also checks that each lookup found an icon and that different names give different icons.
    QVERIFY(plain.icon && plain.prefixIcon && plain.suffixIcon && plain.icon != plain.suffixIcon);
    QCOMPARE(plain.decoration.prefixText, QStringLiteral("$"));
    QCOMPARE(plain.decoration.suffixText, QStringLiteral("kg"));
    QCOMPARE(plain.decoration.helperText, QStringLiteral("help"));
    QCOMPARE(plain.decoration.errorText, QStringLiteral("bad"));
    QCOMPARE(plain.decoration.hintMaxLines, 2);
    // The placeholders wait for the field's value.
    QCOMPARE(plain.counterText, QStringLiteral("{value_length} typed"));
    QVERIFY(!plain.decoration.isDense && !plain.decoration.isCollapsed &&
            !plain.decoration.alignLabelWithHint);
    // The widget slots are the field's to fill.
    QVERIFY(!plain.decoration.label && !plain.decoration.icon && !plain.decoration.suffixIcon);

    // An empty attribute map leaves every optional value unset and filled false.
    const InputDecorationAttrs bare = parse({});
    QCOMPARE(bare.label, QString());
    QVERIFY(!bare.icon && !bare.prefixIcon && !bare.suffixIcon);
    QCOMPARE(bare.counterText, QString());
    QVERIFY(!bare.bgcolor && !bare.focusedBgcolor && !bare.decoration.fillColor);
    QVERIFY(!bare.decoration.filled);
    // An unknown icon name yields no icon rather than throwing.
    QVERIFY(!parse({{"icon", "no_such_icon"}}).icon);

    // Colours, flags and layout values, some given as JSON text with snake_case keys.
    const InputDecorationAttrs d = parse({{"bgcolor", "#ff0000"},
                                          {"focusedBgcolor", "#008000"},
                                          {"fillColor", "#0000ff"},
                                          {"hoverColor", "#00ff00"},
                                          {"filled", "true"},
                                          {"dense", "false"},
                                          {"collapsed", "true"},
                                          {"contentPadding", "8"},
                                          {"sizeConstraints", R"({"max_width": 200})"},
                                          {"hintFadeDuration", "250"}});
    QCOMPARE(d.bgcolor, QColor(255, 0, 0));
    QCOMPARE(d.focusedBgcolor, QColor(0, 128, 0));
    QCOMPARE(d.decoration.fillColor, QColor(0, 0, 255));
    QCOMPARE(d.decoration.hoverColor, QColor(0, 255, 0));
    QVERIFY(d.decoration.filled);
    QCOMPARE(d.decoration.isDense, false);
    QCOMPARE(d.decoration.isCollapsed, true);
    // A single number for padding applies to every side; left and bottom are sampled.
    QVERIFY(d.decoration.contentPadding && d.decoration.contentPadding->left == 8 &&
            d.decoration.contentPadding->bottom == 8);
    QVERIFY(d.decoration.constraints && d.decoration.constraints->maxWidth == 200);
    // A plain number for the fade duration is read as milliseconds.
    QCOMPARE(d.decoration.hintFadeDuration, std::chrono::milliseconds(250));
}

void TestInputDecoration::counterPlaceholders_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("maxLength");
    QTest::addColumn<QString>("expected");
    // The test always passes a value length of 3, so with maximum 10 this gives 3, 10 and 10 - 3 =
    // 7.
    QTest::newRow("all three") << "{value_length}/{max_length}, {symbols_left} left" << std::optional<int>(10)
                               << "3/10, 7 left";
    // Without a maximum, both {max_length} and {symbols_left} become "None".
    QTest::newRow("no maximum") << "{value_length}/{max_length} {symbols_left}" << std::optional<int>()
                                << "3/None None";
    // Every occurrence of a placeholder is replaced, not just the first.
    QTest::newRow("repeated") << "{value_length}{value_length}" << std::optional<int>() << "33";
    QTest::newRow("plain") << "chars" << std::optional<int>(5) << "chars";
    // Symbols left is not clamped: 2 - 3 = -1.
    QTest::newRow("over the maximum") << "{symbols_left}" << std::optional<int>(2) << "-1";
}

void TestInputDecoration::counterPlaceholders() {
    QFETCH(QString, text);
    QFETCH(std::optional<int>, maxLength);
    QFETCH(QString, expected);
    QCOMPARE(inputCounterText(text, 3, maxLength), expected);
}

void TestInputDecoration::styleErrors() {
    // Well-formed style JSON parses, and its "size" key becomes fontSize.
    QVERIFY(parse({{"labelStyle", R"({"size": 20, "color": "red"})"}}).decoration.labelStyle->fontSize == 20);
    // Every style attribute must report malformed JSON as a format error and valid JSON that is
    // not an object as a type error.
    for (const char* name : {"labelStyle", "hintStyle", "helperStyle", "counterStyle", "errorStyle",
                             "prefixStyle", "suffixStyle"}) {
        try {
            parse({{name, "{size: 20"}});
            // Reached only if parse returned without throwing.
            QFAIL(qPrintable(QStringLiteral("no error for malformed %1").arg(name)));
        } catch (const ParseError& e) {
            QCOMPARE(e.kind(), ParseError::Kind::format);
        }
        try {
            parse({{name, "[1, 2]"}});
            QFAIL(qPrintable(QStringLiteral("no error for a list in %1").arg(name)));
        } catch (const ParseError& e) {
            QCOMPARE(e.kind(), ParseError::Kind::type);
        }
    }
}

KIVO_TEST_GUILESS_MAIN(TestInputDecoration)
#include "tst_input_decoration.moc"
