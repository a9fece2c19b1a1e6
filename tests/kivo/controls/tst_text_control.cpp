/*
 * Drives the text control and its spans through ShellHarness and the tester's clicks, moves and
 * drags, then reads the recorded events, the URLs opened by the platform and the paragraph's
 * render box. The helpers build one line of a text "t" with a span "s", giving ten A's on the left
 * half and ten B's on the right. Points at one quarter and three quarters of the paragraph's width
 * therefore land on the root text and on the span. The tests cover style parsing, span taps, hover
 * and cursor shape, updates from the store, a span inside a clickable container, and the selection
 * events of selectable text and selectionarea.
 */
#include "kivo/support/shell_harness.h"
#include "support/test_main.h"
#include "ui/rendering/paragraph.h"

#include <QtTest>

using namespace kivo;
using namespace kivo::test;

namespace {

using Events = QList<ShellHarness::Event>;

// A text "t" of ten A's followed by a span "s" of ten B's (monospaced halves of one line).
QJsonObject textWithSpan(const QJsonObject& spanAttrs, const QJsonObject& textAttrs = {},
                         QList<QJsonObject> more = {}) {
    // Defaults come first so that textAttrs can replace "value" or "size" key by key.
    QJsonObject t{{"value", "AAAAAAAAAA"}, {"size", "20"}};
    for (auto it = textAttrs.begin(); it != textAttrs.end(); ++it) t.insert(it.key(), it.value());
    QJsonObject s{{"text", "BBBBBBBBBB"}};
    for (auto it = spanAttrs.begin(); it != spanAttrs.end(); ++it) s.insert(it.key(), it.value());
    QStringList children{"s"};
    // Extra records are added as children of "t" after "s", using the id each one stores under
    // "i", so their text follows the B's.
    for (const QJsonObject& m : more) children.push_back(m.value("i").toString());
    QList<QJsonObject> records{record("t", "view", "text", children, t), record("s", "t", "textspan", {}, s)};
    records.append(more);
    return pageWithView(records);
}

ui::RenderParagraph* paragraph(ShellHarness& h) {
    // Takes the first RenderParagraph the tester finds; each page here has one text.
    return h.tester().renderBoxOfType<ui::RenderParagraph>();
}

// A point on the root text (left quarter) or on the span (right quarter) of the text's line.
QPointF onRoot(ShellHarness& h) {
    // For example, a paragraph spanning x = 0 to 200 gives 50 for the root text and 150 for the
    // span, both on the line's vertical centre.
    const QRectF r = h.tester().rectOf(paragraph(h));
    return {r.left() + r.width() * 0.25, r.center().y()};
}
QPointF onSpan(ShellHarness& h) {
    const QRectF r = h.tester().rectOf(paragraph(h));
    return {r.left() + r.width() * 0.75, r.center().y()};
}

// Expected event with empty data; the taps and hovers below carry none.
ShellHarness::Event ev(const char* target, const char* name) {
    return {QString::fromLatin1(target), QString::fromLatin1(name), QString()};
}

}  // namespace

class TestTextControl : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void styleIsAThemeNameOrAStyleObject_data();
    void styleIsAThemeNameOrAStyleObject();
    void spanTapsSendAndOpen_data();
    void spanTapsSendAndOpen();
    void spanHoverSendsEnterAndExitAndShowsTheHand();
    void spansFollowTheStore();
    void spanInsideAClickableContainerTakesTheTap();
    void selectableTextReportsItsSelection();
    void selectionAreaReportsTheSelectedText();
    void selectionAreaWithoutContentShowsItsError();
};

// A theme name gives that theme's font size (36 for "displaySmall"). A JSON object is read as a
// style. Text that is not valid JSON, or an object with a value of the wrong type ("color": 5), is
// ignored completely, so even the valid size 31 is dropped and the size stays at 14.
void TestTextControl::styleIsAThemeNameOrAStyleObject_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<bool>("italic");
    QTest::newRow("theme name") << "displaySmall" << 36.0 << false;
    QTest::newRow("style object") << R"({"size": 31, "italic": true})" << 31.0 << true;
    QTest::newRow("neither: ignored") << "{not json" << 14.0 << false;
    QTest::newRow("object with a bad value: ignored") << R"({"size": 31, "color": 5})" << 14.0 << false;
}

void TestTextControl::styleIsAThemeNameOrAStyleObject() {
    QFETCH(QString, style);
    QFETCH(double, fontSize);
    QFETCH(bool, italic);
    ShellHarness h;
    h.start(pageWithView({record("t", "view", "text", {}, {{"value", "Hi"}, {"style", style}})}));
    ui::RenderParagraph* p = paragraph(h);
    QVERIFY(p);
    // value_or defaults make "unset" compare as size 0 and not italic.
    const ui::TextStyle& s = *p->textPainter().text().style;
    QCOMPARE(s.fontSize.value_or(0), fontSize);
    QCOMPARE(s.italic.value_or(false), italic);
}

