// Editable text and the platform: input method compositions and commits, the input method's
// queries, and the caret's blink on the test clock.
#include "support/test_main.h"
#include "ui/animation/ticker.h"
#include "ui/focus/focus_widget.h"
#include "ui/support/editable_fixture.h"
#include "ui/widgets/flex.h"

#include <QtTest>

using namespace ui;
using namespace ui::test;

class TestEditableInput : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A composition lives only in the render box's config: the controller's value and its change
    // log stay as they were.
    void preeditIsShownUnderlinedButNotInTheValue() {
        EditableFixture f;
        f.controller->setValue({QStringLiteral("ab"), TextSelection::collapsed(1), {}});
        f.mount({});
        // The second argument places the caret one character into the composition. Inserted at
        // offset 1, "xy" covers 1..3, and the caret sits at 1 + 1 = 2.
        QVERIFY(f.t.sendPreedit(QStringLiteral("xy"), 1));
        QCOMPARE(f.text(), QStringLiteral("ab"));
        QVERIFY(f.changes.isEmpty());
        const EditableConfig& c = f.box()->config();
        QCOMPARE(c.text, QStringLiteral("axyb"));
        QCOMPARE(c.composing, (TextRange{1, 3}));
        QCOMPARE(c.selection, TextSelection::collapsed(2));  // the composition's own caret
        QVERIFY(c.showCaret);
        // the composed stretch is a span of its own with an underline
        const TextSpan& span = f.box()->blockPainter(0).text();
        // The text is split into "a", the composed "xy" and "b", and only the middle span carries
        // an underline.
        QCOMPARE(int(span.children.size()), 3);
        QCOMPARE(span.children[1].text, QStringLiteral("xy"));
        QVERIFY(span.children[1].style->decoration->has(TextDecoration::underline));
        QVERIFY(!span.children[0].style || !span.children[0].style->decoration);
    }

    // Each row starts from `initial` with the selection base..extent, composes "zz", then commits
    // `commit`, replacing `replaceLength` characters starting `replaceFrom` from the caret.
    // Example "replace before the caret": caret 3 in "abc", start 3 - 2 = 1, two characters "bc"
    // give way to X, which leaves "aX" with the caret at 2. In the last row, start 1 - 5 = -4 is
    // clamped to 0, so "ab" gives way, which leaves "Xc" with the caret at 1.
    void commitEndsTheComposition_data() {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("extent");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<int>("replaceFrom");
        QTest::addColumn<int>("replaceLength");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::newRow("insert at the caret")
            << "ab" << 1 << 1 << QStringLiteral("你好") << 0 << 0 << QStringLiteral("a你好b") << 3;
        QTest::newRow("replace the selection") << "abcd" << 1 << 3 << "X" << 0 << 0 << "aXd" << 2;
        QTest::newRow("replace before the caret") << "abc" << 3 << 3 << "X" << -2 << 2 << "aX" << 2;
        QTest::newRow("replacement starting before the text")
            << "abc" << 1 << 1 << "X" << -5 << 2 << "Xc" << 1;
    }
    void commitEndsTheComposition() {
        QFETCH(QString, initial);
        QFETCH(int, base);
        QFETCH(int, extent);
        QFETCH(QString, commit);
        QFETCH(int, replaceFrom);
        QFETCH(int, replaceLength);
        EditableFixture f;
        f.controller->setValue({initial, {base, extent}, {}});
        f.mount({});
        f.t.sendPreedit(QStringLiteral("zz"));
        // The count is taken after the preedit, so that only the change made by the commit itself
        // is counted.
        const qsizetype changesBefore = f.changes.size();  // a composition over a selection deletes it
        QVERIFY(f.t.sendCommit(commit, replaceFrom, replaceLength));
        QTEST(f.text(), "text");
        QTEST(f.selection().extentOffset, "caret");
        QVERIFY(f.selection().isCollapsed());
        // After the commit, the displayed text matches the value and no composing range is left.
        QCOMPARE(f.box()->config().text, f.text());
        QVERIFY(!f.box()->config().composing.isValid());
        QCOMPARE(f.changes.size(), changesBefore + 1);
    }

    // Composing over "ell" (1..4) deletes it from the value, so the value is "ho" while "hko" is
    // shown.
    void compositionReplacesTheSelectionAndIgnoresKeys() {
        EditableFixture f;
        f.controller->setValue({QStringLiteral("hello"), {1, 4}, {}});
        f.mount({});
        f.t.sendPreedit(QStringLiteral("k"));
        QCOMPARE(f.text(), QStringLiteral("ho"));
        QCOMPARE(f.box()->config().text, QStringLiteral("hko"));
        f.keys(QStringLiteral("<BS>"));  // keys during a composition belong to the input method
        QCOMPARE(f.text(), QStringLiteral("ho"));
        // The commit replaces the composition at offset 1, so "K" lands between "h" and "o".
        f.t.sendCommit(QStringLiteral("K"));
        QCOMPARE(f.text(), QStringLiteral("hKo"));
    }

    // Clicking during a composition commits "ab" into the value instead of dropping it, and the
    // display then shows just the value.
    void clickKeepsTheComposedText() {
        EditableFixture f;
        f.mount({});
        f.t.sendPreedit(QStringLiteral("ab"));
        f.t.click(f.pointAt(0));
        f.t.pump();
        QCOMPARE(f.text(), QStringLiteral("ab"));
        QVERIFY(f.box()->config().text == QStringLiteral("ab"));
    }

    // A read-only field neither shows the preedit nor takes the commit; both the display and the
    // value stay "ab".
    void readOnlyTakesNoComposition() {
        EditableFixture f;
        f.controller->setText(QStringLiteral("ab"));
        EditableText::Args a;
        a.readOnly = true;
        f.mount(std::move(a));
        f.t.sendPreedit(QStringLiteral("x"));
        f.t.sendCommit(QStringLiteral("y"));
        QCOMPARE(f.box()->config().text, QStringLiteral("ab"));
        QCOMPARE(f.text(), QStringLiteral("ab"));
    }

    // Only the focused EditableText takes input method events. A focused Focus node that edits no
    // text turns the input method off.
    void eventsReachTheFocusedFieldOnly() {
        ui::testing::WidgetTester t({400, 200});
        auto first = std::make_shared<TextEditingController>();
        auto second = std::make_shared<TextEditingController>();
        auto secondNode = std::make_shared<FocusNode>();
        auto plainNode = std::make_shared<FocusNode>();
        t.pumpWidget(make<Column>(
            {.children = {make<SizedBox>({.width = 200, .child = make<EditableText>({.controller = first})}),
                          make<SizedBox>(
                              {.width = 200,
                               .child = make<EditableText>({.controller = second, .focusNode = secondNode})}),
                          make<Focus>({.focusNode = plainNode,
                                       .child = make<SizedBox>({.width = 10, .height = 10})})}}));
        // Nothing has focus right after the first pump, so the input method is reported disabled.
        QVERIFY(!t.inputMethodQuery(Qt::ImEnabled).toBool());
        secondNode->requestFocus();
        t.pump();
        QVERIFY(t.inputMethodQuery(Qt::ImEnabled).toBool());
        // The commit goes to the second field, which has focus; the first, unfocused field stays
        // empty.
        t.sendCommit(QStringLiteral("x"));
        QCOMPARE(first->text(), QString());
        QCOMPARE(second->text(), QStringLiteral("x"));
        // a focused node that edits no text takes no input method
        plainNode->requestFocus();
        t.pump();
        QVERIFY(!t.inputMethodQuery(Qt::ImEnabled).toBool());
        // sendCommit reports false when no focused field takes the text.
        QVERIFY(!t.sendCommit(QStringLiteral("y")));
        QCOMPARE(second->text(), QStringLiteral("x"));
    }

    // The queries answer from the controller's value: the cursor is the selection's extent (11)
    // and the anchor its base (6).
    void queriesDescribeTheValue() {
        EditableFixture f;
        f.controller->setValue({QStringLiteral("hello world"), {6, 11}, {}});
        EditableText::Args a;
        a.maxLength = 20;
        f.mount(std::move(a));
        QCOMPARE(f.t.inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("hello world"));
        QCOMPARE(f.t.inputMethodQuery(Qt::ImCurrentSelection).toString(), QStringLiteral("world"));
        QCOMPARE(f.t.inputMethodQuery(Qt::ImCursorPosition).toInt(), 11);
        QCOMPARE(f.t.inputMethodQuery(Qt::ImAnchorPosition).toInt(), 6);
        QCOMPARE(f.t.inputMethodQuery(Qt::ImMaximumTextLength).toInt(), 20);
        const QRectF caret = f.t.inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        // The cursor rectangle is the box's caret rect for the extent offset, mapped to scene
        // coordinates.
        QCOMPARE(caret, f.box()->mapRectToScene(f.box()->caretRect(11)));
        QVERIFY(caret.x() > 20);
        QVERIFY(caret.height() > 5);
    }

    // `wanted` lists hint bits that must all be set and `unwanted` bits that must all be clear;
    // enum values are stored as ints in the data columns.
    void hintsFollowTheField_data() {
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<bool>("obscure");
        QTest::addColumn<bool>("multiline");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("unwanted");
        QTest::newRow("plain") << int(TextInputType::text) << false << false << 0
                               << int(Qt::ImhHiddenText | Qt::ImhMultiLine);
        QTest::newRow("number") << int(TextInputType::number) << false << false
                                << int(Qt::ImhFormattedNumbersOnly) << 0;
        QTest::newRow("email") << int(TextInputType::emailAddress) << false << false
                               << int(Qt::ImhEmailCharactersOnly) << 0;
        QTest::newRow("phone") << int(TextInputType::phone) << false << false
                               << int(Qt::ImhDialableCharactersOnly) << 0;
        QTest::newRow("url") << int(TextInputType::url) << false << false << int(Qt::ImhUrlCharactersOnly)
                             << 0;
        QTest::newRow("obscured") << int(TextInputType::text) << true << false
                                  << int(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText)
                                  << 0;
        QTest::newRow("several lines")
            << int(TextInputType::text) << false << true << int(Qt::ImhMultiLine) << 0;
    }
    void hintsFollowTheField() {
        QFETCH(int, keyboard);
        QFETCH(bool, obscure);
        QFETCH(bool, multiline);
        QFETCH(int, wanted);
        QFETCH(int, unwanted);
        EditableFixture f;
        EditableText::Args a;
        a.keyboardType = TextInputType(keyboard);
        a.obscureText = obscure;
        // More than one line is allowed by setting maxLines to 3, which should bring in the
        // multi-line hint.
        if (multiline) a.maxLines = 3;
        f.mount(std::move(a));
        const int hints = f.t.inputMethodQuery(Qt::ImHints).toInt();
        QCOMPARE(hints & wanted, wanted);
        QCOMPARE(hints & unwanted, 0);
        // Obscured text is not handed to the input method as surrounding text.
        if (obscure) QCOMPARE(f.t.inputMethodQuery(Qt::ImSurroundingText).toString(), QString());
    }

    // On the test clock the caret is still on at 400 ms, off by 600 ms and on again by 1100 ms. A
    // keystroke turns it on and restarts the cycle, so it is on 450 ms after the key and off 550
    // ms after it.
    void caretBlinksOnTheClock() {
        EditableFixture f;
        EditableText::Args a;
        a.cursorColor = QColor(255, 0, 0);
        a.cursorWidth = 4;
        f.mount(std::move(a));
        RenderEditable* box = f.box();
        const QPointF caret = f.pointAt(0);
        // True while the pixel at offset 0's point has the caret colour; it checks what is
        // painted, not just the blink flag.
        const auto red = [&] { return f.t.pixel(caret) == QColor(255, 0, 0); };
        QVERIFY(box->config().showCaret);
        QVERIFY(box->caretBlinkOn());
        QVERIFY(red());
        f.t.pump(400);
        QVERIFY(box->caretBlinkOn());
        f.t.pump(200);  // 600 ms
        QVERIFY(!box->caretBlinkOn());
        QVERIFY(!red());
        f.t.pump(500);  // 1100 ms
        QVERIFY(box->caretBlinkOn());
        f.t.pump(300);  // 1400 ms: off soon, but typing shows the caret again at once
        f.keys(QStringLiteral("a"));
        QVERIFY(box->caretBlinkOn());
        f.t.pump(450);
        QVERIFY(box->caretBlinkOn());
        f.t.pump(100);
        QVERIFY(!box->caretBlinkOn());
        // no focus: no caret and no ticking
        const int active = TickerScheduler::instance().activeCount();
        f.node->unfocus();
        f.t.pump();
        QVERIFY(!box->config().showCaret);
        QCOMPARE(TickerScheduler::instance().activeCount(), active - 1);
        QVERIFY(!red());
    }

    // A non-collapsed selection hides the caret and shows the selection; <Right> collapses it, and
    // the caret comes back.
    void caretHidesWithASelectionOrWhenAsked() {
        EditableFixture f;
        f.controller->setValue({QStringLiteral("abc"), {0, 2}, {}});
        f.mount({});
        QVERIFY(!f.box()->config().showCaret);
        QVERIFY(f.box()->config().showSelection);
        f.keys(QStringLiteral("<Right>"));
        QVERIFY(f.box()->config().showCaret);

        // A second fixture, because showCursor is set in the Args given to mount.
        EditableFixture g;
        EditableText::Args a;
        a.showCursor = false;
        g.mount(std::move(a));
        QVERIFY(!g.box()->config().showCaret);
    }
};

KIVO_TEST_MAIN(TestEditableInput)
#include "tst_editable_input.moc"
