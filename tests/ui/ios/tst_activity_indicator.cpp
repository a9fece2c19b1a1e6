// The iOS-style activity indicator: its spokes' fading trail, its turn on the toolkit's clock and
// its colour in light and dark surroundings.
#include "support/test_main.h"
#include "ui/ios/cupertino_activity_indicator.h"
#include "ui/ios/cupertino_theme_widget.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/colored_box.h"

#include <QtTest>
#include <cmath>

using namespace ui;
using namespace ui::ios;

namespace {

using A = CupertinoActivityIndicator;

// `indicator` (radius 20) at the top left of a white page with brightness `b`.
WidgetPtr page(A::Args args, Brightness b = Brightness::light) {
    args.radius = 20;
    return make<CupertinoTheme>(
        {.data = {.brightness = b},
         .child = make<ColoredBox>(
             {.color = Qt::white,
              .child = make<Align>({.alignment = Alignment::topLeft, .child = make<A>(std::move(args))})})});
}

// The darkness (255 - lightness) in the middle of spoke `i` (clockwise from 12 o'clock).
int spokeInk(testing::WidgetTester& t, int i) {
    const double angle = 2 * M_PI * i / A::kSpokes;
    const QPointF p(20 + 15 * std::sin(angle), 20 - 15 * std::cos(angle));
    return 255 - t.pixel(p).lightness();
}

int darkestSpoke(testing::WidgetTester& t) {
    int best = 0;
    for (int i = 1; i < A::kSpokes; ++i)
        if (spokeInk(t, i) > spokeInk(t, best)) best = i;
    return best;
}

}  // namespace

class TestActivityIndicator : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void trailFadesBehindTheHead();
    void headTurnsOnTheClock_data();
    void headTurnsOnTheClock();
    void defaultColourFollowsBrightness();
};

void TestActivityIndicator::trailFadesBehindTheHead() {
    const auto o = A::spokeOpacities(2);
    QCOMPARE(o[2], 1.0);
    // Behind the head (anticlockwise) each is fainter, down to a floor; ahead of it the floor.
    QVERIFY(o[1] < o[2] && o[0] < o[1] && o[7] < o[0]);
    QCOMPARE(o[3], o[4]);
    QVERIFY(o[3] > 0.0);
    // The trail wraps round 12 o'clock.
    QCOMPARE(A::spokeOpacities(0)[7], o[1]);
}

void TestActivityIndicator::headTurnsOnTheClock_data() {
    QTest::addColumn<bool>("animating");
    QTest::addColumn<QList<int>>("heads");  // after 0, 130, 260 and 1010 ms
    QTest::newRow("animating") << true << QList<int>{0, 1, 2, 0};
    QTest::newRow("stopped") << false << QList<int>{0, 0, 0, 0};
}

void TestActivityIndicator::headTurnsOnTheClock() {
    QFETCH(bool, animating);
    QFETCH(QList<int>, heads);
    testing::WidgetTester t({100, 100});
    t.pumpWidget(page({.color = QColor(Qt::black), .animating = animating}));
    QList<int> seen{darkestSpoke(t)};
    for (double step : {130.0, 130.0, 750.0}) {
        t.pump(step);
        seen.append(darkestSpoke(t));
    }
    QCOMPARE(seen, heads);
}

void TestActivityIndicator::defaultColourFollowsBrightness() {
    for (const Brightness b : {Brightness::light, Brightness::dark}) {
        testing::WidgetTester t({100, 100});
        t.pumpWidget(page({.animating = false}, b));
        const QColor head = t.pixel(QPointF(20, 5));
        const QColor expected = A::defaultColor(b == Brightness::dark);
        // Drawn at full strength over white.
        QVERIFY2(std::abs(head.lightness() - expected.lightness()) < 12, qPrintable(head.name()));
    }
}

KIVO_TEST_MAIN(TestActivityIndicator)
#include "tst_activity_indicator.moc"
