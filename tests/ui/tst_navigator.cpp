// The navigator: imperative push and pop with results, page transitions sampled mid-way on the
// manual clock, routes below an opaque page kept but not painted or hit, dialogs over a barrier,
// the back actions (Escape, the mouse's back button) and focus moving with the routes.
#include "support/navigator_fixtures.h"
#include "support/test_main.h"
#include "ui/animation/curves.h"
#include "ui/focus/focus_widget.h"
#include "ui/widgets/align.h"
#include "ui/widgets/navigation/dialog_route.h"

#include <QtTest>

using namespace ui;
using namespace fixtures;
using namespace std::chrono_literals;

// Registers PageTransition with Qt's metatype system so transitionsMidway can carry it in a QTest
// data column and read it back with QFETCH.
Q_DECLARE_METATYPE(ui::PageTransition)

class TestNavigator : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void pushAndPopWithResult();
    void routesBelowOpaquePageKeptButNotPaintedOrHit();
    void transitionsMidway_data();
    void transitionsMidway();
    void horizontalSlideReversesWithItsOwnCurve();
    void backActionsPop_data();
    void backActionsPop();
    void dialogOverBarrier_data();
    void dialogOverBarrier();
    void focusMovesWithRoutes();
    void navigatorRemovedMidTransition();
};

void TestNavigator::pushAndPopWithResult() {
    WidgetTester t({400, 300});
    Body home;
    t.pumpWidget(
        imperative([&] { return std::vector<RoutePtr>{pageRoute("home", PageTransitions::fade(), &home)}; }));
    NavigatorState* nav = navigatorOf(t);
    QVERIFY(nav);
    QVERIFY(!nav->canPop());
    QCOMPARE(opacityOf(t, "home"), 1.0);
    // Saved so the test can show, after the push and pop, that home kept this same state object
    // instead of being remounted.
    StateBase* homeState = stateOf(t, "home");

    QVariant result;
    int completions = 0;
    RoutePtr second = pageRoute("second", PageTransitions::fade());
    second->setOnComplete([&](const QVariant& r) {
        result = r;
        ++completions;
    });
    nav->push(second);
    t.pump();
    QVERIFY(second->isCurrent());
    QVERIFY(nav->canPop());
    // The first pump after push only starts the fade, so the new route is already current while
    // its opacity is still 0.
    QCOMPARE(opacityOf(t, "second"), 0.0);
    t.pumpAndSettle();
    QCOMPARE(opacityOf(t, "second"), 1.0);

    // pop returns true because a route was removed. onComplete runs inside it with 42, before any
    // exit frame is pumped.
    QVERIFY(nav->pop(QVariant(42)));
    QCOMPARE(completions, 1);  // the result comes at the pop, before the exit animation
    QCOMPARE(result, QVariant(42));
    // 150 ms into the exit, the popped route is still in the tree animating out, but it is neither
    // active nor the current route.
    t.pump(150);
    QVERIFY(t.findByKey(ValueKey("second")));  // still leaving
    QVERIFY(!second->isActive());
    QVERIFY(nav->currentRoute() != second.get());
    t.pumpAndSettle();
    QVERIFY(!t.findByKey(ValueKey("second")));
    // After settling, only home remains in history, and the end of the exit animation did not call
    // onComplete a second time.
    QCOMPARE(nav->history().size(), std::size_t(1));
    QCOMPARE(completions, 1);
    QCOMPARE(stateOf(t, "home"), homeState);
    QCOMPARE(home.builds, 1);
    // Nothing left to pop but the first route: pop() still pops it; maybePop() does not.
    QVERIFY(!nav->maybePop());
    QVERIFY(t.findByKey(ValueKey("home")));
}

void TestNavigator::routesBelowOpaquePageKeptButNotPaintedOrHit() {
    WidgetTester t({400, 300});
    Body home, top;
    t.pumpWidget(imperative([&] { return std::vector<RoutePtr>{pageRoute("home", {}, &home)}; }));
    NavigatorState* nav = navigatorOf(t);
    StateBase* homeState = stateOf(t, "home");
    nav->push(pageRoute("top", PageTransitions::fade(), &top));
    // 100 ms into the fade the top page is still translucent, so home is painted beneath it. Once
    // settled, home stops painting but keeps its state.
    t.pump(100);
    // While the page above animates, the one below is painted.
    QVERIFY(painted(t, "home"));
    t.pumpAndSettle();
    QVERIFY(!painted(t, "home"));
    QCOMPARE(stateOf(t, "home"), homeState);
    // A click at the centre reaches only the top page. Home gets no tap although it is still
    // mounted below.
    t.click({200, 150});
    QCOMPARE(top.taps, 1);
    QCOMPARE(home.taps, 0);
    nav->pop();
    // Home is painted again from the first frame of the reverse transition. After settling it is
    // hit again, still with a single build.
    t.pump(16);
    QVERIFY(painted(t, "home"));
    t.pumpAndSettle();
    t.click({200, 150});
    QCOMPARE(home.taps, 1);
    QCOMPARE(home.builds, 1);
}

