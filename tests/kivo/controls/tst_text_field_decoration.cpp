// A text field's decoration completed with its child controls and its state: which of a slot's
// control and its attribute wins, the caller's default suffix, the counter filled from the value,
// the fill colour by focus and the enabled flag.
#include "kivo/controls/text_field_decoration.h"
#include "kivo/models/control.h"
#include "support/test_main.h"
#include "ui/material/theme.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/text.h"

#include <QtTest>

using namespace kivo;
using Attrs = QList<std::pair<QString, QString>>;

namespace {

// Attribute names are lowercased, so the camelCase names in the tests ("prefixIcon",
// "focusedBgcolor") are stored as lowercase keys on a textfield control "f1" under "page".
Control field(const Attrs& attrs) {
    QList<AttrMap::Entry> entries;
    for (const auto& [name, value] : attrs) entries.append({name.toLower(), value});
    return Control("f1", "page", "textfield", std::nullopt, {}, AttrMap::fromEntries(entries));
}

// Uses the fallback theme's colour scheme; the state defaults to no focus, no limits and enabled.
ui::material::InputDecoration decorate(const Attrs& attrs, InputDecorationSlots slots = {},
                                       const InputDecorationState& state = {}) {
    return buildInputDecoration(&ui::material::Theme::fallback().colorScheme, field(attrs), std::move(slots),
                                state);
}

// Returns null when the widget is absent or is not a Text, so QVERIFY on this result checks the
// type.
const ui::Text* asText(const ui::WidgetPtr& widget) {
    return dynamic_cast<const ui::Text*>(widget.get());
}

}  // namespace

class TestTextFieldDecoration : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void slotsWinOverAttributes();
    void counterFromTheValue();
    void fillColor_data();
    void fillColor();
    void enabledUnlessDisabled();
};

// Attribute names produce widgets: a Text label and Icons for the three icon slots. Prefix and
// suffix text stay as strings. When a slot control is given, it replaces the attribute's widget.
// The prefix and suffix slots also clear prefixText and suffixText.
void TestTextFieldDecoration::slotsWinOverAttributes() {
    const Attrs attrs{{"label", "Name"},       {"icon", "person"},  {"prefixIcon", "search"},
                      {"suffixIcon", "clear"}, {"prefixText", "$"}, {"suffixText", "kg"}};
    const auto plain = decorate(attrs);
    QVERIFY(asText(plain.label));
    QCOMPARE(asText(plain.label)->args.data, QStringLiteral("Name"));
    for (const auto& icon : {plain.icon, plain.prefixIcon, plain.suffixIcon}) {
        QVERIFY(dynamic_cast<const ui::Icon*>(icon.get()));
    }
    QCOMPARE(plain.prefixText, QStringLiteral("$"));
    QCOMPARE(plain.suffixText, QStringLiteral("kg"));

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
                               .suffixIcon = own("si"),
                               .counter = own("counter"),
                               .error = own("error"),
                               .helper = own("helper")};
    const auto withSlots = decorate(attrs, slots, {.defaultSuffix = own("reveal")});
    QCOMPARE(asText(withSlots.label)->args.data, QStringLiteral("label"));
    QCOMPARE(asText(withSlots.icon)->args.data, QStringLiteral("icon"));
    QCOMPARE(asText(withSlots.prefixIcon)->args.data, QStringLiteral("pi"));
    QCOMPARE(asText(withSlots.suffixIcon)->args.data, QStringLiteral("si"));
    QCOMPARE(asText(withSlots.prefix)->args.data, QStringLiteral("prefix"));
    QCOMPARE(asText(withSlots.suffix)->args.data, QStringLiteral("suffix"));
    QCOMPARE(asText(withSlots.counter)->args.data, QStringLiteral("counter"));
    QCOMPARE(asText(withSlots.error)->args.data, QStringLiteral("error"));
    QCOMPARE(asText(withSlots.helper)->args.data, QStringLiteral("helper"));
    QVERIFY(!withSlots.prefixText && !withSlots.suffixText);

    // The caller's suffix (a reveal button) shows only when neither a control nor a name gives one.
    const InputDecorationState reveal{.defaultSuffix = own("reveal")};
    // The "suffixIcon" attribute ("clear") wins over the caller's default, so the result is an
    // Icon and not the reveal Text.
    QVERIFY(dynamic_cast<const ui::Icon*>(decorate(attrs, {}, reveal).suffixIcon.get()));
    QCOMPARE(asText(decorate({}, {}, reveal).suffixIcon)->args.data, QStringLiteral("reveal"));
}

void TestTextFieldDecoration::counterFromTheValue() {
    const Attrs counter{{"counterText", "{value_length}/{max_length}, {symbols_left} left"}};
    // The placeholders are filled from the state: 3 of 10 leaves 10 - 3 = 7.
    QCOMPARE(decorate(counter, {}, {.valueLength = 3, .maxLength = 10}).counterText,
             QStringLiteral("3/10, 7 left"));
    // With no maxLength, both the limit and the remainder are printed as "None".
    QCOMPARE(decorate(counter, {}, {.valueLength = 4}).counterText, QStringLiteral("4/None, None left"));
    // Without a "counterText" attribute, the counter text stays empty even though a length is
    // known.
    QCOMPARE(decorate({}, {}, {.valueLength = 4}).counterText, QString());
}

// "fillColor" wins over both bgcolors. "focusedBgcolor" applies only while focused and is not used
// at rest. Plain "bgcolor" applies at rest, and also when focused if no focused colour is given.
void TestTextFieldDecoration::fillColor_data() {
    QTest::addColumn<Attrs>("attrs");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QColor>("fill");  // invalid: none
    const Attrs colours{{"bgcolor", "#ff0000"}, {"focusedBgcolor", "#008000"}};
    Attrs withFill = colours;
    withFill.append(std::pair<QString, QString>("fillColor", "#0000ff"));
    QTest::newRow("bgcolor at rest") << colours << false << QColor(255, 0, 0);
    QTest::newRow("focused bgcolor while focused") << colours << true << QColor(0, 128, 0);
    QTest::newRow("bgcolor while focused without a focused one")
        << Attrs{{"bgcolor", "#ff0000"}} << true << QColor(255, 0, 0);
    QTest::newRow("fillColor over both") << withFill << true << QColor(0, 0, 255);
    QTest::newRow("focused bgcolor only, at rest")
        << Attrs{{"focusedBgcolor", "#008000"}} << false << QColor();
    QTest::newRow("none") << Attrs{} << true << QColor();
}

void TestTextFieldDecoration::fillColor() {
    QFETCH(Attrs, attrs);
    QFETCH(bool, focused);
    QFETCH(QColor, fill);
    // Converts the table's invalid QColor into nullopt, because the decoration reports no fill as
    // an empty optional.
    const std::optional<QColor> expected = fill.isValid() ? std::optional<QColor>(fill) : std::nullopt;
    QCOMPARE(decorate(attrs, {}, {.focused = focused}).fillColor, expected);
}

void TestTextFieldDecoration::enabledUnlessDisabled() {
    // A disabled state gives enabled = false whatever the attributes are; the default state gives
    // enabled = true.
    QVERIFY(!decorate({{"filled", "true"}}, {}, {.disabled = true}).enabled);
    QVERIFY(decorate({}).enabled);
}

KIVO_TEST_GUILESS_MAIN(TestTextFieldDecoration)
#include "tst_text_field_decoration.moc"
