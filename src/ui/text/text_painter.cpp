/*
 * Lays out a tree of styled spans with QTextLayout and keeps the result for measuring, hit testing
 * and painting. Setters only mark state: flatDirty_ asks for the span tree to be flattened again
 * into one string with one run per non-empty span, dirty_ asks for a new layout, and
 * inputsChanged_ forces the paint generation to advance. layout flattens if needed, builds the
 * QTextLayout at the given width, elides with the ellipsis when allowed, sizes the box and places
 * each line through positionLines. notePaintedResult then advances paintGeneration_ only when
 * something painted changed, and the node code keys its subtree on it.
 */
#include "ui/text/text_painter.h"

#include "ui/text/text_runs.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>
#include <limits>

namespace ui {

TextPainter::TextPainter() : baseStyle_(defaultTextStyle()) {}
TextPainter::~TextPainter() = default;

// When the new span lays out the same, only the runs are rebuilt at once, so each run's span
// pointer refers into the stored copy; dirty_ stays clear, so the layout and its paint generation
// are kept.
void TextPainter::setText(const TextSpan& span) {
    if (span_.layoutEquals(span)) {
        span_ = span;  // callbacks may have changed; run pointers refer to the same shape
        flatDirty_ = true;
        ensureFlattened();
        return;
    }
    // Any other span needs new runs, a new layout and a new paint generation.
    span_ = span;
    flatDirty_ = true;
    dirty_ = inputsChanged_ = true;
}

void TextPainter::setBaseStyle(const TextStyle& style) {
    if (style == baseStyle_) return;
    baseStyle_ = style;
    // The base style feeds every run's style and font, so the runs are flattened again.
    flatDirty_ = dirty_ = inputsChanged_ = true;
}

// Alignment only moves lines, so the runs are kept.
void TextPainter::setTextAlign(TextAlign a) {
    if (a == align_) return;
    align_ = a;
    dirty_ = inputsChanged_ = true;
}

void TextPainter::setTextDirection(TextDirection d) {
    if (d == direction_) return;
    direction_ = d;
    flatDirty_ = dirty_ = inputsChanged_ = true;
}

void TextPainter::setSoftWrap(bool w) {
    if (w == softWrap_) return;
    softWrap_ = w;
    // Flattening again also clears the cached intrinsic widths, which depend on wrapping.
    flatDirty_ = dirty_ = inputsChanged_ = true;
}

void TextPainter::setMaxLines(std::optional<int> n) {
    if (n == maxLines_) return;
    maxLines_ = n;
    // A line limit changes which lines exist but not the runs.
    dirty_ = inputsChanged_ = true;
}

void TextPainter::setOverflow(TextOverflow o) {
    if (o == overflow_) return;
    overflow_ = o;
    dirty_ = inputsChanged_ = true;
}

void TextPainter::setTextScaleFactor(double f) {
    if (f == scale_) return;
    scale_ = f;
    // Every run's font is built at the scale, so the runs are flattened again.
    flatDirty_ = dirty_ = inputsChanged_ = true;
}

void TextPainter::setEllipsis(const QString& e) {
    if (e == ellipsis_) return;
    ellipsis_ = e;
    dirty_ = inputsChanged_ = true;
}

void TextPainter::setStrutStyle(const std::optional<StrutStyle>& strut) {
    if (strut == strut_) return;
    strut_ = strut;
    dirty_ = true;  // only line boxes move: painting changes when they do
}

// The ascent and descent a strut asks of each line. The root style with the strut's font fields is
// measured with its font; a height scales both in proportion to reach height × font size, and half
// the leading goes to each. Size 20, height 1.5 and metrics 16 + 4 give total 30, ratio 1.5, so 24
// and 6; leading 0.5 adds 5 to each, giving 29 and 11.
std::pair<double, double> TextPainter::strutMetrics() const {
    if (!strut_) return {0.0, 0.0};
    TextStyle style = rootStyle_;
    if (strut_->fontFamily) style.fontFamily = strut_->fontFamily;
    if (strut_->fontSize) style.fontSize = strut_->fontSize;
    if (strut_->fontWeight) style.fontWeight = strut_->fontWeight;
    style.italic = strut_->italic;
    const double size = style.fontSize.value_or(14.0) * scale_;
    const QFontMetricsF metrics(fontForStyle(style, scale_));
    double ascent = metrics.ascent(), descent = metrics.descent();
    // A negative height or a font with no extent keeps the font's own metrics.
    if (strut_->height && *strut_->height >= 0 && ascent + descent > 0) {
        const double total = *strut_->height * size;
        const double ratio = total / (ascent + descent);
        ascent *= ratio;
        descent *= ratio;
    }
    // A negative leading counts as none.
    const double leading = std::max(strut_->leading.value_or(0.0), 0.0) * size;
    return {ascent + leading / 2, descent + leading / 2};
}

// Depth-first, parent before children, so runs lie in text order and each run starts at the text
// length so far. Spans with empty text add no run but still pass their merged style down; the
// root's merged style becomes rootStyle_.
void TextPainter::flatten(const TextSpan& span, const TextStyle& parent, int depth) {
    const TextStyle style = span.style ? parent.merge(*span.style) : parent;
    if (depth == 0) rootStyle_ = style;
    if (!span.text.isEmpty()) {
        auto run = std::make_unique<Run>();
        run->start = int(text_.size());
        run->length = int(span.text.size());
        run->style = style;
        run->font = fontForStyle(style, scale_);
        run->span = &span;
        // QTextLayout breaks lines only at the Unicode line separator
        QString t = span.text;
        // Replacing one character with one keeps the length, so run offsets match offsets in the
        // span text.
        t.replace(QLatin1Char('\n'), QChar::LineSeparator);
        text_ += t;
        runs_.push_back(std::move(run));
    }
    for (const TextSpan& c : span.children) flatten(c, style, depth + 1);
}

void TextPainter::ensureFlattened() {
    if (!flatDirty_) return;
    flatDirty_ = false;
    text_.clear();
    runs_.clear();
    // The intrinsic widths depend on the runs, so they are dropped with them.
    minIntrinsic_.reset();
    maxIntrinsic_.reset();
    flatten(span_, baseStyle_, 0);
    // Built after flatten, because flatten sets rootStyle_.
    rootFont_ = fontForStyle(rootStyle_, scale_);
}

// One format range per run, cut to `length` by runRange; the loop stops at the first run whose
// range is empty.
QList<QTextLayout::FormatRange> TextPainter::formatsFor(qsizetype length) const {
    QList<QTextLayout::FormatRange> formats;
    for (size_t i = 0; i < runs_.size(); ++i) {
        const CharacterRange range = runRange(runs_, i, int(length));
        if (range.isEmpty()) break;
        QTextLayout::FormatRange fr;
        fr.start = range.from;
        fr.length = range.length();
        fr.format.setFont(runs_[i]->font, QTextCharFormat::FontPropertiesAll);
        formats.append(fr);
    }
    return formats;
}

// Lines are created until the text runs out or maxLines_ lines exist, so text past the last line
// is not laid out; layout compares the last line's end with the text length to detect that. Every
// alignment but justify is laid out at the left, since positionLines places each line itself.
void TextPainter::buildLayout(QTextLayout& layout, const QString& text, double lineWidth, bool wrap) const {
    layout.setText(text);
    layout.setFont(rootFont_);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTextDirection(direction_ == TextDirection::rtl ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(align_ == TextAlign::justify ? Qt::AlignJustify
                                                     : (Qt::AlignLeft | Qt::AlignAbsolute));
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    // Formats are set only when some run's font can differ from the layout font: several runs, or
    // one run whose font is not rootFont_.
    if (runs_.size() > 1 || (runs_.size() == 1 && runs_[0]->font != rootFont_))
        layout.setFormats(formatsFor(text.size()));
    layout.setCacheEnabled(true);
    layout.beginLayout();
    int count = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth);
        ++count;
        // With maxLines_ of 3 the loop stops after the third line even if text remains.
        if (maxLines_ && count >= *maxLines_) break;
    }
    layout.endLayout();
}

