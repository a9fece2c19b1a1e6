// Interaction style grammars: per-state values, button and menu styles, cursors, curves,
// animations, durations, page values, dismiss thresholds and the debouncer.
#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/animations.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/attr_reader.h"
#include "kivo/utils/badges.h"
#include "kivo/utils/debouncer.h"
#include "kivo/utils/interaction_styles.h"
#include "kivo/utils/page_values.h"
#include "kivo/utils/tooltips.h"
#include "kivo/utils/widget_state_values.h"
#include "support/test_main.h"
#include "ui/foundation/clock.h"

#include <QtTest>

using namespace kivo;
using namespace ui::material;
using S = WidgetState;

namespace {

// Builds a container control holding a single attribute, so each test controls exactly what the
// parser sees.
Control controlWith(const QString& name, const QString& value) {
    // Attribute names arrive lower-cased from the wire.
    return Control("c1", "page", "container", std::nullopt, {},
                   AttrMap::fromEntries({{name.toLower(), value}}));
}

QJsonValue json(const QString& text) {
    return decodeJsonText(text);
}

// An absent property stays absent; otherwise it is resolved for the given set of states.
std::optional<QColor> colorIn(const std::optional<ColorProperty>& p, WidgetStates states) {
    return p ? p->resolve(states) : std::nullopt;
}

// Curves are compared by sampling five interior points with a tolerance of 1e-9 instead of
// comparing the curve objects themselves.
bool sameCurve(const ui::Curve& a, const ui::Curve& b) {
    for (double t : {0.1, 0.3, 0.5, 0.7, 0.9})
        if (std::abs(a.transform(t) - b.transform(t)) > 1e-9) return false;
    return true;
}

// The colours the rows expect for the names "red" and "blue". kGreen is the default passed to the
// parser.
const QColor kRed(0xF4, 0x43, 0x36);
const QColor kBlue(0x21, 0x96, 0xF3);
const QColor kGreen(0x4C, 0xAF, 0x50);

}  // namespace

Q_DECLARE_METATYPE(ui::material::WidgetStates)

class TestInteractionStyles : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void perStateColors_data();
    void perStateColors();
    void perStateBorderSides();
    void buttonStyle();
    void menuStyleAndErrors();
    void cursorsAndCurves();
    void implicitAnimations();
    void durations_data();
    void durations();
    void floatingButtonLocations();
    void localesAndOverlayStyle();
    void dismissThresholds();
    void debouncerRunsOnlyTheLastAction();
    void tooltips();
    void badges();
};

void TestInteractionStyles::perStateColors_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<WidgetStates>("states");
    QTest::addColumn<QColor>("expected");  // invalid: absent
    const QColor none;
    // A bare colour string applies whatever the state.
    QTest::newRow("a plain colour in every state") << R"("red")" << WidgetStates{S::pressed} << kRed;
    QTest::newRow("hovered key while hovered")
        << R"({"hovered": "red", "": "blue"})" << WidgetStates{S::hovered} << kRed;
    QTest::newRow("empty key otherwise")
        << R"({"hovered": "red", "": "blue"})" << WidgetStates{S::focused} << kBlue;
    // A map without an "" key falls back to the default given to the parser, here kGreen.
    QTest::newRow("only hovered: the default otherwise")
        << R"({"hovered": "red"})" << WidgetStates{} << kGreen;
    // A comma-separated key matches any of the states it names.
    QTest::newRow("a key naming two states (1)")
        << R"({"hovered, focused": "red"})" << WidgetStates{S::focused} << kRed;
    QTest::newRow("a key naming two states (2)")
        << R"({"hovered, focused": "red"})" << WidgetStates{S::hovered} << kRed;
    // State keys are matched regardless of case, including the camelCase scrolledUnder.
    QTest::newRow("letter case of a key") << R"({"Pressed": "red"})" << WidgetStates{S::pressed} << kRed;
    QTest::newRow("scrolledUnder") << R"({"scrolledUnder": "red"})" << WidgetStates{S::scrolledUnder} << kRed;
    QTest::newRow("scrolledunder") << R"({"scrolledunder": "red"})" << WidgetStates{S::scrolledUnder} << kRed;
    // With both pressed and hovered active, hovered's colour is expected, so neither the JSON key
    // order nor the order written in WidgetStates puts pressed first.
    QTest::newRow("the state reported first wins")
        << R"({"pressed": "blue", "hovered": "red"})" << WidgetStates{S::pressed, S::hovered} << kRed;
    // An unknown state name is ignored and the default applies.
    QTest::newRow("an unknown state name never matches")
        << R"({"pointer": "red"})" << WidgetStates{S::hovered} << kGreen;
}

