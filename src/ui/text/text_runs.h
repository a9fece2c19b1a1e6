#pragma once

#include "ui/text/text_painter.h"

#include <QFont>
#include <QTextLine>
#include <memory>
#include <vector>

// The records a laid-out TextPainter keeps (internal to the text painter's sources), and the one
// rule that says which characters of a run are shaped, painted and decorated on a line.
namespace ui {

// A styled stretch of the flattened text: one per span with text.
struct TextPainter::Run {
    int start = 0;
    int length = 0;
    TextStyle style;
    QFont font;
    const TextSpan* span = nullptr;
};

// A laid-out line, positioned in the box.
struct TextPainter::Line {
    int qtIndex = 0;
    double x = 0;       // horizontal offset for alignment
    double top = 0;     // top of the line box
    double height = 0;  // height of the line box
    double baseline = 0;
    double naturalWidth = 0;

    friend bool operator==(const Line&, const Line&) = default;
};

using TextRuns = std::vector<std::unique_ptr<TextPainter::Run>>;

// The characters [from, to) of the laid-out text.
struct CharacterRange {
    int from = 0;
    int to = 0;
    bool isEmpty() const { return to <= from; }
    int length() const { return to - from; }
};

// The characters of the laid-out text (`textLength` long) that run `index` styles: its own
// characters, cut at the end of the text; the last run that starts inside the text also takes
// everything after it (an ellipsis longer than what it replaced).
CharacterRange runRange(const TextRuns& runs, size_t index, int textLength);

// The characters of run `index` on `line`: its range within the line's characters, without the
// hard line break that ends a line (it draws nothing and carries no decoration). Shaping,
// glyphs, backgrounds and decorations all use this.
CharacterRange runOnLine(const TextRuns& runs, size_t index, const QTextLine& line,
                         const QString& layoutText);

}  // namespace ui