// The widest line's natural width.
static double naturalWidthOf(const QTextLayout& layout) {
    double w = 0;
    for (int i = 0; i < layout.lineCount(); ++i) w = std::max(w, layout.lineAt(i).naturalTextWidth());
    return w;
}

// The width of the text with no wrapping and no line limit, rounded up. maxLines_ is lifted for
// the build and restored, and the result stays cached until the runs are flattened again; layout
// may fill it first.
double TextPainter::maxIntrinsicWidth() {
    ensureFlattened();
    if (!maxIntrinsic_) {
        QTextLayout l;
        const std::optional<int> keep = maxLines_;
        maxLines_.reset();
        buildLayout(l, text_, 1e9, false);
        maxLines_ = keep;
        maxIntrinsic_ = std::ceil(naturalWidthOf(l));
    }
    return *maxIntrinsic_;
}

// Giving each line zero width breaks at every word boundary, so the widest line is the widest
// word. Without soft wrap nothing can break, so the max intrinsic width is returned.
double TextPainter::minIntrinsicWidth() {
    ensureFlattened();
    if (!softWrap_) return maxIntrinsicWidth();
    if (!minIntrinsic_) {
        QTextLayout l;
        l.setText(text_);
        l.setFont(rootFont_);
        QTextOption o;
        o.setWrapMode(QTextOption::WordWrap);
        l.setTextOption(o);
        if (!runs_.empty()) l.setFormats(formatsFor(text_.size()));
        l.beginLayout();
        for (;;) {
            QTextLine line = l.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(0);
        }
        l.endLayout();
        minIntrinsic_ = std::ceil(naturalWidthOf(l));
    }
    return *minIntrinsic_;
}

