// Selectable text and the selection area: selecting by mouse and keyboard, copying, the reported
// selection, and the highlight across several paragraphs.
#include "support/test_main.h"
#include "ui/focus/focus_manager.h"
#include "ui/rendering/editable.h"
#include "ui/rendering/paragraph.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/selectable_text.h"
#include "ui/widgets/selection_area.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace ui;

namespace {

// Arguments of one onSelectionChanged call, kept so tests can check the last selection and its
// cause.
struct Selected {
    TextSelection selection;
    SelectionChangedCause cause;
};

// The window position of the caret before `offset` in a paragraph, halfway down its line.
QPointF paragraphPoint(RenderParagraph* p, int offset) {
    // The caret's left edge is used for x, so a point maps onto the boundary before `offset`
    // rather than the middle of a character.
    const QRectF r = p->textPainter().caretRect(offset);
    return p->mapToScene(QPointF(r.x(), r.center().y()));
}

}  // namespace

class TestSelectableText : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void selectsAndCopiesButNeverEdits() {
        ui::testing::WidgetTester t({400, 200});
        std::vector<Selected> seen;
        auto node = std::make_shared<FocusNode>();
        t.pumpWidget(
            make<Align>({.alignment = Alignment::topLeft,
                         .child = make<SelectableText>(
                             {.data = QStringLiteral("copy these words"),
                              .focusNode = node,
                              .onSelectionChanged = [&seen](const TextSelection& s, SelectionChangedCause c) {
                                  seen.push_back({s, c});
                              }})}));
        auto* box = t.renderBoxOfType<RenderEditable>();
        QVERIFY(box);
        QVERIFY(box->size().width() < 200);  // as wide as its text
        // Maps the centre of the caret rect for `offset` into window coordinates, so a drag starts
        // and ends on those text positions.
        const auto at = [box](int offset) { return box->mapToScene(box->caretRect(offset).center()); };
        // Dragging from offset 5 to 10 of "copy these words" selects "these". The drag also gives
        // the text focus.
        t.drag(at(5), at(10));
        QVERIFY(node->hasPrimaryFocus());
        QCOMPARE(seen.back().selection, (TextSelection{5, 10, TextAffinity::downstream, true}));
        QCOMPARE(seen.back().cause, SelectionChangedCause::drag);
        // Read-only text shows its selection but not a caret.
        QVERIFY(!box->config().showCaret);
        QVERIFY(box->config().showSelection);
        t.sendKeyEvent(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("these"));
        // Typing a character, Backspace and Ctrl+X all leave the text unchanged.
        t.sendKeyEvent(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        t.sendKeyEvent(Qt::Key_Backspace);
        t.sendKeyEvent(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(box->config().text, QStringLiteral("copy these words"));
        t.sendKeyEvent(Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A selects all 16 characters and is reported with the keyboard cause.
        QCOMPARE(seen.back().selection, (TextSelection{0, 16}));
        QCOMPARE(seen.back().cause, SelectionChangedCause::keyboard);
        t.sendKeyEvent(Qt::Key_Left, Qt::ShiftModifier);
        // Shift+Left moves only the extent, from 16 to 15.
        QCOMPARE(seen.back().selection.extentOffset, 15);
    }

    void newDataClearsTheSelection() {
        ui::testing::WidgetTester t({400, 200});
        auto node = std::make_shared<FocusNode>();
        auto mount = [&](const QString& data) {
            t.pumpWidget(make<Align>({.alignment = Alignment::topLeft,
                                      .child = make<SelectableText>({.data = data, .focusNode = node})}));
        };
        mount(QStringLiteral("first text"));
        node->requestFocus();
        t.pump();
        t.sendKeyEvent(Qt::Key_A, Qt::ControlModifier);
        auto* box = t.renderBoxOfType<RenderEditable>();
        QCOMPARE(box->config().selection, (TextSelection{0, 10}));
        // Mounting the same string again keeps the selection over the 10 characters.
        mount(QStringLiteral("first text"));
        QCOMPARE(box->config().selection, (TextSelection{0, 10}));
        // A different string replaces the text and collapses the selection.
        mount(QStringLiteral("second"));
        QCOMPARE(box->config().text, QStringLiteral("second"));
        QVERIFY(box->config().selection.isCollapsed());
    }

    void cursorOnRequest() {
        ui::testing::WidgetTester t({400, 200});
        auto node = std::make_shared<FocusNode>();
        t.pumpWidget(make<SelectableText>(
            {.data = QStringLiteral("abc"), .showCursor = true, .autofocus = true, .focusNode = node}));
        // One 16 frame lets autofocus take effect. With showCursor set, the caret then shows even
        // though the text cannot be edited.
        t.pump(16);
        QVERIFY(node->hasPrimaryFocus());
        QVERIFY(t.renderBoxOfType<RenderEditable>()->config().showCaret);
    }

    void selectionAreaSelectsAcrossParagraphs() {
        ui::testing::WidgetTester t({400, 300});
        QStringList reported;
        t.pumpWidget(make<Align>(
            {.alignment = Alignment::topLeft,
             .child = make<SelectionArea>(
                 {.selectionColor = QColor(0, 0, 255),
                  .onSelectionChanged = [&reported](const QString& s) { reported << s; },
                  .child = make<Column>({.settings = {.crossAxisAlignment = CrossAxisAlignment::start},
                                         .children = {make<Text>(QStringLiteral("first paragraph")),
                                                      make<Text>(QStringLiteral("middle    one")),
                                                      make<Text>(QStringLiteral("last paragraph"))}})})}));
        const std::vector<RenderParagraph*> paras = t.renderBoxesOfType<RenderParagraph>();
        QCOMPARE(int(paras.size()), 3);
        // The drag goes from offset 6 of the first paragraph, before "paragraph", to offset 4 of
        // the last, after "last". The middle paragraph is included whole, and the parts are joined
        // with newlines.
        t.drag(paragraphPoint(paras[0], 6), paragraphPoint(paras[2], 4));
        QCOMPARE(reported.back(), QStringLiteral("paragraph\nmiddle    one\nlast"));
        // backwards gives the same text
        t.drag(paragraphPoint(paras[2], 4), paragraphPoint(paras[0], 6));
        QCOMPARE(reported.back(), QStringLiteral("paragraph\nmiddle    one\nlast"));
        // the whole middle paragraph is highlighted, under its text
        const QRectF blank = paras[1]->textPainter().selectionRects(8, 9).front();
        QCOMPARE(t.pixel(paras[1]->mapToScene(blank.center())), QColor(0, 0, 255));
        t.sendKeyEvent(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("paragraph\nmiddle    one\nlast"));
        // within one paragraph
        t.drag(paragraphPoint(paras[1], 0), paragraphPoint(paras[1], 6));
        // Offsets 0 .. 6 of the middle paragraph select just "middle".
        QCOMPARE(reported.back(), QStringLiteral("middle"));
        t.sendKeyEvent(Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A in the area selects all three paragraphs completely.
        QCOMPARE(reported.back(), QStringLiteral("first paragraph\nmiddle    one\nlast paragraph"));
        // a click clears it
        t.click(paragraphPoint(paras[1], 3));
        // A plain click clears the selection: it is reported as an empty string and the blank's
        // highlight goes away.
        t.pump();
        QCOMPARE(reported.back(), QString());
        QVERIFY(t.pixel(paras[1]->mapToScene(blank.center())) != QColor(0, 0, 255));
    }
};

KIVO_TEST_MAIN(TestSelectableText)
#include "tst_selectable_text.moc"