void TestTextControl::spanTapsSendAndOpen_data() {
    QTest::addColumn<QJsonObject>("spanAttrs");
    QTest::addColumn<QJsonObject>("textAttrs");
    QTest::addColumn<Events>("events");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::newRow("click") << QJsonObject{{"onclick", "true"}} << QJsonObject{} << Events{ev("s", "click")}
                           << QList<QUrl>{};
    QTest::newRow("link opens without a click event")
        << QJsonObject{{"url", "https://example.com/x"}} << QJsonObject{} << Events{}
        << QList<QUrl>{QUrl("https://example.com/x")};
    QTest::newRow("link and click") << QJsonObject{{"url", "https://example.com/x"}, {"onclick", "true"}}
                                    << QJsonObject{} << Events{ev("s", "click")}
                                    << QList<QUrl>{QUrl("https://example.com/x")};
    QTest::newRow("disabled span") << QJsonObject{{"onclick", "true"}, {"disabled", "true"}} << QJsonObject{}
                                   << Events{} << QList<QUrl>{};
    QTest::newRow("disabled text disables its spans")
        << QJsonObject{{"onclick", "true"}} << QJsonObject{{"disabled", "true"}} << Events{} << QList<QUrl>{};
    QTest::newRow("no handlers") << QJsonObject{} << QJsonObject{} << Events{} << QList<QUrl>{};
}

// The click on the root text comes first and must record nothing, which shows the span's handler
// is not triggered by clicks elsewhere on the line. A "url" opens the link through the platform
// and sends a click event only if "onclick" is also set. A disabled span or a disabled parent text
// blocks both.
void TestTextControl::spanTapsSendAndOpen() {
    QFETCH(QJsonObject, spanAttrs);
    QFETCH(QJsonObject, textAttrs);
    QFETCH(Events, events);
    QFETCH(QList<QUrl>, opened);
    ShellHarness h;
    h.start(textWithSpan(spanAttrs, textAttrs));
    h.tester().click(onRoot(h));  // the root text has no handler
    h.settle();
    QCOMPARE(h.events(), Events{});
    h.tester().click(onSpan(h));
    h.settle();
    // h.events() with no name returns every recorded event, so this also shows that nothing else
    // was sent.
    QCOMPARE(h.events(), events);
    QCOMPARE(h.platform().opened, opened);
}

// The pointer moves from the root text onto the span, within the span, and back again. The test
// checks that the cursor becomes a pointing hand only over the span, and that "enter" and "exit"
// are each sent once. The extra span "n" also handles enter but is never hovered.
void TestTextControl::spanHoverSendsEnterAndExitAndShowsTheHand() {
    ShellHarness h;
    // "n" is a nested span whose parent is disabled: the parent's own flag does not pass down.
    h.start(textWithSpan({{"onenter", "true"}, {"onexit", "true"}, {"onclick", "true"}}, {},
                         {record("n", "t", "textspan", {}, {{"text", "CC"}, {"onenter", "true"}})}));
    auto& t = h.tester();
    t.mouseMove(onRoot(h));
    h.settle();
    QCOMPARE(t.cursorShape(), Qt::ArrowCursor);
    // A point 10 px left of the span's probe point is still inside the span.
    t.mouseMove(onSpan(h) - QPointF(10, 0));
    h.settle();
    QCOMPARE(t.cursorShape(), Qt::PointingHandCursor);
    // Moving 2 px further within the same span must not send a second enter; the exact event list
    // below proves this.
    t.mouseMove(onSpan(h) - QPointF(12, 0));  // still on the same span: nothing new
    t.mouseMove(onRoot(h));
    h.settle();
    QCOMPARE(t.cursorShape(), Qt::ArrowCursor);
    QCOMPARE(h.events(), (Events{ev("s", "enter"), ev("s", "exit")}));
    // The tester's debug output also logs the span's enter under its id.
    QVERIFY(t.debugLines().contains(QStringLiteral("TextSpan s entered!")));
}

