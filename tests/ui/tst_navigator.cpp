// The navigator: imperative push and pop with results, pages reconciled by key (pushed, popped
// and replaced with their transitions, kept keys keeping their state), a refused pop, the first
// pages shown without animation, page transitions sampled mid-way on the manual clock, routes
// below an opaque page kept but not painted or hit, dialogs over a barrier, and the back actions
// (Escape, the mouse's back button).
#include "ui/animation/curves.h"
#include "ui/focus/focus_widget.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/navigation/dialog_route.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/sized_box.h"

#include <QtTest>

using namespace ui;
using namespace std::chrono_literals;
using testing::WidgetTester;

Q_DECLARE_METATYPE(ui::PageTransition)

namespace {

// A page body keyed `name` with a state of its own, counting its taps and builds.
struct Body {
    int taps = 0;
    int builds = 0;
};

WidgetPtr body(const QString& name, Body* counts = nullptr, QColor color = Qt::white) {
    return make<StatefulBuilder>(
        {.key = ValueKey(name), .builder = [=](BuildContext&, const StatefulBuilder::SetState&) -> WidgetPtr {
             if (counts) ++counts->builds;
             return make<GestureDetector>(
                 {.onTap =
                      [counts] {
                          if (counts) ++counts->taps;
                      },
                  .behavior = HitTestBehavior::opaque,
                  .child = make<ColoredBox>({.color = color, .child = SizedBox::expand()})});
         }});
}

RoutePtr pageRoute(const QString& name, std::optional<PageTransition> transition = PageTransitions::none(),
                   Body* counts = nullptr) {
    return PageRoute::create({.name = name,
                              .builder = [=](BuildContext&) { return body(name, counts); },
                              .transition = transition});
}

PagePtr page(const QString& name, Body* counts = nullptr,
             PageTransition transition = PageTransitions::fade()) {
    return std::make_shared<Page>(Page::Args{.key = ValueKey(name),
                                             .name = name,
                                             .builder = [=](BuildContext&) { return body(name, counts); },
                                             .transition = transition});
}

// The opacity a box is painted with (its own and its ancestors').
double opacityOf(WidgetTester& t, const QString& name) {
    double o = 1.0;
    for (QQuickItem* item = t.renderBoxByKey(ValueKey(name)); item; item = item->parentItem())
        o *= item->opacity();
    return o;
}

// Whether the box is painted at all (it and its ancestors visible).
bool painted(WidgetTester& t, const QString& name) {
    QQuickItem* item = t.renderBoxByKey(ValueKey(name));
    if (!item) return false;
    for (; item; item = item->parentItem())
        if (!item->isVisible()) return false;
    return true;
}

StateBase* stateOf(WidgetTester& t, const QString& name) {
    Element* e = t.findByKey(ValueKey(name));
    return e ? e->stateBase() : nullptr;
}

NavigatorState* navigatorOf(WidgetTester& t) {
    Element* e = t.findByType<Navigator>();
    return e ? dynamic_cast<NavigatorState*>(e->stateBase()) : nullptr;
}

WidgetPtr imperative(std::function<std::vector<RoutePtr>()> initial) {
    return make<Navigator>({.initialRoutes = std::move(initial)});
}

}  // namespace

