// The text field's decoration read from its attributes: the normal and focused borders, which of a
// slot's control and its attribute wins, the counter placeholders, the fill colour and the style
// errors.
#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/input_decoration.h"
#include "support/test_main.h"
#include "ui/material/theme.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/text.h"

#include <QtTest>

using namespace kivo;
using ui::material::InputBorder;
using Attrs = QList<std::pair<QString, QString>>;

namespace {

Control field(const Attrs& attrs) {
    QList<AttrMap::Entry> entries;
    for (const auto& [name, value] : attrs) entries.append({name.toLower(), value});
    return Control("f1", "page", "textfield", std::nullopt, {}, AttrMap::fromEntries(entries));
}

const ui::material::ColorScheme& scheme() {
    return ui::material::Theme::fallback().colorScheme;
}

ui::material::InputDecoration decorate(const Attrs& attrs, InputDecorationSlots slots = {},
                                       const InputDecorationState& state = {}) {
    return buildInputDecoration(&scheme(), field(attrs), std::move(slots), state);
}

QColor faded(QColor color) {
    color.setAlphaF(color.alphaF() * 0.38f);
    return color;
}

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

ui::BorderSide side(QColor color, double width) {
    return {.color = color, .width = width};
}

const ui::Text* asText(const ui::WidgetPtr& widget) {
    return dynamic_cast<const ui::Text*>(widget.get());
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
    void slotsWinOverAttributes();
    void counterPlaceholders_data();
    void counterPlaceholders();
    void fillColorAndState();
    void styleErrors();
};

void TestInputDecoration::borders_data() {
    QTest::addColumn<Attrs>("attrs");
    QTest::addColumn<OptBorder>("normal");
    QTest::addColumn<OptBorder>("focused");

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const InputBorder outline = InputBorder::outline();
    const InputBorder underline = InputBorder::underline();
    QTest::newRow("default outline") << Attrs{} << OptBorder(outline) << OptBorder();
    QTest::newRow("unknown kind is outline")
        << Attrs{{"border", "dashed"}} << OptBorder(outline) << OptBorder();
    QTest::newRow("underline") << Attrs{{"border", "underline"}} << OptBorder(underline) << OptBorder();
    QTest::newRow("none") << Attrs{{"border", "NONE"}} << OptBorder(InputBorder::none()) << OptBorder();
    QTest::newRow("none with a colour: focused none")
        << Attrs{{"border", "none"}, {"borderColor", "#ff0000"}} << OptBorder(InputBorder::none())
        << OptBorder(InputBorder::none());
    QTest::newRow("radius replaces the corners")
        << Attrs{{"borderRadius", "10"}}
        << OptBorder(InputBorder::outline({}, ui::BorderRadius::circular(10))) << OptBorder();
    QTest::newRow("width without colour: faded on-surface, focused primary")
        << Attrs{{"borderWidth", "3"}}
        << OptBorder(outline.withSide(side(faded(scheme().resolvedOnSurface()), 3)))
        << OptBorder(outline.withSide(side(scheme().resolvedPrimary(), 3)));
    QTest::newRow("colour without width: width 1, focused 2")
        << Attrs{{"borderColor", "#ff0000"}} << OptBorder(outline.withSide(side(red, 1)))
        << OptBorder(outline.withSide(side(red, 2)));
    QTest::newRow("focused colour and width only")
        << Attrs{{"focusedBorderColor", "#0000ff"}, {"focusedBorderWidth", "4"}} << OptBorder(outline)
        << OptBorder(outline.withSide(side(blue, 4)));
    QTest::newRow("focused colour over the border colour")
        << Attrs{{"borderColor", "#ff0000"}, {"focusedBorderColor", "#0000ff"}, {"borderWidth", "2"}}
        << OptBorder(outline.withSide(side(red, 2))) << OptBorder(outline.withSide(side(blue, 2)));
    QTest::newRow("width 0: no side, focused no side either")
        << Attrs{{"borderWidth", "0"}, {"focusedBorderColor", "#0000ff"}}
        << OptBorder(outline.withSide(ui::BorderSide::none()))
        << OptBorder(outline.withSide(ui::BorderSide::none()));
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
    const auto d = decorate(attrs);
    QCOMPARE(describe(d.border), describe(normal));
    QVERIFY(d.border == normal);
    QVERIFY(d.enabledBorder == normal);
    QCOMPARE(describe(d.focusedBorder), describe(focused));
    QVERIFY(d.focusedBorder == focused);
}

void TestInputDecoration::slotsWinOverAttributes() {
    const Attrs attrs{{"label", "Name"},       {"icon", "person"},   {"prefixIcon", "search"},
                      {"suffixIcon", "clear"}, {"prefixText", "$"},  {"suffixText", "kg"},
                      {"helperText", "help"},  {"errorText", "bad"}, {"hintMaxLines", "2"}};
    const auto plain = decorate(attrs);
    QVERIFY(asText(plain.label));
    QCOMPARE(asText(plain.label)->args.data, QStringLiteral("Name"));
    for (const auto& icon : {plain.icon, plain.prefixIcon, plain.suffixIcon}) {
        QVERIFY(dynamic_cast<const ui::Icon*>(icon.get()));
    }
    QCOMPARE(plain.prefixText, QStringLiteral("$"));
    QCOMPARE(plain.suffixText, QStringLiteral("kg"));
    QCOMPARE(plain.helperText, QStringLiteral("help"));
    QCOMPARE(plain.errorText, QStringLiteral("bad"));
    QCOMPARE(plain.hintMaxLines, 2);
    QVERIFY(!plain.isDense && !plain.isCollapsed && !plain.alignLabelWithHint);

    // The label always exists, empty without the attribute.
    const auto bare = decorate({});
    QVERIFY(asText(bare.label));
    QCOMPARE(asText(bare.label)->args.data, QString());
    QVERIFY(!bare.icon && !bare.prefixIcon && !bare.suffixIcon);

    const auto own = [](const char* text) { return ui::make<ui::Text>({.data = text}); };
    InputDecorationSlots slots{.label = own("label"),
                               .icon = own("icon"),
                               .prefix = own("prefix"),
                               .prefixIcon = own("pi"),
                               .suffix = own("suffix"),
                               .suffixIcon = own("si")};
    const auto withSlots = decorate(attrs, slots, {.defaultSuffix = own("reveal")});
    QCOMPARE(asText(withSlots.label)->args.data, QStringLiteral("label"));
    QCOMPARE(asText(withSlots.icon)->args.data, QStringLiteral("icon"));
    QCOMPARE(asText(withSlots.prefixIcon)->args.data, QStringLiteral("pi"));
    QCOMPARE(asText(withSlots.suffixIcon)->args.data, QStringLiteral("si"));
    QVERIFY(withSlots.prefix && withSlots.suffix);
    QVERIFY(!withSlots.prefixText && !withSlots.suffixText);

    // The caller's suffix (a reveal button) shows only when neither a control nor a name gives one.
    const InputDecorationState reveal{.defaultSuffix = own("reveal")};
    QVERIFY(dynamic_cast<const ui::Icon*>(decorate(attrs, {}, reveal).suffixIcon.get()));
    QCOMPARE(asText(decorate({}, {}, reveal).suffixIcon)->args.data, QStringLiteral("reveal"));
}

void TestInputDecoration::counterPlaceholders_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("maxLength");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all three") << "{value_length}/{max_length}, {symbols_left} left" << std::optional<int>(10)
                               << "3/10, 7 left";
    QTest::newRow("no maximum") << "{value_length}/{max_length} {symbols_left}" << std::optional<int>()
                                << "3/None None";
    QTest::newRow("repeated") << "{value_length}{value_length}" << std::optional<int>() << "33";
    QTest::newRow("plain") << "chars" << std::optional<int>(5) << "chars";
    QTest::newRow("over the maximum") << "{symbols_left}" << std::optional<int>(2) << "-1";
}

