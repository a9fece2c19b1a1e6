// Menu controls on a page: the popup menu button's open, select, item click and cancel events, a
// disabled button that cannot open, its menu placed by its own "menuPosition" else the page
// theme's; the menu bar's submenus with their open, close, hover and
// click events, walked with the keyboard; the "focus" request rule; the segmented button's
// configuration errors, selection rules and change events.
#include "kivo/support/shell_harness.h"
#include "support/test_main.h"
#include "ui/rendering/render_box.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace kivo;
using namespace kivo::test;
using Event = ShellHarness::Event;

namespace {

// Sets the record's "n" key. The fixtures use it with "content", "controls", "segment" and
// "label". The record parameter is a by-value copy, so the caller's object is unchanged.
QJsonObject named(QJsonObject r, const QString& name) {
    r.insert(QStringLiteral("n"), name);
    return r;
}

// Builds a "text" record whose "value" is the given text. "n" is added only when a name is given,
// so an unnamed text has no "n" key.
QJsonObject text(const QString& id, const QString& parent, const QString& value, const QString& name = {}) {
    QJsonObject r = record(id, parent, QStringLiteral("text"), {}, {{"value", value}});
    return name.isEmpty() ? r : named(r, name);
}

// When no box shows the text, returns (-1, -1) rather than dereferencing a null box. That point
// lies above and left of the laid-out page.
QPointF centreOfText(ShellHarness& h, const QString& value) {
    ui::RenderBox* box = h.tester().findByText(value);
    return box ? h.tester().rectOf(box).center() : QPointF(-1, -1);
}

QPointF centreOf(ShellHarness& h, const QString& id) {
    return h.tester().rectOf(ui::ValueKey(id)).center();
}

// Settles the UI's animations first and then the harness, so menus have opened or closed and their
// events are recorded before the next check.
void click(ShellHarness& h, const QPointF& at) {
    h.tester().click(at);
    h.tester().pumpAndSettle();
    h.settle();
}

// A popup menu button "pm" with a plain item, a checked item, an icon-only item (a divider) and a
// disabled item.
QList<QJsonObject> popupMenu(QJsonObject attrs = {}) {
    // i3 has only an icon and no text. popupMenuItemFaces expects it to lay out as a divider 16
    // high. The attrs go to the button "pm" only.
    return {record("pm", "view", "popupmenubutton", {"i1", "i2", "i3", "i4"}, attrs),
            record("i1", "pm", "popupmenuitem", {}, {{"text", "One"}}),
            record("i2", "pm", "popupmenuitem", {}, {{"text", "Two"}, {"checked", "true"}}),
            record("i3", "pm", "popupmenuitem", {}, {{"icon", "add"}}),
            record("i4", "pm", "popupmenuitem", {}, {{"text", "Four"}, {"disabled", "true"}})};
}

// A menu bar "mb": File ("file": New, Recent > One, Quit) and Edit ("edit": Copy).
QList<QJsonObject> menuBar(QJsonObject fileAttrs = {}, QJsonObject newAttrs = {}) {
    // The File submenu asks for open, close and hover events. fileAttrs is merged over these
    // flags, replacing any equal key.
    QJsonObject flags{{"onopen", "true"}, {"onclose", "true"}, {"onhover", "true"}};
    for (auto it = fileAttrs.begin(); it != fileAttrs.end(); ++it) flags.insert(it.key(), it.value());
    // New always gets "onclick", even when newAttrs brings other attributes such as "disabled".
    newAttrs.insert("onclick", "true");
    // Quit asks only for hover and not for clicks, and Recent only for open. menuBarEvents relies
    // on both.
    return {record("mb", "view", "menubar", {"file", "edit"}),
            record("file", "mb", "submenubutton", {"file_t", "new", "recent", "quit"}, flags),
            text("file_t", "file", "File", "content"),
            named(record("new", "file", "menuitembutton", {"new_t"}, newAttrs), "controls"),
            text("new_t", "new", "New", "content"),
            named(record("recent", "file", "submenubutton", {"recent_t", "one"}, {{"onopen", "true"}}),
                  "controls"),
            text("recent_t", "recent", "Recent", "content"),
            named(record("one", "recent", "menuitembutton", {"one_t"}, {{"onclick", "true"}}), "controls"),
            text("one_t", "one", "One", "content"),
            named(record("quit", "file", "menuitembutton", {"quit_t"}, {{"onhover", "true"}}), "controls"),
            text("quit_t", "quit", "Quit", "content"),
            record("edit", "mb", "submenubutton", {"edit_t", "copy"}, {{"onopen", "true"}}),
            text("edit_t", "edit", "Edit", "content"),
            named(record("copy", "edit", "menuitembutton", {"copy_t"}, {{"onclick", "true"}}), "controls"),
            text("copy_t", "copy", "Copy", "content")};
}

// A segmented button "sb" with segments "a", "b" and "c" (labels A, B, C).
QList<QJsonObject> segmented(QJsonObject attrs, QJsonObject segmentB = {}) {
    // Segment b always keeps its value "b". segmentB can only add attributes to it, such as
    // "disabled".
    segmentB.insert("value", "b");
    // The segment records sit at indices 1, 3 and 5, and segmentedButtonErrors hides them by
    // index.
    return {record("sb", "view", "segmentedbutton", {"a", "b", "c"}, attrs),
            named(record("a", "sb", "segment", {"a_l"}, {{"value", "a"}}), "segment"),
            text("a_l", "a", "A", "label"),
            named(record("b", "sb", "segment", {"b_l"}, segmentB), "segment"),
            text("b_l", "b", "B", "label"),
            named(record("c", "sb", "segment", {"c_l"}, {{"value", "c"}}), "segment"),
            text("c_l", "c", "C", "label")};
}

// True only when the primary focus is a node that is not a scope and whose rect holds the text's
// centre. When the text is not shown, the point tested is (-1, -1).
bool focusedOn(ShellHarness& h, const QString& value) {
    ui::FocusNode* f = h.tester().primaryFocus();
    return f && !f->isScope() && f->rect().contains(centreOfText(h, value));
}

}  // namespace

