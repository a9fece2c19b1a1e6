// Keys: labels of the keys users press, delivery to the focused node and up its ancestors, the
// global keyboard handlers, the focus highlight mode and shortcuts.
#include "support/focus_fixtures.h"
#include "support/test_main.h"
#include "ui/focus/key_labels.h"
#include "ui/focus/shortcuts.h"

#include <QtTest>

using namespace ui;
using namespace fixtures;

// Registering these two types as metatypes lets them be used as QTest data columns through
// addColumn and QFETCH; without it the data-driven tests below would not build.
Q_DECLARE_METATYPE(KeyEventResult)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TestKeyEvents : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // QtTest runs keyLabels once per row added in keyLabels_data, and keyEventsBubble once per row
    // of keyEventsBubble_data; the other slots run once each.
    void keyLabels_data();
    void keyLabels();
    void keyEventsBubble_data();
    void keyEventsBubble();
    void keyboardHandlersSeeEveryKey();
    void highlightModeFollowsLastInput();
    void shortcutsFireForEventsFromBelow();
};

// ---------------------------------------------------------------- key labels

void TestKeyEvents::keyLabels_data() {
    // The first four columns are passed straight to keyLabel and the last is the expected result,
    // so the values streamed in row must follow this column order.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    // A default-constructed flag set holds no modifiers, which is what most rows pass.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // row wraps QTest::newRow so that each case fits on one line in column order.
    const auto row = [](const char* name, int key, Qt::KeyboardModifiers m, quint32 scan, QString text,
                        QString label) { QTest::newRow(name) << key << m << scan << text << label; };
    row("letter", Qt::Key_A, none, 0, "a", "A");
    row("letter with shift", Qt::Key_Q, shift, 0, "Q", "Q");
    row("digit", Qt::Key_1, none, 0, "1", "1");
    // The label comes from the key and not from the text it types: Return carries "\r" but reads
    // "Enter".
    row("enter", Qt::Key_Return, none, 0, "\r", "Enter");
    row("escape", Qt::Key_Escape, none, 0, "\x1b", "Escape");
    row("tab", Qt::Key_Tab, none, 0, "\t", "Tab");
    // Backtab with shift is labelled as plain "Tab", so shift-tab reports the Tab key with shift
    // held.
    row("shift tab", Qt::Key_Backtab, shift, 0, "", "Tab");
    row("backspace", Qt::Key_Backspace, none, 0, "\b", "Backspace");
    row("delete", Qt::Key_Delete, none, 0, "", "Delete");
    row("insert", Qt::Key_Insert, none, 0, "", "Insert");
    // Space is labelled by its own character " " rather than a name; the Shortcuts test matches on
    // this same label.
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
    // With KeypadModifier set, digits and operators get a "Numpad" label instead of their
    // character.
    row("numpad digit", Qt::Key_7, keypad, 0, "7", "Numpad 7");
    row("numpad zero", Qt::Key_0, keypad, 0, "0", "Numpad 0");
    row("numpad add", Qt::Key_Plus, keypad, 0, "+", "Numpad Add");
    row("numpad subtract", Qt::Key_Minus, keypad, 0, "-", "Numpad Subtract");
    row("numpad multiply", Qt::Key_Asterisk, keypad, 0, "*", "Numpad Multiply");
    row("numpad divide", Qt::Key_Slash, keypad, 0, "/", "Numpad Divide");
    row("numpad decimal", Qt::Key_Period, keypad, 0, ".", "Numpad Decimal");
    row("numpad enter", Qt::Key_Enter, keypad, 0, "\r", "Numpad Enter");
    // Keypad Home keeps the plain "Home" label, so the Numpad prefix depends on the key as well as
    // on the modifier.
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
    // Shifted symbols are labelled by the key beneath them: Key_Exclam with shift reads "1", which
    // the "shift 1" shortcut in shortcutsFireForEventsFromBelow relies on.
    row("shift 1 reads as 1", Qt::Key_Exclam, shift, 0, "!", "1");
    row("shift comma reads as comma", Qt::Key_Less, shift, 0, "<", ",");
    row("shift slash reads as slash", Qt::Key_Question, shift, 0, "?", "/");
    row("plus without shift", Qt::Key_Plus, none, 0, "+", "+");
    row("volume up", Qt::Key_VolumeUp, none, 0, "", "Audio Volume Up");
    row("volume mute", Qt::Key_VolumeMute, none, 0, "", "Audio Volume Mute");
    row("play pause", Qt::Key_MediaTogglePlayPause, none, 0, "", "Media Play Pause");
    // A key with no name that still types text is labelled by that text in upper case, here "é"
    // becoming "É", and the next row does the same for a raw key code.
    row("unknown key types text", Qt::Key_unknown, none, 0, "é", "É");
    row("non-latin letter", 0x0436, none, 0, "ж", "Ж");
    // With neither a name nor text, the expected label is whatever QKeySequence prints for the
    // key, so this row follows Qt's own wording.
    row("unnamed key without text", Qt::Key_Launch0, none, 0, "", QKeySequence(Qt::Key_Launch0).toString());
    // With scan code 0 the side of a modifier cannot be told, and the label falls back to the left
    // one; AltGr is always labelled as the right Alt.
    row("modifier without scan code", Qt::Key_Shift, none, 0, "", "Shift Left");
    row("alt gr", Qt::Key_AltGr, none, 0, "", "Alt Right");
#if defined(Q_OS_WIN)
    // Qt reports both sides of a modifier with the same key, so the rows below tell left from
    // right only by scan code, and each platform build picks its own set of codes.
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

void TestKeyEvents::keyLabels() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(QString, text);
    QFETCH(QString, label);
    // Each row compares the whole label string, so a change in case or spacing fails it.
    QCOMPARE(keyLabel(key, modifiers, scanCode, text), label);
}

