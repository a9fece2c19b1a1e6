/*
 * Builds small pages through ShellHarness, takes a semantics tree snapshot from the render box
 * keyed "view", and checks what the semantics layer reports. It covers the properties of a
 * semantics record, the event each offered action sends, refused actions, enabled state inherited
 * from a disabled ancestor, merging a subtree into one node, and the values progress indicators
 * report. Each test follows the same order: start the harness, build a tree with treeOf, find a
 * node by label with findLabelled, and check its properties. When an action is performed, the test
 * calls settle before reading the recorded events.
 */
#include "kivo/support/shell_harness.h"
#include "support/test_main.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/semantics.h"

#include <QtTest>

using namespace kivo;
using namespace kivo::test;
using ui::SemanticsAction;

// The accessibility controls: what a semantics control tells assistive technology, the events its
// actions send, and merging a subtree into one node.

Q_DECLARE_METATYPE(ui::SemanticsAction)

namespace {

// Copies a record and sets its top-level "n" key; the tests give "content" to the child placed
// under a control.
QJsonObject named(QJsonObject r, const QString& name) {
    r.insert(QStringLiteral("n"), name);
    return r;
}

// The first node (depth first) whose label is `label`.
const ui::SemanticsNode* findLabelled(const ui::SemanticsNode& node, const QString& label) {
    // Pre-order depth-first search, so a parent whose label matches wins over any matching
    // descendant. The returned pointer points into `node`, so the caller must keep the tree alive;
    // that is why every test stores treeOf's result in a local before searching it.
    if (node.properties.label == label) return &node;
    for (const ui::SemanticsNode& child : node.children)
        if (const ui::SemanticsNode* found = findLabelled(child, label)) return found;
    return nullptr;
}

// Returns a fresh snapshot by value, so a test must call this again after updateProps to see the
// change.
ui::SemanticsNode treeOf(ShellHarness& h) {
    return ui::semanticsTree(h.tester().renderBoxByKey(ui::ValueKey(QStringLiteral("view"))));
}

}  // namespace

class TestSemanticsControls : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void annotationCarriesItsProperties();
    void offeredActionsSendTheirEvents_data();
    void offeredActionsSendTheirEvents();
    void actionsNotOfferedAreRefused();
    void disabledParentMakesItDisabled();
    void mergeSemanticsFoldsItsContent();
    void progressIndicatorsTellTheirValue();
};

// The semantics record "s" wraps the container "c". The test checks that each given attribute
// arrives as a typed property, that unset properties stay empty, and that the node's rect matches
// its content's rect.
void TestSemanticsControls::annotationCarriesItsProperties() {
    ShellHarness h;
    h.start(pageWithView(
        {record("s", "view", "semantics", {"c"},
                {{"label", "Volume"},
                 {"value", "7"},
                 {"increasedvalue", "8"},
                 {"hint", "Turn it up"},
                 {"slider", "true"},
                 {"checked", "false"},
                 {"maxvaluelength", "3"}}),
         named(record("c", "s", "container", {}, {{"width", "40"}, {"height", "20"}}), "content")}));
    const ui::SemanticsNode tree = treeOf(h);
    const ui::SemanticsNode* node = findLabelled(tree, QStringLiteral("Volume"));
    QVERIFY(node);
    const ui::SemanticsProperties& p = node->properties;
    QCOMPARE(p.value, QStringLiteral("7"));
    QCOMPARE(p.increasedValue, QStringLiteral("8"));
    QCOMPARE(p.hint, QStringLiteral("Turn it up"));
    // The boolean flags are optionals: "true" and "false" both give a set value, while an absent
    // attribute gives no value.
    QCOMPARE(p.slider, std::optional<bool>(true));
    QCOMPARE(p.checked, std::optional<bool>(false));
    // Unset flags stay unset; no "container" means not a container.
    QVERIFY(!p.button && !p.toggled && !p.header);
    QVERIFY(!p.container);
    QCOMPARE(p.maxValueLength, std::optional<int>(3));
    // No "enabled" or "disabled" attribute was given, yet enabled comes back set to true.
    QCOMPARE(p.enabled, std::optional<bool>(true));
    // No "on..." attribute was given, so no action is offered.
    QVERIFY(p.actions.empty());
    // The node covers its content.
    QCOMPARE(node->rect, h.tester().rectOf(ui::ValueKey(QStringLiteral("c"))));
    // A change of the record reaches the annotation.
    h.updateProps("s", {{"container", "true"}, {"value", "9"}});
    // The earlier `tree` snapshot still holds the old values, so a new tree is built.
    const ui::SemanticsNode after = treeOf(h);
    const ui::SemanticsNode* changed = findLabelled(after, QStringLiteral("Volume"));
    QVERIFY(changed && changed->properties.container);
    QCOMPARE(changed->properties.value, QStringLiteral("9"));
}

