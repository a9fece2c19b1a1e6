#include "ui/text/text_painter.h"

#include "ui/painting/painter_render_node.h"
#include "ui/painting/scene_graph.h"

#include "ui/painting/shape_geometry.h"
#include "ui/text/font_loader.h"
#include "ui/text/glyph_nodes.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>
#include <QTextLayout>
#include <cmath>
#include <limits>

namespace ui {

TextStyle defaultTextStyle() {
    TextStyle s;
    s.inherit = false;
    s.color = QColor(0, 0, 0);
    s.fontFamily = FontLoader::defaultFamily();
    s.fontSize = 14.0;
    s.fontWeight = FontWeight::normal;
    s.italic = false;
    s.decoration = TextDecoration::none;
    return s;
}

QFont fontForStyle(const TextStyle& style, double scale) {
    QFont f;
    QStringList families;
    if (style.fontFamily) families << FontLoader::resolveFamily(*style.fontFamily);
    if (style.fontFamilyFallback)
        for (const QString& fb : *style.fontFamilyFallback) families << FontLoader::resolveFamily(fb);
    if (families.isEmpty()) families << FontLoader::defaultFamily();
    f.setFamilies(families);
    const double size = style.fontSize.value_or(14.0) * scale;
    f.setPixelSize(std::max(1, int(std::lround(size))));
    int weight = style.fontWeight.value_or(FontWeight::normal);
    // Qt 6.4 has no variable-axis API: the "wght" axis selects the nearest weight instead.
    if (const auto w = style.variation(QStringLiteral("wght"))) weight = int(std::lround(*w));
    f.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    f.setItalic(style.italic.value_or(false));
    if (style.letterSpacing) f.setLetterSpacing(QFont::AbsoluteSpacing, *style.letterSpacing * scale);
    if (style.wordSpacing) f.setWordSpacing(*style.wordSpacing * scale);
    f.setKerning(true);
    return f;
}

struct TextPainter::Run {
    int start = 0;
    int length = 0;
    TextStyle style;
    QFont font;
    const TextSpan* span = nullptr;
};

struct TextPainter::Line {
    int qtIndex = 0;
    double x = 0;       // horizontal offset for alignment
    double top = 0;     // top of the line box
    double height = 0;  // height of the line box
    double baseline = 0;
    double naturalWidth = 0;
};

TextPainter::TextPainter() : m_baseStyle(defaultTextStyle()) {}
TextPainter::~TextPainter() = default;

void TextPainter::setText(const TextSpan& span) {
    if (m_span.layoutEquals(span)) {
        m_span = span;  // callbacks may have changed; run pointers refer to the same shape
        m_flatDirty = true;
        ensureFlattened();
        return;
    }
    m_span = span;
    m_flatDirty = true;
    m_dirty = true;
}

void TextPainter::setBaseStyle(const TextStyle& style) {
    if (style == m_baseStyle) return;
    m_baseStyle = style;
    m_flatDirty = m_dirty = true;
}

void TextPainter::setTextAlign(TextAlign a) {
    if (a == m_align) return;
    m_align = a;
    m_dirty = true;
}

void TextPainter::setTextDirection(TextDirection d) {
    if (d == m_direction) return;
    m_direction = d;
    m_flatDirty = m_dirty = true;
}

void TextPainter::setSoftWrap(bool w) {
    if (w == m_softWrap) return;
    m_softWrap = w;
    m_flatDirty = m_dirty = true;
}

void TextPainter::setMaxLines(std::optional<int> n) {
    if (n == m_maxLines) return;
    m_maxLines = n;
    m_dirty = true;
}

void TextPainter::setOverflow(TextOverflow o) {
    if (o == m_overflow) return;
    m_overflow = o;
    m_dirty = true;
}

void TextPainter::setTextScaleFactor(double f) {
    if (f == m_scale) return;
    m_scale = f;
    m_flatDirty = m_dirty = true;
}

void TextPainter::setEllipsis(const QString& e) {
    if (e == m_ellipsis) return;
    m_ellipsis = e;
    m_dirty = true;
}

void TextPainter::flatten(const TextSpan& span, const TextStyle& parent, int depth) {
    const TextStyle style = span.style ? parent.merge(*span.style) : parent;
    if (depth == 0) m_rootStyle = style;
    if (!span.text.isEmpty()) {
        auto run = std::make_unique<Run>();
        run->start = int(m_text.size());
        run->length = int(span.text.size());
        run->style = style;
        run->font = fontForStyle(style, m_scale);
        run->span = &span;
        // QTextLayout breaks lines only at the Unicode line separator
        QString t = span.text;
        t.replace(QLatin1Char('\n'), QChar::LineSeparator);
        m_text += t;
        m_runs.push_back(std::move(run));
    }
    for (const TextSpan& c : span.children) flatten(c, style, depth + 1);
}

void TextPainter::ensureFlattened() {
    if (!m_flatDirty) return;
    m_flatDirty = false;
    m_text.clear();
    m_runs.clear();
    m_minIntrinsic.reset();
    m_maxIntrinsic.reset();
    flatten(m_span, m_baseStyle, 0);
    m_rootFont = fontForStyle(m_rootStyle, m_scale);
}

QList<QTextLayout::FormatRange> TextPainter::formatsFor(qsizetype length) const {
    QList<QTextLayout::FormatRange> formats;
    for (const auto& r : m_runs) {
        if (r->start >= length) break;
        QTextLayout::FormatRange fr;
        fr.start = r->start;
        fr.length = int(std::min<qsizetype>(r->length, length - r->start));
        fr.format.setFont(r->font, QTextCharFormat::FontPropertiesAll);
        formats.append(fr);
    }
    if (!formats.isEmpty()) formats.last().length = int(length - formats.last().start);
    return formats;
}

void TextPainter::buildLayout(QTextLayout& layout, const QString& text, double lineWidth, bool wrap) const {
    layout.setText(text);
    layout.setFont(m_rootFont);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTextDirection(m_direction == TextDirection::rtl ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(m_align == TextAlign::justify ? Qt::AlignJustify
                                                      : (Qt::AlignLeft | Qt::AlignAbsolute));
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    if (m_runs.size() > 1 || (m_runs.size() == 1 && m_runs[0]->font != m_rootFont))
        layout.setFormats(formatsFor(text.size()));
    layout.setCacheEnabled(true);
    layout.beginLayout();
    int count = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth);
        ++count;
        if (m_maxLines && count >= *m_maxLines) break;
    }
    layout.endLayout();
}

