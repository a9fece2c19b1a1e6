// Material buttons: each variant's surface takes the colour of its state (idle, hovered, pressed,
// keyboard-focused, disabled) with the state layer laid over it; the elevation change of a hover
// animates on the toolkit's clock and the ink grows from the press point; presses by pointer and
// keyboard, long presses, hover and focus reach their callbacks only while enabled; sizes follow
// the density; a style overrides the defaults per member and per state.
#include "support/button_scene.h"
#include "support/test_main.h"
#include "ui/material/button_style_button.h"
#include "ui/material/component_defaults.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"

using namespace ui;
using namespace ui::material;
using namespace ui::material::button_scene;

// Each slot builds its own 400 by 200 WidgetTester and its own widget tree, so no pointer, focus
// or animation state carries over from one test to the next.
class TestButtons : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void stateColors_data();
    void stateColors();
    void hoverElevationAnimates();
    void splashGrowsFromThePressPoint();
    void callbacks_data();
    void callbacks();
    void disabledButtonIgnoresEverything();
    void sizeFollowsDensityAndIcon_data();
    void sizeFollowsDensityAndIcon();
    void styleOverridesPerState();
};

// This makes twenty-five rows, five variants times five states. Each row is named by the variant's
// integer value followed by the state word, and the variant travels as an int so it can sit in a
// QTest column.
void TestButtons::stateColors_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("state");
    for (ButtonVariant v : {ButtonVariant::elevated, ButtonVariant::filled, ButtonVariant::filledTonal,
                            ButtonVariant::outlined, ButtonVariant::text})
        for (const char* s : {"idle", "hovered", "pressed", "focused", "disabled"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(int(v)).arg(s))) << int(v) << QString(s);
}

// The surface near the button's right end (away from the label and the press point), compared
// with the variant's defaults resolved for the state and laid over the page.
void TestButtons::stateColors() {
    QFETCH(int, variant);
    QFETCH(QString, state);
    const ThemeDataPtr data = theme(Brightness::light);
    const ButtonStyle d = buttonDefaults(*data, ButtonVariant(variant));
    testing::WidgetTester t({400, 200});
    // The test relies on a null onPressed to disable the button. Every other state gets an empty
    // callback, so the button stays enabled.
    const bool disabled = state == u"disabled";
    t.pumpWidget(
        page(data, make<ButtonStyleButton>({.key = ValueKey("b"),
                                            .onPressed = disabled ? nullptr : std::function<void()>([] {}),
                                            .variant = ButtonVariant(variant),
                                            .child = label("Button label")})));
    const QRectF r = t.rectOf(ValueKey("b"));
    // The probe sits 12 px in from the right end. It only lands on plain surface, clear of the
    // label, if the button is wider than that margin by a good deal.
    QVERIFY(r.width() > 100);
    const QPointF probe(r.right() - 12, r.center().y());
    WidgetStates states;
    if (state == u"hovered") {
        t.mouseMove(r.center());
        // The 300 ms pump lets the hover highlight finish animating before the pixel is read.
        t.pump(300);
        states = {WidgetState::hovered};
    } else if (state == u"pressed") {
        // Pressed at the far left: the probe sees the pressed highlight before the splash comes.
        t.mouseMove(QPointF(r.left() + 2, r.center().y()));
        // Moving the pointer there first puts the button in the hovered state as well. That is why
        // the expected states for a press include hovered.
        t.pump(300);
        t.mouseDown(QPointF(r.left() + 2, r.center().y()));
        // The press is held for 200 ms over two frames before the probe is read.
        t.pump(100);
        t.pump(100);
        states = {WidgetState::hovered, WidgetState::pressed};
    } else if (state == u"focused") {
        // Tab moves keyboard focus onto the button. The row fails if sendKeyEvent reports that the
        // key was not handled.
        QVERIFY(t.sendKeyEvent(Qt::Key_Tab));
        t.pump(300);
        states = {WidgetState::focused};
    } else if (disabled) {
        states = {WidgetState::disabled};
    }
    // The expected colour is built up from the page surface, then the state's background, then
    // each active highlight in the fixed order hovered, focused, pressed. For example, the pressed
    // row lays the hovered overlay and then the pressed overlay on top of the background.
    const QColor page = data->colorScheme.resolvedSurface();
    // Both backgroundColor and overlayColor are dereferenced without a check, so the defaults of
    // every variant must set both.
    QColor expected = over(page, *d.backgroundColor->resolve(states));
    // The highlights of the hovered, focused and pressed states are laid one over the other.
    for (WidgetState s : {WidgetState::hovered, WidgetState::focused, WidgetState::pressed})
        if (states.contains(s)) expected = over(expected, *d.overlayColor->resolve({s}));
    QVERIFY_COLOR(t.pixel(probe), expected);
    // The pointer is released at the press point so the row does not finish with the button held
    // down.
    if (state == u"pressed") t.mouseUp(QPointF(r.left() + 2, r.center().y()));
}

