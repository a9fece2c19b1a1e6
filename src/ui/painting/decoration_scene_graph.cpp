#include "ui/painting/decoration_inputs.h"
#include "ui/painting/decoration_nodes.h"
#include "ui/painting/decoration_plan.h"
#include "ui/painting/scene_graph.h"

#include <QQuickWindow>
#include <QSGClipNode>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGTexture>

// The scene-graph path of the decoration painter: one child node per planned part under a root
// that remembers its inputs, the shape of its children and the textures they draw.
namespace ui {

namespace {

using PartShape = std::pair<DecorationPart::Kind, qsizetype>;

class DecorationNode : public QSGNode {
  public:
    DecorationInputs inputs;
    std::vector<PartShape> shape;
    // Held so that the cache shares them while any box draws them.
    std::vector<std::shared_ptr<QSGTexture>> textures;

    ~DecorationNode() override { removeParts(); }

    // Deletes the children first: they draw the textures released afterwards.
    void removeParts() {
        while (QSGNode* c = firstChild()) {
            removeChildNode(c);
            delete c;
        }
    }
};

void setClipShape(QSGClipNode* clip, const ContourShape& shape) {
    clip->setIsRectangular(shape.isRect());
    clip->setClipRect(shape.rect);
    QSGGeometry* g = clip->geometry();
    const QList<QPointF> pts = contourPoints(shape, contourSegments(shape));
    g->allocate(int(std::max<qsizetype>(0, (pts.size() - 2) * 3)));
    g->setDrawingMode(QSGGeometry::DrawTriangles);
    auto* v = g->vertexDataAsPoint2D();
    for (qsizetype i = 1; i + 1 < pts.size(); ++i) {
        v[(i - 1) * 3 + 0].set(float(pts[0].x()), float(pts[0].y()));
        v[(i - 1) * 3 + 1].set(float(pts[i].x()), float(pts[i].y()));
        v[(i - 1) * 3 + 2].set(float(pts[i + 1].x()), float(pts[i + 1].y()));
    }
    clip->markDirty(QSGNode::DirtyGeometry);
}

// Points the image nodes under `group` (one per piece, made when `create`) at the part's texture.
void setImages(QSGNode* group, QQuickWindow* w, const DecorationPart& part, bool create) {
    const auto filtering = part.smooth ? QSGTexture::Linear : QSGTexture::Nearest;
    QSGNode* child = group->firstChild();
    for (const auto& [source, destination] : part.pieces) {
        QSGImageNode* n;
        if (create) {
            n = w->createImageNode();
            n->setOwnsTexture(false);
            group->appendChildNode(n);
        } else {
            n = static_cast<QSGImageNode*>(child);
            child = child->nextSibling();
        }
        if (n->texture() != part.texture.get()) n->setTexture(part.texture.get());
        n->setRect(destination);
        n->setSourceRect(source);
        n->setFiltering(filtering);
    }
}

QSGNode* newPartNode(QQuickWindow* w, const DecorationPart& part) {
    switch (part.kind) {
        case DecorationPart::Kind::triangles:
            return newColoredTrianglesNode(part.triangles);
        case DecorationPart::Kind::images: {
            auto* group = new QSGNode;
            setImages(group, w, part, true);
            return group;
        }
        case DecorationPart::Kind::clippedImages: {
            auto* clip = new QSGClipNode;
            clip->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0));
            clip->setFlag(QSGNode::OwnsGeometry);
            setClipShape(clip, part.clip);
            auto* group = new QSGNode;
            setImages(group, w, part, true);
            clip->appendChildNode(group);
            return clip;
        }
    }
    return nullptr;
}

void updatePartNode(QSGNode* node, QQuickWindow* w, const DecorationPart& part) {
    switch (part.kind) {
        case DecorationPart::Kind::triangles:
            setColoredTriangles(static_cast<QSGGeometryNode*>(node), part.triangles);
            break;
        case DecorationPart::Kind::images:
            setImages(node, w, part, false);
            break;
        case DecorationPart::Kind::clippedImages:
            setClipShape(static_cast<QSGClipNode*>(node), part.clip);
            setImages(node->firstChild(), w, part, false);
            break;
    }
}

}  // namespace

QSGNode* updateGeometryDecorationNode(QSGNode* old, QQuickWindow* w, const DecorationPaint& dp,
                                      NodeUpdate* outcome) {
    DecorationInputs inputs(dp);
    auto* root = dynamic_cast<DecorationNode*>(old);
    if (root && root->inputs == inputs) {
        *outcome = NodeUpdate::kept;
        return root;
    }
    const bool fresh = !root;
    if (fresh) {
        delete old;
        root = new DecorationNode;
    }
    const std::vector<DecorationPart> parts = planDecoration(w, dp);
    std::vector<PartShape> shape;
    shape.reserve(parts.size());
    for (const DecorationPart& p : parts) shape.push_back(p.shape());
    // The previous textures stay alive until the nodes no longer draw them.
    const std::vector<std::shared_ptr<QSGTexture>> previous = std::move(root->textures);
    root->textures.clear();
    for (const DecorationPart& p : parts)
        if (p.texture) root->textures.push_back(p.texture);
    if (!fresh && shape == root->shape) {
        QSGNode* child = root->firstChild();
        for (const DecorationPart& p : parts) {
            updatePartNode(child, w, p);
            child = child->nextSibling();
        }
        *outcome = NodeUpdate::updated;
    } else {
        root->removeParts();
        // appendChildNode tells the renderer; marking the root itself as added would register it
        // a second time and leave a dangling copy in the renderer's tree.
        for (const DecorationPart& p : parts) root->appendChildNode(newPartNode(w, p));
        *outcome = NodeUpdate::rebuilt;
    }
    root->shape = std::move(shape);
    root->inputs = std::move(inputs);
    return root;
}

}  // namespace ui