void TestInputDecoration::counterPlaceholders() {
    QFETCH(QString, text);
    QFETCH(std::optional<int>, maxLength);
    QFETCH(QString, expected);
    const auto d = decorate({{"counterText", text}}, {}, {.valueLength = 3, .maxLength = maxLength});
    QCOMPARE(d.counterText, expected);
}

void TestInputDecoration::fillColorAndState() {
    const QColor red(255, 0, 0), green(0, 128, 0), blue(0, 0, 255);
    const Attrs colours{{"bgcolor", "#ff0000"}, {"focusedBgcolor", "#008000"}};
    QCOMPARE(decorate(colours, {}, {.focused = false}).fillColor, red);
    QCOMPARE(decorate(colours, {}, {.focused = true}).fillColor, green);
    QCOMPARE(decorate({{"bgcolor", "#ff0000"}}, {}, {.focused = true}).fillColor, red);
    Attrs withFill = colours;
    withFill.append(std::pair<QString, QString>("fillColor", "#0000ff"));
    QCOMPARE(decorate(withFill, {}, {.focused = true}).fillColor, blue);
    QVERIFY(!decorate({}).fillColor);

    const auto d = decorate({{"filled", "true"},
                             {"dense", "false"},
                             {"collapsed", "true"},
                             {"contentPadding", "8"},
                             {"sizeConstraints", R"({"max_width": 200})"},
                             {"hintFadeDuration", "250"}},
                            {}, {.disabled = true});
    QVERIFY(d.filled);
    QCOMPARE(d.isDense, false);
    QCOMPARE(d.isCollapsed, true);
    QVERIFY(d.contentPadding && d.contentPadding->left == 8 && d.contentPadding->bottom == 8);
    QVERIFY(d.constraints && d.constraints->maxWidth == 200);
    QCOMPARE(d.hintFadeDuration, std::chrono::milliseconds(250));
    QVERIFY(!d.enabled);
    QVERIFY(decorate({}).enabled);
}

void TestInputDecoration::styleErrors() {
    QVERIFY(decorate({{"labelStyle", R"({"size": 20, "color": "red"})"}}).labelStyle->fontSize == 20);
    for (const char* name : {"labelStyle", "hintStyle", "helperStyle", "counterStyle", "errorStyle",
                             "prefixStyle", "suffixStyle"}) {
        try {
            decorate({{name, "{size: 20"}});
            QFAIL(qPrintable(QStringLiteral("no error for malformed %1").arg(name)));
        } catch (const ParseError& e) {
            QCOMPARE(e.kind(), ParseError::Kind::format);
        }
        try {
            decorate({{name, "[1, 2]"}});
            QFAIL(qPrintable(QStringLiteral("no error for a list in %1").arg(name)));
        } catch (const ParseError& e) {
            QCOMPARE(e.kind(), ParseError::Kind::type);
        }
    }
}

KIVO_TEST_GUILESS_MAIN(TestInputDecoration)
#include "tst_input_decoration.moc"