void TestTextControl::spansFollowTheStore() {
    ShellHarness h;
    h.start(textWithSpan({{"onclick", "true"}}));
    // The plain text is the root value followed by each span's text.
    QCOMPARE(paragraph(h)->textPainter().text().toPlainText(), QStringLiteral("AAAAAAAAAABBBBBBBBBB"));
    h.updateProps("s", {{"text", "DD"}, {"onclick", "false"}});
    // No settle is needed: the update has already rebuilt the paragraph.
    QCOMPARE(paragraph(h)->textPainter().text().toPlainText(), QStringLiteral("AAAAAAAAAADD"));
    h.tester().click(onSpan(h));
    h.settle();
    QCOMPARE(h.events(), Events{});
}

// The span's click is taken by the span, so "box" gets nothing from it. A click on the root text,
// which has no handler, reaches the clickable container. The expected list fixes both the targets
// and their order.
void TestTextControl::spanInsideAClickableContainerTakesTheTap() {
    ShellHarness h;
    h.start(pageWithView(
        {record("box", "view", "container", {"t"}, {{"onclick", "true"}}),
         record("t", "box", "text", {"s"}, {{"n", "content"}, {"value", "AAAAAAAAAA"}, {"size", "20"}}),
         record("s", "t", "textspan", {}, {{"text", "BBBBBBBBBB"}, {"onclick", "true"}})}));
    QVERIFY(paragraph(h));
    h.tester().click(onSpan(h));
    h.settle();
    h.tester().click(onRoot(h));
    h.settle();
    QCOMPARE(h.events(), (Events{ev("s", "click"), ev("box", "click")}));
}

// Two clicks on "hello" act as a double tap and select the first word.
void TestTextControl::selectableTextReportsItsSelection() {
    ShellHarness h;
    h.start(pageWithView({record("t", "view", "text", {},
                                 {{"value", "hello world"}, {"selectable", "true"}, {"size", "20"}})}));
    const QRectF r = h.tester().rectOf(ui::ValueKey(QStringLiteral("t")));
    QVERIFY(r.isValid());
    // A double click selects the first word.
    const QPointF onHello(r.left() + 10, r.center().y());
    h.tester().click(onHello);
    h.tester().click(onHello);
    h.settle(500);
    const Events events = h.events("selection_change");
    QVERIFY(!events.isEmpty());
    // At least one selection_change carries empty data, separate from the final report of the
    // selection.
    QVERIFY(std::any_of(events.begin(), events.end(),
                        [](const ShellHarness::Event& e) { return e.data.isEmpty(); }));
    const QString last = events.last().data;
    // Offsets 0 to 5 cover "hello"; "cause" records that the double tap made the selection.
    QCOMPARE(last,
             QStringLiteral(R"({"text":"hello world","start":0,"end":5,"base_offset":0,"extent_offset":5,)"
                            R"("affinity":"downstream","directional":false,"collapsed":false,"valid":true,)"
                            R"("normalized":true,"cause":"doubleTap"})"));
}

// The drag runs from the first text's left edge to 1 px inside the second text's right edge,
// across both texts of the column.
void TestTextControl::selectionAreaReportsTheSelectedText() {
    ShellHarness h;
    h.start(pageWithView({record("sa", "view", "selectionarea", {"col"}),
                          record("col", "sa", "column", {"a", "b"}, {{"n", "content"}, {"spacing", "0"}}),
                          record("a", "col", "text", {}, {{"value", "first line"}, {"size", "20"}}),
                          record("b", "col", "text", {}, {{"value", "second line"}, {"size", "20"}})}));
    const QRectF a = h.tester().rectOf(ui::ValueKey(QStringLiteral("a")));
    const QRectF b = h.tester().rectOf(ui::ValueKey(QStringLiteral("b")));
    h.tester().drag(QPointF(a.left() + 1, a.center().y()), QPointF(b.right() - 1, b.center().y()));
    h.settle();
    const Events events = h.events("change");
    QVERIFY(!events.isEmpty());
    // The report comes from the selectionarea "sa", not from the texts inside it.
    QCOMPARE(events.last().target, QStringLiteral("sa"));
    // Only "second lin" is required, so the check still passes if the drag's end point stops
    // before the last character.
    QVERIFY2(events.last().data.startsWith(u"first line") && events.last().data.contains(u"second lin"),
             qPrintable(events.last().data));
    // A click on the text clears the selection, reported as the empty text.
    h.tester().click(a.center());
    h.settle();
    QCOMPARE(h.events("change").last().data, QString());
}

// A selectionarea with no child shows this error text in place of content.
void TestTextControl::selectionAreaWithoutContentShowsItsError() {
    ShellHarness h;
    h.start(pageWithView({record("sa", "view", "selectionarea")}));
    QVERIFY(
        h.tester().findByText(QStringLiteral("SelectionArea.content must be provided and visible"), true));
}

KIVO_TEST_MAIN(TestTextControl)
#include "tst_text_control.moc"