double TextPainter::heightForWidth(double width) {
    return sizeFor(0, width).height();
}

// Measures at other constraints without disturbing the kept layout. When a layout exists at
// different widths, it lays out at the asked widths, reads the size, lays out again at the kept
// widths and restores the paint generation, so measuring alone causes no repaint.
QSizeF TextPainter::sizeFor(double minWidth, double maxWidth) {
    const double keepMin = lastMinWidth_, keepMax = lastMaxWidth_;
    const bool hadLayout = !dirty_ && layout_;
    if (!hadLayout || (keepMin == minWidth && keepMax == maxWidth)) {
        layout(minWidth, maxWidth);
        return size_;
    }
    // Measuring at other widths and laying out again at the kept ones paints nothing new.
    const quint64 keepGeneration = paintGeneration_;
    layout(minWidth, maxWidth);
    const QSizeF s = size_;
    layout(keepMin, keepMax);
    paintGeneration_ = keepGeneration;
    return s;
}

void TextPainter::layout(double minWidth, double maxWidth) {
    ensureFlattened();
    // Nothing to do when neither the inputs nor the constraints changed.
    if (!dirty_ && minWidth == lastMinWidth_ && maxWidth == lastMaxWidth_) return;
    dirty_ = false;
    lastMinWidth_ = minWidth;
    lastMaxWidth_ = maxWidth;
    // what was laid out before, to tell whether this layout paints anything new
    const QString previousText = layoutText_;
    const std::vector<Line> previousLines = std::move(lines_);
    const QSizeF previousSize = size_;
    const bool previousOverflow = visualOverflow_;
    const bool bounded = std::isfinite(maxWidth);
    // An unbounded width is laid out on lines of 1e9 so nothing wraps.
    const double lineWidth = bounded ? std::max(0.0, maxWidth) : 1e9;
    layout_ = std::make_unique<QTextLayout>();
    layoutText_ = text_;
    buildLayout(*layout_, layoutText_, lineWidth, softWrap_);
    // The offset just past the last laid-out line, or 0 when there are no lines.
    const int laidEnd = [&] {
        if (layout_->lineCount() == 0) return 0;
        const QTextLine last = layout_->lineAt(layout_->lineCount() - 1);
        return last.textStart() + last.textLength();
    }();
    // Fewer characters laid out than the text holds means the line limit cut it.
    exceededMaxLines_ = laidEnd < text_.size();
    double natural = naturalWidthOf(*layout_);
    // Without soft wraps the layout at this width is the unconstrained one.
    bool softBreaks = false;
    for (int i = 0; i + 1 < layout_->lineCount(); ++i) {
        const QTextLine l = layout_->lineAt(i);
        const int end = l.textStart() + l.textLength();
        // A line ending on anything but a line separator was broken by wrapping; the last line is
        // never checked, as it ends the text or the cut.
        if (end > 0 && text_.at(end - 1) != QChar::LineSeparator) softBreaks = true;
    }
    // An unwrapped, uncut layout is the unconstrained one, so it fills the max intrinsic cache for
    // free.
    if (!maxIntrinsic_ && !exceededMaxLines_ && !softBreaks) maxIntrinsic_ = std::ceil(natural);
    // The box is as wide as the unwrapped text, within the constraints.
    const double intrinsic = softBreaks ? lineWidth : (exceededMaxLines_ ? maxIntrinsicWidth() : natural);
    const bool tooWide = bounded && natural > maxWidth + 0.01;
    // Eliding happens under the ellipsis overflow when lines were cut, or when the text is too
    // wide and either cannot wrap or is limited in lines.
    if (overflow_ == TextOverflow::ellipsis && layout_->lineCount() > 0 &&
        (exceededMaxLines_ || (tooWide && !softWrap_) || (tooWide && maxLines_))) {
        // Marked as cut so visualOverflow_ reports it.
        exceededMaxLines_ = true;
        const QTextLine last = layout_->lineAt(layout_->lineCount() - 1);
        const int s = last.textStart();
        // Everything from the last line's start is joined onto one line with breaks turned into
        // spaces, and is elided with the font of the run holding that start.
        QString rest = text_.mid(s);
        rest.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' '));
        const Run* runAt = nullptr;
        for (const auto& r : runs_)
            if (r->start <= s) runAt = r.get();
        const QFontMetricsF fm(runAt ? runAt->font : rootFont_);
        const double avail = bounded ? maxWidth : natural;
        QString elided = fm.elidedText(rest, Qt::ElideRight, avail);
        // When lines were cut but the remainder fits, characters are chopped until remainder plus
        // ellipsis fits.
        if (!elided.endsWith(ellipsis_) && elided.size() < rest.size() + 1) {
            // the remainder fits on this line although lines were cut: end it with the ellipsis
            QString cut = rest;
            while (!cut.isEmpty() && fm.horizontalAdvance(cut + ellipsis_) > avail) cut.chop(1);
            elided = cut + ellipsis_;
        }
        // A trailing U+2026 is swapped for the configured ellipsis when they differ.
        if (elided.endsWith(QChar(0x2026)) && ellipsis_ != QStringLiteral("\u2026"))
            elided = elided.left(elided.size() - 1) + ellipsis_;
        // The laid-out text keeps the earlier lines and ends with the elided tail.
        layoutText_ = text_.left(s) + elided;
        layout_ = std::make_unique<QTextLayout>();
        buildLayout(*layout_, layoutText_, lineWidth, softWrap_);
        // keep only the lines up to the elided one
        natural = naturalWidthOf(*layout_);
    }
    // The content width is measured after eliding.
    contentWidth_ = natural;
    // The intrinsic width rounded up, capped at maxWidth when bounded, never below minWidth:
    // natural 123.4 with constraints 0 to 100 gives 124, then 100; with minWidth 130 it is 130.
    double width = std::ceil(intrinsic);
    if (bounded) width = std::min(width, maxWidth);
    width = std::max(width, minWidth);
    // Justified text was laid out at the constraint width; when the box ends another width, it is
    // laid out again at the box width so lines spread across the box.
    if (align_ == TextAlign::justify && bounded && std::abs(width - lineWidth) > 0.01) {
        layout_ = std::make_unique<QTextLayout>();
        buildLayout(*layout_, layoutText_, width, softWrap_);
    }
    size_.setWidth(width);
    positionLines();
    // Overflow: lines were cut, or the content is wider than the box by more than half a pixel.
    visualOverflow_ = exceededMaxLines_ || contentWidth_ > width + 0.5;
    notePaintedResult(previousText, previousLines, previousSize, previousOverflow);
}

