// Focus: the focus tree beside the widget tree, reading-order traversal, traversal groups and
// directional moves, scopes, autofocus, focus leaving unmounted widgets. Keys go through Qt's
// delivery to the window.
#include "support/focus_fixtures.h"
#include "support/test_main.h"
#include "ui/focus/focus_traversal.h"
#include "ui/focus/focus_traversal_group.h"

#include <QtTest>

using namespace ui;
using namespace fixtures;

Q_DECLARE_METATYPE(TextDirection)

class TestFocus : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void traversalSkipsWhatCannotTakeFocus();
    void traversalWrapsInsideScope();
    void traversalGroupKeepsItsNodesTogether_data();
    void traversalGroupKeepsItsNodesTogether();
    void arrowsMoveToNearestInDirection_data();
    void arrowsMoveToNearestInDirection();
    void scopeHandsFocusToRememberedOrFirst();
    void autofocusOnceWhenScopeHasNoFocus();
    void focusMovesAwayFromUnmountedWidgets();
    void givenNodeIsDetachedNotDestroyed();
    void focusChangesAppliedOnce();
};

void TestFocus::tabFollowsReadingOrder_data() {
    QTest::addColumn<TextDirection>("direction");
    QTest::addColumn<std::optional<TextDirection>>("rowDirection");
    QTest::addColumn<QStringList>("order");
    const QStringList inChildOrder{"a1", "a2", "a3", "b1", "b2", "b3", "c1", "c2", "c3"};
    QTest::newRow("ltr") << TextDirection::ltr << std::optional<TextDirection>() << inChildOrder;
    // The rows lay their first child out on the right, where reading starts.
    QTest::newRow("rtl") << TextDirection::rtl << std::optional<TextDirection>() << inChildOrder;
    // Rows laid out left to right are still read right to left in a right-to-left context.
    QTest::newRow("rtl reading, ltr rows")
        << TextDirection::rtl << std::optional(TextDirection::ltr)
        << QStringList{"a3", "a2", "a1", "b3", "b2", "b1", "c3", "c2", "c1"};
}

void TestFocus::tabFollowsReadingOrder() {
    QFETCH(TextDirection, direction);
    QFETCH(std::optional<TextDirection>, rowDirection);
    QFETCH(QStringList, order);
    testing::WidgetTester t({300, 300});
    // Boxes of one row differ in height (centred), so their tops differ; the rows are given in
    // reverse order of their children's labels to show that geometry, not tree order, decides.
    const auto gridRow = [&](const QString& r) {
        return row({focusBox(r + "1", 20, 20), focusBox(r + "2", 20, 50), focusBox(r + "3", 20, 30)},
                   rowDirection);
    };
    t.pumpWidget(make<Column>({.settings = {.mainAxisAlignment = MainAxisAlignment::spaceEvenly,
                                            .verticalDirection = VerticalDirection::up},
                               .children = {gridRow("c"), gridRow("b"), gridRow("a")}}),
                 direction);
    const QRectF a1 = nodeLabelled(t, "a1")->rect(), a3 = nodeLabelled(t, "a3")->rect();
    QVERIFY(a1.top() > nodeLabelled(t, "a2")->rect().top());  // the row's tops differ
    QCOMPARE(a1.left() < a3.left(), (rowDirection ? *rowDirection : direction) == TextDirection::ltr);

    QCOMPARE(focused(t), QString("<none>"));
    QStringList wrapped = order;
    wrapped << order.front();
    QCOMPARE(tabs(t, order.size() + 1), wrapped);
    QStringList backward(order.rbegin(), order.rend());
    backward << order.back();
    QCOMPARE(tabs(t, order.size() + 1, true), backward);
}

void TestFocus::traversalSkipsWhatCannotTakeFocus() {
    testing::WidgetTester t({400, 100});
    t.pumpWidget(row({
        focusBox("a"),
        focusBox("skip", 20, 20, {.skipTraversal = true}),
        focusBox("closed", 20, 20, {.canRequestFocus = false}),
        focusBox("empty", 0, 0),
        make<Focus>({.canRequestFocus = false,
                     .descendantsAreFocusable = false,
                     .debugLabel = "fence",
                     .child = focusBox("fenced")}),
        focusBox("b"),
    }));
    QCOMPARE(tabs(t, 3), QStringList({"a", "b", "a"}));

    // Nodes skipped by traversal still take focus when asked, and Tab goes on from where they are.
    nodeLabelled(t, "skip")->requestFocus();
    t.pump();
    QCOMPARE(focused(t), QString("skip"));
    QCOMPARE(tabs(t, 1), QStringList({"b"}));
    nodeLabelled(t, "skip")->requestFocus();
    t.pump();
    QCOMPARE(tabs(t, 1, true), QStringList({"a"}));

    // Nodes that cannot take focus ignore requests.
    nodeLabelled(t, "closed")->requestFocus();
    nodeLabelled(t, "fenced")->requestFocus();
    t.pump();
    QCOMPARE(focused(t), QString("a"));

    // A focused node that stops taking focus gives it up to its scope.
    nodeLabelled(t, "a")->setCanRequestFocus(false);
    t.pump();
    QCOMPARE(t.primaryFocus(), &t.focusManager().rootScope());
    QCOMPARE(tabs(t, 2), QStringList({"b", "b"}));
}