void TestNavigator::transitionsMidway_data() {
    QTest::addColumn<PageTransition>("transition");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QRectF>("incoming");
    QTest::addColumn<QRectF>("below");
    // Each row recomputes its transition's layout at t = 0.25. For example, fade upwards starts
    // the incoming page a quarter of the height down, so it sits at 0.25·300·(1 −
    // fastOutSlowIn(0.25)) px.
    const double w = 400, h = 300, t = 0.25;  // sampled at 75 of 300 ms
    const double fast = Curves::fastOutSlowIn.transform(t), ease = Curves::linearToEaseOut.transform(t);
    QTest::newRow("fade") << PageTransitions::fade() << Curves::easeInOut.transform(t) << QRectF(0, 0, w, h)
                          << QRectF(0, 0, w, h);
    QTest::newRow("fade upwards") << PageTransitions::fadeUpwards() << Curves::easeIn.transform(t)
                                  << QRectF(0, 0.25 * h * (1 - fast), w, h) << QRectF(0, 0, w, h);
    // open upwards reaches full opacity at 30% of the duration, so its opacity here is
    // easeOut(0.25 / 0.3) = easeOut(0.833…).
    QTest::newRow("open upwards") << PageTransitions::openUpwards() << Curves::easeOut.transform(t / 0.3)
                                  << QRectF(0, 0.05 * h * (1 - fast), w, h)
                                  << QRectF(0, -0.025 * h * fast, w, h);
    // zoom scales the incoming page from 0.85 to 1 and the page below from 1 to 1.05, both about
    // the centre. Its opacity rises linearly over the first half: 0.25 / 0.5 = 0.5.
    const double s = 0.85 + 0.15 * fast, below = 1.0 + 0.05 * fast;
    QTest::newRow("zoom") << PageTransitions::zoom() << t / 0.5
                          << QRectF(w * (1 - s) / 2, h * (1 - s) / 2, w * s, h * s)
                          << QRectF(w * (1 - below) / 2, h * (1 - below) / 2, w * below, h * below);
    // horizontal slide keeps opacity 1. The new page enters from the right edge at x = w·(1 −
    // ease), and the page below shifts left by up to a third of the width.
    QTest::newRow("horizontal slide") << PageTransitions::horizontalSlide() << 1.0
                                      << QRectF(w * (1 - ease), 0, w, h) << QRectF(-w / 3 * ease, 0, w, h);
    // full-screen dialog slides the new page up from the bottom edge and leaves the page below in
    // place.
    QTest::newRow("full-screen dialog") << PageTransitions::fullscreenDialog() << 1.0
                                        << QRectF(0, h * (1 - ease), w, h) << QRectF(0, 0, w, h);
}

