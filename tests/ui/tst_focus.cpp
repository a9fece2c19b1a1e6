// Focus and keyboard: the focus tree beside the widget tree, reading-order traversal, autofocus,
// focus leaving unmounted widgets, key delivery (bubbling, global handlers), the highlight mode,
// shortcuts and key labels. Keys go through Qt's delivery to the window.
#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_traversal.h"
#include "ui/focus/focus_traversal_group.h"
#include "ui/focus/focus_widget.h"
#include "ui/focus/key_labels.h"
#include "ui/focus/shortcuts.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/sized_box.h"

#include <QtTest>

using namespace ui;

namespace {

// A focusable box of the given size, its node labelled `label`.
WidgetPtr focusBox(const QString& label, double w = 20, double h = 20, Focus::Args extra = {}) {
    extra.debugLabel = label;
    extra.child = make<SizedBox>({.width = w, .height = h});
    return make<Focus>(std::move(extra));
}

FocusNode* nodeLabelled(testing::WidgetTester& t, const QString& label) {
    for (FocusNode* n : t.focusManager().rootScope().descendants())
        if (n->debugLabel() == label) return n;
    return nullptr;
}

QString focused(testing::WidgetTester& t) {
    FocusNode* n = t.primaryFocus();
    return n ? n->debugLabel() : QStringLiteral("<none>");
}

// Presses Tab (or Shift+Tab) `count` times and lists where focus went after each press.
QStringList tabs(testing::WidgetTester& t, int count, bool backward = false) {
    QStringList out;
    for (int i = 0; i < count; ++i) {
        t.sendKeyEvent(backward ? Qt::Key_Backtab : Qt::Key_Tab,
                       backward ? Qt::ShiftModifier : Qt::NoModifier);
        out << focused(t);
    }
    return out;
}

WidgetPtr row(WidgetList children, std::optional<TextDirection> direction = std::nullopt) {
    return make<Row>(
        {.settings = {.mainAxisAlignment = MainAxisAlignment::spaceEvenly, .textDirection = direction},
         .children = std::move(children)});
}

WidgetPtr column(WidgetList children) {
    return make<Column>(
        {.settings = {.mainAxisAlignment = MainAxisAlignment::spaceEvenly}, .children = std::move(children)});
}

}  // namespace

Q_DECLARE_METATYPE(KeyEventResult)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(TextDirection)

class TestFocus : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void keyLabels_data();
    void keyLabels();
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
    void keyEventsBubble_data();
    void keyEventsBubble();
    void keyboardHandlersSeeEveryKey();
    void highlightModeFollowsLastInput();
    void shortcutsFireForEventsFromBelow();
};

// ---------------------------------------------------------------- key labels

