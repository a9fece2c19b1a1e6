// The iOS-style button: a filled button in its colour, a plain one in the theme's primary colour;
// a press fades it to the pressed opacity on the toolkit's clock and the release brings it back;
// Space and Enter press a focused button; a disabled one takes the disabled fill and ignores
// everything. With KIVO_BUTTON_GALLERY set to a folder, a picture is saved there.
#include "support/test_main.h"
#include "ui/ios/cupertino_button.h"
#include "ui/material/material.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/text.h"

#include <QtTest>

using namespace ui;
using namespace ui::ios;

namespace {

// A white page and a pure blue fill make each channel easy to predict while fading: at opacity a,
// red and green are 255 × (1 − a) and blue stays 255.
const QColor kPage(255, 255, 255);
const QColor kFill(0, 0, 255);

// Places the child with its top left at (20, 20) on a white Material page.
WidgetPtr page(WidgetPtr child) {
    return make<material::Material>(
        {.color = kPage,
         .child = make<Stack>(
             {.children = {make<Positioned>({.left = 20, .top = 20, .child = std::move(child)})}})});
}

// Compares red, green and blue channel by channel, each within the tolerance (6 by default), to
// absorb antialiasing and rounding; alpha is not compared.
bool near(const QColor& a, const QColor& b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

#define QVERIFY_COLOR(actual, expected) \
    QVERIFY2(near(actual, expected),    \
             qPrintable(QStringLiteral("%1 vs %2").arg((actual).name(), (expected).name())))

}  // namespace

class TestCupertinoButton : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void pressFadesAndReturns();
    void keyboardPresses();
    void disabledTakesTheDisabledFill();
    void sizeAndPadding();
};

void TestCupertinoButton::pressFadesAndReturns() {
    testing::WidgetTester t({400, 200});
    int presses = 0;
    t.pumpWidget(page(make<CupertinoButton>({.key = ValueKey("b"),
                                             .child = make<Text>({.data = "Go"}),
                                             .onPressed = [&presses] { ++presses; },
                                             .color = kFill})));
    const QRectF r = t.rectOf(ValueKey("b"));
    // Six pixels in from the left edge at mid-height lands on the fill, clear of the centred
    // label.
    const QPointF probe(r.left() + 6, r.center().y());
    QVERIFY_COLOR(t.pixel(probe), kFill);
    t.mouseDown(r.center());
    t.pump();
    // 60 ms into the fade, red should lie between fully blue (0) and the pressed value (153), so
    // the fade is animated rather than instant.
    t.pump(60);
    const QColor half = t.pixel(probe);
    QVERIFY2(half.red() > 40 && half.red() < 140, qPrintable(half.name()));
    // At 160 ms after the press the fade must already be complete.
    t.pump(100);
    // Faded to 0.4: 40 % blue over white.
    QVERIFY_COLOR(t.pixel(probe), QColor(153, 153, 255));
    t.mouseUp(r.center());
    // A zero-length pump first lets the release take effect, so the next 200 ms all count toward
    // the fade back to full colour.
    t.pump();
    t.pump(200);
    QVERIFY_COLOR(t.pixel(probe), kFill);
    // The whole down-and-up sequence reports exactly one press.
    QCOMPARE(presses, 1);
    // Saves a picture only when the variable names a folder; otherwise nothing is written.
    if (const QByteArray dir = qgetenv("KIVO_BUTTON_GALLERY"); !dir.isEmpty())
        t.grab().save(QString::fromLocal8Bit(dir) + "/cupertino_button.png");
}

void TestCupertinoButton::keyboardPresses() {
    testing::WidgetTester t({400, 200});
    int presses = 0;
    t.pumpWidget(page(make<CupertinoButton>(
        {.child = make<Text>({.data = "Go"}), .onPressed = [&presses] { ++presses; }})));
    // Tab focuses the button, and Space and Return each fire onPressed, giving two presses.
    // sendKeyEvent returns false for the unhandled A.
    QVERIFY(t.sendKeyEvent(Qt::Key_Tab));
    QVERIFY(t.sendKeyEvent(Qt::Key_Space));
    QVERIFY(t.sendKeyEvent(Qt::Key_Return));
    QVERIFY(!t.sendKeyEvent(Qt::Key_A));
    QCOMPARE(presses, 2);
}

// Without onPressed the button is disabled: it shows disabledColor, keeps the arrow cursor on
// hover, and a press followed by 200 ms leaves the fill unchanged.
void TestCupertinoButton::disabledTakesTheDisabledFill() {
    testing::WidgetTester t({400, 200});
    const QColor disabled(200, 0, 0);
    t.pumpWidget(page(make<CupertinoButton>({.key = ValueKey("b"),
                                             .child = make<Text>({.data = "Go"}),
                                             .color = kFill,
                                             .disabledColor = disabled})));
    const QRectF r = t.rectOf(ValueKey("b"));
    const QPointF probe(r.left() + 6, r.center().y());
    QVERIFY_COLOR(t.pixel(probe), disabled);
    t.mouseMove(r.center());
    t.pump();
    QCOMPARE(t.cursorShape(), Qt::ArrowCursor);
    t.mouseDown(r.center());
    t.pump(200);
    QVERIFY_COLOR(t.pixel(probe), disabled);
    t.mouseUp(r.center());
}

void TestCupertinoButton::sizeAndPadding() {
    testing::WidgetTester t({400, 200});
    t.pumpWidget(page(make<Row>(
        {.settings = {.mainAxisSize = MainAxisSize::min, .crossAxisAlignment = CrossAxisAlignment::start},
         .children = {make<CupertinoButton>({.key = ValueKey("plain"),
                                             .child = make<SizedBox>({.width = 4, .height = 4}),
                                             .onPressed = [] {}}),
                      make<CupertinoButton>({.key = ValueKey("filled"),
                                             .child = make<SizedBox>({.width = 4, .height = 4}),
                                             .onPressed = [] {},
                                             .color = kFill})}})));
    // At least 44 square; 16 around a plain face, 64 by 14 around a filled one.
    QCOMPARE(t.sizeOf(ValueKey("plain")), QSizeF(44, 44));
    // Width 4 + 2 × 64 = 132. Height 4 + 2 × 14 = 32 is below the 44 minimum, so 44. The plain
    // button's 4 + 2 × 16 = 36 rises to 44 both ways.
    QCOMPARE(t.sizeOf(ValueKey("filled")), QSizeF(132, 44));
}

KIVO_TEST_MAIN(TestCupertinoButton)
#include "tst_cupertino_button.moc"