void TestFocus::traversalWrapsInsideScope() {
    testing::WidgetTester t({400, 100});
    t.pumpWidget(row({
        focusBox("x1"),
        make<FocusScope>({.debugLabel = "scope", .child = row({focusBox("s1"), focusBox("s2")})}),
        focusBox("x2"),
    }));
    QCOMPARE(tabs(t, 2), QStringList({"x1", "s1"}));  // the outer order enters the scope
    QCOMPARE(tabs(t, 3), QStringList({"s2", "s1", "s2"}));
    QCOMPARE(tabs(t, 2, true), QStringList({"s1", "s2"}));
    QVERIFY(nodeLabelled(t, "scope")->hasFocus());
    QVERIFY(!nodeLabelled(t, "scope")->hasPrimaryFocus());
    QVERIFY(!nodeLabelled(t, "x1")->hasFocus());
}

void TestFocus::traversalGroupKeepsItsNodesTogether_data() {
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<TextDirection>("direction");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("ungrouped: rows across both columns")
        << false << TextDirection::ltr << QStringList{"s1", "m1", "s2", "m2", "s3", "m3"};
    QTest::newRow("grouped: the sidebar first")
        << true << TextDirection::ltr << QStringList{"s1", "s2", "s3", "m1", "m2", "m3"};
    // Right to left the sidebar is on the right, where reading starts.
    QTest::newRow("grouped, rtl") << true << TextDirection::rtl
                                  << QStringList{"s1", "s2", "s3", "m1", "m2", "m3"};
}

void TestFocus::traversalGroupKeepsItsNodesTogether() {
    QFETCH(bool, grouped);
    QFETCH(TextDirection, direction);
    QFETCH(QStringList, order);
    testing::WidgetTester t({300, 300});
    const auto group = [grouped](WidgetPtr child) {
        return grouped ? make<FocusTraversalGroup>({.child = std::move(child)}) : child;
    };
    t.pumpWidget(row({group(column({focusBox("s1"), focusBox("s2"), focusBox("s3")})),
                      group(column({focusBox("m1"), focusBox("m2"), focusBox("m3")}))}),
                 direction);
    QCOMPARE(tabs(t, order.size()), order);
    QCOMPARE(tabs(t, 1), QStringList({order.front()}));
    QCOMPARE(tabs(t, order.size(), true), QStringList(order.rbegin(), order.rend()));
}

void TestFocus::arrowsMoveToNearestInDirection_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("to");  // empty: focus stays and the key is not used
    const Qt::KeyboardModifiers none;
    QTest::newRow("up") << "b2" << int(Qt::Key_Up) << none << "a2";
    QTest::newRow("down") << "b2" << int(Qt::Key_Down) << none << "c2";
    QTest::newRow("left") << "b2" << int(Qt::Key_Left) << none << "b1";
    QTest::newRow("right") << "b2" << int(Qt::Key_Right) << none << "b3";
    QTest::newRow("down from a wide box: the one nearest its centre")
        << "wide" << int(Qt::Key_Down) << none << "a2";
    QTest::newRow("up into the wide box") << "a3" << int(Qt::Key_Up) << none << "wide";
    QTest::newRow("right past the edge") << "a3" << int(Qt::Key_Right) << none << "";
    QTest::newRow("down past the edge") << "d1" << int(Qt::Key_Down) << none << "";
    QTest::newRow("nothing in the column: the nearest beside it")
        << "b3" << int(Qt::Key_Down) << none << "c2";
    QTest::newRow("with a modifier") << "b2" << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                     << "";
    QTest::newRow("skipped nodes are passed over") << "b1" << int(Qt::Key_Down) << none << "d1";
}