void TestButtons::hoverElevationAnimates() {
    const ThemeDataPtr data = theme(Brightness::light);
    testing::WidgetTester t({400, 200});
    t.pumpWidget(page(data, make<ButtonStyleButton>(
                                {.key = ValueKey("b"),
                                 .onPressed = [] {},
                                 .style = ButtonStyle{.overlayColor = ColorProperty::all(QColor(0, 0, 0, 0))},
                                 .child = label("Elevated")})));
    const QRectF r = t.rectOf(ValueKey("b"));
    // The shadow a few pixels below the bottom edge deepens as the elevation goes from 1 to 3.
    const QPointF below(r.center().x(), r.bottom() + 3);
    const int idle = t.pixel(below).lightness();
    t.mouseMove(r.center());
    // A zero-length pump renders the first frame after the move. The shadow must still match the
    // idle one, which shows the change is animated rather than immediate.
    t.pump();
    QCOMPARE(t.pixel(below).lightness(), idle);
    t.pump(100);
    const int midway = t.pixel(below).lightness();
    t.pump(150);
    // Lightness falls as the shadow deepens: it must be lower at 100 ms than at rest, and lower
    // again at 250 ms.
    const int hovered = t.pixel(below).lightness();
    QVERIFY2(midway < idle && hovered < midway,
             qPrintable(QStringLiteral("%1 %2 %3").arg(idle).arg(midway).arg(hovered)));
    t.pump(300);
    // A further 300 ms leaves the value unchanged, so the animation has ended by 250 ms.
    QCOMPARE(t.pixel(below).lightness(), hovered);
    // Leaving runs back to the resting shadow.
    t.mouseMove(QPointF(380, 180));
    t.pumpAndSettle();
    // A difference of one lightness step is allowed after the reverse animation settles.
    QVERIFY(std::abs(t.pixel(below).lightness() - idle) <= 1);
}

void TestButtons::splashGrowsFromThePressPoint() {
    const ThemeDataPtr data = theme(Brightness::light);
    testing::WidgetTester t({400, 200});
    const QColor splash(255, 0, 0, 255);
    ButtonStyle style;
    // The overlay is red only while pressed and transparent in every other state, so any red seen
    // comes from the press.
    style.overlayColor = ColorProperty::of({{{WidgetState::pressed}, splash}}, QColor(0, 0, 0, 0));
    style.backgroundColor = ColorProperty::all(QColor(255, 255, 255));
    // Zero elevation removes the shadow, so the pixel outside the rounded corner shows bare page.
    style.elevation = DoubleProperty::all(0);
    // A fixed 300 by 60 size gives the ink about 250 px to travel from a press 40 px in from the
    // left end.
    style.fixedSize = WidgetStateProperty<QSizeF>::all(QSizeF(300, 60));
    t.pumpWidget(
        page(data, make<ButtonStyleButton>(
                       {.key = ValueKey("b"), .onPressed = [] {}, .style = style, .child = label("")})));
    const QRectF r = t.rectOf(ValueKey("b"));
    QCOMPARE(r.size(), QSizeF(300, 60));
    const QPointF press(r.left() + 40, r.center().y());
    t.mouseDown(press);
    // The pressed highlight is transparent-free here (same colour), so probe the splash's reach
    // on a white surface by its edge: near the press point first, far away only later.
    t.pump(16);
    const QColor nearEarly = t.pixel(press + QPointF(3, 0));
    const QColor farEarly = t.pixel(QPointF(r.right() - 10, r.center().y()));
    // Red laid over white lowers the green channel. Lower green just beside the press point means
    // the ink already covers it, while the far end is still whiter.
    QVERIFY2(nearEarly.green() < farEarly.green(), qPrintable(nearEarly.name() + farEarly.name()));
    t.pump(1000);
    // After a further second the ink has reached the far end and shows the full splash colour.
    QVERIFY_COLOR(t.pixel(QPointF(r.right() - 10, r.center().y())), splash);
    // The ink stays inside the stadium: the corner outside the rounded end shows the page.
    QVERIFY_COLOR(t.pixel(QPointF(r.right() - 2, r.top() + 2)), data->colorScheme.resolvedSurface());
    t.mouseUp(press);
    t.pump(400);
    t.pump();
    // After release, 400 ms and one more frame remove both the ink and the pressed highlight,
    // leaving the white background.
    QVERIFY_COLOR(t.pixel(QPointF(r.right() - 10, r.center().y())), QColor(255, 255, 255));
}