static double naturalWidthOf(const QTextLayout& layout) {
    double w = 0;
    for (int i = 0; i < layout.lineCount(); ++i) w = std::max(w, layout.lineAt(i).naturalTextWidth());
    return w;
}

double TextPainter::maxIntrinsicWidth() {
    ensureFlattened();
    if (!m_maxIntrinsic) {
        QTextLayout l;
        const std::optional<int> keep = m_maxLines;
        m_maxLines.reset();
        buildLayout(l, m_text, 1e9, false);
        m_maxLines = keep;
        m_maxIntrinsic = std::ceil(naturalWidthOf(l));
    }
    return *m_maxIntrinsic;
}

double TextPainter::minIntrinsicWidth() {
    ensureFlattened();
    if (!m_softWrap) return maxIntrinsicWidth();
    if (!m_minIntrinsic) {
        QTextLayout l;
        l.setText(m_text);
        l.setFont(m_rootFont);
        QTextOption o;
        o.setWrapMode(QTextOption::WordWrap);
        l.setTextOption(o);
        if (!m_runs.empty()) l.setFormats(formatsFor(m_text.size()));
        l.beginLayout();
        for (;;) {
            QTextLine line = l.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(0);
        }
        l.endLayout();
        m_minIntrinsic = std::ceil(naturalWidthOf(l));
    }
    return *m_minIntrinsic;
}

double TextPainter::heightForWidth(double width) {
    return sizeFor(0, width).height();
}

QSizeF TextPainter::sizeFor(double minWidth, double maxWidth) {
    const double keepMin = m_lastMinWidth, keepMax = m_lastMaxWidth;
    const bool hadLayout = !m_dirty && m_layout;
    layout(minWidth, maxWidth);
    const QSizeF s = m_size;
    if (hadLayout && (keepMin != minWidth || keepMax != maxWidth)) layout(keepMin, keepMax);
    return s;
}