void TestInteractionStyles::perStateColors() {
    QFETCH(QString, value);
    QFETCH(WidgetStates, states);
    QFETCH(QColor, expected);
    // No colour scheme is passed; every colour in these rows is given by name.
    const auto p = parseWidgetStateColor(nullptr, controlWith("color", value), u"color", kGreen);
    QCOMPARE(colorIn(p, states), expected.isValid() ? std::optional<QColor>(expected) : std::nullopt);
    // A missing attribute gives absent, not the default.
    QVERIFY(!parseWidgetStateColor(nullptr, controlWith("other", value), u"color", kGreen));
}

// An object without state keys applies to every state. With state keys, a state with no entry
// resolves to an engaged optional holding no side.
void TestInteractionStyles::perStateBorderSides() {
    const auto everywhere = widgetStateBorderSideFromJSON(nullptr, json(R"({"w": 2})"));
    QVERIFY(everywhere);
    // The "w" key is read as the side's width.
    QCOMPARE(everywhere->resolve({S::hovered})->value().width, 2.0);
    QCOMPARE(everywhere->resolve({})->value().width, 2.0);
    const auto focusedOnly =
        widgetStateBorderSideFromJSON(nullptr, json(R"({"focused": {"w": 3, "c": "red"}})"));
    QCOMPARE(focusedOnly->resolve({S::focused})->value().color, kRed);
    QVERIFY(focusedOnly->resolve({S::hovered}).has_value());
    QVERIFY(!focusedOnly->resolve({S::hovered})->has_value());  // no side
}

void TestInteractionStyles::buttonStyle() {
    ColorScheme scheme;
    scheme.outline = kBlue;
    const ButtonStyleDefaults defaults{.foregroundColor = kGreen, .backgroundColor = kBlue};
    // An empty object leaves the background unset.
    const ButtonStyle none = buttonStyleFromJSON(&scheme, json("{}"), defaults);
    QVERIFY(!none.backgroundColor);  // the button's own defaults apply
    const ButtonStyle s = buttonStyleFromJSON(&scheme, json(R"({
        "bgcolor": {"hovered": "red"},
        "icon_color": {"pressed": "red"},
        "elevation": {"pressed": 4, "": "x"},
        "side": {"": {"w": 2}},
        "mouse_cursor": {"disabled": "forbidden", "": "Click"},
        "animation_duration": 250,
        "enable_feedback": false,
        "visual_density": "Compact",
        "alignment": {"x": 1, "y": 0}})"),
                                              defaults);
    // A hovered-only map falls back to defaults.backgroundColor in other states.
    QCOMPARE(colorIn(s.backgroundColor, {S::hovered}), kRed);
    QCOMPARE(colorIn(s.backgroundColor, {}), kBlue);  // the caller's default background
    QCOMPARE(colorIn(s.iconColor, {}), kGreen);       // the default foreground, not the icon's own
    QCOMPARE(s.elevation->resolve({S::pressed}), 4.0);
    QCOMPARE(s.elevation->resolve({}), 0.0);              // unreadable numbers are 0
    QCOMPARE(s.side->resolve({})->value().color, kBlue);  // the theme's outline
    // Cursor values per state; "Click" is matched regardless of case.
    QCOMPARE(s.mouseCursor->resolve({S::disabled}), ui::SystemMouseCursor::forbidden);
    QCOMPARE(s.mouseCursor->resolve({}), ui::SystemMouseCursor::click);
    // A bare number is read as milliseconds.
    QCOMPARE(s.animationDuration, std::optional<Duration>(std::chrono::milliseconds(250)));
    QCOMPARE(s.enableFeedback, std::optional<bool>(false));
    QVERIFY(s.visualDensity == VisualDensity::compact());
    // An alignment of x 1, y 0 equals centerRight.
    QVERIFY(s.alignment == ui::AlignmentGeometry(ui::Alignment::centerRight));
    // Through the attribute: missing is absent; a number where an object belongs is a type error.
    QVERIFY(!parseButtonStyle(&scheme, controlWith("other", "{}")));
    // A number where an object belongs is a type error, and the message names the attribute in
    // quotes.
    try {
        parseButtonStyle(&scheme, controlWith("style", "5"));
        QFAIL("a number is no button style");
    } catch (const ParseError& e) {
        QCOMPARE(e.kind(), ParseError::Kind::type);
        QVERIFY2(e.message().contains("\"style\""), qPrintable(e.message()));
    }
    // A nested colour given as a number is also a type error; this call passes no defaults.
    try {
        buttonStyleFromJSON(&scheme, json(R"({"color": 5})"));
        QFAIL("a colour given as a number");
    } catch (const ParseError& e) {
        QCOMPARE(e.kind(), ParseError::Kind::type);
    }
}