void TestButtons::callbacks_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("expected");
    // The expected text is the log joined with spaces in call order. The pointer moves in before
    // the click, so hover:1 comes before press.
    QTest::newRow("click") << "click"
                           << "hover:1 press";
    QTest::newRow("long press") << "long"
                                << "hover:1 long";
    QTest::newRow("space on the focused button") << "space"
                                                 << "focus:1 press";
    QTest::newRow("enter on the focused button") << "enter"
                                                 << "focus:1 press";
    QTest::newRow("hover in and out") << "hover"
                                      << "hover:1 hover:0";
    // The second Tab moves focus from the first button to the second. The second button logs
    // nothing, so only the first button's focus:1 and focus:0 appear.
    QTest::newRow("focus moves on") << "blur"
                                    << "focus:1 focus:0";
}

void TestButtons::callbacks() {
    QFETCH(QString, gesture);
    QFETCH(QString, expected);
    // The log is declared before the tester, so it outlives the widgets whose callbacks hold a
    // reference to it.
    QStringList log;
    testing::WidgetTester t({400, 200});
    // With withLog false the callbacks record nothing. Such a button exists only to take focus and
    // hover without adding to the log.
    auto button = [&log](const char* key, bool withLog) {
        return make<ButtonStyleButton>({.key = ValueKey(key),
                                        .onPressed =
                                            [&log, withLog] {
                                                if (withLog) log << "press";
                                            },
                                        .onLongPress =
                                            [&log, withLog] {
                                                if (withLog) log << "long";
                                            },
                                        .onHover =
                                            [&log, withLog](bool on) {
                                                if (withLog) log << QStringLiteral("hover:%1").arg(int(on));
                                            },
                                        .onFocusChange =
                                            [&log, withLog](bool on) {
                                                if (withLog) log << QStringLiteral("focus:%1").arg(int(on));
                                            },
                                        .variant = ButtonVariant::text,
                                        .child = label(key)});
    };
    t.pumpWidget(page(theme(Brightness::light),
                      make<Row>({.settings = {.mainAxisSize = MainAxisSize::min},
                                 .children = {button("first", true), button("second", false)}})));
    const QPointF at = t.rectOf(ValueKey("first")).center();
    if (gesture == u"click") {
        t.mouseMove(at);
        t.click(at);
        t.pump(400);
    } else if (gesture == u"long") {
        t.mouseMove(at);
        t.mouseDown(at);
        // Holding the press for 700 ms fires onLongPress. The expected log has no "press", so
        // releasing after a long press must not also call onPressed.
        t.pump(700);
        t.mouseUp(at);
        t.pump();
    } else if (gesture == u"space" || gesture == u"enter") {
        QVERIFY(t.sendKeyEvent(Qt::Key_Tab));
        // Tab logs focus:1, and then Space or Return presses the focused button.
        QVERIFY(t.sendKeyEvent(gesture == u"space" ? Qt::Key_Space : Qt::Key_Return));
        t.pump(300);
    } else if (gesture == u"hover") {
        t.mouseMove(at);
        t.pump(100);
        // The pointer moves to a point near the corner of the 400 by 200 view, off the buttons, so
        // the hover ends.
        t.mouseMove(QPointF(390, 190));
        t.pump(100);
    } else {
        QVERIFY(t.sendKeyEvent(Qt::Key_Tab));
        QVERIFY(t.sendKeyEvent(Qt::Key_Tab));
        t.pump();
    }
    QCOMPARE(log.join(' '), expected);
}

void TestButtons::disabledButtonIgnoresEverything() {
    QStringList log;
    testing::WidgetTester t({400, 200});
    const ThemeDataPtr data = theme(Brightness::light);
    // Neither onPressed nor onLongPress is given, so the button is disabled. onHover and
    // onFocusChange are still set, to show that they are never called.
    t.pumpWidget(page(data, make<ButtonStyleButton>({.key = ValueKey("b"),
                                                     .onHover = [&log](bool) { log << "hover"; },
                                                     .onFocusChange = [&log](bool) { log << "focus"; },
                                                     .variant = ButtonVariant::filled,
                                                     .child = label("Disabled")})));
    const QRectF r = t.rectOf(ValueKey("b"));
    const QPointF probe(r.right() - 10, r.center().y());
    const QColor idle = t.pixel(probe);
    t.mouseMove(r.center());
    t.pump(300);
    QCOMPARE(t.cursorShape(), Qt::ArrowCursor);
    t.mouseDown(r.center());
    t.pump(300);
    // Holding the pointer down adds no pressed highlight or splash at the probe.
    QVERIFY_COLOR(t.pixel(probe), idle);
    t.mouseUp(r.center());
    // The results are not checked, so the test passes whether or not these keys are handled; the
    // log must stay empty either way.
    t.sendKeyEvent(Qt::Key_Tab);
    t.sendKeyEvent(Qt::Key_Space);
    t.pump(300);
    QVERIFY(log.isEmpty());
    // The idle disabled surface is expected to be onSurface at 0.12 opacity laid over the page
    // colour.
    QVERIFY_COLOR(idle, over(data->colorScheme.resolvedSurface(),
                             withOpacity(data->colorScheme.resolvedOnSurface(), 0.12)));
}