// One row per offered action. The columns are: the record attribute that offers the action, the
// action to perform, the extend argument passed to performSemanticsAction, and the expected event
// name and data. Only the two cursor-move rows send data, which is the extend flag as "true" or
// "false". The scroll events use camelCase names while the others use snake_case, and this table
// fixes each spelling.
void TestSemanticsControls::offeredActionsSendTheirEvents_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<SemanticsAction>("action");
    QTest::addColumn<bool>("extend");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("data");
    QTest::newRow("tap") << "onclick" << SemanticsAction::tap << false << "click"
                         << "";
    QTest::newRow("long press") << "onlongpress" << SemanticsAction::longPress << false << "long_press"
                                << "";
    QTest::newRow("increase") << "onincrease" << SemanticsAction::increase << false << "increase"
                              << "";
    QTest::newRow("decrease") << "ondecrease" << SemanticsAction::decrease << false << "decrease"
                              << "";
    QTest::newRow("dismiss") << "ondismiss" << SemanticsAction::dismiss << false << "dismiss"
                             << "";
    QTest::newRow("scroll left") << "onscrollleft" << SemanticsAction::scrollLeft << false << "scrollLeft"
                                 << "";
    QTest::newRow("scroll right") << "onscrollright" << SemanticsAction::scrollRight << false << "scrollRight"
                                  << "";
    QTest::newRow("scroll up") << "onscrollup" << SemanticsAction::scrollUp << false << "scrollUp"
                               << "";
    QTest::newRow("scroll down") << "onscrolldown" << SemanticsAction::scrollDown << false << "scrollDown"
                                 << "";
    QTest::newRow("copy") << "oncopy" << SemanticsAction::copy << false << "copy"
                          << "";
    QTest::newRow("cut") << "oncut" << SemanticsAction::cut << false << "cut"
                         << "";
    QTest::newRow("paste") << "onpaste" << SemanticsAction::paste << false << "paste"
                           << "";
    QTest::newRow("cursor forward, extending")
        << "onmovecursorforwardbycharacter" << SemanticsAction::moveCursorForwardByCharacter << true
        << "move_cursor_forward_by_character"
        << "true";
    QTest::newRow("cursor backward, not extending")
        << "onmovecursorbackwardbycharacter" << SemanticsAction::moveCursorBackwardByCharacter << false
        << "move_cursor_backward_by_character"
        << "false";
    QTest::newRow("gained focus") << "ondidgainaccessibilityfocus"
                                  << SemanticsAction::didGainAccessibilityFocus << false
                                  << "did_gain_accessibility_focus"
                                  << "";
    QTest::newRow("lost focus") << "ondidloseaccessibilityfocus" << SemanticsAction::didLoseAccessibilityFocus
                                << false << "did_lose_accessibility_focus"
                                << "";
}

// The record sets only a label and the row's flag, so one action must be offered and performing it
// must record exactly one event on "s".
void TestSemanticsControls::offeredActionsSendTheirEvents() {
    QFETCH(QString, flag);
    QFETCH(SemanticsAction, action);
    QFETCH(bool, extend);
    QFETCH(QString, event);
    QFETCH(QString, data);
    ShellHarness h;
    h.start(pageWithView({record("s", "view", "semantics", {}, {{"label", "Target"}, {flag, "true"}})}));
    const ui::SemanticsNode tree = treeOf(h);
    const ui::SemanticsNode* node = findLabelled(tree, QStringLiteral("Target"));
    QVERIFY(node);
    // Exactly the one action is offered.
    QCOMPARE(node->properties.actions.size(), size_t(1));
    // Returns true because the action is offered. The event is delivered only after settle, which
    // is why the check comes after it.
    QVERIFY(ui::performSemanticsAction(*node, action, extend));
    h.settle();
    QCOMPARE(h.events(event), (QList<ShellHarness::Event>{{"s", event, data}}));
}