// Advances paintGeneration_ when an input changed or the laid-out text, lines, size or overflow
// differ from before; otherwise the node code keeps its subtree.
void TextPainter::notePaintedResult(const QString& previousText, const std::vector<Line>& previousLines,
                                    QSizeF previousSize, bool previousOverflow) {
    if (!inputsChanged_ && layoutText_ == previousText && lines_ == previousLines && size_ == previousSize &&
        visualOverflow_ == previousOverflow)
        return;
    inputsChanged_ = false;
    ++paintGeneration_;
}

// Stacks lines top to bottom. Each line's height comes from Qt's ascent and descent, rescaled by
// the root style's height multiplier and then raised or forced by the strut; the line is placed
// horizontally by the alignment, and its Qt position is set so its baseline lands on the computed
// one.
void TextPainter::positionLines() {
    lines_.clear();
    const double width = size_.width();
    const bool rtl = direction_ == TextDirection::rtl;
    const int count = layout_->lineCount();
    double y = 0;
    const double fontSize = rootStyle_.fontSize.value_or(14.0) * scale_;
    const auto [strutAscent, strutDescent] = strutMetrics();
    const bool forceStrut = strut_ && strut_->forceStrutHeight.value_or(false);
    for (int i = 0; i < count; ++i) {
        QTextLine ql = layout_->lineAt(i);
        Line line;
        line.qtIndex = i;
        const double a = ql.ascent(), d = ql.descent();
        double h = a + d;
        double ascent = a;
        // The multiplier keeps the ascent's share: ascent 12, descent 4, size 14 and height 2 give
        // target 28 and ascent 12 × 28 / 16 = 21.
        if (rootStyle_.height && *rootStyle_.height > 0 && h > 0) {
            const double target = std::max(*rootStyle_.height * fontSize, 0.0);
            ascent = a * target / h;
            h = target;
        }
        if (strut_) {
            // Without force the strut is a minimum for ascent and descent; with force it replaces
            // both.
            const double descent = forceStrut ? strutDescent : std::max(h - ascent, strutDescent);
            ascent = forceStrut ? strutAscent : std::max(ascent, strutAscent);
            h = ascent + descent;
        }
        line.top = y;
        line.height = h;
        line.baseline = y + ascent;
        line.naturalWidth = ql.naturalTextWidth();
        // A justified line ending in a soft wrap fills the width, so the box width is taken as its
        // natural width.
        if (align_ == TextAlign::justify && i + 1 < count &&
            layoutText_.at(ql.textStart() + ql.textLength() - 1) != QChar::LineSeparator)
            line.naturalWidth = width;
        // `f` is the share of the leftover width placed before the line: a 60 px centred line in a
        // 100 px box starts at x 20.
        double f = 0;
        switch (align_) {
            case TextAlign::left:
                f = 0;
                break;
            case TextAlign::right:
                f = 1;
                break;
            case TextAlign::center:
                f = 0.5;
                break;
            case TextAlign::start:
                f = rtl ? 1 : 0;
                break;
            case TextAlign::end:
                f = rtl ? 0 : 1;
                break;
            case TextAlign::justify: {
                // justified lines fill the width; the last line of a paragraph sits at the start
                const bool justified = ql.naturalTextWidth() >= width - 0.5 && i + 1 < count;
                f = justified ? 0 : (rtl ? 1 : 0);
                if (rtl && !justified) {
                    // Qt already placed an unjustified line at its leading edge of the line width
                    line.x = 0;
                    ql.setPosition(QPointF(0, line.baseline - a));
                    lines_.push_back(line);
                    y += h;
                    continue;
                }
                break;
            }
        }
        // Justified lines start at 0; Qt spreads their words itself.
        line.x = align_ == TextAlign::justify ? 0 : (width - line.naturalWidth) * f;
        // Qt positions a line by its top, so the top is the computed baseline minus Qt's own
        // ascent.
        ql.setPosition(QPointF(line.x, line.baseline - a));
        lines_.push_back(line);
        y += h;
    }
    // The height is rounded up to whole pixels.
    size_.setHeight(std::ceil(y));
}