void TestButtons::sizeFollowsDensityAndIcon_data() {
    QTest::addColumn<double>("density");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("leftPadding");
    // Each step of density toward -2 takes 4 px off the 40 px height: -1 gives 36 and -2 gives 32.
    // Leading padding is 24 px without an icon and 16 px with one.
    QTest::newRow("standard") << 0.0 << false << 40.0 << 24.0;
    QTest::newRow("compact") << -2.0 << false << 32.0 << 24.0;
    QTest::newRow("comfortable") << -1.0 << false << 36.0 << 24.0;
    QTest::newRow("standard with icon") << 0.0 << true << 40.0 << 16.0;
}

void TestButtons::sizeFollowsDensityAndIcon() {
    QFETCH(double, density);
    QFETCH(bool, withIcon);
    QFETCH(double, height);
    QFETCH(double, leftPadding);
    testing::WidgetTester t({400, 200});
    WidgetPtr face = make<SizedBox>({.key = ValueKey("face"), .width = 100, .height = 10});
    if (withIcon)
        face = ButtonStyleButton::iconAndLabel(make<Icon>({.key = ValueKey("icon"), .icon = kAdd}), face);
    // The same density is passed for both axes.
    t.pumpWidget(page(theme(Brightness::light, {density, density}),
                      make<ButtonStyleButton>({.key = ValueKey("b"),
                                               .onPressed = [] {},
                                               .variant = ButtonVariant::filled,
                                               .withIcon = withIcon,
                                               .child = face})));
    const QRectF r = t.rectOf(ValueKey("b"));
    QCOMPARE(r.height(), height);
    const QRectF first = t.rectOf(ValueKey(withIcon ? "icon" : "face"));
    QCOMPARE(first.left() - r.left(), leftPadding);
    // The first child is centred vertically in the button.
    QCOMPARE(first.center().y(), r.center().y());
    if (withIcon) {
        QCOMPARE(first.size(), QSizeF(18, 18));
        // The icon is drawn at 18 by 18, with an 8 px gap before the label.
        QCOMPARE(t.rectOf(ValueKey("face")).left() - first.right(), 8.0);
    }
}

void TestButtons::styleOverridesPerState() {
    // The widget's style wins per member and per state; what it leaves out comes from the defaults.
    const ThemeDataPtr data = theme(Brightness::light);
    testing::WidgetTester t({400, 200});
    ButtonStyle style;
    // The background is green while hovered and blue in every other state.
    style.backgroundColor =
        ColorProperty::of({{{WidgetState::hovered}, QColor(0, 200, 0)}}, QColor(0, 0, 200));
    // A transparent overlay keeps the hover from tinting the pixel, so the probe sees the
    // background colour alone.
    style.overlayColor = ColorProperty::all(QColor(0, 0, 0, 0));
    style.shape = ShapeProperty::all(ShapeBorder::rectangle());
    // The 3 px red side covers the pixel at (1, 1) inside the square corner.
    style.side = BorderSideProperty::all(BorderSide{QColor(255, 0, 0), 3.0});
    t.pumpWidget(page(data, make<ButtonStyleButton>({.key = ValueKey("b"),
                                                     .onPressed = [] {},
                                                     .style = style,
                                                     .variant = ButtonVariant::filled,
                                                     .child = label("Styled")})));
    const QRectF r = t.rectOf(ValueKey("b"));
    // The filled variant's default background is replaced by the style's blue, so the style wins
    // over the defaults.
    QVERIFY_COLOR(t.pixel(QPointF(r.right() - 8, r.center().y())), QColor(0, 0, 200));
    // Square corners with the red side drawn inside.
    QVERIFY_COLOR(t.pixel(r.topLeft() + QPointF(1, 1)), QColor(255, 0, 0));
    t.mouseMove(r.center());
    // pumpAndSettle runs until animations end, so the hovered background has fully taken over.
    t.pumpAndSettle();
    QVERIFY_COLOR(t.pixel(QPointF(r.right() - 8, r.center().y())), QColor(0, 200, 0));
}

KIVO_TEST_MAIN(TestButtons)
#include "tst_buttons.moc"