class TestNavigator : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void pushAndPopWithResult();
    void routesBelowOpaquePageKeptButNotPaintedOrHit();
    void transitionsMidway_data();
    void transitionsMidway();
    void horizontalSlideReversesWithItsOwnCurve();
    void firstPagesAppearWithoutAnimation();
    void pagesPushPopReplaceByKey();
    void routesPushedOverPagesStayWithTheirPage();
    void refusedPopKeepsPage();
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
    QCOMPARE(opacityOf(t, "second"), 0.0);
    t.pumpAndSettle();
    QCOMPARE(opacityOf(t, "second"), 1.0);

    QVERIFY(nav->pop(QVariant(42)));
    QCOMPARE(completions, 1);  // the result comes at the pop, before the exit animation
    QCOMPARE(result, QVariant(42));
    t.pump(150);
    QVERIFY(t.findByKey(ValueKey("second")));  // still leaving
    QVERIFY(!second->isActive());
    QVERIFY(nav->currentRoute() != second.get());
    t.pumpAndSettle();
    QVERIFY(!t.findByKey(ValueKey("second")));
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
    t.pump(100);
    // While the page above animates, the one below is painted.
    QVERIFY(painted(t, "home"));
    t.pumpAndSettle();
    QVERIFY(!painted(t, "home"));
    QCOMPARE(stateOf(t, "home"), homeState);
    t.click({200, 150});
    QCOMPARE(top.taps, 1);
    QCOMPARE(home.taps, 0);
    nav->pop();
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
    const double w = 400, h = 300, t = 0.25;  // sampled at 75 of 300 ms
    const double fast = Curves::fastOutSlowIn.transform(t), ease = Curves::linearToEaseOut.transform(t);
    QTest::newRow("fade") << PageTransitions::fade() << Curves::easeInOut.transform(t) << QRectF(0, 0, w, h)
                          << QRectF(0, 0, w, h);
    QTest::newRow("fade upwards") << PageTransitions::fadeUpwards() << Curves::easeIn.transform(t)
                                  << QRectF(0, 0.25 * h * (1 - fast), w, h) << QRectF(0, 0, w, h);
    QTest::newRow("open upwards") << PageTransitions::openUpwards() << Curves::easeOut.transform(t / 0.3)
                                  << QRectF(0, 0.05 * h * (1 - fast), w, h)
                                  << QRectF(0, -0.025 * h * fast, w, h);
    const double s = 0.85 + 0.15 * fast, below = 1.0 + 0.05 * fast;
    QTest::newRow("zoom") << PageTransitions::zoom() << t / 0.5
                          << QRectF(w * (1 - s) / 2, h * (1 - s) / 2, w * s, h * s)
                          << QRectF(w * (1 - below) / 2, h * (1 - below) / 2, w * below, h * below);
    QTest::newRow("horizontal slide") << PageTransitions::horizontalSlide() << 1.0
                                      << QRectF(w * (1 - ease), 0, w, h) << QRectF(-w / 3 * ease, 0, w, h);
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
    t.pump(75);
    QVERIFY2(qAbs(opacityOf(t, "next") - opacity) < 1e-3, qPrintable(QString::number(opacityOf(t, "next"))));
    const QRectF in = t.rectOf(ValueKey("next")), out = t.rectOf(ValueKey("home"));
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
    navigatorOf(t)->pop();
    t.pump();
    t.pump(75);  // the animation is back at 0.75
    const double ease = Curves::easeInToLinear.transform(0.75);
    QVERIFY(qAbs(t.rectOf(ValueKey("next")).x() - 400 * (1 - ease)) < 0.05);
    QVERIFY(qAbs(t.rectOf(ValueKey("home")).x() + 400.0 / 3 * ease) < 0.05);
    t.pumpAndSettle();
    QVERIFY(!t.findByKey(ValueKey("next")));
    QCOMPARE(t.rectOf(ValueKey("home")).x(), 0.0);
}

void TestNavigator::firstPagesAppearWithoutAnimation() {
    WidgetTester t({400, 300});
    t.pumpWidget(make<Navigator>({.pages = {page("a"), page("b")}}));
    QCOMPARE(opacityOf(t, "b"), 1.0);
    QVERIFY(!painted(t, "a"));  // kept below the opaque page
    QVERIFY(t.findByKey(ValueKey("a")));
    QCOMPARE(navigatorOf(t)->history().size(), std::size_t(2));
}

void TestNavigator::pagesPushPopReplaceByKey() {
    WidgetTester t({400, 300});
    Body a;
    t.pumpWidget(make<Navigator>({.pages = {page("a", &a)}}));
    StateBase* aState = stateOf(t, "a");

    // A new key on top is pushed with its transition.
    t.pumpWidget(make<Navigator>({.pages = {page("a", &a), page("b")}}));
    t.pump(150);
    QVERIFY2(qAbs(opacityOf(t, "b") - Curves::easeInOut.transform(0.5)) < 1e-3,
             qPrintable(QString::number(opacityOf(t, "b"))));
    t.pumpAndSettle();
    QCOMPARE(stateOf(t, "a"), aState);
    StateBase* bState = stateOf(t, "b");

    // Replacing the top page: the old one leaves with its reverse transition as the new one comes.
    t.pumpWidget(make<Navigator>({.pages = {page("a", &a), page("c")}}));
    t.pump(75);
    QVERIFY(t.findByKey(ValueKey("b")));
    QVERIFY(qAbs(opacityOf(t, "b") - Curves::easeInOut.transform(0.75)) < 1e-3);
    QVERIFY(qAbs(opacityOf(t, "c") - Curves::easeInOut.transform(0.25)) < 1e-3);
    t.pumpAndSettle();
    QVERIFY(!t.findByKey(ValueKey("b")));
    QCOMPARE(opacityOf(t, "c"), 1.0);
    QCOMPARE(stateOf(t, "a"), aState);

    // Kept keys keep their state even with new pages and a new order below the top.
    StateBase* cState = stateOf(t, "c");
    t.pumpWidget(make<Navigator>({.pages = {page("d"), page("a", &a), page("c")}}));
    t.pumpAndSettle();
    QCOMPARE(stateOf(t, "a"), aState);
    QCOMPARE(stateOf(t, "c"), cState);
    QVERIFY(t.findByKey(ValueKey("d")));
    QVERIFY(bState != cState);

    // A page below the top that goes away leaves at once.
    t.pumpWidget(make<Navigator>({.pages = {page("d"), page("c")}}));
    QVERIFY(!t.findByKey(ValueKey("a")));
    QCOMPARE(stateOf(t, "c"), cState);
    QCOMPARE(navigatorOf(t)->history().size(), std::size_t(2));

    // Popping the top page by removing its key animates it out.
    t.pumpWidget(make<Navigator>({.pages = {page("d")}}));
    t.pump(150);
    QVERIFY(t.findByKey(ValueKey("c")));
    QVERIFY(painted(t, "d"));
    t.pumpAndSettle();
    QVERIFY(!t.findByKey(ValueKey("c")));
}

