// The scene-graph subtree of a laid-out text: span backgrounds, glyph nodes (with shadows and
// the fade of an overflowing line) and decoration lines. The subtree is kept while the text
// paints the same, updated in place while the number and kinds of its nodes stay the same, and
// rebuilt only when they change.
#include "ui/painting/painter_render_node.h"
#include "ui/painting/scene_graph.h"
#include "ui/qt_private/qt_private.h"
#include "ui/text/text_painter.h"
#include "ui/text/text_pieces.h"
#include "ui/text/text_runs.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <algorithm>
#include <optional>

namespace ui {

// Both pieces kinds carry the same pieces, and planNodes picks one per call from the renderer;
// glyphs carries one glyph run.
enum class TextNodeKind : quint8 { paintedPieces, trianglePieces, glyphs };

// One child node of the subtree: flat pieces, or one glyph run in one colour.
struct TextNodePlan {
    TextNodeKind kind;
    // Used only by the pieces kinds, and already shifted by the paint offset.
    QList<TextPiece> pieces;  // in item coordinates
    // Where a glyph node draws: the paint offset, plus a shadow's own offset for shadow copies.
    QPointF at;
    QGlyphRun glyphs;
    // Colour of a glyph node; faded glyphs get this colour with a lowered alpha.
    QColor color;
};

namespace {

// Under the software renderer, backgrounds and decoration lines are painted with QPainter.
class PiecesPainterNode : public PainterRenderNode {
  public:
    // `bounds` becomes the union of the pieces' bounding boxes, and the material is marked dirty
    // so the node paints the new pieces.
    void set(QQuickWindow* w, const QList<TextPiece>& pieces) {
        window = w;
        pieces_ = pieces;
        bounds = QRectF();
        for (const TextPiece& pc : pieces_) bounds |= pc.polygon.boundingRect();
        markDirty(QSGNode::DirtyMaterial);
    }

  protected:
    void paint(QPainter& p) override {
        p.setPen(Qt::NoPen);
        p.setRenderHint(QPainter::Antialiasing);
        // Each piece is filled in its own colour with no outline; antialiasing smooths the polygon
        // edges.
        for (const TextPiece& pc : pieces_) p.setBrush(pc.color), p.drawPolygon(pc.polygon);
    }