// ---------------------------------------------------------------- traversal

// ---------------------------------------------------------------- key delivery

void TestKeyEvents::keyEventsBubble_data() {
    // inner and middle set what those two handlers return, while outer always ignores; calls is
    // the expected order of handlers that saw the key-down, and used is what sendKeyEvent should
    // return.
    QTest::addColumn<KeyEventResult>("inner");
    QTest::addColumn<KeyEventResult>("middle");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("used");
    const auto H = KeyEventResult::handled, I = KeyEventResult::ignored,
               S = KeyEventResult::skipRemainingHandlers;
    // handled stops bubbling at inner, so only inner is logged and the key counts as used.
    QTest::newRow("handled stops") << H << H << QStringList{"inner"} << true;
    QTest::newRow("ignored goes on") << I << H << QStringList{"inner", "middle"} << true;
    // skipRemainingHandlers stops bubbling just as handled does, yet sendKeyEvent reports the key
    // as not used.
    QTest::newRow("skip stops unused") << I << S << QStringList{"inner", "middle"} << false;
    // When all three ignore it, the key reaches outer and is still reported as not used.
    QTest::newRow("nobody handles") << I << I << QStringList{"inner", "middle", "outer"} << false;
}

void TestKeyEvents::keyEventsBubble() {
    QFETCH(KeyEventResult, inner);
    QFETCH(KeyEventResult, middle);
    QFETCH(QStringList, calls);
    QFETCH(bool, used);
    testing::WidgetTester t({400, 100});
    QStringList log;
    // handler builds a key handler that logs its name only on key-down, so the matching up event
    // does not add a second entry, and then returns the fixed result r; name and r are captured by
    // value because the factory's arguments end with the call.
    const auto handler = [&log](const QString& name, KeyEventResult r) {
        return [&log, name, r](FocusNode&, const KeyEvent& e) {
            if (e.isDown()) log << name;
            return r;
        };
    };
    // outer wraps middle, which wraps inner, and "next" is a sibling so that Tab has somewhere to
    // move.
    t.pumpWidget(row({
        make<Focus>({.onKeyEvent = handler("outer", KeyEventResult::ignored),
                     .debugLabel = "outer",
                     .child = make<Focus>(
                         {.onKeyEvent = handler("middle", middle),
                          .debugLabel = "middle",
                          .child = focusBox("inner", 20, 20, {.onKeyEvent = handler("inner", inner)})})}),
        focusBox("next"),
    }));
    // Focus must be on inner and pumped before sending, since delivery starts at the focused node.
    nodeLabelled(t, "inner")->requestFocus();
    t.pump();
    QCOMPARE(t.sendKeyEvent(Qt::Key_X), used);
    QCOMPARE(log, calls);
    // Tab moves focus only when every handler ignored it.
    log.clear();
    t.sendKeyEvent(Qt::Key_Tab);
    QCOMPARE(log, calls);
    // Only the row with three calls has every handler ignoring, so only there does Tab move focus
    // to "next"; in the skip row, middle stops it and focus stays on inner.
    QCOMPARE(focused(t), QString(calls.size() == 3 ? "next" : "inner"));
}

