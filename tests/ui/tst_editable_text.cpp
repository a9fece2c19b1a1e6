// Editing an editable text with the keyboard: moves, selections, deletions, line breaks and
// submits, undo and redo, formatters and the length limit, obscured and read-only fields, and the
// callbacks that report edits.
#include "support/test_main.h"
#include "ui/support/editable_fixture.h"
#include "ui/text/text_edit_ops.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace ui;
using namespace ui::test;

namespace {

// Bit flags that the data rows combine with | and argsFor decodes. Each value is a distinct power
// of two, so any combination can be read back one flag at a time.
enum Flag { multi = 1, readOnly = 2, obscured = 4, submitOnEnter = 8 };

// Starts from default Args, so flags 0 keeps every default. multi sets maxLines to an empty
// optional. Per the rows below, a field with multi lets Return insert a line break, and a field
// without it leaves the text unchanged on Return.
EditableText::Args argsFor(int flags) {
    EditableText::Args a;
    if (flags & multi) a.maxLines = std::nullopt;
    a.readOnly = flags & readOnly;
    a.obscureText = flags & obscured;
    a.submitOnEnter = flags & submitOnEnter;
    return a;
}

// Keeps digits only: refuses any edit that brings in something else.
class DigitsOnly : public TextInputFormatter {
  public:
    // Any non-digit character refuses the whole edit by returning the old value, so the old
    // selection comes back too. An empty new text passes because the loop never runs.
    TextEditingValue formatEditUpdate(const TextEditingValue& o, const TextEditingValue& n) const override {
        for (QChar c : n.text)
            if (!c.isDigit()) return o;
        return n;
    }
};

// Upper-cases the text, keeping the selection it was given.
class Upper : public TextInputFormatter {
  public:
    // Only the text changes and the new selection is passed through. For the plain letters typed
    // in these tests, upper-casing keeps the length, so the offsets still fit.
    TextEditingValue formatEditUpdate(const TextEditingValue&, const TextEditingValue& n) const override {
        return {n.text.toUpper(), n.selection, {}};
    }
};

// Groups digits by three with blanks ("1234" -> "123 4"), keeping the selection it was given.
class Grouping : public TextInputFormatter {
  public:
    // Strips every blank, then puts one back before each third character. For example, "1234"
    // becomes "123" + " " + "4" at i = 3. The selection is passed through unchanged, so any caret
    // fix-up is left to formatEdit, as the formatEditKeepsTheCaretSane rows check.
    TextEditingValue formatEditUpdate(const TextEditingValue&, const TextEditingValue& n) const override {
        QString digits = n.text;
        digits.remove(QLatin1Char(' '));
        QString out;
        for (qsizetype i = 0; i < digits.size(); ++i) {
            if (i > 0 && i % 3 == 0) out += QLatin1Char(' ');
            out += digits.at(i);
        }
        return {out, n.selection, {}};
    }
};

// Drops every blank: the text gets shorter than the selection it keeps.
class NoBlanks : public TextInputFormatter {
  public:
    // The kept selection can point past the end of the shorter text. The "caret past a shortened
    // text is clamped" row checks that formatEdit clamps it.
    TextEditingValue formatEditUpdate(const TextEditingValue&, const TextEditingValue& n) const override {
        QString t = n.text;
        t.remove(QLatin1Char(' '));
        return {t, n.selection, {}};
    }
};

}  // namespace