class TestMenuControls : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void popupMenuButtonEvents();
    void disabledPopupMenuButtonDoesNotOpen();
    void popupMenuItemFaces();
    void popupMenuPositionFromTheTheme_data();
    void popupMenuPositionFromTheTheme();
    void menuBarEvents();
    void menuBarKeyboard();
    void disabledMenuItemSendsNothing();
    void focusRequestIsActedOnOncePerValue();
    void menuBarWithoutVisibleChildShowsItsError();
    void segmentedButtonErrors_data();
    void segmentedButtonErrors();
    void segmentedSelectionChanges_data();
    void segmentedSelectionChanges();
    void disabledSegmentsSendNothing();
};

void TestMenuControls::popupMenuButtonEvents() {
    ShellHarness h;
    h.start(pageWithView(popupMenu()));
    QCOMPARE(h.tester().sizeOf(ui::ValueKey("pm")), QSizeF(40, 40));
    click(h, centreOf(h, "pm"));
    // Opening the button sends only "open", with empty data.
    QCOMPARE(h.events(), (QList<Event>{{"pm", "open", ""}}));
    click(h, centreOfText(h, "One"));
    // mid(1) skips the open. A chosen item sends its own click and then the button's "select" with
    // the item id as data. After that the menu is closed.
    QCOMPARE(h.events().mid(1), (QList<Event>{{"i1", "click", ""}, {"pm", "select", "i1"}}));
    QVERIFY(!h.tester().findByText("One"));
    // A checkable item's click carries the negation of its "checked".
    click(h, centreOf(h, "pm"));
    click(h, centreOfText(h, "Two"));
    // From the fourth event on: i2 is "checked": "true", so its click carries "false".
    QCOMPARE(h.events().mid(3),
             (QList<Event>{{"pm", "open", ""}, {"i2", "click", "false"}, {"pm", "select", "i2"}}));
    // A disabled item is not chosen; a press outside cancels.
    click(h, centreOf(h, "pm"));
    // Four is disabled: clicking it neither closes the menu nor sends an event.
    click(h, centreOfText(h, "Four"));
    QVERIFY(h.tester().findByText("Four"));
    click(h, QPointF(700, 500));
    // The six earlier events are skipped. The outside press sends "cancel" followed by
    // "cancelled", and nothing comes from Four.
    QCOMPARE(h.events().mid(6),
             (QList<Event>{{"pm", "open", ""}, {"pm", "cancel", ""}, {"pm", "cancelled", ""}}));
}