void TextPainter::layout(double minWidth, double maxWidth) {
    ensureFlattened();
    if (!m_dirty && minWidth == m_lastMinWidth && maxWidth == m_lastMaxWidth) return;
    m_dirty = false;
    m_lastMinWidth = minWidth;
    m_lastMaxWidth = maxWidth;
    const bool bounded = std::isfinite(maxWidth);
    const double lineWidth = bounded ? std::max(0.0, maxWidth) : 1e9;
    m_layout = std::make_unique<QTextLayout>();
    m_layoutText = m_text;
    buildLayout(*m_layout, m_layoutText, lineWidth, m_softWrap);
    const int laidEnd = [&] {
        if (m_layout->lineCount() == 0) return 0;
        const QTextLine last = m_layout->lineAt(m_layout->lineCount() - 1);
        return last.textStart() + last.textLength();
    }();
    m_exceededMaxLines = laidEnd < m_text.size();
    double natural = naturalWidthOf(*m_layout);
    // Without soft wraps the layout at this width is the unconstrained one.
    bool softBreaks = false;
    for (int i = 0; i + 1 < m_layout->lineCount(); ++i) {
        const QTextLine l = m_layout->lineAt(i);
        const int end = l.textStart() + l.textLength();
        if (end > 0 && m_text.at(end - 1) != QChar::LineSeparator) softBreaks = true;
    }
    if (!m_maxIntrinsic && !m_exceededMaxLines && !softBreaks) m_maxIntrinsic = std::ceil(natural);
    // The box is as wide as the unwrapped text, within the constraints.
    const double intrinsic = softBreaks ? lineWidth : (m_exceededMaxLines ? maxIntrinsicWidth() : natural);
    const bool tooWide = bounded && natural > maxWidth + 0.01;
    if (m_overflow == TextOverflow::ellipsis && m_layout->lineCount() > 0 &&
        (m_exceededMaxLines || (tooWide && !m_softWrap) || (tooWide && m_maxLines))) {
        m_exceededMaxLines = true;
        const QTextLine last = m_layout->lineAt(m_layout->lineCount() - 1);
        const int s = last.textStart();
        QString rest = m_text.mid(s);
        rest.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' '));
        const Run* runAt = nullptr;
        for (const auto& r : m_runs)
            if (r->start <= s) runAt = r.get();
        const QFontMetricsF fm(runAt ? runAt->font : m_rootFont);
        const double avail = bounded ? maxWidth : natural;
        QString elided = fm.elidedText(rest, Qt::ElideRight, avail);
        if (!elided.endsWith(m_ellipsis) && elided.size() < rest.size() + 1) {
            // the remainder fits on this line although lines were cut: end it with the ellipsis
            QString cut = rest;
            while (!cut.isEmpty() && fm.horizontalAdvance(cut + m_ellipsis) > avail) cut.chop(1);
            elided = cut + m_ellipsis;
        }
        if (elided.endsWith(QChar(0x2026)) && m_ellipsis != QStringLiteral("\u2026"))
            elided = elided.left(elided.size() - 1) + m_ellipsis;
        m_layoutText = m_text.left(s) + elided;
        m_layout = std::make_unique<QTextLayout>();
        buildLayout(*m_layout, m_layoutText, lineWidth, m_softWrap);
        // keep only the lines up to the elided one
        natural = naturalWidthOf(*m_layout);
    }
    m_contentWidth = natural;
    double width = std::ceil(intrinsic);
    if (bounded) width = std::min(width, maxWidth);
    width = std::max(width, minWidth);
    if (m_align == TextAlign::justify && bounded && std::abs(width - lineWidth) > 0.01) {
        m_layout = std::make_unique<QTextLayout>();
        buildLayout(*m_layout, m_layoutText, width, m_softWrap);
    }
    m_size.setWidth(width);
    positionLines();
    m_visualOverflow = m_exceededMaxLines || m_contentWidth > width + 0.5;
}

void TextPainter::positionLines() {
    m_lines.clear();
    const double width = m_size.width();
    const bool rtl = m_direction == TextDirection::rtl;
    const int count = m_layout->lineCount();
    double y = 0;
    const double fontSize = m_rootStyle.fontSize.value_or(14.0) * m_scale;
    for (int i = 0; i < count; ++i) {
        QTextLine ql = m_layout->lineAt(i);
        Line line;
        line.qtIndex = i;
        const double a = ql.ascent(), d = ql.descent();
        double h = a + d;
        double ascent = a;
        if (m_rootStyle.height && *m_rootStyle.height > 0 && h > 0) {
            const double target = std::max(*m_rootStyle.height * fontSize, 0.0);
            ascent = a * target / h;
            h = target;
        }
        line.top = y;
        line.height = h;
        line.baseline = y + ascent;
        line.naturalWidth = ql.naturalTextWidth();
        if (m_align == TextAlign::justify && i + 1 < count &&
            m_layoutText.at(ql.textStart() + ql.textLength() - 1) != QChar::LineSeparator)
            line.naturalWidth = width;
        double f = 0;
        switch (m_align) {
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
                    m_lines.push_back(line);
                    y += h;
                    continue;
                }
                break;
            }
        }
        line.x = m_align == TextAlign::justify ? 0 : (width - line.naturalWidth) * f;
        ql.setPosition(QPointF(line.x, line.baseline - a));
        m_lines.push_back(line);
        y += h;
    }
    m_size.setHeight(std::ceil(y));
}