void TestNavigator::transitionsMidway() {
    QFETCH(PageTransition, transition);
    QFETCH(double, opacity);
    QFETCH(QRectF, incoming);
    QFETCH(QRectF, below);
    WidgetTester t({400, 300});
    t.pumpWidget(imperative([&] { return std::vector<RoutePtr>{pageRoute("home", transition)}; }));
    navigatorOf(t)->push(pageRoute("next", transition));
    t.pump();
    // The first pump starts the animation clock, and this one advances it 75 ms to t = 0.25, the
    // point each data row was computed for.
    t.pump(75);
    QVERIFY2(qAbs(opacityOf(t, "next") - opacity) < 1e-3, qPrintable(QString::number(opacityOf(t, "next"))));
    const QRectF in = t.rectOf(ValueKey("next")), out = t.rectOf(ValueKey("home"));
    // Each rectangle coordinate is compared within 0.05 px because the eased positions are
    // floating point.
    auto near = [](const QRectF& a, const QRectF& b) {
        return qAbs(a.x() - b.x()) < 0.05 && qAbs(a.y() - b.y()) < 0.05 &&
               qAbs(a.width() - b.width()) < 0.05 && qAbs(a.height() - b.height()) < 0.05;
    };
    auto str = [](const QRectF& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(near(in, incoming), qPrintable(str(in) + " vs " + str(incoming)));
    QVERIFY2(near(out, below), qPrintable(str(out) + " vs " + str(below)));
    t.pumpAndSettle();
    QCOMPARE(t.rectOf(ValueKey("next")), QRectF(0, 0, 400, 300));
    QCOMPARE(opacityOf(t, "next"), 1.0);
}

void TestNavigator::horizontalSlideReversesWithItsOwnCurve() {
    WidgetTester t({400, 300});
    t.pumpWidget(imperative([&] {
        return std::vector<RoutePtr>{pageRoute("home", PageTransitions::horizontalSlide()),
                                     pageRoute("next", PageTransitions::horizontalSlide())};
    }));
    QCOMPARE(t.rectOf(ValueKey("next")).x(), 0.0);
    // Popping runs the animation backward from 1 toward 0, and in that direction this transition
    // uses easeInToLinear instead of the forward linearToEaseOut.
    navigatorOf(t)->pop();
    t.pump();
    t.pump(75);  // the animation is back at 0.75
    const double ease = Curves::easeInToLinear.transform(0.75);
    // At value 0.75 the leaving page sits at 400·(1 − ease) and home at −400/3·ease. This mirrors
    // the forward layout, using the reverse curve.
    QVERIFY(qAbs(t.rectOf(ValueKey("next")).x() - 400 * (1 - ease)) < 0.05);
    QVERIFY(qAbs(t.rectOf(ValueKey("home")).x() + 400.0 / 3 * ease) < 0.05);
    t.pumpAndSettle();
    QVERIFY(!t.findByKey(ValueKey("next")));
    QCOMPARE(t.rectOf(ValueKey("home")).x(), 0.0);
}

void TestNavigator::backActionsPop_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("back button") << false;
}

void TestNavigator::backActionsPop() {
    QFETCH(bool, escape);
    WidgetTester t({400, 300});
    Body home;
    t.pumpWidget(imperative([&] { return std::vector<RoutePtr>{pageRoute("home", {}, &home)}; }));
    // Escape goes through the key path. The other case sends a press and release of the mouse's
    // back button at the centre.
    auto back = [&] {
        if (escape) {
            t.sendKeyEvent(Qt::Key_Escape);
        } else {
            t.mouseDown({200, 150}, Qt::BackButton);
            t.mouseUp({200, 150}, Qt::BackButton);
        }
        t.pumpAndSettle();
    };
    int completions = 0;
    RoutePtr next = pageRoute("next", PageTransitions::fade());
    next->setOnComplete([&](const QVariant& r) {
        ++completions;
        // A back action pops without a value, so onComplete receives an invalid QVariant.
        QVERIFY(!r.isValid());
    });
    navigatorOf(t)->push(next);
    t.pumpAndSettle();
    back();
    QCOMPARE(completions, 1);
    QVERIFY(!t.findByKey(ValueKey("next")));
    // With one route left, a back action does nothing.
    back();
    QVERIFY(t.findByKey(ValueKey("home")));
    // The back-button presses at the centre were not counted as taps on home.
    QCOMPARE(home.taps, 0);
}

void TestNavigator::dialogOverBarrier_data() {
    QTest::addColumn<bool>("dismissible");
    QTest::newRow("dismissible") << true;
    QTest::newRow("not dismissible") << false;
}