// "ondismiss" set to "false" offers nothing. performSemanticsAction then returns false both for
// that action and for tap, which was never mentioned, and no event is sent.
void TestSemanticsControls::actionsNotOfferedAreRefused() {
    ShellHarness h;
    h.start(
        pageWithView({record("s", "view", "semantics", {}, {{"label", "Target"}, {"ondismiss", "false"}})}));
    const ui::SemanticsNode tree = treeOf(h);
    const ui::SemanticsNode* node = findLabelled(tree, QStringLiteral("Target"));
    QVERIFY(node);
    QVERIFY(!ui::performSemanticsAction(*node, SemanticsAction::dismiss));
    QVERIFY(!ui::performSemanticsAction(*node, SemanticsAction::tap));
    h.settle();
    QVERIFY(h.events(QStringLiteral("dismiss")).isEmpty());
}

// "disabled" is set on the column, not on the semantics record, yet the record's node reports
// enabled = false.
void TestSemanticsControls::disabledParentMakesItDisabled() {
    ShellHarness h;
    h.start(pageWithView({record("col", "view", "column", {"s"}, {{"disabled", "true"}}),
                          record("s", "col", "semantics", {}, {{"label", "Off"}})}));
    const ui::SemanticsNode tree = treeOf(h);
    const ui::SemanticsNode* node = findLabelled(tree, QStringLiteral("Off"));
    QVERIFY(node);
    QCOMPARE(node->properties.enabled, std::optional<bool>(false));
}

// The column's two texts surround a button annotation that offers tap. Under mergesemantics, the
// texts' values are joined with a newline in child order ("Ada\nLovelace"), and the inner
// annotation's flag and action move onto that single node.
void TestSemanticsControls::mergeSemanticsFoldsItsContent() {
    ShellHarness h;
    h.start(pageWithView({record("m", "view", "mergesemantics", {"col"}),
                          named(record("col", "m", "column", {"t1", "s", "t2"}), "content"),
                          record("t1", "col", "text", {}, {{"value", "Ada"}}),
                          record("s", "col", "semantics", {}, {{"button", "true"}, {"onclick", "true"}}),
                          record("t2", "col", "text", {}, {{"value", "Lovelace"}})}));
    const ui::SemanticsNode tree = treeOf(h);
    const ui::SemanticsNode* merged = findLabelled(tree, QStringLiteral("Ada\nLovelace"));
    QVERIFY(merged);
    // One node: the button flag and the tap of the annotation inside joined it.
    QVERIFY(merged->children.empty());
    QCOMPARE(merged->properties.button, std::optional<bool>(true));
    // Tapping the merged node still sends the click to the inner record "s", not to "m".
    QVERIFY(ui::performSemanticsAction(*merged, SemanticsAction::tap));
    h.settle();
    QCOMPARE(h.events(QStringLiteral("click")), (QList<ShellHarness::Event>{{"s", "click", ""}}));
}

// The bar's value 0.42 is reported as "42%". The ring's "semanticsvalue" of 50 is used instead of
// its value 0.1 and is reported as "50.0". Both nodes are found by their "semanticslabel".
void TestSemanticsControls::progressIndicatorsTellTheirValue() {
    ShellHarness h;
    h.start(pageWithView(
        {record("b", "view", "progressbar", {}, {{"value", "0.42"}, {"semanticslabel", "Upload"}}),
         record("r", "view", "progressring", {},
                {{"value", "0.1"}, {"semanticslabel", "Sync"}, {"semanticsvalue", "50"}})}));
    const ui::SemanticsNode tree = treeOf(h);
    const ui::SemanticsNode* bar = findLabelled(tree, QStringLiteral("Upload"));
    const ui::SemanticsNode* ring = findLabelled(tree, QStringLiteral("Sync"));
    QVERIFY(bar && ring);
    QCOMPARE(bar->properties.value, QStringLiteral("42%"));
    QCOMPARE(ring->properties.value, QStringLiteral("50.0"));
}

KIVO_TEST_MAIN(TestSemanticsControls)
#include "tst_semantics_controls.moc"