void TestMenuControls::disabledPopupMenuButtonDoesNotOpen() {
    ShellHarness h;
    // A disabled button neither opens its menu nor sends "open".
    h.start(pageWithView(popupMenu({{"disabled", "true"}})));
    click(h, centreOf(h, "pm"));
    QVERIFY(!h.tester().findByText("One"));
    QVERIFY(h.events().isEmpty());
}

void TestMenuControls::popupMenuItemFaces() {
    ShellHarness h;
    QList<QJsonObject> controls = popupMenu({{"menuposition", "under"}});
    // A "content" child wins over the text.
    controls[1] = record("i1", "pm", "popupmenuitem", {"i1_c"}, {{"text", "One"}});
    controls << text("i1_c", "i1", "Custom", "content");
    h.start(pageWithView(controls));
    const QRectF button = h.tester().rectOf(ui::ValueKey("pm"));
    click(h, button.center());
    // The content child is drawn instead of the "One" text.
    QVERIFY(!h.tester().findByText("One"));
    const QRectF custom = h.tester().rectOf(h.tester().findByText("Custom"));
    const QRectF two = h.tester().rectOf(h.tester().findByText("Two"));
    const QRectF four = h.tester().rectOf(h.tester().findByText("Four"));
    // Under the button; entries of 48, the icon-only item a divider of 16 between Two and Four.
    QVERIFY(custom.top() > button.bottom());
    // Adjacent entries' centres are 48 apart.
    QCOMPARE(two.center().y() - custom.center().y(), 48.0);
    // Two to Four spans one entry of 48 plus the icon-only item's 16, that is 64.
    QCOMPARE(four.center().y() - two.center().y(), 48.0 + 16.0);
}

void TestMenuControls::popupMenuPositionFromTheTheme_data() {
    // The rows show the button's own "menuPosition" winning over the theme's, the theme's applying
    // when the own one is missing, and "over" when neither is set.
    QTest::addColumn<QString>("own");    // "menuPosition", empty for none
    QTest::addColumn<QString>("theme");  // the page theme's "menu_position", empty for none
    QTest::addColumn<bool>("under");
    QTest::newRow("neither: over") << ""
                                   << "" << false;
    QTest::newRow("theme: under") << ""
                                  << "under" << true;
    QTest::newRow("own over the theme's") << "over"
                                          << "under" << false;
    QTest::newRow("own under") << "under"
                               << "" << true;
}

