// The navigator driven by a list of pages: the first pages appear without animation; pages are
// pushed, popped and replaced by key with their state kept; routes pushed over a page leave with it;
// a refused pop keeps the page.
#include "support/navigator_fixtures.h"
#include "support/test_main.h"
#include "ui/animation/curves.h"

#include <QtTest>

using namespace ui;
using namespace fixtures;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(ui::PageTransition)

class TestNavigatorPages : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void firstPagesAppearWithoutAnimation();
    void pagesPushPopReplaceByKey();
    void routesPushedOverPagesStayWithTheirPage();
    void refusedPopKeepsPage();
};

void TestNavigatorPages::firstPagesAppearWithoutAnimation() {
    WidgetTester t({400, 300});
    t.pumpWidget(make<Navigator>({.pages = {page("a"), page("b")}}));
    QCOMPARE(opacityOf(t, "b"), 1.0);
    QVERIFY(!painted(t, "a"));  // kept below the opaque page
    QVERIFY(t.findByKey(ValueKey("a")));
    QCOMPARE(navigatorOf(t)->history().size(), std::size_t(2));
}

void TestNavigatorPages::pagesPushPopReplaceByKey() {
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

void TestNavigatorPages::routesPushedOverPagesStayWithTheirPage() {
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

void TestNavigatorPages::refusedPopKeepsPage() {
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

KIVO_TEST_MAIN(TestNavigatorPages)
#include "tst_navigator_pages.moc"