int TextPainter::lineCount() const {
    return int(m_lines.size());
}

QRectF TextPainter::lineRect(int i) const {
    if (i < 0 || i >= int(m_lines.size())) return {};
    const Line& l = m_lines[size_t(i)];
    return QRectF(l.x, l.top, l.naturalWidth, l.height);
}

double TextPainter::lineBaseline(int i) const {
    if (i < 0 || i >= int(m_lines.size())) return 0;
    return m_lines[size_t(i)].baseline;
}

QString TextPainter::layoutText() const {
    return m_layoutText;
}

double TextPainter::distanceToBaseline(TextBaseline b) const {
    if (m_lines.empty()) return QFontMetricsF(m_rootFont).ascent();
    if (b == TextBaseline::ideographic) {
        const QTextLine ql = m_layout->lineAt(0);
        return m_lines[0].baseline + ql.descent();
    }
    return m_lines[0].baseline;
}

const TextSpan* TextPainter::spanAt(const QPointF& p) const {
    const int offset = offsetAt(p);
    if (offset < 0) return nullptr;
    for (const Line& l : m_lines) {
        if (p.y() < l.top || p.y() >= l.top + l.height) continue;
        const QTextLine ql = m_layout->lineAt(l.qtIndex);
        if (p.x() < l.x || p.x() > l.x + l.naturalWidth) return nullptr;
        for (const auto& r : m_runs)
            if (offset >= r->start && offset < r->start + r->length) return r->span;
        Q_UNUSED(ql);
    }
    return nullptr;
}

int TextPainter::offsetAt(const QPointF& p) const {
    if (!m_layout) return -1;
    for (const Line& l : m_lines) {
        if (p.y() < l.top || p.y() >= l.top + l.height) continue;
        const QTextLine ql = m_layout->lineAt(l.qtIndex);
        return ql.xToCursor(p.x(), QTextLine::CursorOnCharacter);
    }
    return -1;
}

// ---- painting ----

namespace {

struct Piece {
    QPolygonF polygon;
    QColor color;
};

void rectPiece(QList<Piece>& out, double x1, double x2, double y1, double y2, const QColor& c) {
    if (x2 < x1) std::swap(x1, x2);
    out.append({QPolygonF(QRectF(QPointF(x1, y1), QPointF(x2, y2))), c});
}

void decorationLine(QList<Piece>& out, double x1, double x2, double y, double t, TextDecorationStyle style,
                    const QColor& c) {
    if (x2 < x1) std::swap(x1, x2);
    switch (style) {
        case TextDecorationStyle::solid:
            rectPiece(out, x1, x2, y - t / 2, y + t / 2, c);
            break;
        case TextDecorationStyle::double_:
            rectPiece(out, x1, x2, y - t / 2, y + t / 2, c);
            rectPiece(out, x1, x2, y + t * 1.5, y + t * 2.5, c);
            break;
        case TextDecorationStyle::dotted:
        case TextDecorationStyle::dashed: {
            const double dash = style == TextDecorationStyle::dotted ? t : 4 * t;
            const double gap = style == TextDecorationStyle::dotted ? t : 2 * t;
            for (double x = x1; x < x2; x += dash + gap)
                rectPiece(out, x, std::min(x + dash, x2), y - t / 2, y + t / 2, c);
            break;
        }
        case TextDecorationStyle::wavy: {
            const double amp = std::max(t, 1.0) * 1.5, period = std::max(t, 1.0) * 6;
            const double step = std::max(1.0, period / 12);
            auto yAt = [&](double x) { return y + amp * std::sin((x - x1) / period * 2 * M_PI); };
            for (double x = x1; x < x2; x += step) {
                const double xe = std::min(x + step, x2);
                QPolygonF q;
                q << QPointF(x, yAt(x) - t / 2) << QPointF(xe, yAt(xe) - t / 2)
                  << QPointF(xe, yAt(xe) + t / 2) << QPointF(x, yAt(x) + t / 2);
                out.append({q, c});
            }
            break;
        }
    }
}

}  // namespace