  private:
    QList<TextPiece> pieces_;
};

// Each piece's polygon becomes a triangle fan in its colour. A closing point equal to the first is
// dropped so the fan does not repeat a vertex: a closed rectangle of 5 points becomes 4.
TriangleBuffer trianglesOf(const QList<TextPiece>& pieces) {
    TriangleBuffer buf;
    for (const TextPiece& pc : pieces) {
        QList<QPointF> pts(pc.polygon.begin(), pc.polygon.end());
        if (pts.size() > 1 && pts.first() == pts.last()) pts.removeLast();
        buf.fan(pts, pc.color);
    }
    return buf;
}

// The root of a text's subtree: remembers what its children show.
class TextRootNode : public QSGNode {
  public:
    // Everything the children's content depends on: the painter's paint generation, the offset
    // pieces and glyphs are shifted by, and the window. An equal key lets updateNode return
    // without touching the children.
    struct Key {
        quint64 generation = 0;
        QPointF offset;
        const QQuickWindow* window = nullptr;
        friend bool operator==(const Key&, const Key&) = default;
    };
    // The kinds of the children, which always run [pieces] glyphs... [pieces]: their number and
    // whether the first and the last are pieces say them all.
    struct Shape {
        int children = -1;  // -1: the children must be rebuilt
        bool firstPieces = false, lastPieces = false;
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    std::optional<Key> key;  // unset: the children must be rebuilt
    Shape shape;
};

// Creates the node for one plan entry. A null result makes updateNode clear the root's key and
// shape, so the next call builds again.
QSGNode* createChild(QQuickItem* owner, const TextNodePlan& plan) {
    switch (plan.kind) {
        case TextNodeKind::paintedPieces: {
            auto* n = new PiecesPainterNode;
            n->set(owner->window(), plan.pieces);
            return n;
        }
        case TextNodeKind::trianglePieces:
            return newColoredTrianglesNode(trianglesOf(plan.pieces));
        case TextNodeKind::glyphs:
            return qt_private::createGlyphNode(owner, plan.at, plan.glyphs, plan.color);
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

// Rewrites an existing child in place. It counts on the child at this position having been made
// for the same kind, and updateNode calls it only when the shape recorded at build time matches.
void updateChild(QSGNode* node, QQuickItem* owner, const TextNodePlan& plan) {
    switch (plan.kind) {
        case TextNodeKind::paintedPieces:
            static_cast<PiecesPainterNode*>(node)->set(owner->window(), plan.pieces);
            return;
        case TextNodeKind::trianglePieces:
            setColoredTriangles(static_cast<QSGGeometryNode*>(node), trianglesOf(plan.pieces));
            return;
        case TextNodeKind::glyphs:
            qt_private::updateGlyphNode(node, plan.at, plan.glyphs, plan.color);
            return;
    }
}

// Copies the pieces shifted by `offset`, keeping each colour.
QList<TextPiece> translated(const QList<TextPiece>& pieces, const QPointF& offset) {
    QList<TextPiece> out;
    out.reserve(pieces.size());
    for (const TextPiece& pc : pieces) out.append({pc.polygon.translated(offset), pc.color});
    return out;
}

}  // namespace

// Builds the child list in paint order: the below pieces, then for each line and each run on it
// the shadow glyphs before the run's own glyphs, then the above pieces. Only the first and last
// entries can be pieces, which the Shape check in updateNode depends on.
std::vector<TextNodePlan> TextPainter::planNodes(const QPointF& offset, bool softwareRenderer) const {
    std::vector<TextNodePlan> plan;
    const TextPieces pieces = collectTextPieces(*layout_, runs_, lines_, layoutText_);
    const TextNodeKind piecesKind =
        softwareRenderer ? TextNodeKind::paintedPieces : TextNodeKind::trianglePieces;
    if (!pieces.below.isEmpty()) plan.push_back({piecesKind, translated(pieces.below, offset), {}, {}, {}});
    // Fading applies only under the fade overflow, when the layout overflows and there is at least
    // one line.
    const bool fade = overflow_ == TextOverflow::fade && visualOverflow_ && !lines_.empty();
    // The fade covers half the box or two root line heights, whichever is smaller: a 300 px box
    // with a 20 px line height fades over min(150, 40) = 40 px.
    const double fadeWidth = fade ? std::min(size_.width() / 2, 2 * QFontMetricsF(rootFont_).height()) : 0;
    for (const Line& l : lines_) {
        const QTextLine ql = layout_->lineAt(l.qtIndex);
        // Under fade the last line always fades; any other line fades only when its natural width
        // runs past the box.
        const bool fadeLine = fade && (&l == &lines_.back() || l.naturalWidth > size_.width());
        for (size_t i = 0; i < runs_.size(); ++i) {
            const Run& r = *runs_[i];
            // Runs with no characters on this line add nothing.
            const CharacterRange range = runOnLine(runs_, i, ql, layoutText_);
            if (range.isEmpty()) continue;
            const QList<QGlyphRun> glyphs = ql.glyphRuns(range.from, range.length());
            // Glyphs of a run with no colour are black.
            const QColor color = r.style.color.value_or(QColor(0, 0, 0));
            auto add = [&](const QPointF& at, const QGlyphRun& g, const QColor& c) {
                if (!fadeLine) {
                    plan.push_back({TextNodeKind::glyphs, {}, at, g, c});
                    return;
                }
                // Fading: glyphs in the last stretch of the box get their own nodes with falling alpha.
                const QList<QPointF> pos = g.positions();
                const QList<quint32> idx = g.glyphIndexes();
                // Glyphs whose middle lies before fadeStart stay in one ordinary run; those
                // between fadeStart and the box's right edge become single-glyph nodes; those
                // whose middle is at or past the edge are dropped.
                const double fadeStart = size_.width() - fadeWidth;
                QList<quint32> keepIdx;
                QList<QPointF> keepPos;
                const QList<QPointF> adv = g.rawFont().advancesForGlyphIndexes(idx);
                std::vector<TextNodePlan> faded;
                for (qsizetype k = 0; k < idx.size(); ++k) {
                    // Half the advance, when Qt returned one for this glyph, moves from the
                    // glyph's origin to its middle.
                    const double x =
                        pos[k].x() + (k < adv.size() ? adv[k].x() / 2 : 0);  // the glyph's middle
                    if (x < fadeStart) {
                        keepIdx << idx[k];
                        keepPos << pos[k];
                        continue;
                    }
                    if (x >= size_.width()) continue;
                    QGlyphRun one = g;
                    one.setGlyphIndexes({idx[k]});
                    one.setPositions({pos[k]});
                    QColor fc = c;
                    // Alpha falls linearly across the fade: with a 40 px fade ending at 300,
                    // fadeStart is 260 and a glyph middle at 290 keeps 1 - 30/40 = 0.25 of its
                    // alpha.
                    fc.setAlphaF(float(c.alphaF() * std::clamp(1.0 - (x - fadeStart) / fadeWidth, 0.0, 1.0)));
                    faded.push_back({TextNodeKind::glyphs, {}, at, one, fc});
                }
                // The faded single glyphs go before the kept run; all are glyph entries, so only
                // the first and last plan entries can still be pieces.
                plan.insert(plan.end(), faded.begin(), faded.end());
                if (!keepIdx.isEmpty()) {
                    QGlyphRun rest = g;
                    rest.setGlyphIndexes(keepIdx);
                    rest.setPositions(keepPos);
                    plan.push_back({TextNodeKind::glyphs, {}, at, rest, c});
                }
            };
            // Shadows are planned before the run's glyphs so their nodes draw beneath them, and
            // they pass through the same fade rules.
            if (r.style.shadows)
                for (const BoxShadow& s : *r.style.shadows)
                    for (const QGlyphRun& g : glyphs) add(offset + s.offset, g, s.color);
            for (const QGlyphRun& g : glyphs) add(offset, g, color);
        }
    }
    if (!pieces.above.isEmpty()) plan.push_back({piecesKind, translated(pieces.above, offset), {}, {}, {}});
    return plan;
}

// Uses `old` as the root or makes a new one. It returns the root untouched when the key matches,
// updates the children in place when the new plan has the same shape, and otherwise deletes and
// recreates them all.
QSGNode* TextPainter::updateNode(QSGNode* old, QQuickItem* owner, const QPointF& offset) {
    auto* root = old ? static_cast<TextRootNode*>(old) : new TextRootNode;
    // Without a layout the window stays null, so the plan is empty and the subtree ends up with no
    // children.
    QQuickWindow* window = layout_ ? owner->window() : nullptr;
    const TextRootNode::Key key{paintGeneration_, offset, window};
    if (root->key == key) return root;

    const std::vector<TextNodePlan> plan =
        window ? planNodes(offset, usesSoftwareRenderer(window)) : std::vector<TextNodePlan>();
    const TextRootNode::Shape shape{int(plan.size()),
                                    !plan.empty() && plan.front().kind != TextNodeKind::glyphs,
                                    !plan.empty() && plan.back().kind != TextNodeKind::glyphs};

    // The same count and pieces at the same ends mean the same kinds position by position, so each
    // child can be updated in place.
    if (root->shape == shape) {
        QSGNode* child = root->firstChild();
        for (const TextNodePlan& p : plan) {
            updateChild(child, owner, p);
            child = child->nextSibling();
        }
        root->key = key;
        return root;
    }
    // The old children are removed and deleted before the new ones are appended.
    while (QSGNode* c = root->firstChild()) {
        root->removeChildNode(c);
        delete c;
    }
    bool complete = true;
    for (const TextNodePlan& p : plan) {
        if (QSGNode* n = createChild(owner, p))
            root->appendChildNode(n);
        else
            complete = false;  // no render context yet: build again next time
    }
    // After a child failed, shape and key are reset so the next call can match neither and builds
    // again; children that were created stay appended until then.
    root->shape = complete ? shape : TextRootNode::Shape();
    root->key = complete ? std::optional(key) : std::nullopt;
    return root;
}

}  // namespace ui