void TestFocus::arrowsMoveToNearestInDirection() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, to);
    testing::WidgetTester t({300, 300});
    // Three columns of boxes under a box as wide as all three; holes left by empty boxes.
    const auto hole = [] { return make<SizedBox>({.width = 20, .height = 20}); };
    t.pumpWidget(column({
        focusBox("wide", 240, 20),
        row({focusBox("a1"), focusBox("a2"), focusBox("a3")}),
        row({focusBox("b1"), focusBox("b2"), focusBox("b3")}),
        row({focusBox("skipped", 20, 20, {.skipTraversal = true}), focusBox("c2"), hole()}),
        row({focusBox("d1"), hole(), hole()}),
    }));
    nodeLabelled(t, from)->requestFocus();
    t.pump();
    QCOMPARE(t.sendKeyEvent(Qt::Key(key), modifiers), !to.isEmpty());
    QCOMPARE(focused(t), to.isEmpty() ? from : to);
}

void TestFocus::scopeHandsFocusToRememberedOrFirst() {
    testing::WidgetTester t({400, 100});
    t.pumpWidget(row({
        focusBox("x"),
        make<FocusScope>({.debugLabel = "left", .child = row({focusBox("l1"), focusBox("l2")})}),
        make<FocusScope>({.debugLabel = "right", .child = row({focusBox("r1"), focusBox("r2")})}),
        make<FocusScope>({.debugLabel = "bare"}),
    }));
    nodeLabelled(t, "l2")->requestFocus();
    nodeLabelled(t, "right")->requestFocus();  // nothing remembered: the first in reading order
    t.pump();
    QCOMPARE(focused(t), QString("r1"));
    nodeLabelled(t, "left")->requestFocus();  // remembers l2
    t.pump();
    QCOMPARE(focused(t), QString("l2"));
    nodeLabelled(t, "bare")->requestFocus();  // nothing below: the scope itself
    t.pump();
    QCOMPARE(focused(t), QString("bare"));
    // The root scope remembers the nested scope, which remembers its node.
    auto* root = &t.focusManager().rootScope();
    QCOMPARE(root->focusedChild(), nodeLabelled(t, "bare"));
    nodeLabelled(t, "x")->requestFocus();
    t.pump();
    nodeLabelled(t, "x")->unfocus();
    t.pump();
    QCOMPARE(t.primaryFocus(), root);
    QCOMPARE(root->rememberedFocus(), nodeLabelled(t, "bare"));
}

void TestFocus::autofocusOnceWhenScopeHasNoFocus() {
    testing::WidgetTester t({400, 100});
    std::vector<bool> changes;
    const auto page = [&](bool third) {
        WidgetList children{
            focusBox("plain"),
            focusBox("auto1", 20, 20,
                     {.autofocus = true, .onFocusChange = [&changes](bool f) { changes.push_back(f); }}),
            focusBox("auto2", 20, 20, {.autofocus = true}),
        };
        if (third) children.push_back(focusBox("auto3", 20, 20, {.autofocus = true}));
        return row(children);
    };
    // The build alone does not focus; the pump that ends the frame does.
    t.root().setWidget(page(false));
    t.root().buildOwner().buildScope();
    QVERIFY(nodeLabelled(t, "auto1"));
    QCOMPARE(t.primaryFocus(), nullptr);
    t.pump();
    QCOMPARE(focused(t), QString("auto1"));
    QCOMPARE(changes, std::vector<bool>({true}));

    // A node mounted later with autofocus does not take focus from one that has it.
    t.pumpWidget(page(true));
    QCOMPARE(focused(t), QString("auto1"));

    // Autofocus applies once per widget: rebuilding after focus left does not bring it back.
    nodeLabelled(t, "plain")->requestFocus();
    t.pump();
    t.pumpWidget(page(true));
    t.pump();
    QCOMPARE(focused(t), QString("plain"));
    QCOMPARE(changes, std::vector<bool>({true, false}));

    // In a scope of its own with nothing focused, a new autofocus node takes focus.
    t.pumpWidget(
        row({page(true), make<FocusScope>({.debugLabel = "dialog",
                                           .child = focusBox("dialog ok", 20, 20, {.autofocus = true})})}));
    QCOMPARE(focused(t), QString("dialog ok"));
}