void TestKeyEvents::keyboardHandlersSeeEveryKey() {
    testing::WidgetTester t({400, 100});
    // The eater handles every key, so anything the global handler records below is seen even
    // though the focused node used it.
    t.pumpWidget(row({focusBox("eater", 20, 20, {.onKeyEvent = [](FocusNode&, const KeyEvent&) {
                                   return KeyEventResult::handled;
                               }})}));
    nodeLabelled(t, "eater")->requestFocus();
    t.pump();
    HardwareKeyboard& keyboard = t.focusManager().keyboard();
    QStringList seen;
    std::vector<KeyEvent> events;
    // addHandler returns an id that is later passed to removeHandler; the lambda captures seen and
    // events by reference, so both must outlive it.
    const int id = keyboard.addHandler([&](const KeyEvent& e) {
        // kinds is indexed by the value of e.kind, so it relies on the enum order down, repeat,
        // up.
        static const char* kinds[] = {"down", "repeat", "up"};
        seen << QStringLiteral("%1 %2").arg(kinds[static_cast<int>(e.kind)], e.label);
        events.push_back(e);
    });
#if defined(Q_OS_WIN)
    // These are the same per-platform right-shift scan codes as in keyLabels_data.
    const quint32 rightShift = 0x36;
#elif defined(Q_OS_MACOS)
    const quint32 rightShift = 0x3C;
#else
    const quint32 rightShift = 62;
#endif
    // With the right-shift scan code, the press is tracked as "Shift Right" in pressedKeys.
    t.sendKeyDown(Qt::Key_Shift, Qt::ShiftModifier, {}, rightShift);
    QVERIFY(keyboard.isShiftPressed());
    QCOMPARE(keyboard.pressedKeys(), QStringList({"Shift Right"}));
    QVERIFY(t.sendKeyDown(Qt::Key_A, Qt::ShiftModifier));  // the focused node used it
    // The trailing true marks an auto-repeat: handlers see "repeat A", but A appears only once in
    // pressedKeys.
    t.sendKeyDown(Qt::Key_A, Qt::ShiftModifier, {}, 0, true);
    QCOMPARE(keyboard.pressedKeys(), QStringList({"Shift Right", "A"}));
    t.sendKeyUp(Qt::Key_A, Qt::ShiftModifier);
    // The release is sent with NoModifier, and both the shift flag and pressedKeys are cleared
    // afterwards.
    t.sendKeyUp(Qt::Key_Shift, Qt::NoModifier, {}, rightShift);
    QVERIFY(!keyboard.isShiftPressed());
    QVERIFY(keyboard.pressedKeys().isEmpty());
    QCOMPARE(seen, QStringList({"down Shift Right", "down A", "repeat A", "up A", "up Shift Right"}));
    // events[1] is the A key-down, whose flags reflect that only shift was held when it was sent.
    QVERIFY(events[1].shift && !events[1].ctrl && !events[1].alt && !events[1].meta);
    QCOMPARE(events[1].text, QString("A"));
    QCOMPARE(events[1].qtKey, int(Qt::Key_A));
    QVERIFY(events[0].isModifierKey());
    QVERIFY(!events[1].isModifierKey());
    QCOMPARE(events[0].scanCode, rightShift);

    // A modifier released outside the window is dropped at the next key that says it is up.
    t.sendKeyDown(Qt::Key_Control, Qt::ControlModifier);
    // Control stays pressed here because its down was never followed by an up.
    QVERIFY(keyboard.isControlPressed());
    // Key B arrives with no modifiers set, which tells the keyboard that Control is no longer
    // held, so the stale state is dropped.
    t.sendKeyEvent(Qt::Key_B);
    QVERIFY(!keyboard.isControlPressed());

    // After removeHandler the lambda no longer runs, so seen keeps its size through the next key.
    keyboard.removeHandler(id);
    const qsizetype before = seen.size();
    t.sendKeyEvent(Qt::Key_C);
    QCOMPARE(seen.size(), before);
}