// Backgrounds (below the glyphs) and decoration lines (above them) of every run on every line.
static void collectPieces(const QTextLayout& layout,
                          const std::vector<std::unique_ptr<TextPainter::Run>>& runs,
                          const std::vector<TextPainter::Line>& lines, int textLength, QList<Piece>& below,
                          QList<Piece>& above);

void TextPainter::paint(QPainter& p, const QPointF& offset) const {
    if (!m_layout) return;
    QList<Piece> below, above;
    collectPieces(*m_layout, m_runs, m_lines, int(m_layoutText.size()), below, above);
    p.save();
    p.translate(offset);
    p.setPen(Qt::NoPen);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Piece& pc : below) p.setBrush(pc.color), p.drawPolygon(pc.polygon);
    for (const Line& l : m_lines) {
        const QTextLine ql = m_layout->lineAt(l.qtIndex);
        for (const auto& r : m_runs) {
            const int from = std::max(r->start, ql.textStart());
            const int to = std::min<int>(
                {r->start + r->length, ql.textStart() + ql.textLength(), int(m_layoutText.size())});
            const bool lastRun = r.get() == m_runs.back().get();
            const int end = lastRun ? ql.textStart() + ql.textLength() : to;
            if (end <= from) continue;
            const QList<QGlyphRun> glyphs = ql.glyphRuns(from, end - from);
            if (r->style.shadows)
                for (const BoxShadow& s : *r->style.shadows) {
                    p.setPen(s.color);
                    for (const QGlyphRun& g : glyphs) p.drawGlyphRun(s.offset, g);
                }
            p.setPen(r->style.color.value_or(QColor(0, 0, 0)));
            for (const QGlyphRun& g : glyphs) p.drawGlyphRun(QPointF(0, 0), g);
        }
    }
    p.setPen(Qt::NoPen);
    for (const Piece& pc : above) p.setBrush(pc.color), p.drawPolygon(pc.polygon);
    p.restore();
}

static void collectPieces(const QTextLayout& layout,
                          const std::vector<std::unique_ptr<TextPainter::Run>>& runs,
                          const std::vector<TextPainter::Line>& lines, int textLength, QList<Piece>& below,
                          QList<Piece>& above) {
    for (const TextPainter::Line& l : lines) {
        const QTextLine ql = layout.lineAt(l.qtIndex);
        for (const auto& r : runs) {
            const bool needsBg = r->style.backgroundColor && r->style.backgroundColor->alpha() > 0;
            const bool needsDeco = r->style.decoration && r->style.decoration->flags != 0;
            if (!needsBg && !needsDeco) continue;
            const int from = std::max(r->start, ql.textStart());
            int to = std::min(r->start + r->length, ql.textStart() + ql.textLength());
            if (r.get() == runs.back().get()) to = std::min(ql.textStart() + ql.textLength(), textLength);
            if (to <= from) continue;
            const double x1 = ql.cursorToX(from), x2 = ql.cursorToX(to);
            if (needsBg) rectPiece(below, x1, x2, l.top, l.top + l.height, *r->style.backgroundColor);
            if (needsDeco) {
                const QFontMetricsF fm(r->font);
                const double t = std::max(0.5, fm.lineWidth() * r->style.decorationThickness.value_or(1.0));
                const QColor c = r->style.decorationColor.value_or(r->style.color.value_or(QColor(0, 0, 0)));
                const TextDecorationStyle st = r->style.decorationStyle.value_or(TextDecorationStyle::solid);
                const TextDecoration d = *r->style.decoration;
                if (d.has(TextDecoration::underline))
                    decorationLine(above, x1, x2, l.baseline + fm.underlinePos(), t, st, c);
                if (d.has(TextDecoration::overline))
                    decorationLine(above, x1, x2, l.baseline - fm.ascent() + t / 2, t, st, c);
                if (d.has(TextDecoration::lineThrough))
                    decorationLine(above, x1, x2, l.baseline - fm.strikeOutPos(), t, st, c);
            }
        }
    }
}

namespace {

// Under the software renderer, backgrounds and decoration lines are painted with QPainter.
class PiecesPainterNode : public PainterRenderNode {
  public:
    QList<Piece> pieces;