void TestFocus::focusMovesAwayFromUnmountedWidgets() {
    testing::WidgetTester t({400, 100});
    QStringList log;
    const auto logging = [&log](const QString& label) {
        return focusBox(label, 20, 20,
                        {.onFocusChange = [&log, label](bool f) { log << label + (f ? " +" : " -"); }});
    };
    const auto page = [&](bool withB, bool withScope) {
        WidgetList children{logging("a")};
        if (withB) children.push_back(logging("b"));
        if (withScope)
            children.push_back(
                make<FocusScope>({.debugLabel = "scope", .child = row({logging("s1"), logging("s2")})}));
        return row(children);
    };
    t.pumpWidget(page(true, true));
    nodeLabelled(t, "a")->requestFocus();
    t.pump();
    nodeLabelled(t, "b")->requestFocus();
    t.pump();
    log.clear();

    // The focused widget goes: its scope's previously focused node takes focus again.
    t.pumpWidget(page(false, true));
    QCOMPARE(focused(t), QString("a"));
    QCOMPARE(log, QStringList({"a +"}));

    // A scope holding focus goes with its nodes: focus returns to what the outer scope had before.
    nodeLabelled(t, "s2")->requestFocus();
    t.pump();
    nodeLabelled(t, "s1")->requestFocus();
    t.pump();
    log.clear();
    t.pumpWidget(page(false, false));
    QCOMPARE(focused(t), QString("a"));
    QCOMPARE(log, QStringList({"a +"}));

    // The last focusable widget goes: the scope itself holds focus, nothing dangles, keys still
    // reach the root and Tab finds what comes next.
    t.pumpWidget(row({}));
    QCOMPARE(t.primaryFocus(), &t.focusManager().rootScope());
    QVERIFY(t.focusManager().rootScope().descendants().empty());
    QVERIFY(t.focusManager().rootScope().rememberedFocus() == nullptr);
    QVERIFY(t.sendKeyEvent(Qt::Key_Tab));
    t.pumpWidget(row({focusBox("fresh")}));
    QCOMPARE(tabs(t, 1), QStringList({"fresh"}));
}

void TestFocus::givenNodeIsDetachedNotDestroyed() {
    testing::WidgetTester t({400, 100});
    auto mine = std::make_shared<FocusNode>("mine");
    int calls = 0;
    mine->onKeyEvent = [&calls](FocusNode&, const KeyEvent&) {
        ++calls;
        return KeyEventResult::handled;
    };
    t.pumpWidget(row({focusBox("other"), focusBox("given", 20, 20, {.focusNode = mine})}));
    QCOMPARE(mine->debugLabel(), QString("given"));  // a label given to the widget names the node
    QCOMPARE(mine->parent(), &t.focusManager().rootScope());
    mine->requestFocus();
    t.pump();
    QVERIFY(mine->hasPrimaryFocus());
    QVERIFY(t.sendKeyEvent(Qt::Key_K));
    QCOMPARE(calls, 2);  // press and release

    t.pumpWidget(row({focusBox("other")}));
    QCOMPARE(mine->parent(), nullptr);
    QVERIFY(!mine->hasFocus());
    QCOMPARE(mine->manager(), nullptr);
    QVERIFY(mine->onKeyEvent);  // the node keeps its own handler
    QCOMPARE(t.primaryFocus(), &t.focusManager().rootScope());
    QVERIFY(!t.sendKeyEvent(Qt::Key_K));
    QCOMPARE(calls, 2);
    mine->requestFocus();  // a detached node cannot take focus
    t.pump();
    QVERIFY(!mine->hasFocus());

    // Mounted again, it joins the tree again.
    t.pumpWidget(row({focusBox("other"),
                      make<Focus>({.focusNode = mine, .child = make<SizedBox>({.width = 5, .height = 5})})}));
    QCOMPARE(mine->manager(), &t.focusManager());
}

void TestFocus::focusChangesAppliedOnce() {
    testing::WidgetTester t({400, 100});
    QStringList log;
    const auto logging = [&log](const QString& label) {
        return focusBox(label, 20, 20,
                        {.onFocusChange = [&log, label](bool f) { log << label + (f ? " +" : " -"); }});
    };
    t.pumpWidget(row({logging("a"), logging("b"), logging("c")}));
    int changes = 0;
    const int id = t.focusManager().addListener([&changes] { ++changes; });
    nodeLabelled(t, "a")->requestFocus();
    nodeLabelled(t, "b")->requestFocus();
    QCOMPARE(t.primaryFocus(), nullptr);  // nothing applied until the turn ends
    QCoreApplication::processEvents();    // the end of the turn
    QCOMPARE(focused(t), QString("b"));
    QCOMPARE(changes, 1);
    QCOMPARE(log, QStringList({"b +"}));
    nodeLabelled(t, "c")->requestFocus();
    nodeLabelled(t, "b")->requestFocus();  // back where it was: no change at all
    t.pump();
    QCOMPARE(changes, 1);
    QCOMPARE(log, QStringList({"b +"}));
    t.focusManager().removeListener(id);
}

KIVO_TEST_MAIN(TestFocus)
#include "tst_focus.moc"