void TestFocus::keyLabels_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const auto row = [](const char* name, int key, Qt::KeyboardModifiers m, quint32 scan, QString text,
                        QString label) { QTest::newRow(name) << key << m << scan << text << label; };
    row("letter", Qt::Key_A, none, 0, "a", "A");
    row("letter with shift", Qt::Key_Q, shift, 0, "Q", "Q");
    row("digit", Qt::Key_1, none, 0, "1", "1");
    row("enter", Qt::Key_Return, none, 0, "\r", "Enter");
    row("escape", Qt::Key_Escape, none, 0, "\x1b", "Escape");
    row("tab", Qt::Key_Tab, none, 0, "\t", "Tab");
    row("shift tab", Qt::Key_Backtab, shift, 0, "", "Tab");
    row("backspace", Qt::Key_Backspace, none, 0, "\b", "Backspace");
    row("delete", Qt::Key_Delete, none, 0, "", "Delete");
    row("insert", Qt::Key_Insert, none, 0, "", "Insert");
    row("space", Qt::Key_Space, none, 0, " ", " ");
    row("arrow up", Qt::Key_Up, none, 0, "", "Arrow Up");
    row("arrow down", Qt::Key_Down, none, 0, "", "Arrow Down");
    row("arrow left", Qt::Key_Left, none, 0, "", "Arrow Left");
    row("arrow right", Qt::Key_Right, none, 0, "", "Arrow Right");
    row("page up", Qt::Key_PageUp, none, 0, "", "Page Up");
    row("page down", Qt::Key_PageDown, none, 0, "", "Page Down");
    row("home", Qt::Key_Home, none, 0, "", "Home");
    row("end", Qt::Key_End, none, 0, "", "End");
    row("f1", Qt::Key_F1, none, 0, "", "F1");
    row("f12", Qt::Key_F12, none, 0, "", "F12");
    row("f24", Qt::Key_F24, none, 0, "", "F24");
    row("caps lock", Qt::Key_CapsLock, none, 0, "", "Caps Lock");
    row("num lock", Qt::Key_NumLock, none, 0, "", "Num Lock");
    row("scroll lock", Qt::Key_ScrollLock, none, 0, "", "Scroll Lock");
    row("print screen", Qt::Key_Print, none, 0, "", "Print Screen");
    row("pause", Qt::Key_Pause, none, 0, "", "Pause");
    row("context menu", Qt::Key_Menu, none, 0, "", "Context Menu");
    row("numpad digit", Qt::Key_7, keypad, 0, "7", "Numpad 7");
    row("numpad zero", Qt::Key_0, keypad, 0, "0", "Numpad 0");
    row("numpad add", Qt::Key_Plus, keypad, 0, "+", "Numpad Add");
    row("numpad subtract", Qt::Key_Minus, keypad, 0, "-", "Numpad Subtract");
    row("numpad multiply", Qt::Key_Asterisk, keypad, 0, "*", "Numpad Multiply");
    row("numpad divide", Qt::Key_Slash, keypad, 0, "/", "Numpad Divide");
    row("numpad decimal", Qt::Key_Period, keypad, 0, ".", "Numpad Decimal");
    row("numpad enter", Qt::Key_Enter, keypad, 0, "\r", "Numpad Enter");
    row("numpad home (num lock off)", Qt::Key_Home, keypad, 0, "", "Home");
    row("comma", Qt::Key_Comma, none, 0, ",", ",");
    row("period", Qt::Key_Period, none, 0, ".", ".");
    row("slash", Qt::Key_Slash, none, 0, "/", "/");
    row("semicolon", Qt::Key_Semicolon, none, 0, ";", ";");
    row("apostrophe", Qt::Key_Apostrophe, none, 0, "'", "'");
    row("bracket left", Qt::Key_BracketLeft, none, 0, "[", "[");
    row("bracket right", Qt::Key_BracketRight, none, 0, "]", "]");
    row("backslash", Qt::Key_Backslash, none, 0, "\\", "\\");
    row("minus", Qt::Key_Minus, none, 0, "-", "-");
    row("equal", Qt::Key_Equal, none, 0, "=", "=");
    row("grave", Qt::Key_QuoteLeft, none, 0, "`", "`");
    row("shift 1 reads as 1", Qt::Key_Exclam, shift, 0, "!", "1");
    row("shift comma reads as comma", Qt::Key_Less, shift, 0, "<", ",");
    row("shift slash reads as slash", Qt::Key_Question, shift, 0, "?", "/");
    row("plus without shift", Qt::Key_Plus, none, 0, "+", "+");
    row("volume up", Qt::Key_VolumeUp, none, 0, "", "Audio Volume Up");
    row("volume mute", Qt::Key_VolumeMute, none, 0, "", "Audio Volume Mute");
    row("play pause", Qt::Key_MediaTogglePlayPause, none, 0, "", "Media Play Pause");
    row("unknown key types text", Qt::Key_unknown, none, 0, "é", "É");
    row("non-latin letter", 0x0436, none, 0, "ж", "Ж");
    row("unnamed key without text", Qt::Key_Launch0, none, 0, "", QKeySequence(Qt::Key_Launch0).toString());
    row("modifier without scan code", Qt::Key_Shift, none, 0, "", "Shift Left");
    row("alt gr", Qt::Key_AltGr, none, 0, "", "Alt Right");
#if defined(Q_OS_WIN)
    const quint32 lShift = 0x2A, rShift = 0x36, lCtrl = 0x1D, rCtrl = 0x11D, lAlt = 0x38, rAlt = 0x138,
                  lMeta = 0x15B, rMeta = 0x15C;
#elif defined(Q_OS_MACOS)
    const quint32 lShift = 0x38, rShift = 0x3C, lCtrl = 0x3B, rCtrl = 0x3E, lAlt = 0x3A, rAlt = 0x3D,
                  lMeta = 0x37, rMeta = 0x36;
#else
    const quint32 lShift = 50, rShift = 62, lCtrl = 37, rCtrl = 105, lAlt = 64, rAlt = 108, lMeta = 133,
                  rMeta = 134;
#endif
    row("shift left", Qt::Key_Shift, shift, lShift, "", "Shift Left");
    row("shift right", Qt::Key_Shift, shift, rShift, "", "Shift Right");
    row("control left", Qt::Key_Control, none, lCtrl, "", "Control Left");
    row("control right", Qt::Key_Control, none, rCtrl, "", "Control Right");
    row("alt left", Qt::Key_Alt, none, lAlt, "", "Alt Left");
    row("alt right", Qt::Key_Alt, none, rAlt, "", "Alt Right");
    row("meta left", Qt::Key_Meta, none, lMeta, "", "Meta Left");
    row("meta right", Qt::Key_Meta, none, rMeta, "", "Meta Right");
}

