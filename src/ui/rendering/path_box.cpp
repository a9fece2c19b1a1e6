/*
 * Paints the list of filled or stroked paths that a size-dependent painter callback returns.
 * refresh() asks the painter whenever the painter or the size changes, and it asks for a repaint
 * only when the returned paths differ from the stored ones. updatePaintNode then builds one of two
 * node kinds. Under the software renderer it uses a QPainter node that draws the paths directly.
 * Otherwise it uses a plain parent node with one flat-coloured triangle geometry node per path,
 * each stroke first turned into the filled outline it covers.
 */
#include "ui/rendering/path_box.h"

#include "ui/painting/painter_render_node.h"
#include "ui/painting/scene_graph.h"
#include "ui/qt_private/qt_private.h"

#include <QPainterPathStroker>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>

namespace ui {

namespace {

// The software renderer's node: paints the paths with QPainter.
class PathPainterNode : public PainterRenderNode {
  public:
    PathStrokes paths;

  protected:
    // Antialiasing is on for every path, so edges are smoothed under this renderer.
    void paint(QPainter& p) override {
        p.setRenderHint(QPainter::Antialiasing, true);
        for (const PathStroke& s : paths) {
            if (s.strokeWidth > 0) {
                QPen pen(s.color, s.strokeWidth, Qt::SolidLine, s.cap);
                p.strokePath(s.path, pen);
            } else {
                p.fillPath(s.path, s.color);
            }
        }
    }
};

// Triangulation can only fill areas, so a stroke is turned into the area it covers, with round
// joins, and simplified to remove self-overlap. A fill with strokeWidth 0 or less is passed
// through unchanged.
QPainterPath outline(const PathStroke& s) {
    if (s.strokeWidth <= 0) return s.path;
    QPainterPathStroker stroker;
    stroker.setWidth(s.strokeWidth);
    stroker.setCapStyle(s.cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(s.path).simplified();
}

// The path is triangulated again on every update, but the material is marked dirty only when its
// colour actually changed.
void fillGeometryNode(QSGGeometryNode* node, const PathStroke& s) {
    qt_private::triangulatePath(outline(s), *node->geometry());
    auto* material = static_cast<QSGFlatColorMaterial*>(node->material());
    if (material->color() != s.color) {
        material->setColor(s.color);
        node->markDirty(QSGNode::DirtyMaterial);
    }
    node->markDirty(QSGNode::DirtyGeometry);
}

// The node owns its geometry and material, so deleting the node frees both.
QSGGeometryNode* newGeometryNode() {
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGFlatColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

}  // namespace

RenderPathBox::RenderPathBox() {
    setFlag(ItemHasContents, true);
}

void RenderPathBox::setPreferredSize(const QSizeF& size) {
    if (size == preferred_) return;
    preferred_ = size;
    markNeedsLayout();
}

void RenderPathBox::setPainter(PathPainter painter) {
    painter_ = std::move(painter);
    refresh();
}

void RenderPathBox::performLayout() {
    setSize(constraints().constrain(preferred_));
    refresh();
}

void RenderPathBox::refresh() {
    // With no painter, or with a zero or negative width or height, the box has no paths and the
    // painter is not called.
    PathStrokes next = painter_ && !size().isEmpty() ? painter_(size()) : PathStrokes{};
    // Equal paths skip the repaint, even after a new painter or a relayout.
    if (next == paths_) return;
    paths_ = std::move(next);
    markNeedsPaint();
}

QSGNode* RenderPathBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (paths_.isEmpty()) {
        delete old;
        return nullptr;
    }
    if (usesSoftwareRenderer(window())) {
        // The node is reused only if it is already a painter node; any other kind is deleted and
        // replaced.
        auto* node = dynamic_cast<PathPainterNode*>(old);
        if (!node) {
            delete old;
            node = new PathPainterNode;
            node->window = window();
        }
        node->paths = paths_;
        // The painted area extends 8 units past the box on each side, leaving room for strokes
        // drawn over the edge.
        node->bounds = QRectF(QPointF(0, 0), size()).adjusted(-8, -8, 8, 8);
        node->markDirty(QSGNode::DirtyMaterial);
        return node;
    }
    // One geometry node per path under a plain parent; kept while the count stays.
    QSGNode* root = old;
    // A change in the number of paths rebuilds the whole subtree. This keeps the child walk below
    // in step with paths_.
    if (root && root->childCount() != int(paths_.size())) {
        delete root;
        root = nullptr;
    }
    if (!root) {
        root = new QSGNode;
        for (qsizetype i = 0; i < paths_.size(); ++i) root->appendChildNode(newGeometryNode());
    }
    QSGNode* child = root->firstChild();
    for (const PathStroke& s : paths_) {
        fillGeometryNode(static_cast<QSGGeometryNode*>(child), s);
        child = child->nextSibling();
    }
    return root;
}

}  // namespace ui
