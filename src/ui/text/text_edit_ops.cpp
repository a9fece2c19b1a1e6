/*
 * Pure functions over a QString and UTF-16 offsets: grapheme and word caret movement via
 * QTextBoundaryFinder, word and line ranges, selection clamping that keeps surrogate pairs whole,
 * selection replacement, capitalisation of typed text and a length limit, which formatEdit
 * combines after running the formatters.
 */
#include "ui/text/text_edit_ops.h"

#include <QTextBoundaryFinder>

namespace ui {

int nextCharacter(const QString& text, int offset) {
    // Offsets at or past the end, and a search finding no further boundary, both return the
    // length, so the caret never passes the end.
    if (offset >= text.size()) return int(text.size());
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    f.setPosition(offset);
    const qsizetype p = f.toNextBoundary();
    return p < 0 ? int(text.size()) : int(p);
}

int previousCharacter(const QString& text, int offset) {
    if (offset <= 0) return 0;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    f.setPosition(std::min<qsizetype>(offset, text.size()));
    const qsizetype p = f.toPreviousBoundary();
    return p < 0 ? 0 : int(p);
}

int nextWordEnd(const QString& text, int offset) {
    QTextBoundaryFinder f(QTextBoundaryFinder::Word, text);
    f.setPosition(std::clamp<qsizetype>(offset, 0, text.size()));
    // Boundaries that do not end a word are skipped: from offset 2 in "ab cd" the boundary at 3
    // starts a word, so the result is 5.
    for (qsizetype p = f.toNextBoundary(); p >= 0; p = f.toNextBoundary())
        if (f.boundaryReasons() & QTextBoundaryFinder::EndOfItem) return int(p);
    return int(text.size());
}

int previousWordStart(const QString& text, int offset) {
    QTextBoundaryFinder f(QTextBoundaryFinder::Word, text);
    f.setPosition(std::clamp<qsizetype>(offset, 0, text.size()));
    for (qsizetype p = f.toPreviousBoundary(); p >= 0; p = f.toPreviousBoundary())
        if (f.boundaryReasons() & QTextBoundaryFinder::StartOfItem) return int(p);
    return 0;
}

TextRange wordAt(const QString& text, int offset) {
    if (text.isEmpty()) return {0, 0};
    // The offset is clamped to the last character, so an offset at the end selects the word or gap
    // ending there.
    const int at = std::clamp(offset, 0, int(text.size()) - 1);
    QTextBoundaryFinder f(QTextBoundaryFinder::Word, text);
    f.setPosition(at);
    // Off a boundary the start moves back to the previous one; the range can also be a run of
    // spaces or punctuation.
    const int start = f.isAtBoundary() ? at : int(std::max<qsizetype>(0, f.toPreviousBoundary()));
    f.setPosition(start);
    const qsizetype end = f.toNextBoundary();
    return {start, end < 0 ? int(text.size()) : int(end)};
}

TextRange hardLineAt(const QString& text, int offset) {
    const int at = std::clamp(offset, 0, int(text.size()));
    // The range excludes the newlines: for "ab\ncd" at offset 4 it is {3, 5}.
    const qsizetype before = at > 0 ? text.lastIndexOf(QLatin1Char('\n'), at - 1) : -1;
    const qsizetype after = text.indexOf(QLatin1Char('\n'), at);
    return {int(before + 1), after < 0 ? int(text.size()) : int(after)};
}

static int clampOffset(int offset, const QString& text) {
    int o = std::clamp(offset, 0, int(text.size()));
    if (o > 0 && o < text.size() && text.at(o - 1).isHighSurrogate() && text.at(o).isLowSurrogate()) --o;
    return o;
}

TextSelection clampSelection(TextSelection s, const QString& text) {
    if (!s.isValid()) return TextSelection::collapsed(int(text.size()));
    s.baseOffset = clampOffset(s.baseOffset, text);
    s.extentOffset = clampOffset(s.extentOffset, text);
    return s;
}

TextEditingValue replaceSelection(const TextEditingValue& value, const QString& insert) {
    const TextSelection s = clampSelection(value.selection, value.text);
    TextEditingValue out;
    out.text = value.text.left(s.start()) + insert + value.text.mid(s.end());
    // Replacing {1, 3} in "abcd" with "X" gives "aXd" with the caret at 2.
    out.selection = TextSelection::collapsed(s.start() + int(insert.size()));
    return out;
}

static bool isSentenceEnd(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
}

QString capitalizeTyped(const QString& before, const QString& typed, TextCapitalization mode) {
    if (mode == TextCapitalization::none) return typed;
    if (mode == TextCapitalization::characters) return typed.toUpper();
    QString context = before;
    QString out;
    // Each letter is judged against the preceding text plus letters already emitted, so "a b" in
    // words mode becomes "A B".
    for (QChar c : typed) {
        bool upper = false;
        if (c.isLetter()) {
            if (mode == TextCapitalization::words) {
                upper = context.isEmpty() || context.back().isSpace();
            } else {
                qsizetype i = context.size() - 1;
                while (i >= 0 && context.at(i).isSpace()) --i;
                // In sentences mode a letter is raised at the start, or after ".", "!" or "?"
                // followed by whitespace; "a.b" keeps "b" lower.
                upper = i < 0 || (isSentenceEnd(context.at(i)) && i + 1 < context.size());
            }
        }
        const QChar put = upper ? c.toUpper() : c;
        out += put;
        context += put;
    }
    return out;
}

TextEditingValue limitLength(const TextEditingValue& oldValue, const TextEditingValue& value, int maxLength) {
    const qsizetype length = value.text.size();
    // Edits that do not grow the text pass through, even when still over the limit.
    if (maxLength < 0 || length <= maxLength || length <= oldValue.text.size()) return value;
    // What the edit inserted: the new text between the parts it shares with the old one.
    const QString& a = oldValue.text;
    const QString& b = value.text;
    qsizetype prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a.at(prefix) == b.at(prefix)) ++prefix;
    qsizetype suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a.at(a.size() - 1 - suffix) == b.at(b.size() - 1 - suffix))
        ++suffix;
    const qsizetype inserted = b.size() - prefix - suffix;
    // Only the inserted part is cut: maxLength 5, old "abc", new "abXYZc" gives prefix 2, suffix
    // 1, inserted 3, keep 2, result "abXYc".
    qsizetype keep = std::max<qsizetype>(0, maxLength - (b.size() - inserted));
    if (keep > 0 && keep < inserted && b.at(prefix + keep - 1).isHighSurrogate()) --keep;
    TextEditingValue out;
    out.text = b.left(prefix + keep) + b.right(suffix);
    const int caretAfterInsert = int(prefix + inserted);
    // A caret right after the insertion stays right after the kept part; other selections are
    // clamped to the new text.
    if (value.selection.isCollapsed() && value.selection.extentOffset == caretAfterInsert)
        out.selection = TextSelection::collapsed(int(prefix + keep));
    else
        out.selection = clampSelection(value.selection, out.text);
    return out;
}

TextEditingValue formatEdit(const TextEditingValue& oldValue, const TextEditingValue& newValue,
                            const std::vector<TextInputFormatterPtr>& formatters,
                            std::optional<int> maxLength) {
    TextEditingValue v = newValue;
    for (const TextInputFormatterPtr& f : formatters)
        if (f) v = f->formatEditUpdate(oldValue, v);
    const bool caretAtEnd =
        newValue.selection.isCollapsed() && newValue.selection.extentOffset == newValue.text.size();
    // When formatters changed the text but left a caret the user had at the end, the caret follows
    // the new end.
    if (v.text != newValue.text && v != oldValue && caretAtEnd && v.selection == newValue.selection)
        v.selection = TextSelection::collapsed(int(v.text.size()));
    v.selection = clampSelection(v.selection, v.text);
    if (v.composing.isValid() && v.composing.end > v.text.size()) v.composing = {};
    if (maxLength) v = limitLength(oldValue, v, *maxLength);
    return v;
}

}  // namespace ui