void TestNavigator::dialogOverBarrier() {
    QFETCH(bool, dismissible);
    WidgetTester t({400, 300});
    Body home, dialog;
    BuildContext* homeContext = nullptr;
    t.pumpWidget(imperative([&] {
        return std::vector<RoutePtr>{PageRoute::create({.builder = [&](BuildContext& c) {
            // The builder records home's BuildContext so showDialog can be called from inside the
            // navigator after the first pump.
            homeContext = &c;
            return body("home", &home);
        }})};
    }));
    int results = 0;
    QVariant result;
    auto route =
        showDialog(*homeContext, {.builder = [&](BuildContext&) -> WidgetPtr {
                                      return make<SizedBox>(
                                          {.width = 100.0, .height = 60.0, .child = body("dialog", &dialog)});
                                  },
                                  .barrierColor = QColor(0, 0, 0, 128),
                                  .barrierDismissible = dismissible,
                                  .onResult =
                                      [&](const QVariant& r) {
                                          ++results;
                                          result = r;
                                      }});
    QVERIFY(route);
    t.pump();
    t.pump(75);  // half of the dialog's 150 ms
    QVERIFY(qAbs(opacityOf(t, "dialog") - 0.5) < 1e-3);
    t.pumpAndSettle();
    // The 100×60 dialog is centred in 400×300: (400 − 100) / 2 = 150 and (300 − 60) / 2 = 120.
    QCOMPARE(t.rectOf(ValueKey("dialog")), QRectF(150, 120, 100, 60));
    QVERIFY(painted(t, "home"));  // a popup does not hide the page below
    const QColor tint = t.pixel({20, 20});
    // Black at alpha 128 roughly halves the red channel below it, so a red of 127 ± 3 at (20, 20)
    // shows the barrier's tint is painted over the page.
    QVERIFY2(qAbs(tint.red() - 127) <= 3, qPrintable(tint.name()));

    t.click({200, 150});
    QCOMPARE(dialog.taps, 1);
    t.click({20, 20});  // on the barrier
    QCOMPARE(home.taps, 0);
    // Escape closes only a barrierDismissible dialog, and onResult then receives an empty
    // QVariant.
    t.sendKeyEvent(Qt::Key_Escape);
    t.pumpAndSettle();
    if (dismissible) {
        QCOMPARE(results, 1);
        QVERIFY(!result.isValid());
        QVERIFY(!t.findByKey(ValueKey("dialog")));
        t.click({20, 20});
        QCOMPARE(home.taps, 1);
        return;
    }
    QCOMPARE(results, 0);
    QVERIFY(t.findByKey(ValueKey("dialog")));
    QVERIFY(route->isCurrent());
    // A non-dismissible dialog still closes through an explicit pop, which passes its value
    // straight to onResult.
    QVERIFY(navigatorOf(t)->pop(QVariant("yes")));
    QCOMPARE(result, QVariant("yes"));
    t.pumpAndSettle();
    QVERIFY(!t.findByKey(ValueKey("dialog")));
    t.click({20, 20});
    QCOMPARE(home.taps, 1);
}

void TestNavigator::focusMovesWithRoutes() {
    WidgetTester t({400, 300});
    auto homeField = std::make_shared<FocusNode>("home field");
    auto dialogField = std::make_shared<FocusNode>("dialog field");
    auto field = [](std::shared_ptr<FocusNode> node) {
        return make<Focus>({.focusNode = std::move(node), .child = SizedBox::square(20)});
    };
    t.pumpWidget(imperative([&] {
        return std::vector<RoutePtr>{
            PageRoute::create({.builder = [&](BuildContext&) { return field(homeField); }})};
    }));
    homeField->requestFocus();
    t.pump();
    QVERIFY(homeField->hasPrimaryFocus());

    auto dialog = DialogRoute::create({.builder = [&](BuildContext&) { return field(dialogField); }});
    // Pushing the DialogRoute moves focus into the dialog's focus scope, taking it away from the
    // home field.
    navigatorOf(t)->push(dialog);
    t.pump();
    QVERIFY(dialog->focusScope().hasFocus());
    QVERIFY(!homeField->hasFocus());
    // Tab stays inside the dialog.
    t.sendKeyEvent(Qt::Key_Tab);
    QVERIFY(dialogField->hasPrimaryFocus());
    t.sendKeyEvent(Qt::Key_Tab);
    QVERIFY(dialogField->hasPrimaryFocus());

    // Escape from the dialog's field pops the dialog; focus returns to the page's field.
    t.sendKeyEvent(Qt::Key_Escape);
    t.pump();
    QVERIFY(homeField->hasPrimaryFocus());
    t.pumpAndSettle();
    // Once the exit animation has settled, the dialog route is detached from its navigator.
    QVERIFY(!dialog->navigator());
}

void TestNavigator::navigatorRemovedMidTransition() {
    WidgetTester t({400, 300});
    t.pumpWidget(imperative([&] { return std::vector<RoutePtr>{pageRoute("home"), pageRoute("second")}; }));
    NavigatorState* nav = navigatorOf(t);
    int completions = 0;
    RoutePtr leaving = nav->history().back();
    leaving->setOnComplete([&](const QVariant&) { ++completions; });
    // push returns the route it was given, so completion can be attached to the entering route
    // while its zoom is underway.
    RoutePtr coming = nav->push(pageRoute("third", PageTransitions::zoom()));
    coming->setOnComplete([&](const QVariant&) { ++completions; });
    // At 50 ms the push is still mid-transition when pumpWidget replaces the whole navigator with
    // a plain box.
    t.pump(50);
    t.pumpWidget(SizedBox::expand());
    QCOMPARE(completions, 2);  // every route left with an empty result
    QVERIFY(!coming->navigator());
    // A later pump, well past any transition's length, finds nothing of the removed route in the
    // tree.
    t.pump(500);
    QVERIFY(!t.findByKey(ValueKey("third")));
}

KIVO_TEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