void TestKeyEvents::highlightModeFollowsLastInput() {
    testing::WidgetTester t({400, 100});
    t.pumpWidget(row({focusBox("a")}));
    FocusManager& m = t.focusManager();
    std::vector<FocusHighlightMode> modes;
    m.addHighlightModeListener([&modes](FocusHighlightMode mode) { modes.push_back(mode); });
    // A fresh manager starts in keyboard mode.
    QCOMPARE(m.highlightMode(), FocusHighlightMode::keyboard);
    // Two pointer downs change the mode once, and the listener gets a single pointer entry, as the
    // final comparison shows.
    m.notifyPointerDown();
    m.notifyPointerDown();
    QCOMPARE(m.highlightMode(), FocusHighlightMode::pointer);
    t.sendKeyEvent(Qt::Key_Shift, Qt::ShiftModifier);  // a modifier alone (shift-click) keeps it
    QCOMPARE(m.highlightMode(), FocusHighlightMode::pointer);
    // A non-modifier key switches the mode back to keyboard.
    t.sendKeyEvent(Qt::Key_Tab);
    QCOMPARE(m.highlightMode(), FocusHighlightMode::keyboard);
    // The listener fires only on a change, so the repeated pointer down and the lone Shift add
    // nothing.
    QCOMPARE(modes,
             std::vector<FocusHighlightMode>({FocusHighlightMode::pointer, FocusHighlightMode::keyboard}));
}

void TestKeyEvents::shortcutsFireForEventsFromBelow() {
    testing::WidgetTester t({400, 100});
    QStringList fired;
    // fire makes a callback that appends name to fired, captured by reference.
    const auto fire = [&fired](const QString& name) { return [&fired, name] { fired << name; }; };
    // Entries match either by label with modifier flags or by qtKey; includeRepeats false makes
    // the "down" entry ignore auto-repeats.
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
                                                         // field uses only X and ignores every other key, so
                                                         // the rest bubble up to the Shortcuts node.
                                                         return e.label == "X" ? KeyEventResult::handled
                                                                               : KeyEventResult::ignored;
                                                     }}),
                                       focusBox("other")})}));
    // One Tab puts focus on field, so each key below starts there.
    QCOMPARE(tabs(t, 1), QStringList({"field"}));
    QVERIFY(t.sendKeyEvent(Qt::Key_Return));
    QVERIFY(t.sendKeyEvent(Qt::Key_Space));
    QVERIFY(t.sendKeyEvent(Qt::Key_S, Qt::ControlModifier));
    QVERIFY(!t.sendKeyEvent(Qt::Key_S));  // modifiers must match exactly
    // Ctrl+Shift+S also misses the "save" entry, because the extra shift breaks the exact modifier
    // match.
    QVERIFY(!t.sendKeyEvent(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier));
    QVERIFY(t.sendKeyEvent(Qt::Key_Escape));
    // Key_Exclam with shift is labelled "1" with shift held, which matches the "shift 1" entry.
    QVERIFY(t.sendKeyEvent(Qt::Key_Exclam, Qt::ShiftModifier));
    // The field uses X first, so no entry fires and fired stays unchanged.
    QVERIFY(t.sendKeyEvent(Qt::Key_X));  // the field used it first
    QVERIFY(t.sendKeyDown(Qt::Key_Down));
    // The repeat of Arrow Down is not used because its entry excludes repeats, so "down" is logged
    // only once.
    QVERIFY(!t.sendKeyDown(Qt::Key_Down, {}, {}, 0, true));
    t.sendKeyUp(Qt::Key_Down);
    QCOMPARE(fired, QStringList({"activate", "space", "save", "dismiss", "shift 1", "down"}));

    // The shortcuts' own node never takes focus.
    FocusNode* shortcutsNode = nodeLabelled(t, "field")->parent();
    QCOMPARE(shortcutsNode->debugLabel(), QString("Shortcuts"));
    // Requesting focus on the Shortcuts node leaves focus on field, and two Tabs visit only other
    // and field, skipping it.
    shortcutsNode->requestFocus();
    t.pump();
    QCOMPARE(focused(t), QString("field"));
    QCOMPARE(tabs(t, 2), QStringList({"other", "field"}));
    // The first of the activate keys accepts an event that carries only the label "Enter".
    QVERIFY(Shortcuts::activateKeys().front().accepts(KeyEvent{.label = "Enter"}));
}

KIVO_TEST_MAIN(TestKeyEvents)
#include "tst_key_events.moc"