  protected:
    void paint(QPainter& p) override {
        p.setPen(Qt::NoPen);
        p.setRenderHint(QPainter::Antialiasing);
        for (const Piece& pc : pieces) p.setBrush(pc.color), p.drawPolygon(pc.polygon);
    }
};

QSGNode* piecesNode(QQuickItem* owner, const QList<Piece>& pieces, const QPointF& offset) {
    QQuickWindow* w = owner->window();
    if (usesSoftwareRenderer(w)) {
        auto* n = new PiecesPainterNode;
        n->window = w;
        for (const Piece& pc : pieces) {
            n->pieces.append({pc.polygon.translated(offset), pc.color});
            n->bounds |= pc.polygon.boundingRect().translated(offset);
        }
        return n;
    }
    TriangleBuffer buf;
    for (const Piece& pc : pieces) {
        QList<QPointF> pts(pc.polygon.begin(), pc.polygon.end());
        if (pts.size() > 1 && pts.first() == pts.last()) pts.removeLast();
        for (QPointF& pt : pts) pt += offset;
        buf.fan(pts, pc.color);
    }
    return newColoredTrianglesNode(buf);
}

}  // namespace

QSGNode* TextPainter::updateNode(QSGNode* old, QQuickItem* owner, const QPointF& offset) {
    QSGNode* root = old ? old : new QSGNode;
    while (QSGNode* c = root->firstChild()) {
        root->removeChildNode(c);
        delete c;
    }
    if (!m_layout || !owner->window()) return root;
    QList<Piece> below, above;
    collectPieces(*m_layout, m_runs, m_lines, int(m_layoutText.size()), below, above);
    if (!below.isEmpty()) root->appendChildNode(piecesNode(owner, below, offset));
    const bool fade = m_overflow == TextOverflow::fade && m_visualOverflow && !m_lines.empty();
    const double fadeWidth = fade ? std::min(m_size.width() / 2, 2 * QFontMetricsF(m_rootFont).height()) : 0;
    for (const Line& l : m_lines) {
        const QTextLine ql = m_layout->lineAt(l.qtIndex);
        const bool fadeLine = fade && (&l == &m_lines.back() || l.naturalWidth > m_size.width());
        for (const auto& r : m_runs) {
            const int from = std::max(r->start, ql.textStart());
            int to = std::min(r->start + r->length, ql.textStart() + ql.textLength());
            if (r.get() == m_runs.back().get())
                to = std::min<int>(ql.textStart() + ql.textLength(), int(m_layoutText.size()));
            if (to <= from) continue;
            const QList<QGlyphRun> glyphs = ql.glyphRuns(from, to - from);
            const QColor color = r->style.color.value_or(QColor(0, 0, 0));
            auto add = [&](const QPointF& at, const QGlyphRun& g, const QColor& c) {
                if (!fadeLine) {
                    if (QSGNode* n = createGlyphNode(owner, at, g, c)) root->appendChildNode(n);
                    return;
                }
                // Fading: glyphs in the last stretch of the box get their own nodes with falling alpha.
                const QList<QPointF> pos = g.positions();
                const QList<quint32> idx = g.glyphIndexes();
                const double fadeStart = m_size.width() - fadeWidth;
                QList<quint32> keepIdx;
                QList<QPointF> keepPos;
                const QList<QPointF> adv = g.rawFont().advancesForGlyphIndexes(idx);
                for (qsizetype i = 0; i < idx.size(); ++i) {
                    const double x =
                        pos[i].x() + (i < adv.size() ? adv[i].x() / 2 : 0);  // the glyph's middle
                    if (x < fadeStart) {
                        keepIdx << idx[i];
                        keepPos << pos[i];
                        continue;
                    }
                    if (x >= m_size.width()) continue;
                    QGlyphRun one = g;
                    one.setGlyphIndexes({idx[i]});
                    one.setPositions({pos[i]});
                    QColor fc = c;
                    fc.setAlphaF(float(c.alphaF() * std::clamp(1.0 - (x - fadeStart) / fadeWidth, 0.0, 1.0)));
                    if (QSGNode* n = createGlyphNode(owner, at, one, fc)) root->appendChildNode(n);
                }
                if (!keepIdx.isEmpty()) {
                    QGlyphRun rest = g;
                    rest.setGlyphIndexes(keepIdx);
                    rest.setPositions(keepPos);
                    if (QSGNode* n = createGlyphNode(owner, at, rest, c)) root->appendChildNode(n);
                }
            };
            if (r->style.shadows)
                for (const BoxShadow& s : *r->style.shadows)
                    for (const QGlyphRun& g : glyphs) add(offset + s.offset, g, s.color);
            for (const QGlyphRun& g : glyphs) add(offset, g, color);
        }
    }
    if (!above.isEmpty()) root->appendChildNode(piecesNode(owner, above, offset));
    return root;
}

}  // namespace ui