void TestFocus::keyLabels() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(QString, text);
    QFETCH(QString, label);
    QCOMPARE(keyLabel(key, modifiers, scanCode, text), label);
}

// ---------------------------------------------------------------- traversal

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

// ---------------------------------------------------------------- key delivery

void TestFocus::keyEventsBubble_data() {
    QTest::addColumn<KeyEventResult>("inner");
    QTest::addColumn<KeyEventResult>("middle");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("used");
    const auto H = KeyEventResult::handled, I = KeyEventResult::ignored,
               S = KeyEventResult::skipRemainingHandlers;
    QTest::newRow("handled stops") << H << H << QStringList{"inner"} << true;
    QTest::newRow("ignored goes on") << I << H << QStringList{"inner", "middle"} << true;
    QTest::newRow("skip stops unused") << I << S << QStringList{"inner", "middle"} << false;
    QTest::newRow("nobody handles") << I << I << QStringList{"inner", "middle", "outer"} << false;
}

void TestFocus::keyEventsBubble() {
    QFETCH(KeyEventResult, inner);
    QFETCH(KeyEventResult, middle);
    QFETCH(QStringList, calls);
    QFETCH(bool, used);
    testing::WidgetTester t({400, 100});
    QStringList log;
    const auto handler = [&log](const QString& name, KeyEventResult r) {
        return [&log, name, r](FocusNode&, const KeyEvent& e) {
            if (e.isDown()) log << name;
            return r;
        };
    };
    t.pumpWidget(row({
        make<Focus>({.onKeyEvent = handler("outer", KeyEventResult::ignored),
                     .debugLabel = "outer",
                     .child = make<Focus>(
                         {.onKeyEvent = handler("middle", middle),
                          .debugLabel = "middle",
                          .child = focusBox("inner", 20, 20, {.onKeyEvent = handler("inner", inner)})})}),
        focusBox("next"),
    }));
    nodeLabelled(t, "inner")->requestFocus();
    t.pump();
    QCOMPARE(t.sendKeyEvent(Qt::Key_X), used);
    QCOMPARE(log, calls);
    // Tab moves focus only when every handler ignored it.
    log.clear();
    t.sendKeyEvent(Qt::Key_Tab);
    QCOMPARE(log, calls);
    QCOMPARE(focused(t), QString(calls.size() == 3 ? "next" : "inner"));
}