void TestNavigator::routesPushedOverPagesStayWithTheirPage() {
    WidgetTester t({400, 300});
    PagePtr a = page("a", nullptr, PageTransitions::none()), b = page("b", nullptr, PageTransitions::none());
    t.pumpWidget(make<Navigator>({.pages = {a}}));
    NavigatorState* nav = navigatorOf(t);
    RoutePtr extra = nav->push(pageRoute("extra"));
    int completions = 0;
    extra->setOnComplete([&](const QVariant&) { ++completions; });
    t.pump();
    auto names = [&] {
        QStringList out;
        for (const RoutePtr& r : nav->history()) out << r->name();
        return out;
    };
    // A new page goes above the route pushed over the page it follows.
    t.pumpWidget(make<Navigator>({.pages = {a, b}}));
    QCOMPARE(names(), QStringList({"a", "extra", "b"}));
    // Dropping the page the route was pushed over takes the route away with it.
    t.pumpWidget(make<Navigator>({.pages = {b}}));
    t.pumpAndSettle();
    QCOMPARE(names(), QStringList({"b"}));
    QCOMPARE(completions, 1);
    QVERIFY(!t.findByKey(ValueKey("extra")));
}

void TestNavigator::refusedPopKeepsPage() {
    WidgetTester t({400, 300});
    bool allow = false;
    int asked = 0;
    QVariant popResult;
    Key poppedKey;
    std::vector<PagePtr> pages = {page("a"), page("b")};
    auto build = [&] {
        return make<Navigator>({.pages = pages, .onPopPage = [&](Route& route, const QVariant& result) {
                                    ++asked;
                                    if (!allow) return false;
                                    popResult = result;
                                    poppedKey = route.page()->key();
                                    return true;
                                }});
    };
    t.pumpWidget(build());
    NavigatorState* nav = navigatorOf(t);
    QVERIFY(!nav->pop(QVariant("x")));
    QVERIFY(nav->maybePop());  // handled: the page refused
    t.sendKeyEvent(Qt::Key_Escape);
    t.pumpAndSettle();
    QCOMPARE(asked, 3);
    QVERIFY(painted(t, "b"));
    QCOMPARE(nav->history().size(), std::size_t(2));

    allow = true;
    QVERIFY(nav->pop(QVariant("done")));
    QCOMPARE(popResult, QVariant("done"));
    QCOMPARE(poppedKey, Key(ValueKey("b")));
    pages = {page("a")};
    t.pumpWidget(build());  // the owner drops the page
    t.pump(150);
    QVERIFY(t.findByKey(ValueKey("b")));  // still animating out
    t.pumpAndSettle();
    QVERIFY(!t.findByKey(ValueKey("b")));
    QCOMPARE(nav->history().size(), std::size_t(1));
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
    QCOMPARE(t.rectOf(ValueKey("dialog")), QRectF(150, 120, 100, 60));
    QVERIFY(painted(t, "home"));  // a popup does not hide the page below
    const QColor tint = t.pixel({20, 20});
    QVERIFY2(qAbs(tint.red() - 127) <= 3, qPrintable(tint.name()));

    t.click({200, 150});
    QCOMPARE(dialog.taps, 1);
    t.click({20, 20});  // on the barrier
    QCOMPARE(home.taps, 0);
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
    QVERIFY(!dialog->navigator());
}

void TestNavigator::navigatorRemovedMidTransition() {
    WidgetTester t({400, 300});
    t.pumpWidget(imperative([&] { return std::vector<RoutePtr>{pageRoute("home"), pageRoute("second")}; }));
    NavigatorState* nav = navigatorOf(t);
    int completions = 0;
    RoutePtr leaving = nav->history().back();
    leaving->setOnComplete([&](const QVariant&) { ++completions; });
    RoutePtr coming = nav->push(pageRoute("third", PageTransitions::zoom()));
    coming->setOnComplete([&](const QVariant&) { ++completions; });
    t.pump(50);
    t.pumpWidget(SizedBox::expand());
    QCOMPARE(completions, 2);  // every route left with an empty result
    QVERIFY(!coming->navigator());
    t.pump(500);
    QVERIFY(!t.findByKey(ValueKey("third")));
}

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