class TestEditableText : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives the flags, the starting text and selection, and a key script, then the
    // expected text and selection. In the scripts, plain characters are typed, and <...> names a
    // key with C- for Ctrl and S- for Shift prefixes.
    void keySequences_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("extent");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expBase");
        QTest::addColumn<int>("expExtent");
        const QString hw = QStringLiteral("hello world");
        QTest::newRow("typing") << 0 << "" << 0 << 0 << "hello"
                                << "hello" << 5 << 5;
        QTest::newRow("insert in the middle") << 0 << "hello" << 5 << 5 << "<Left><Left>X"
                                              << "helXlo" << 4 << 4;
        QTest::newRow("typing replaces the selection") << 0 << hw << 0 << 5 << "bye"
                                                       << "bye world" << 3 << 3;
        // Ctrl+Left from 11 stops at 6, the start of "world". A second press in the next row
        // reaches 0.
        QTest::newRow("word left") << 0 << hw << 11 << 11 << "<C-Left>" << hw << 6 << 6;
        QTest::newRow("two words left") << 0 << hw << 11 << 11 << "<C-Left><C-Left>" << hw << 0 << 0;
        // Ctrl+Right from 0 stops at 5, the end of "hello", not the start of the next word. From 5
        // it crosses the blank and "world" to 11.
        QTest::newRow("word right to the word's end") << 0 << hw << 0 << 0 << "<C-Right>" << hw << 5 << 5;
        QTest::newRow("word right over blanks") << 0 << hw << 5 << 5 << "<C-Right>" << hw << 11 << 11;
        // Shift moves only the extent: it goes 5 → 4 → 3 while the base stays at 5.
        QTest::newRow("shift extends keeping the base") << 0 << "hello" << 5 << 5 << "<S-Left><S-Left>"
                                                        << "hello" << 5 << 3;
        // The extent goes 2 → 1 → 2 → 3, crossing back over the base, and the base never moves.
        QTest::newRow("shift back over the base") << 0 << "hello" << 2 << 2 << "<S-Left><S-Right><S-Right>"
                                                  << "hello" << 2 << 3;
        // A non-collapsed selection collapses to its lower offset on Left and to its higher one on
        // Right, whatever its direction. This row goes to 1 and the next, with base 4 and extent
        // 1, goes to 4.
        QTest::newRow("left collapses a selection to its start") << 0 << "hello" << 1 << 4 << "<Left>"
                                                                 << "hello" << 1 << 1;
        QTest::newRow("right collapses a selection to its end") << 0 << "hello" << 4 << 1 << "<Right>"
                                                                << "hello" << 4 << 4;
        QTest::newRow("shift+ctrl selects words")
            << 0 << hw << 0 << 0 << "<S-C-Right><S-C-Right>" << hw << 0 << 11;
        QTest::newRow("home and end") << 0 << "hello" << 2 << 2 << "<Home>"
                                      << "hello" << 0 << 0;
        QTest::newRow("end") << 0 << "hello" << 2 << 2 << "<End>"
                             << "hello" << 5 << 5;
        QTest::newRow("shift+home") << 0 << "hello" << 3 << 3 << "<S-Home>"
                                    << "hello" << 3 << 0;
        QTest::newRow("left at the start stays") << 0 << "ab" << 0 << 0 << "<Left>"
                                                 << "ab" << 0 << 0;
        // Ctrl+A selects the whole text wherever the caret was, then Backspace removes it, leaving
        // the caret at 0.
        QTest::newRow("select all and delete") << 0 << hw << 3 << 3 << "<C-a><BS>"
                                               << "" << 0 << 0;
        QTest::newRow("backspace") << 0 << "hello" << 5 << 5 << "<BS><BS>"
                                   << "hel" << 3 << 3;
        QTest::newRow("backspace at the start") << 0 << "hello" << 0 << 0 << "<BS>"
                                                << "hello" << 0 << 0;
        QTest::newRow("delete forward") << 0 << "hello" << 0 << 0 << "<Del>"
                                        << "ello" << 0 << 0;
        // Ctrl+Backspace from 11 removes "world" back to its start at 6 and keeps the blank before
        // it.
        QTest::newRow("ctrl+backspace deletes a word") << 0 << hw << 11 << 11 << "<C-BS>"
                                                       << "hello " << 6 << 6;
        QTest::newRow("ctrl+delete deletes to the word end") << 0 << hw << 0 << 0 << "<C-Del>"
                                                             << " world" << 0 << 0;
        // U+1F600 takes two UTF-16 units at offsets 1 and 2, so "b" sits at 3. Backspace at 3
        // removes both units and leaves the caret at 1.
        QTest::newRow("backspace takes a whole surrogate pair")
            << 0 << QStringLiteral("a\U0001F600b") << 3 << 3 << "<BS>"
            << "ab" << 1 << 1;
        // Right from 1 jumps two units to 3 so the caret never lands inside the pair.
        QTest::newRow("right steps over a surrogate pair")
            << 0 << QStringLiteral("a\U0001F600b") << 1 << 1 << "<Right>" << QStringLiteral("a\U0001F600b")
            << 3 << 3;
        // Without multi, Return inserts nothing and leaves both text and caret as they were.
        QTest::newRow("enter submits one line") << 0 << "ab" << 2 << 2 << "<Return>"
                                                << "ab" << 2 << 2;
        // With multi, Return inserts "\n" at 2, then "c" follows, so the caret ends at 4.
        QTest::newRow("enter breaks the line") << int(multi) << "ab" << 2 << 2 << "<Return>c"
                                               << "ab\nc" << 4 << 4;
        // With submitOnEnter, only Shift+Return breaks the line. The next row shows that plain
        // Return leaves "ab" with the caret at 1.
        QTest::newRow("shift+enter breaks the line in submit mode")
            << (multi | submitOnEnter) << "ab" << 1 << 1 << "<S-Return>"
            << "a\nb" << 2 << 2;
        QTest::newRow("enter submits in submit mode")
            << (multi | submitOnEnter) << "ab" << 1 << 1 << "<Return>"
            << "ab" << 1 << 1;
        // Down from column 1 of line one goes to the second line's start (4) plus 1, which is 5.
        QTest::newRow("down keeps the column") << int(multi) << "abc\ndef" << 1 << 1 << "<Down>"
                                               << "abc\ndef" << 5 << 5;
        QTest::newRow("up and down return") << int(multi) << "abc\ndef" << 6 << 6 << "<Up><Down>"
                                            << "abc\ndef" << 6 << 6;
        // Down on the last line has nowhere to go, so it moves the caret to the text's end, 7.
        QTest::newRow("down on the last line goes to the end")
            << int(multi) << "abc\ndef" << 5 << 5 << "<Down>"
            << "abc\ndef" << 7 << 7;
        // In a single line, Up moves the caret to offset 0.
        QTest::newRow("up on one line goes to the start") << 0 << "abc" << 2 << 2 << "<Up>"
                                                          << "abc" << 0 << 0;
        QTest::newRow("home in a second line") << int(multi) << "abc\ndef" << 6 << 6 << "<Home>"
                                               << "abc\ndef" << 4 << 4;
        QTest::newRow("end in a first line") << int(multi) << "abc\ndef" << 1 << 1 << "<End>"
                                             << "abc\ndef" << 3 << 3;
        QTest::newRow("ctrl+end") << int(multi) << "abc\ndef" << 1 << 1 << "<C-End>"
                                  << "abc\ndef" << 7 << 7;
        // Typing, Backspace and Delete change nothing, yet Ctrl+A still selects 0..3, so selection
        // keys keep working in a read-only field.
        QTest::newRow("read-only refuses typing") << int(readOnly) << "abc" << 3 << 3 << "x<BS><C-a><Del>"
                                                  << "abc" << 0 << 3;
        QTest::newRow("read-only moves and selects") << int(readOnly) << "abc" << 3 << 3 << "<S-Left><S-Left>"
                                                     << "abc" << 3 << 1;
        // An obscured field treats its whole text as one word. Ctrl+Left from 8 goes straight to
        // 0, and in the next row Ctrl+Backspace empties the field.
        QTest::newRow("obscured word moves go to the ends")
            << int(obscured) << hw << 8 << 8 << "<C-Left>" << hw << 0 << 0;
        QTest::newRow("obscured word delete empties") << int(obscured) << hw << 11 << 11 << "<C-BS>"
                                                      << "" << 0 << 0;
    }
    void keySequences() {
        QFETCH(int, flags);
        QFETCH(QString, initial);
        QFETCH(int, base);
        QFETCH(int, extent);
        QFETCH(QString, script);
        EditableFixture f;
        // The value is set on the controller before mount so the field starts from it.
        f.controller->setValue({initial, {base, extent}, {}});
        f.mount(argsFor(flags));
        f.keys(script);
        QTEST(f.text(), "text");
        QTEST(f.selection().baseOffset, "expBase");
        QTEST(f.selection().extentOffset, "expExtent");
    }

    // "ab" reports two changes. Left reports no change, and Return in a single line submits "ab".
    // Three selection reports come in: a caret at 1, at 2, then Left back to 1, all with the
    // keyboard cause.
    void callbacksReportUserEditsOnly() {
        EditableFixture f;
        f.mount({});
        f.keys(QStringLiteral("ab<Left><Return>"));
        QCOMPARE(f.changes, QStringList({"a", "ab"}));
        QCOMPARE(f.submits, QStringList({"ab"}));
        QCOMPARE(int(f.selections.size()), 3);
        QCOMPARE(f.selections.back().first, TextSelection::collapsed(1));
        QCOMPARE(f.selections.back().second, SelectionChangedCause::keyboard);
        // the owner's changes are shown but not reported
        f.controller->setText(QStringLiteral("from owner"));
        // Pumps a frame so the owner's new text reaches the rendered box before it is checked.
        f.t.pump();
        QCOMPARE(f.box()->config().text, QStringLiteral("from owner"));
        QCOMPARE(f.changes.size(), 2);
        QCOMPARE(int(f.selections.size()), 3);
        f.keys(QStringLiteral("!"));
        // The typed "!" lands after "from owner", so the owner's setText left the caret at the
        // end, and the user's edit is reported again.
        QCOMPARE(f.changes.back(), QStringLiteral("from owner!"));
    }

    void keysOfTheCallerComeFirst() {
        // the caller's handler takes Enter; Shift+Enter still reaches the field
        EditableFixture f;
        int taken = 0;
        EditableText::Args a = argsFor(multi);
        // The handler handles a plain Return and ignores every other key, including Shift+Return.
        // So in "a<Return>b<S-Return>c" the first Return inserts nothing and the shifted one
        // breaks the line.
        a.onKeyEvent = [&taken](FocusNode&, const KeyEvent& e) {
            if (e.qtKey != Qt::Key_Return || e.shift) return KeyEventResult::ignored;
            // Only key-down events are counted, so one press counts once even though the handler
            // also handles its release.
            if (e.isDown()) ++taken;
            return KeyEventResult::handled;
        };
        f.mount(std::move(a));
        f.keys(QStringLiteral("a<Return>b<S-Return>c"));
        QCOMPARE(taken, 1);
        QCOMPARE(f.text(), QStringLiteral("ab\nc"));
    }

    void undoRedo_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        // Consecutive typed characters make a single step, so one undo removes all of "abc".
        QTest::newRow("a run of typing is one step") << "abc<C-z>"
                                                     << "" << 0;
        QTest::newRow("undo then redo") << "abc<C-z><C-S-z>"
                                        << "abc" << 3;
        QTest::newRow("ctrl+y redoes") << "abc<C-z><C-y>"
                                       << "abc" << 3;
        // Moving the caret before typing X starts a new step, so undo removes only X and puts the
        // caret back at 2.
        QTest::newRow("typing elsewhere is a new step") << "abc<Left>X<C-z>"
                                                        << "abc" << 2;
        QTest::newRow("two undos") << "abc<Left>X<C-z><C-z>"
                                   << "" << 0;
        // One undo brings back only the last Backspace ("a" → "ab"), so two backspaces are not
        // merged into one step.
        QTest::newRow("deleting is its own step") << "abc<BS><BS><C-z>"
                                                  << "ab" << 2;
        // Typing "x" after the undo drops the redo step, so Ctrl+Y has nothing to restore.
        QTest::newRow("an edit drops the redo steps") << "abc<C-z>x<C-y>"
                                                      << "x" << 1;
        // Undo with an empty history leaves the empty text and the caret at 0.
        QTest::newRow("nothing to undo") << "<C-z>"
                                         << "" << 0;
    }
    void undoRedo() {
        QFETCH(QString, script);
        EditableFixture f;
        f.mount({});
        f.keys(script);
        QTEST(f.text(), "text");
        QTEST(f.selection().extentOffset, "caret");
    }

    // setText from the owner clears the undo history, so the later Ctrl+Z cannot bring back "abc".
    void ownerTextClearsHistory() {
        EditableFixture f;
        f.mount({});
        f.keys(QStringLiteral("abc"));
        f.controller->setText(QStringLiteral("new"));
        f.keys(QStringLiteral("<C-z>"));
        QCOMPARE(f.text(), QStringLiteral("new"));
    }

    void formattersOnEveryEdit_data() {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        // DigitsOnly refuses "a", so the value stays "12" with the caret at 2, and the "3" typed
        // after it is accepted.
        QTest::newRow("refused letter leaves the value") << "digits"
                                                         << "12a3"
                                                         << "123" << 3;
        QTest::newRow("refused paste of letters") << "digits"
                                                  << "12<C-a><C-c>x<C-v>"
                                                  << "12" << 2;
        // The caret goes back to 1, "c" makes "acb", and Upper returns "ACB" with the caret still
        // at 2.
        QTest::newRow("upper-cased typing") << "upper"
                                            << "ab<Left>c"
                                            << "ACB" << 2;
        // After "1234" the text is "123 4". Because the caret was at the old end, it follows the
        // new end, so "12345" gives "123 45" with the caret at 6.
        QTest::newRow("a longer text keeps the caret at the end") << "group"
                                                                  << "12345"
                                                                  << "123 45" << 6;
        // Each typed blank is removed at once, so "a b c" ends as "abc" with the caret at its
        // length, 3.
        QTest::newRow("a shorter text keeps the caret inside") << "noblanks"
                                                               << "a b c"
                                                               << "abc" << 3;
    }
    void formattersOnEveryEdit() {
        QFETCH(QString, formatter);
        QFETCH(QString, script);
        EditableFixture f;
        EditableText::Args a;
        if (formatter == QLatin1String("digits")) a.inputFormatters = {std::make_shared<DigitsOnly>()};
        if (formatter == QLatin1String("upper")) a.inputFormatters = {std::make_shared<Upper>()};
        if (formatter == QLatin1String("group")) a.inputFormatters = {std::make_shared<Grouping>()};
        if (formatter == QLatin1String("noblanks")) a.inputFormatters = {std::make_shared<NoBlanks>()};
        // Sets the clipboard before mounting so any paste in a script has a known source.
        QGuiApplication::clipboard()->setText(QStringLiteral("x9"));
        f.mount(std::move(a));
        f.keys(script);
        QTEST(f.text(), "text");
        QTEST(f.selection().extentOffset, "caret");
        // Every row also needs a collapsed selection, not only the right caret offset.
        QVERIFY(f.selection().isCollapsed());
    }

    void formatEditKeepsTheCaretSane_data() {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<int>("newCaret");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        // NoBlanks turns "a b  " with the caret at 5 into "ab", and the caret is clamped to its
        // length, 2.
        QTest::newRow("caret past a shortened text is clamped") << "noblanks"
                                                                << "ab"
                                                                << "a b  " << 5 << "ab" << 2;
        // "132" has only three digits, so Grouping adds no blank and the caret at 2, inside the
        // text, stays at 2.
        QTest::newRow("caret in the middle stays") << "group"
                                                   << "12"
                                                   << "132" << 2 << "132" << 2;
        // A caret at the end of "1234" (4) follows the end of "123 4", so it moves to 5.
        QTest::newRow("caret at the end follows the end") << "group"
                                                          << "123"
                                                          << "1234" << 4 << "123 4" << 5;
        // DigitsOnly returns the old value, so the caret is the old 1, not the new 3.
        QTest::newRow("refused keeps the old caret") << "digits"
                                                     << "12"
                                                     << "12x" << 3 << "12" << 1;
    }
    void formatEditKeepsTheCaretSane() {
        QFETCH(QString, formatter);
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(int, newCaret);
        TextInputFormatterPtr fmt;
        if (formatter == QLatin1String("digits")) fmt = std::make_shared<DigitsOnly>();
        if (formatter == QLatin1String("group")) fmt = std::make_shared<Grouping>();
        if (formatter == QLatin1String("noblanks")) fmt = std::make_shared<NoBlanks>();
        // The old caret is always at 1, so the refused row can tell the old caret from the new
        // one.
        const TextEditingValue oldValue{oldText, TextSelection::collapsed(1), {}};
        const TextEditingValue v =
            formatEdit(oldValue, {newText, TextSelection::collapsed(newCaret), {}}, {fmt}, std::nullopt);
        QTEST(v.text, "text");
        QTEST(v.selection.extentOffset, "caret");
    }

    void maxLength_data() {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expCaret");
        // At the limit of 3, "d" is dropped and the caret stays at 3.
        QTest::newRow("typing stops at the limit") << 3 << "" << 0 << "abcd"
                                                   << "abc" << 3;
        // The clipboard holds "xyz" and "ab" leaves 2 units of room under the limit 4, so only
        // "xy" goes in at 1. That gives "axyb" with the caret at 3.
        QTest::newRow("paste is cut to fit") << 4 << "ab" << 1 << "<C-v>"
                                             << "axyb" << 3;
        // The emoji needs two units but only one is free under the limit 2, and since the pair is
        // not split, nothing is inserted.
        QTest::newRow("a surrogate pair is not split")
            << 2 << "a" << 1 << QStringLiteral("\U0001F600") << "a" << 1;
        // A text already longer than the limit is kept, and deleting from it still works: "abcd"
        // becomes "abc".
        QTest::newRow("deleting from an overlong text works") << 2 << "abcd" << 4 << "<BS>"
                                                              << "abc" << 3;
        // Shift+Left selects "c", so typing "z" replaces it and the length stays at the limit of
        // 3.
        QTest::newRow("replacing a selection at the limit") << 3 << "abc" << 3 << "<S-Left>z"
                                                            << "abz" << 3;
    }
    void maxLength() {
        QFETCH(int, maxLength);
        QFETCH(QString, initial);
        QFETCH(int, caret);
        QFETCH(QString, script);
        QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
        EditableFixture f;
        f.controller->setValue({initial, TextSelection::collapsed(caret), {}});
        EditableText::Args a;
        a.maxLength = maxLength;
        f.mount(std::move(a));
        f.keys(script);
        QTEST(f.text(), "text");
        QTEST(f.selection().extentOffset, "expCaret");
    }

    void capitalizationOfTypedText_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << int(TextCapitalization::none) << "ab. cd"
                              << "ab. cd";
        QTest::newRow("characters") << int(TextCapitalization::characters) << "ab c"
                                    << "AB C";
        // Every word start is capitalised, including one after a double blank.
        QTest::newRow("words") << int(TextCapitalization::words) << "ab cd  ef"
                               << "Ab Cd  Ef";
        // After ". " and "! " the next letter is capitalised, while "cd" inside a sentence stays
        // lower case.
        QTest::newRow("sentences") << int(TextCapitalization::sentences) << "ab cd. ef! gh"
                                   << "Ab cd. Ef! Gh";
    }
    void capitalizationOfTypedText() {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        EditableFixture f;
        EditableText::Args a;
        a.textCapitalization = TextCapitalization(mode);
        f.mount(std::move(a));
        f.keys(typed);
        QTEST(f.text(), "text");
    }

    void obscuredTextShowsMasksAndIsNotCopied() {
        EditableFixture f;
        f.controller->setValue({QStringLiteral("secret"), {0, 6}, {}});
        EditableText::Args a;
        a.obscureText = true;
        a.obscuringCharacter = QStringLiteral("*");
        f.mount(std::move(a));
        // The box shows one "*" per character of "secret", six in all, while the controller keeps
        // the real text.
        QCOMPARE(f.box()->config().text, QStringLiteral("******"));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        f.keys(QStringLiteral("<C-c>"));
        // Copy in an obscured field leaves the clipboard's earlier "before" untouched.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        f.keys(QStringLiteral("<C-x>"));
        // Cut copies nothing and deletes nothing, so the selected text stays.
        QCOMPARE(f.text(), QStringLiteral("secret"));
        f.keys(QStringLiteral("<End>x"));
        QCOMPARE(f.box()->config().text, QStringLiteral("*******"));
        // Typing still edits the real text, and the shown text gains one more mask.
        QCOMPARE(f.text(), QStringLiteral("secretx"));
    }

    void clipboardCutCopyPaste() {
        EditableFixture f;
        f.controller->setValue({QStringLiteral("one two"), {0, 3}, {}});
        f.mount({});
        // Cutting selection 0..3 puts "one" on the clipboard and leaves " two".
        f.keys(QStringLiteral("<C-x>"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one"));
        QCOMPARE(f.text(), QStringLiteral(" two"));
        f.keys(QStringLiteral("<End><C-v>"));
        QCOMPARE(f.text(), QStringLiteral(" twoone"));
        // Shift+Ctrl+Left from the end, 7, selects back to 1, the start of "twoone", which now
        // counts as one word.
        f.keys(QStringLiteral("<S-C-Left><C-c>"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("twoone"));
        // one line turns pasted line breaks into blanks
        QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb"));
        // In a single line the pasted "\r\n" pair becomes a single blank, giving "a b".
        f.keys(QStringLiteral("<C-a><C-v>"));
        QCOMPARE(f.text(), QStringLiteral("a b"));
    }

    void tabLeavesTheField() {
        EditableFixture f;
        f.mount({});
        f.keys(QStringLiteral("a<Tab>"));
        // Tab is not inserted into the text.
        QCOMPARE(f.text(), QStringLiteral("a"));
    }
};

KIVO_TEST_MAIN(TestEditableText)
#include "tst_editable_text.moc"