void TestInteractionStyles::menuStyleAndErrors() {
    const MenuStyle m =
        menuStyleFromJSON(nullptr, json(R"({"bgcolor": "red", "elevation": {"hovered": 2}})"));
    // A plain colour applies in any state, including selected.
    QCOMPARE(colorIn(m.backgroundColor, {S::selected}), kRed);
    QCOMPARE(m.elevation->resolve({S::hovered}), 2.0);
    QVERIFY(!m.elevation->resolve({}));  // no defaults in a menu style
    // Alignment is unset when not given, and a missing attribute yields no style.
    QVERIFY(!m.alignment);
    QVERIFY(!parseMenuStyle(nullptr, controlWith("x", "{}"), u"style"));
}

void TestInteractionStyles::cursorsAndCurves() {
    QCOMPARE(parseMouseCursor(QString("Click")), ui::SystemMouseCursor::click);
    QCOMPARE(parseMouseCursor(QString("RESIZEUPLEFTDOWNRIGHT")),
             ui::SystemMouseCursor::resizeUpLeftDownRight);
    // An unknown name returns the given fallback, and no value at all returns nothing.
    QCOMPARE(parseMouseCursor(QString("pointer"), ui::SystemMouseCursor::basic),
             ui::SystemMouseCursor::basic);
    QVERIFY(!parseMouseCursor(std::nullopt));
    QVERIFY(sameCurve(*parseCurve(QString("fastOutSlowIn")), ui::Curves::fastOutSlowIn));
    QVERIFY(
        sameCurve(*parseCurve(QString("EASEINOUTCUBICEMPHASIZED")), ui::Curves::easeInOutCubicEmphasized));
    QVERIFY(sameCurve(*parseCurve(QString("slowMiddle")), ui::Curves::slowMiddle));
    // "linear" is not among the accepted names, so there is no curve; with a fallback, the
    // fallback comes back.
    QVERIFY(!parseCurve(QString("linear")));  // not one of the names: the default
    QVERIFY(sameCurve(*parseCurve(QString("wobble"), ui::Curves::ease), ui::Curves::ease));
}

