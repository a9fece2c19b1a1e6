/*
 * Decides which characters of the laid-out text a run covers, over the whole text and on one line.
 * runOnLine narrows runRange to a line and is what painting, backgrounds and decorations rely on.
 */
#include "ui/text/text_runs.h"

#include <algorithm>

namespace ui {

CharacterRange runRange(const TextRuns& runs, size_t index, int textLength) {
    const TextPainter::Run& r = *runs[index];
    // A run starting at or past the text's end, cut off by elision, gets an empty range at its
    // start.
    if (r.start >= textLength) return {r.start, r.start};
    // With text length 12, a last run at 8 of length 3 gets [8,12), taking the extra ellipsis
    // character.
    const bool lastInText = index + 1 == runs.size() || runs[index + 1]->start >= textLength;
    return {r.start, lastInText ? textLength : std::min(r.start + r.length, textLength)};
}

CharacterRange runOnLine(const TextRuns& runs, size_t index, const QTextLine& line,
                         const QString& layoutText) {
    const CharacterRange run = runRange(runs, index, int(layoutText.size()));
    // Like lineEndOffset, leaves out one trailing hard break.
    int lineEnd = line.textStart() + line.textLength();
    if (lineEnd > line.textStart() && lineEnd <= layoutText.size() &&
        layoutText.at(lineEnd - 1) == QChar::LineSeparator)
        --lineEnd;
    return {std::max(run.from, line.textStart()), std::min(run.to, lineEnd)};
}

}  // namespace ui