int TextPainter::lineCount() const {
    return int(lines_.size());
}

QRectF TextPainter::lineRect(int i) const {
    // An index outside the lines gives an empty rect.
    if (i < 0 || i >= int(lines_.size())) return {};
    const Line& l = lines_[size_t(i)];
    return QRectF(l.x, l.top, l.naturalWidth, l.height);
}

double TextPainter::lineBaseline(int i) const {
    if (i < 0 || i >= int(lines_.size())) return 0;
    return lines_[size_t(i)].baseline;
}

QString TextPainter::layoutText() const {
    return layoutText_;
}

// With no lines, the root font's ascent; the ideographic baseline adds the first line's Qt descent
// to its baseline, and the others use the first line's baseline.
double TextPainter::distanceToBaseline(TextBaseline b) const {
    if (lines_.empty()) return QFontMetricsF(rootFont_).ascent();
    if (b == TextBaseline::ideographic) {
        const QTextLine ql = layout_->lineAt(0);
        return lines_[0].baseline + ql.descent();
    }
    return lines_[0].baseline;
}

// Finds the run holding the offset under `p`; null when no line's band holds `p`, when `p` lies
// left or right of that line's extent, or when no run holds the offset.
const TextSpan* TextPainter::spanAt(const QPointF& p) const {
    const int offset = offsetAt(p);
    if (offset < 0) return nullptr;
    for (const Line& l : lines_) {
        if (p.y() < l.top || p.y() >= l.top + l.height) continue;
        const QTextLine ql = layout_->lineAt(l.qtIndex);
        if (p.x() < l.x || p.x() > l.x + l.naturalWidth) return nullptr;
        for (const auto& r : runs_)
            if (offset >= r->start && offset < r->start + r->length) return r->span;
        Q_UNUSED(ql);
    }
    return nullptr;
}

// The first line whose vertical band holds `p`; Qt maps x to a character position on it. Gives -1
// without a layout or when `p` is above or below every line.
int TextPainter::offsetAt(const QPointF& p) const {
    if (!layout_) return -1;
    for (const Line& l : lines_) {
        if (p.y() < l.top || p.y() >= l.top + l.height) continue;
        const QTextLine ql = layout_->lineAt(l.qtIndex);
        return ql.xToCursor(p.x(), QTextLine::CursorOnCharacter);
    }
    return -1;
}

}  // namespace ui
