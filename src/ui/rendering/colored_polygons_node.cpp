/*
 * Builds or updates a scene-graph node that fills a list of coloured polygons. Under the software
 * renderer it makes a PaintedPolygonsNode that draws them with QPainter; otherwise it makes a
 * TrianglePolygonsNode whose vertex-coloured geometry is filled from fan triangles. Both kinds
 * keep the last list in PolygonsHolder::shown, so an unchanged list returns the node untouched.
 * The kind is chosen only when a node is created, and later updates keep the kind of the node
 * passed in. roundedRectPolygon produces outlines to feed this node.
 */
#include "ui/rendering/colored_polygons_node.h"

#include "ui/painting/painter_render_node.h"
#include "ui/painting/scene_graph.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <cmath>

namespace ui {

namespace {

// The common face of the two node kinds: what they show now.
struct PolygonsHolder {
    virtual ~PolygonsHolder() = default;
    // The list last handed to the node, compared with the incoming one to skip updates that change
    // nothing.
    QList<ColoredPolygon> shown;
};

class PaintedPolygonsNode : public PainterRenderNode, public PolygonsHolder {
  public:
    void set(QQuickWindow* w, const QList<ColoredPolygon>& polygons) {
        window = w;
        shown = polygons;
        // Bounds are rebuilt as the union of every polygon's bounding rect, starting from a null
        // rect, so an empty list leaves them null.
        bounds = QRectF();
        for (const ColoredPolygon& p : shown) bounds |= p.polygon.boundingRect();
        // Flags the node as changed so the scene graph picks up the new list.
        markDirty(QSGNode::DirtyMaterial);
    }

  protected:
    void paint(QPainter& p) override {
        p.setPen(Qt::NoPen);
        p.setRenderHint(QPainter::Antialiasing);
        // Polygons are filled in list order, so a later polygon covers an earlier one where they
        // overlap.
        for (const ColoredPolygon& c : shown) {
            p.setBrush(c.color);
            p.drawPolygon(c.polygon);
        }
    }
};

// Has no members of its own; its geometry, material and ownership flags are set when
// updateColoredPolygonsNode creates it.
class TrianglePolygonsNode : public QSGGeometryNode, public PolygonsHolder {};

TriangleBuffer trianglesOf(const QList<ColoredPolygon>& polygons) {
    TriangleBuffer buf;
    // Each polygon's vertices go to the buffer's fan together with the polygon's colour.
    for (const ColoredPolygon& p : polygons)
        buf.fan(QList<QPointF>(p.polygon.begin(), p.polygon.end()), p.color);
    return buf;
}

}  // namespace

QPolygonF roundedRectPolygon(const QRectF& r, double radius) {
    // The radius is capped at half the shorter side so opposite corners never overlap: a 100×20
    // rect with radius 30 gets rad 10.
    const double rad = std::min({radius, r.width() / 2, r.height() / 2});
    if (rad <= 0) return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
    QPolygonF out;
    // Each corner emits kSteps + 1 = 5 points, so a rounded rect has 20 vertices, and the straight
    // edges join one corner's last point to the next corner's first.
    constexpr int kSteps = 4;
    // Corner centres run top-right, bottom-right, bottom-left, top-left, matching the angle ranges
    // below.
    const QPointF centres[4] = {{r.right() - rad, r.top() + rad},
                                {r.right() - rad, r.bottom() - rad},
                                {r.left() + rad, r.bottom() - rad},
                                {r.left() + rad, r.top() + rad}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kSteps; ++i) {
            // Corner 0 sweeps from −90° to 0°. With y pointing down, its first point is centre +
            // (0, −rad), which lies on the top edge, and its last point lies on the right edge;
            // each following corner starts 90° further on.
            const double a = (corner - 1 + double(i) / kSteps) * M_PI / 2;  // from -90 degrees, clockwise
            out << centres[corner] + QPointF(std::cos(a), std::sin(a)) * rad;
        }
    }
    return out;
}

QSGNode* updateColoredPolygonsNode(QSGNode* old, QQuickWindow* window,
                                   const QList<ColoredPolygon>& polygons) {
    if (old) {
        auto* holder = dynamic_cast<PolygonsHolder*>(old);
        // An identical list returns the node as is, so the scene graph does no work.
        if (holder && holder->shown == polygons) return old;
        if (auto* painted = dynamic_cast<PaintedPolygonsNode*>(old)) {
            painted->set(window, polygons);
            return old;
        }
        // Any node that is not painted is taken to be a TrianglePolygonsNode, so `old` must be a
        // node this function returned earlier.
        auto* tri = static_cast<TrianglePolygonsNode*>(old);
        setColoredTriangles(tri, trianglesOf(polygons));
        tri->shown = polygons;
        return old;
    }
    // The software renderer gets the QPainter kind.
    if (usesSoftwareRenderer(window)) {
        auto* n = new PaintedPolygonsNode;
        n->set(window, polygons);
        return n;
    }
    auto* n = new TrianglePolygonsNode;
    // The geometry starts with zero vertices in the ColoredPoint2D layout (a position plus a
    // per-vertex colour), which is what QSGVertexColorMaterial reads.
    n->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
    n->setMaterial(new QSGVertexColorMaterial);
    // The node then deletes its geometry and material itself.
    n->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    setColoredTriangles(n, trianglesOf(polygons));
    n->shown = polygons;
    return n;
}

}  // namespace ui