void TestMenuControls::popupMenuPositionFromTheTheme() {
    QFETCH(QString, own);
    QFETCH(QString, theme);
    QFETCH(bool, under);
    QJsonObject attrs, page;
    // The attribute is set only when the row gives one, so empty rows test the fallback.
    if (!own.isEmpty()) attrs.insert("menuposition", own);
    if (!theme.isEmpty()) {
        // The theme is given to the page as compact JSON text, e.g.
        // {"popup_menu_theme":{"menu_position":"under"}}.
        const QJsonObject json{{"popup_menu_theme", QJsonObject{{"menu_position", theme}}}};
        page.insert("theme", QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
    }
    ShellHarness h;
    h.start(pageWithView(popupMenu(attrs), page));
    const QRectF button = h.tester().rectOf(ui::ValueKey("pm"));
    click(h, button.center());
    const QRectF one = h.tester().rectOf(h.tester().findByText("One"));
    // "One" must be found and laid out, so the comparison below measures a real row.
    QVERIFY(one.isValid());
    // Under the button the first entry lies below it; over it, level with it.
    QCOMPARE(one.top() > button.bottom(), under);
}

void TestMenuControls::menuBarEvents() {
    ShellHarness h({800, 600});
    h.start(pageWithView(menuBar()));
    // Opening File sends its open and also a hover "true" from the pointer entering it.
    click(h, centreOfText(h, "File"));
    QCOMPARE(h.events("open"), (QList<Event>{{"file", "open", ""}}));
    QCOMPARE(h.events("hover"), (QList<Event>{{"file", "hover", "true"}}));
    // Moving onto Recent opens the nested menu and focuses its row. Leaving the File button sends
    // hover "false".
    h.tester().mouseMove(centreOfText(h, "Recent"));
    h.tester().pumpAndSettle();
    h.settle();
    QCOMPARE(h.events("open"), (QList<Event>{{"file", "open", ""}, {"recent", "open", ""}}));
    QCOMPARE(h.events("hover"), (QList<Event>{{"file", "hover", "true"}, {"file", "hover", "false"}}));
    QVERIFY(h.events("focus").contains(Event{"recent", "focus", ""}));
    // Clicking One sends only one's click and closes the whole tree. Only File sends "close",
    // since Recent asks just for open.
    click(h, centreOfText(h, "One"));
    QCOMPARE(h.events("click"), (QList<Event>{{"one", "click", ""}}));
    QVERIFY(!h.tester().findByText("New"));
    QCOMPARE(h.events("close"), (QList<Event>{{"file", "close", ""}}));
    // A menu item without "onClick" closes the menu without a click event; its hover is sent.
    click(h, centreOfText(h, "File"));
    h.tester().mouseMove(centreOfText(h, "Quit"));
    h.tester().pumpAndSettle();
    click(h, centreOfText(h, "Quit"));
    QCOMPARE(h.events("click").size(), 1);
    QVERIFY(h.events("hover").contains(Event{"quit", "hover", "true"}));
    QVERIFY(!h.tester().findByText("New"));
}

void TestMenuControls::menuBarKeyboard() {
    ShellHarness h({800, 600});
    h.start(pageWithView(menuBar()));
    click(h, centreOfText(h, "File"));
    ui::testing::WidgetTester& t = h.tester();
    // Down in the open File menu focuses its first row, New.
    t.sendKeyEvent(Qt::Key_Down);
    t.pumpAndSettle();
    QVERIFY(focusedOn(h, "New"));
    // Two keys go in before one settle. Down moves to Recent, and Right opens it with One focused.
    t.sendKeyEvent(Qt::Key_Down);
    t.sendKeyEvent(Qt::Key_Right);
    t.pumpAndSettle();
    QVERIFY(focusedOn(h, "One"));
    // Left closes the nested menu and brings the focus back to Recent.
    t.sendKeyEvent(Qt::Key_Left);
    t.pumpAndSettle();
    QVERIFY(focusedOn(h, "Recent"));
    // Up returns to New, and Return activates it, which sends its click and closes the menu.
    t.sendKeyEvent(Qt::Key_Up);
    t.sendKeyEvent(Qt::Key_Return);
    t.pumpAndSettle();
    h.settle();
    QCOMPARE(h.events("click"), (QList<Event>{{"new", "click", ""}}));
    QVERIFY(!t.findByText("New"));
    // The focus and blur of the rows went to the server.
    QVERIFY(h.events("focus").contains(Event{"new", "focus", ""}));
    QVERIFY(h.events("blur").contains(Event{"new", "blur", ""}));
}

void TestMenuControls::disabledMenuItemSendsNothing() {
    ShellHarness h({800, 600});
    // New is disabled yet asks for hover, and menuBar always adds onclick. This checks that
    // neither kind of event is sent.
    h.start(pageWithView(menuBar({}, {{"disabled", "true"}, {"onhover", "true"}})));
    click(h, centreOfText(h, "File"));
    h.tester().mouseMove(centreOfText(h, "New"));
    h.tester().pumpAndSettle();
    click(h, centreOfText(h, "New"));
    QVERIFY(h.events("click").isEmpty());
    // No event of any kind may target "new". A failure prints the event's name.
    for (const Event& e : h.events()) QVERIFY2(e.target != "new", qPrintable(e.name));
    QVERIFY(h.tester().findByText("New"));  // the menu stays open
}

void TestMenuControls::focusRequestIsActedOnOncePerValue() {
    ShellHarness h;
    h.start(
        pageWithView({record("a", "view", "menuitembutton", {"a_t"}), text("a_t", "a", "Alpha", "content"),
                      record("b", "view", "menuitembutton", {"b_t"}), text("b_t", "b", "Beta", "content")}));
    // pump(16) runs one frame, and settle delivers what it sent.
    h.updateProps("a", {{"focus", "1"}});
    h.tester().pump(16);
    h.settle();
    QVERIFY(focusedOn(h, "Alpha"));
    // b's first "1" is new for b, so it takes the focus. a is blurred.
    h.updateProps("b", {{"focus", "1"}});
    h.tester().pump(16);
    h.settle();
    QVERIFY(focusedOn(h, "Beta"));
    // a already had "1", so the request is ignored and Beta keeps the focus.
    h.updateProps("a", {{"focus", "1"}});  // the same value: no effect
    h.tester().pump(16);
    h.settle();
    QVERIFY(focusedOn(h, "Beta"));
    // A new value for a is acted on again.
    h.updateProps("a", {{"focus", "2"}});
    h.tester().pump(16);
    h.settle();
    QVERIFY(focusedOn(h, "Alpha"));
    QCOMPARE(h.events("focus"), (QList<Event>{{"a", "focus", ""}, {"b", "focus", ""}, {"a", "focus", ""}}));
    // Each move sends a blur to the control losing focus: a when b took it, b when a came back.
    QCOMPARE(h.events("blur"), (QList<Event>{{"a", "blur", ""}, {"b", "blur", ""}}));
}

void TestMenuControls::menuBarWithoutVisibleChildShowsItsError() {
    ShellHarness h;
    h.start(pageWithView({record("mb", "view", "menubar", {"x"}),
                          record("x", "mb", "menuitembutton", {}, {{"visible", "false"}})}));
    // The tester reports no error messages. The error is drawn as text on the page instead.
    QCOMPARE(h.tester().errorMessages(), QStringList{});
    QVERIFY(h.tester().findByText("MenuBar must have at minimum one visible child control", true));
}

void TestMenuControls::segmentedButtonErrors_data() {
    QTest::addColumn<QJsonObject>("attrs");
    // noSegments hides all three segments.
    QTest::addColumn<bool>("noSegments");
    QTest::addColumn<QString>("error");  // empty: none
    QTest::newRow("no visible segment")
        << QJsonObject{{"selected", "[\"a\"]"}} << true
        << "SegmentedButton.segments must be provided and contain at minimum one visible segment";
    QTest::newRow("empty, not allowed") << QJsonObject{} << false
                                        << "SegmentedButton.selected must be provided and contain at minimum "
                                           "one value because allow_empty_selection=False";
    QTest::newRow("two of a single selection") << QJsonObject{{"selected", "[\"a\",\"b\"]"}} << false
                                               << "SegmentedButton.selected must be provided and contain "
                                                  "exactly one value because allow_multiple_selection=False";
    // Four selected values against three visible segments.
    QTest::newRow("more than the segments")
        << QJsonObject{{"selected", "[\"a\",\"b\",\"c\",\"d\"]"}, {"allowmultipleselection", "true"}} << false
        << "The length of SegmentedButton.selected must be less than or equal to the number of visible "
           "segments";
    // The last two rows are valid configurations and expect no error.
    QTest::newRow("single, empty allowed, nothing selected")
        << QJsonObject{{"selected", "[]"}, {"allowemptyselection", "true"}} << false << QString();
    QTest::newRow("multi, two selected")
        << QJsonObject{{"selected", "[\"a\",\"c\"]"}, {"allowmultipleselection", "true"}} << false
        << QString();
}

void TestMenuControls::segmentedButtonErrors() {
    QFETCH(QJsonObject, attrs);
    QFETCH(bool, noSegments);
    QFETCH(QString, error);
    QList<QJsonObject> controls = segmented(attrs);
    if (noSegments)
        for (int i : {1, 3, 5}) controls[i].insert("visible", "false");
    ShellHarness h;
    h.start(pageWithView(controls));
    // A valid button draws its segments and shows no SegmentedButton error text. An invalid one
    // shows its error and no segment label.
    if (error.isEmpty()) {
        QVERIFY(h.tester().findByText("A"));
        QVERIFY(!h.tester().findByText("SegmentedButton", true));
    } else {
        QVERIFY2(h.tester().findByText(error, true), qPrintable(error));
        QVERIFY(!h.tester().findByText("A"));
    }
    // Neither a valid nor an invalid configuration sends events on start.
    QVERIFY(h.events().isEmpty());
}

void TestMenuControls::segmentedSelectionChanges_data() {
    QTest::addColumn<QJsonObject>("attrs");
    // press is the label text to click, A, B or C.
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("change");  // empty: no change
    QTest::newRow("single replaces") << QJsonObject{{"selected", "[\"a\"]"}} << "C"
                                     << "[\"c\"]";
    // With a single selection and empty selection not allowed, pressing the selected segment
    // changes nothing.
    QTest::newRow("single keeps its one") << QJsonObject{{"selected", "[\"a\"]"}} << "A" << QString();
    QTest::newRow("single, empty allowed, unselects")
        << QJsonObject{{"selected", "[\"a\"]"}, {"allowemptyselection", "true"}} << "A"
        << "[]";
    // The number 1 comes back as the text "1" next to "b", so selected values are kept as text.
    QTest::newRow("numbers compare by their text")
        << QJsonObject{{"selected", "[1]"}, {"allowmultipleselection", "true"}} << "B"
        << "[\"1\",\"b\"]";
    // In multiple selection a pressed segment is appended after those already selected.
    QTest::newRow("multi adds") << QJsonObject{{"selected", "[\"c\"]"}, {"allowmultipleselection", "true"}}
                                << "A"
                                << "[\"c\",\"a\"]";
    QTest::newRow("multi removes") << QJsonObject{{"selected", "[\"a\",\"c\"]"},
                                                  {"allowmultipleselection", "true"}}
                                   << "C"
                                   << "[\"a\"]";
    // Without allowemptyselection, the last selected segment cannot be removed.
    QTest::newRow("multi keeps its last one")
        << QJsonObject{{"selected", "[\"a\"]"}, {"allowmultipleselection", "true"}} << "A" << QString();
}

void TestMenuControls::segmentedSelectionChanges() {
    QFETCH(QJsonObject, attrs);
    QFETCH(QString, press);
    QFETCH(QString, change);
    ShellHarness h;
    h.start(pageWithView(segmented(attrs)));
    click(h, centreOfText(h, press));
    // No change expected: no event at all may be sent.
    if (change.isEmpty()) {
        QVERIFY(h.events().isEmpty());
        return;
    }
    // One change event whose data is the new selection as JSON text. The store keeps that same
    // text as "selected".
    QCOMPARE(h.events(), (QList<Event>{{"sb", "change", change}}));
    QCOMPARE(h.store().state().controls.value(QStringLiteral("sb")).attrString(u"selected"),
             std::optional(change));
    bool sent = false;
    // Some updateControlProps message must carry a prop record of "sb" whose "selected" equals the
    // change.
    for (const QJsonObject& m : h.network().sentWithAction(QStringLiteral("updateControlProps")))
        for (const QJsonValue& p : m.value(u"payload").toObject().value(u"props").toArray())
            sent = sent || (p.toObject().value(u"i") == "sb" && p.toObject().value(u"selected") == change);
    QVERIFY(sent);
}

void TestMenuControls::disabledSegmentsSendNothing() {
    ShellHarness h;
    h.start(pageWithView(segmented({{"selected", "[\"a\"]"}}, {{"disabled", "true"}})));
    // Segment b carries "disabled": clicking it sends nothing, while the enabled segment C still
    // sends its change.
    click(h, centreOfText(h, "B"));  // a disabled segment
    QVERIFY(h.events().isEmpty());
    click(h, centreOfText(h, "C"));
    QCOMPARE(h.events(), (QList<Event>{{"sb", "change", "[\"c\"]"}}));
    // Disabling the whole button stops A's press, so the count stays at the one earlier change.
    h.updateProps("sb", {{"disabled", "true"}});
    click(h, centreOfText(h, "A"));  // the whole button disabled
    QCOMPARE(h.events().size(), 1);
}

KIVO_TEST_MAIN(TestMenuControls)
#include "tst_menu_controls.moc"