void TestInteractionStyles::implicitAnimations() {
    using namespace std::chrono;
    // A number is a duration in milliseconds, with a linear curve.
    const auto ms300 = animationFromJSON(json("300"));
    QCOMPARE(ms300->duration, Duration(milliseconds(300)));
    QVERIFY(sameCurve(ms300->curve, ui::Curves::linear));
    // true means a one-second animation.
    QCOMPARE(animationFromJSON(json("true"))->duration, Duration(seconds(1)));
    const auto object = animationFromJSON(json(R"({"duration": 500, "curve": "easeOut"})"));
    QCOMPARE(object->duration, Duration(milliseconds(500)));
    QVERIFY(sameCurve(object->curve, ui::Curves::easeOut));
    // Whole numbers past any integer are no fault: the longest duration there is.
    for (const char* huge : {"7.6e50", R"({"duration": -1e300})"})
        QCOMPARE(qAbs(animationFromJSON(json(huge))->duration.count()), 100LL * 36'525 * 864'000'000);
    // null and false both mean no animation.
    QVERIFY(!animationFromJSON(json("null")));
    QVERIFY(!animationFromJSON(json("false")));
    // Text, an object without a duration, a text duration, a list and a fractional number are all
    // type errors.
    for (const char* bad : {R"("fast")", R"({"curve": "ease"})", R"({"duration": "500"})", "[1]", "2.5"}) {
        try {
            animationFromJSON(json(bad));
            QFAIL(bad);
        } catch (const ParseError& e) {
            QCOMPARE(e.kind(), ParseError::Kind::type);
        }
    }
    // An unknown reverse_curve is left absent rather than treated as an error; durations accept
    // both a number and an object.
    const auto style = animationStyleFromJSON(json(
        R"({"curve": "easeIn", "reverse_curve": "nope", "duration": 200, "reverse_duration": {"seconds": 1}})"));
    QVERIFY(sameCurve(*style->curve, ui::Curves::easeIn));
    QVERIFY(!style->reverseCurve);
    QCOMPARE(style->duration, std::optional<Duration>(milliseconds(200)));
    QCOMPARE(style->reverseDuration, std::optional<Duration>(seconds(1)));
}

void TestInteractionStyles::durations_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<qint64>("micros");
    // Values are microseconds, and a bare number is read as milliseconds, so 300 becomes 300,000.
    QTest::newRow("milliseconds") << "300" << qint64(300'000);
    // A fractional number gives zero here, although the same kind of value is a type error for
    // animations.
    QTest::newRow("a fraction is zero") << "1.5" << qint64(0);
    // 2 × 1,000,000 + 5 × 1,000 = 2,005,000 microseconds.
    QTest::newRow("seconds and milliseconds") << R"({"seconds": 2, "milliseconds": 5})" << qint64(2'005'000);
    QTest::newRow("every unit")
        << R"({"days": 1, "hours": 1, "minutes": 1, "seconds": 1, "milliseconds": 1, "microseconds": 1})"
        << qint64(86'400'000'000 + 3'600'000'000 + 60'000'000 + 1'000'000 + 1'000 + 1);
    // A number written as text is accepted.
    QTest::newRow("a text number") << R"("250")" << qint64(250'000);
    // Beyond a century either way: a century, so that no clock overflows on it.
    const qint64 century = 100LL * 36'525 * 864'000'000;
    // The century is 36,525 days of 86,400,000,000 µs each, 3,155,760,000,000,000 µs in total;
    // out-of-range values are clamped to it with their sign.
    QTest::newRow("the largest integer") << "9223372036854775807" << century;
    QTest::newRow("the smallest integer") << "-9223372036854775808" << -century;
    // Overflow from scaling or from summing clamps to the century instead of wrapping around.
    QTest::newRow("a part that overflows when scaled") << R"({"days": 9223372036854775807})" << century;
    QTest::newRow("parts that overflow when summed")
        << R"({"hours": 9223372036854775807, "minutes": 9223372036854775807})" << century;
}

// The string form and the attribute form must give the same count, and a null JSON value gives no
// duration.
void TestInteractionStyles::durations() {
    QFETCH(QString, value);
    QFETCH(qint64, micros);
    QCOMPARE(durationFromString(value)->count(), micros);
    QCOMPARE(parseDuration(controlWith("d", value), u"d")->count(), micros);
    QVERIFY(!durationFromJSON(QJsonValue()));
}

void TestInteractionStyles::floatingButtonLocations() {
    using Standard = FloatingActionButtonLocation::Standard;
    // With no value the location is endFloat, and names are matched regardless of case.
    QCOMPARE(floatingActionButtonLocationFromString(std::nullopt).standard, Standard::endFloat);
    QCOMPARE(floatingActionButtonLocationFromString(QStringLiteral("CENTERdocked")).standard,
             Standard::centerDocked);
    const auto custom = floatingActionButtonLocationFromString(QStringLiteral(R"({"x": 20, "y": 80})"));
    QVERIFY(custom.custom && !custom.standard);
    // The offsets count back from the bottom-right corner: 400 - 20 = 380 and 300 - 80 = 220.
    QCOMPARE(custom.customTopLeft(QSizeF(400, 300)), QPointF(380, 220));
    // JSON that is no offset is read as a name.
    QCOMPARE(floatingActionButtonLocationFromString(QStringLiteral(R"("endTop")")).standard,
             Standard::endFloat);
    // An unrecognised name falls back to endFloat.
    QCOMPARE(floatingActionButtonLocationFromString(QStringLiteral("nonsense")).standard, Standard::endFloat);
}

void TestInteractionStyles::localesAndOverlayStyle() {
    // An empty language code becomes "und", and a blank country code is dropped.
    QCOMPARE(localeFromJSON(json(R"({"language_code": "", "country_code": " "})"))->languageCode,
             QString("und"));
    QVERIFY(!localeFromJSON(json(R"({"language_code": ""})"))->countryCode);
    // List entries that are not objects are skipped, and codes are trimmed.
    const auto config = localeConfigurationFromJSON(json(
        R"({"supported_locales": [{"language_code": " de ", "country_code": "CH"}, 5], "current_locale": {"language_code": "de"}})"));
    QCOMPARE(config.supportedLocales.size(), 1);
    QCOMPARE(config.supportedLocales[0].languageCode, QString("de"));
    QCOMPARE(config.supportedLocales[0].countryCode, std::optional<QString>("CH"));
    QCOMPARE(config.currentLocale->languageCode, QString("de"));
    // With no configuration, a single supported locale with country "US" is used.
    const auto fallback = localeConfigurationFromJSON(QJsonValue());
    QCOMPARE(fallback.supportedLocales.size(), 1);
    QCOMPARE(fallback.supportedLocales[0].countryCode, std::optional<QString>("US"));

    // The status bar brightness follows the brightness passed in, icon brightness is matched
    // regardless of case, and the navigation bar icons are expected dark.
    const auto style = overlayStyleFromJson(
        nullptr, json(R"({"status_bar_color": "red", "status_bar_icon_brightness": "LIGHT"})"),
        Brightness::light);
    QCOMPARE(style.statusBarColor, std::optional<QColor>(kRed));
    QCOMPARE(style.statusBarBrightness, std::optional<Brightness>(Brightness::light));
    QCOMPARE(style.statusBarIconBrightness, std::optional<Brightness>(Brightness::light));
    QCOMPARE(style.systemNavigationBarIconBrightness, std::optional<Brightness>(Brightness::dark));
    // With no brightness passed and no key, icon brightness stays unset.
    QVERIFY(!overlayStyleFromJson(nullptr, json("{}"), std::nullopt).statusBarIconBrightness);
}

void TestInteractionStyles::dismissThresholds() {
    // Keys are trimmed, comma-separated and matched regardless of case; the unknown "left" is
    // ignored, which leaves two entries.
    const auto both = dismissThresholdsFromJSON(json(R"({" startToEnd, EndToStart ": 0.3, "left": 0.9})"));
    QCOMPARE(both.size(), std::size_t(2));
    QCOMPARE(both.at(DismissDirection::startToEnd), 0.3);
    QCOMPARE(both.at(DismissDirection::endToStart), 0.3);
    // A value that is not an object gives an empty map, and a threshold given as text is still
    // read.
    QVERIFY(dismissThresholdsFromJSON(json("0.5")).empty());
    QCOMPARE(
        parseDismissThresholds(controlWith("dismissThresholds", R"({"up": "0.5"})")).at(DismissDirection::up),
        0.5);
}

// A manual clock replaces time inside this scope. Calls at 0, 50 and 120 ms each restart the 100
// ms wait, so only call 2 runs, at 220 ms.
void TestInteractionStyles::debouncerRunsOnlyTheLastAction() {
    ui::ManualClock clock;
    ui::ScopedClock scope(&clock);
    Debouncer debouncer(100);
    QList<int> ran;
    QList<double> at;
    for (int call : {0, 1, 2}) {
        const double when[] = {0, 50, 120};
        // Moves the clock forward to the absolute time for this call.
        clock.advance(when[call] - clock.nowMs());
        debouncer.run([&, call] {
            ran << call;
            at << clock.nowMs();
        });
    }
    // The clock now reads 219, one millisecond short of 220.
    clock.advance(99);
    QVERIFY(ran.isEmpty());
    clock.advance(1);
    QCOMPARE(ran, QList<int>({2}));
    QCOMPARE(at, QList<double>({220.0}));
    // dispose drops the pending action, so it never runs.
    debouncer.run([&] { ran << 3; });
    debouncer.dispose();
    clock.advance(500);
    QCOMPARE(ran, QList<int>({2}));
}

void TestInteractionStyles::tooltips() {
    using namespace std::chrono;
    // Plain text becomes the message, with a wait of 800 ms and padding of 4 by default.
    const auto plain = tooltipFromJSON(json(R"("Save the file")"), nullptr);
    QCOMPARE(plain->message, QString("Save the file"));
    QCOMPARE(plain->waitDuration, milliseconds(800));
    QVERIFY(plain->padding == ui::EdgeInsets::all(4));
    ColorScheme dark;
    dark.brightness = Brightness::dark;
    const auto onDark = tooltipFromJSON(json(R"({"message": "Hi"})"), &dark);
    // A dark scheme gives a white decoration with radius 4; with no scheme, the other colour
    // checked below is used.
    QCOMPARE(onDark->decoration->color, std::optional<QColor>(QColor(255, 255, 255)));
    QVERIFY(onDark->decoration->borderRadius == ui::BorderRadius::circular(4));
    const auto onLight = tooltipFromJSON(json(R"({"message": "Hi", "trigger_mode": "tap",
        "wait_duration": 100, "exit_duration": {"seconds": 1}, "prefer_below": false, "vertical_offset": 10})"),
                                         nullptr);
    QCOMPARE(onLight->decoration->color, std::optional<QColor>(QColor(0x61, 0x61, 0x61)));
    QCOMPARE(onLight->trigger, ui::TooltipTrigger::tap);
    QCOMPARE(onLight->waitDuration, milliseconds(100));
    QCOMPARE(onLight->exitDuration, milliseconds(1000));
    // The show duration keeps its default of 1500 ms when it is not given.
    QCOMPARE(onLight->showDuration, milliseconds(1500));
    QVERIFY(!onLight->preferBelow);
    QCOMPARE(onLight->verticalOffset, 10.0);
    // Through the attribute: its settings, or nothing without one.
    const auto tooltipOf = [](const Control& c) {
        // Reads the tooltip attribute as JSON and hands it to tooltipFromJSON; a missing attribute
        // yields nothing.
        return AttrReader(c, {}).json(u"tooltip",
                                      [](const QJsonValue& v) { return tooltipFromJSON(v, nullptr); });
    };
    QCOMPARE(tooltipOf(controlWith("tooltip", R"("Hi")"))->message, QString("Hi"));
    QVERIFY(!tooltipOf(controlWith("other", R"("Hi")")));
}

void TestInteractionStyles::badges() {
    // Text becomes the label.
    QCOMPARE(badgeFromJSON(json(R"("3")"), nullptr)->label, std::optional<QString>("3"));
    const auto dot =
        badgeFromJSON(json(R"({"bgcolor": "blue", "small_size": 8, "offset": [2, 3]})"), nullptr);
    QVERIFY(!dot->label);  // no text: a small dot
    QCOMPARE(dot->backgroundColor, std::optional<QColor>(kBlue));
    QCOMPARE(dot->smallSize, 8.0);
    QCOMPARE(dot->offset, QPointF(2, 3));
    const auto hidden = badgeFromJSON(
        json(R"({"text": "new", "label_visible": false, "alignment": {"x": -1, "y": -1}})"), nullptr);
    QVERIFY(!hidden->isLabelVisible);
    // An alignment of x -1, y -1 equals topLeft.
    QVERIFY(hidden->alignment == ui::AlignmentGeometry(ui::Alignment::topLeft));
    const auto badgeOf = [](const Control& c) {
        return AttrReader(c, {}).json(u"badge",
                                      [](const QJsonValue& v) { return badgeFromJSON(v, nullptr); });
    };
    QCOMPARE(badgeOf(controlWith("badge", R"("1")"))->label, std::optional<QString>("1"));
    QVERIFY(!badgeOf(controlWith("other", R"("1")")));
}

KIVO_TEST_MAIN(TestInteractionStyles)
#include "tst_interaction_styles.moc"
