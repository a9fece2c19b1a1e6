// Editable text under the mouse and on screen: clicks, double and triple clicks, drags and
// shift+clicks; lines that grow and scroll, alignment, and what the selection and the
// composition look like.
#include "support/test_main.h"
#include "ui/support/editable_fixture.h"

#include <QtTest>

using namespace ui;
using namespace ui::test;

namespace {

// std::nullopt leaves that limit unset.
EditableText::Args lines(std::optional<int> minLines, std::optional<int> maxLines) {
    EditableText::Args a;
    a.minLines = minLines;
    a.maxLines = maxLines;
    return a;
}

}  // namespace

class TestEditableSelection : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Offsets in the text: "alpha" 0..5, "beta" 6..10, "gamma" 11..16, the break 16, "delta"
    // 17..22. A double click at 8 selects "beta" (6..10). A double-click drag from 8 to 12 spans
    // whole words from beta's start to gamma's end (6..16); dragging backward to 2 anchors at
    // beta's end (10) and reaches alpha's start (0). A triple click selects the first line (0..16)
    // when several lines are allowed, and all 22 characters when only one is. A triple click
    // reports the tap cause.
    void mouseSelection_data() {
        QTest::addColumn<bool>("multiline");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("extent");
        QTest::addColumn<int>("cause");
        // text: "alpha beta gamma\ndelta" (one line: the break is a blank)
        QTest::newRow("click") << false << "click" << 8 << 8 << 8 << 8 << int(SelectionChangedCause::tap);
        QTest::newRow("double click selects the word")
            << false << "double" << 8 << 8 << 6 << 10 << int(SelectionChangedCause::doubleTap);
        QTest::newRow("triple click selects the line")
            << true << "triple" << 8 << 8 << 0 << 16 << int(SelectionChangedCause::tap);
        QTest::newRow("triple click on one line selects all")
            << false << "triple" << 8 << 8 << 0 << 22 << int(SelectionChangedCause::tap);
        QTest::newRow("drag forward")
            << false << "drag" << 1 << 9 << 1 << 9 << int(SelectionChangedCause::drag);
        QTest::newRow("drag backward keeps the base")
            << false << "drag" << 9 << 2 << 9 << 2 << int(SelectionChangedCause::drag);
        QTest::newRow("drag to the next line")
            << true << "drag" << 2 << 19 << 2 << 19 << int(SelectionChangedCause::drag);
        QTest::newRow("double click drag selects words")
            << false << "doubledrag" << 8 << 12 << 6 << 16 << int(SelectionChangedCause::drag);
        QTest::newRow("double click drag backward")
            << false << "doubledrag" << 8 << 2 << 10 << 0 << int(SelectionChangedCause::drag);
        QTest::newRow("shift click extends")
            << false << "shiftclick" << 3 << 12 << 3 << 12 << int(SelectionChangedCause::tap);
    }
    void mouseSelection() {
        QFETCH(bool, multiline);
        QFETCH(QString, gesture);
        QFETCH(int, from);
        QFETCH(int, to);
        EditableFixture f;
        f.controller->setText(QStringLiteral("alpha beta gamma\ndelta"));
        // A single-line field is set up as maxLines 1; several lines means no limit.
        f.mount(lines(std::nullopt, multiline ? std::nullopt : std::optional<int>(1)));
        if (!multiline)
            QCOMPARE(f.text(), QStringLiteral("alpha beta gamma\ndelta"));  // the owner's text stays
        const QPointF a = f.pointAt(from), b = f.pointAt(to);
        if (gesture == QLatin1String("click")) {
            f.t.click(a);
        } else if (gesture == QLatin1String("double")) {
            f.t.click(a);
            f.t.click(a);
        } else if (gesture == QLatin1String("triple")) {
            f.t.click(a);
            f.t.click(a);
            f.t.click(a);
        } else if (gesture == QLatin1String("drag")) {
            f.t.drag(a, b);
        } else if (gesture == QLatin1String("doubledrag")) {
            f.t.click(a);
            f.t.mouseDown(a);
            f.t.mouseMove(b);
            f.t.mouseUp(b);
        } else if (gesture == QLatin1String("shiftclick")) {
            f.t.click(a);
            // With shift held, the press extends the selection from the caret the first click left
            // at 3, rather than moving the caret.
            f.t.mouseDown(b, Qt::LeftButton, Qt::ShiftModifier);
            f.t.mouseUp(b);
        }
        f.t.pump();
        QTEST(f.selection().baseOffset, "base");
        QTEST(f.selection().extentOffset, "extent");
        // Each entry pairs a reported selection with its cause; the last one is the gesture just
        // made.
        QVERIFY(!f.selections.empty());
        QTEST(int(f.selections.back().second), "cause");
    }

    void slowClicksDoNotSelectWords() {
        EditableFixture f;
        f.controller->setText(QStringLiteral("alpha beta"));
        f.mount({});
        f.t.click(f.pointAt(7));
        // 600 ms between the clicks makes the second one a fresh tap rather than a double click,
        // so the caret just collapses at 7.
        f.t.pump(600);
        f.t.click(f.pointAt(7));
        f.t.pump();
        QCOMPARE(f.selection(), TextSelection::collapsed(7));
    }

    void clickFocusesAndTaps() {
        EditableFixture f;
        int taps = 0;
        EditableText::Args a;
        a.onTap = [&taps] { ++taps; };
        f.mount(std::move(a));
        f.node->unfocus();
        f.t.pump();
        QVERIFY(!f.node->hasFocus());
        f.t.click(f.pointAt(0));
        f.t.pump();
        QVERIFY(f.node->hasPrimaryFocus());
        QCOMPARE(taps, 1);
        // The mouse moves 30 px while the button is held, which counts as a drag, so onTap is not
        // called again.
        f.t.drag(f.pointAt(0), f.pointAt(0) + QPointF(30, 0));
        QCOMPARE(taps, 1);  // a drag is no tap
    }

    void singleLineScrollsTheCaretIntoView() {
        EditableFixture f;
        // The second argument gives the field a width of 100, far less than the typed sentence
        // needs, so typing must scroll horizontally.
        f.mount({}, 100);
        f.keys(QStringLiteral("the quick brown fox jumps over the lazy dog"));
        RenderEditable* box = f.box();
        QCOMPARE(box->size().width(), 100.0);
        QVERIFY(box->scrollOffset().x() > 100);
        const QRectF caret = box->caretRect(f.selection().extentOffset);
        // The caret rect is in the box's own coordinates after scrolling, so it must fall within
        // 0..100; 0.01 absorbs rounding.
        QVERIFY2(caret.left() >= 0 && caret.right() <= 100.01, qPrintable(QString::number(caret.right())));
        f.keys(QStringLiteral("<Home>"));
        QCOMPARE(box->scrollOffset().x(), 0.0);
        QCOMPARE(box->caretRect(0).left(), 0.0);
        // moving back a little from the end scrolls no more than needed
        f.keys(QStringLiteral("<End>"));
        const double atEnd = box->scrollOffset().x();
        f.keys(QStringLiteral("<Left><Left>"));
        // Two characters back from the end, the caret is still in view, so the scroll offset stays
        // where <End> left it.
        QCOMPARE(box->scrollOffset().x(), atEnd);
    }

    // A maxLines of 0 in this data means no limit; it becomes std::nullopt when the field is
    // mounted.
    void linesGrowBetweenTheLimits_data() {
        QTest::addColumn<int>("minLines");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("shownLines");
        QTest::newRow("one line") << 1 << 3 << "a" << 1;
        QTest::newRow("grows with lines") << 1 << 3 << "a\nb" << 2;
        QTest::newRow("stops at the limit") << 1 << 3 << "a\nb\nc\nd\ne" << 3;
        QTest::newRow("at least the minimum") << 2 << 4 << "a" << 2;
        QTest::newRow("no limit") << 1 << 0 << "a\nb\nc\nd\ne" << 5;
        QTest::newRow("a trailing break adds a line") << 1 << 0 << "a\n" << 2;
    }
    void linesGrowBetweenTheLimits() {
        QFETCH(int, minLines);
        QFETCH(int, maxLines);
        QFETCH(QString, text);
        QFETCH(int, shownLines);
        EditableFixture f;
        f.controller->setText(text);
        f.mount(lines(minLines, maxLines > 0 ? std::optional<int>(maxLines) : std::nullopt));
        RenderEditable* box = f.box();
        // The height must be within 1 px of shownLines line heights. With limits 1..3 and five
        // lines, for example, it is 3 line heights.
        QVERIFY2(std::abs(box->size().height() - shownLines * box->preferredLineHeight()) < 1,
                 qPrintable(QString::number(box->size().height())));
        // the caret (at the end) is in view
        const QRectF caret = box->caretRect(int(text.size()));
        QVERIFY(caret.top() >= -0.01 && caret.bottom() <= box->size().height() + 0.01);
    }

    void scrolledLinesFollowTheCaretUp() {
        EditableFixture f;
        f.controller->setText(QStringLiteral("1\n2\n3\n4\n5\n6"));
        f.mount(lines(1, 2));
        RenderEditable* box = f.box();
        // Six lines shown two at a time, with the caret at the end, scroll down by 6 - 2 = 4 line
        // heights, so the last two lines are in view.
        QVERIFY(std::abs(box->scrollOffset().y() - 4 * box->preferredLineHeight()) < 1);
        f.keys(QStringLiteral("<C-Home>"));
        QCOMPARE(box->scrollOffset().y(), 0.0);
    }

    // `vertical` is -1 for top, 0 for middle and 1 for bottom.
    void alignment_data() {
        QTest::addColumn<int>("align");
        QTest::addColumn<double>("vertical");
        QTest::addColumn<double>("xFraction");  // of the free width left of the text
        QTest::addColumn<double>("yFraction");  // of the free height above the text
        QTest::newRow("start top") << int(TextAlign::start) << -1.0 << 0.0 << 0.0;
        QTest::newRow("center middle") << int(TextAlign::center) << 0.0 << 0.5 << 0.5;
        QTest::newRow("end bottom") << int(TextAlign::end) << 1.0 << 1.0 << 1.0;
    }
    void alignment() {
        QFETCH(int, align);
        QFETCH(double, vertical);
        EditableFixture f;
        f.controller->setText(QStringLiteral("abc"));
        EditableText::Args a;
        a.textAlign = TextAlign(align);
        a.textAlignVertical = vertical;
        f.mount(std::move(a), 200, 100);
        RenderEditable* box = f.box();
        QCOMPARE(box->size(), QSizeF(200, 100));
        const double textWidth = box->blockPainter(0).lineRect(0).width();
        // With start alignment, the caret at offset 0 sits at x 0; with center, it sits at half of
        // freeWidth; with end, at all of it. The same goes for y and freeHeight.
        const double freeWidth = 200 - 2 - textWidth;  // the caret keeps its width at the end
        const double freeHeight = 100 - box->preferredLineHeight();
        const QRectF caret = box->caretRect(0);
        QFETCH(double, xFraction);
        QFETCH(double, yFraction);
        QVERIFY2(std::abs(caret.left() - xFraction * freeWidth) < 1.0,
                 qPrintable(QString::number(caret.left())));
        QVERIFY2(std::abs(caret.top() - yFraction * freeHeight) < 1.0,
                 qPrintable(QString::number(caret.top())));
    }

    void selectionAndCompositionPaint() {
        EditableFixture f;
        // "select" is 0..6 and the four blanks are 6..10, so the selection 4..10 covers "ct" plus
        // all four blanks.
        f.controller->setValue({QStringLiteral("select    this"), {4, 10}, {}});
        EditableText::Args a;
        a.selectionColor = QColor(0, 0, 255);
        a.style.fontSize = 24;
        f.mount(std::move(a));
        // the blanks in the selection show the selection colour, blanks outside do not
        const QRectF sel = f.box()->selectionRects(7, 9).front();
        const QPointF inside = f.box()->mapToScene(sel.center());
        QCOMPARE(f.t.pixel(inside), QColor(0, 0, 255));
        // <End> collapses the selection at 14, so the same pixel no longer shows the selection
        // colour.
        f.keys(QStringLiteral("<End>"));
        QVERIFY(f.t.pixel(inside) != QColor(0, 0, 255));
        // a composition is underlined: dark pixels under its baseline, none under plain text
        f.t.sendPreedit(QStringLiteral("mmmm"));
        RenderEditable* box = f.box();
        const double baseline = *box->getDistanceToBaseline();
        // Scans the four pixel rows just under the baseline, from one pixel right of `from`'s
        // caret to one pixel left of `to`'s caret. It returns true as soon as one row is dark
        // (grey below 128) across more than 80% of that span.
        const auto darkBelow = [&](int from, int to) {
            const QImage img = f.t.grab();
            const QPointF a0 = box->mapToScene(QPointF(box->caretRect(from).left() + 1, baseline));
            const QPointF a1 = box->mapToScene(QPointF(box->caretRect(to).left() - 1, baseline));
            for (int y = int(a0.y()) + 1; y <= int(a0.y()) + 4; ++y) {
                int dark = 0;
                for (int x = int(a0.x()); x <= int(a1.x()); ++x) dark += qGray(img.pixel(x, y)) < 128;
                if (dark > (a1.x() - a0.x()) * 0.8) return true;
            }
            return false;
        };
        QVERIFY(darkBelow(14, 18));
        // "sele" (0..4) is plain text, so no row under its baseline should be mostly dark.
        QVERIFY(!darkBelow(0, 4));
    }
};

KIVO_TEST_MAIN(TestEditableSelection)
#include "tst_editable_selection.moc"