void TestFocus::keyboardHandlersSeeEveryKey() {
    testing::WidgetTester t({400, 100});
    t.pumpWidget(row({focusBox("eater", 20, 20, {.onKeyEvent = [](FocusNode&, const KeyEvent&) {
                                   return KeyEventResult::handled;
                               }})}));
    nodeLabelled(t, "eater")->requestFocus();
    t.pump();
    HardwareKeyboard& keyboard = t.focusManager().keyboard();
    QStringList seen;
    std::vector<KeyEvent> events;
    const int id = keyboard.addHandler([&](const KeyEvent& e) {
        static const char* kinds[] = {"down", "repeat", "up"};
        seen << QStringLiteral("%1 %2").arg(kinds[static_cast<int>(e.kind)], e.label);
        events.push_back(e);
    });
#if defined(Q_OS_WIN)
    const quint32 rightShift = 0x36;
#elif defined(Q_OS_MACOS)
    const quint32 rightShift = 0x3C;
#else
    const quint32 rightShift = 62;
#endif
    t.sendKeyDown(Qt::Key_Shift, Qt::ShiftModifier, {}, rightShift);
    QVERIFY(keyboard.isShiftPressed());
    QCOMPARE(keyboard.pressedKeys(), QStringList({"Shift Right"}));
    QVERIFY(t.sendKeyDown(Qt::Key_A, Qt::ShiftModifier));  // the focused node used it
    t.sendKeyDown(Qt::Key_A, Qt::ShiftModifier, {}, 0, true);
    QCOMPARE(keyboard.pressedKeys(), QStringList({"Shift Right", "A"}));
    t.sendKeyUp(Qt::Key_A, Qt::ShiftModifier);
    t.sendKeyUp(Qt::Key_Shift, Qt::NoModifier, {}, rightShift);
    QVERIFY(!keyboard.isShiftPressed());
    QVERIFY(keyboard.pressedKeys().isEmpty());
    QCOMPARE(seen, QStringList({"down Shift Right", "down A", "repeat A", "up A", "up Shift Right"}));
    QVERIFY(events[1].shift && !events[1].ctrl && !events[1].alt && !events[1].meta);
    QCOMPARE(events[1].text, QString("A"));
    QCOMPARE(events[1].qtKey, int(Qt::Key_A));
    QVERIFY(events[0].isModifierKey());
    QVERIFY(!events[1].isModifierKey());
    QCOMPARE(events[0].scanCode, rightShift);

    // A modifier released outside the window is dropped at the next key that says it is up.
    t.sendKeyDown(Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(keyboard.isControlPressed());
    t.sendKeyEvent(Qt::Key_B);
    QVERIFY(!keyboard.isControlPressed());

    keyboard.removeHandler(id);
    const qsizetype before = seen.size();
    t.sendKeyEvent(Qt::Key_C);
    QCOMPARE(seen.size(), before);
}

void TestFocus::highlightModeFollowsLastInput() {
    testing::WidgetTester t({400, 100});
    t.pumpWidget(row({focusBox("a")}));
    FocusManager& m = t.focusManager();
    std::vector<FocusHighlightMode> modes;
    m.addHighlightModeListener([&modes](FocusHighlightMode mode) { modes.push_back(mode); });
    QCOMPARE(m.highlightMode(), FocusHighlightMode::keyboard);
    m.notifyPointerDown();
    m.notifyPointerDown();
    QCOMPARE(m.highlightMode(), FocusHighlightMode::pointer);
    t.sendKeyEvent(Qt::Key_Shift, Qt::ShiftModifier);  // a modifier alone (shift-click) keeps it
    QCOMPARE(m.highlightMode(), FocusHighlightMode::pointer);
    t.sendKeyEvent(Qt::Key_Tab);
    QCOMPARE(m.highlightMode(), FocusHighlightMode::keyboard);
    QCOMPARE(modes,
             std::vector<FocusHighlightMode>({FocusHighlightMode::pointer, FocusHighlightMode::keyboard}));
}

void TestFocus::shortcutsFireForEventsFromBelow() {
    testing::WidgetTester t({400, 100});
    QStringList fired;
    const auto fire = [&fired](const QString& name) { return [&fired, name] { fired << name; }; };
    t.pumpWidget(
        make<Shortcuts>({.shortcuts = {{{.label = "Enter"}, fire("activate")},
                                       {{.label = " "}, fire("space")},
                                       {{.label = "s", .ctrl = true}, fire("save")},
                                       {{.qtKey = Qt::Key_Escape}, fire("dismiss")},
                                       {{.label = "Arrow Down", .includeRepeats = false}, fire("down")},
                                       {{.label = "1", .shift = true}, fire("shift 1")}},
                         .child = row({focusBox("field", 20, 20,
                                                {.onKeyEvent =
                                                     [](FocusNode&, const KeyEvent& e) {
                                                         return e.label == "X" ? KeyEventResult::handled
                                                                               : KeyEventResult::ignored;
                                                     }}),
                                       focusBox("other")})}));
    QCOMPARE(tabs(t, 1), QStringList({"field"}));
    QVERIFY(t.sendKeyEvent(Qt::Key_Return));
    QVERIFY(t.sendKeyEvent(Qt::Key_Space));
    QVERIFY(t.sendKeyEvent(Qt::Key_S, Qt::ControlModifier));
    QVERIFY(!t.sendKeyEvent(Qt::Key_S));  // modifiers must match exactly
    QVERIFY(!t.sendKeyEvent(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier));
    QVERIFY(t.sendKeyEvent(Qt::Key_Escape));
    QVERIFY(t.sendKeyEvent(Qt::Key_Exclam, Qt::ShiftModifier));
    QVERIFY(t.sendKeyEvent(Qt::Key_X));  // the field used it first
    QVERIFY(t.sendKeyDown(Qt::Key_Down));
    QVERIFY(!t.sendKeyDown(Qt::Key_Down, {}, {}, 0, true));
    t.sendKeyUp(Qt::Key_Down);
    QCOMPARE(fired, QStringList({"activate", "space", "save", "dismiss", "shift 1", "down"}));

    // The shortcuts' own node never takes focus.
    FocusNode* shortcutsNode = nodeLabelled(t, "field")->parent();
    QCOMPARE(shortcutsNode->debugLabel(), QString("Shortcuts"));
    shortcutsNode->requestFocus();
    t.pump();
    QCOMPARE(focused(t), QString("field"));
    QCOMPARE(tabs(t, 2), QStringList({"other", "field"}));
    QVERIFY(Shortcuts::activateKeys().front().accepts(KeyEvent{.label = "Enter"}));
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
