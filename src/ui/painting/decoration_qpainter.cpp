/*
 * Paints a decoration with QPainter. paintDecoration resolves it once, then draws the layers
 * bottom to top: shadows, fill colour, gradient image, decoration image and border. The background
 * blend mode applies only to the fill and the gradient. Each file-local painter takes the resolved
 * decoration and draws one layer; blurred shadows are drawn as prerendered images and everything
 * else as filled paths. updateSoftwareDecorationNode wraps this in a render node that stores the
 * inputs and repaints through paintDecoration, reusing the old node when it is of the same type.
 */
#include "ui/painting/decoration_inputs.h"
#include "ui/painting/decoration_nodes.h"
#include "ui/painting/decoration_painter.h"
#include "ui/painting/decoration_resolve.h"
#include "ui/painting/painter_render_node.h"

#include <QPainter>
#include <QPainterPath>

// The QPainter path: the software renderer paints decorations with it, and it is the reference
// the scene-graph path is checked against.
namespace ui {

namespace {

// Each shadow is placed by shadowShape, with its own offset and spread applied to the decoration's
// outline.
void paintShadows(QPainter& p, const ResolvedDecoration& r, const QRectF& rect, double dpr) {
    for (const BoxShadow& s : r.shadows) {
        const ContourShape shape = shadowShape(r, rect, s);
        const double sigma = s.blurSigma();
        // With no blur, the shadow is a solid fill of its shape, except that the outer blur style
        // is skipped.
        if (sigma <= 0) {
            if (s.blurStyle == BlurStyle::outer) continue;
            p.fillPath(contourPath(shape), s.color);
            continue;
        }
        double margin = 0;
        ContourShape local = shape;
        local.rect.moveTopLeft(QPointF(0, 0));
        // The resolution is the device pixel ratio, capped so the longer side stays near 512
        // pixels. A 1024×300 shadow at dpr 2 gets min(2, 0.5) = 0.5, and the 0.05 floor below
        // stops very large shadows from shrinking further.
        const double scale = std::min(dpr, 512.0 / std::max({1.0, shape.rect.width(), shape.rect.height()}));
        // The image is rendered with the shape moved to the origin. `margin` comes back as the
        // blur's reach beyond the shape, and the destination rectangle grows by it on every side.
        const QImage img = shadowImage(local, sigma, s.blurStyle, s.color, std::max(scale, 0.05), &margin);
        p.drawImage(shape.rect.adjusted(-margin, -margin, margin, margin), img);
    }
}

// A uniform border is one path made of the outer and inner outlines with odd-even fill, so the
// inner polygon cuts the hole. Otherwise each visible side is filled as its own band in its own
// colour.
void paintBorder(QPainter& p, const ResolvedDecoration& r) {
    if (!r.hasBorder()) return;
    const BorderOutline b = borderOutline(r);
    if (r.uniformBorder()) {
        QPainterPath path = polygonPath(b.outer);
        path.addPolygon(QPolygonF(b.inner));
        path.closeSubpath();
        path.setFillRule(Qt::OddEvenFill);
        p.fillPath(path, r.sides[0].color);
        return;
    }
    const int n = b.perCorner;
    const qsizetype count = b.outer.size();
    // Side k runs from the middle of the corner before it to the middle of the corner after it.
    const int startCorner[4] = {0, 1, 2, 3};  // top starts in TL, right in TR, bottom in BR, left in BL
    for (int side = 0; side < 4; ++side) {
        if (r.sides[side].isNone()) continue;
        QList<QPointF> poly;
        // With n = 4 and 16 points, top takes outer points 2..6 and then inner points 6..2. Left
        // takes 14, 15, 0, 1, 2, because the modulo wraps past the last point.
        const qsizetype first = qsizetype(startCorner[side]) * n + n / 2;
        const qsizetype last = first + n;  // inclusive, to the next corner's middle
        for (qsizetype i = first; i <= last; ++i) poly.append(b.outer[i % count]);
        // Walking the inner outline backwards closes the outer and inner runs into one polygon.
        for (qsizetype i = last; i >= first; --i) poly.append(b.inner[i % count]);
        p.fillPath(polygonPath(poly), r.sides[side].color);
    }
}

// The image is colour-filtered, inverted and faded before placement, then drawn clipped to the
// decoration outline. save and restore keep the clip and the smoothing hint from reaching the
// border painted after it.
void paintImage(QPainter& p, const ResolvedDecoration& r, const DecorationPaint& dp) {
    if (!r.image || dp.image.isNull()) return;
    const DecorationImage& di = *r.image;
    const QImage img = processDecorationImage(dp.image, di.colorFilter, di.invertColors, di.opacity);
    p.save();
    p.setClipPath(contourPath(r.shape), Qt::IntersectClip);
    p.setRenderHint(QPainter::SmoothPixmapTransform, di.filterQuality != FilterQuality::none);
    const ImagePlacement pl = placeImage(di, QSizeF(img.size()), dp.rect, dp.direction);
    // A non-empty centre slice turns the first placed tile into a nine-patch. The insets passed
    // are distances from each image edge: a 100-pixel-wide image with a slice right edge at 70
    // gives a right inset of 30. A non-positive scale falls back to 1.
    if (di.centerSlice && !di.centerSlice->isEmpty() && !pl.tiles.isEmpty()) {
        const QRectF cs = *di.centerSlice;
        for (const auto& [src, dst] : ninePatchPieces(
                 QSizeF(img.size()), pl.tiles.first(), cs.left(), cs.top(), img.width() - cs.right(),
                 img.height() - cs.bottom(), di.scale > 0 ? di.scale : 1.0))
            p.drawImage(dst, img, src);
    } else {
        for (const QRectF& t : pl.tiles) p.drawImage(t, img, pl.source);
    }
    p.restore();
}

}  // namespace

// Paints nothing when neither decoration is set. Antialiasing and no pen hold for every layer.
// Shadows are painted before the blend mode is set, and the mode is reset to SourceOver before the
// image and border, so only the fill and the gradient blend with what lies below.
void paintDecoration(QPainter& p, const DecorationPaint& dp) {
    if (!dp.decoration && !dp.shapeDecoration) return;
    const ResolvedDecoration r = resolveDecoration(dp);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    paintShadows(p, r, dp.rect, dp.devicePixelRatio);
    if (r.blend) p.setCompositionMode(toCompositionMode(*r.blend));
    if (r.color) p.fillPath(contourPath(r.shape), *r.color);
    if (r.gradient) {
        // The gradient is rendered at device resolution, at least 1×1 pixel, in coordinates local
        // to the rect, so the outline is moved to the rect's origin too. A 50×20 rect at dpr 2
        // renders 100×40 pixels.
        const QSize px((dp.rect.size() * dp.devicePixelRatio).toSize().expandedTo(QSize(1, 1)));
        ContourShape local = r.shape;
        local.rect.translate(-dp.rect.topLeft());
        p.drawImage(dp.rect, gradientImage(*r.gradient, QRectF(QPointF(0, 0), dp.rect.size()), local, px));
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintImage(p, r, dp);
    paintBorder(p, r);
    p.restore();
}

namespace {

// Under the software renderer, painting with QPainter straight into the window is both
// cheaper and exact.
class SoftwareDecorationNode : public PainterRenderNode {
  public:
    // Compared in updateSoftwareDecorationNode to decide whether the node can be kept as it is.
    DecorationInputs inputs;

  protected:
    void paint(QPainter& p) override { paintDecoration(p, inputs.paint()); }
};

}  // namespace

// Keeps the old node untouched when it is a software decoration node for the same window with
// equal inputs. Otherwise it reuses a node of this type, or deletes `old` and makes a new one. It
// then stores the inputs, recomputes the bounds from a fresh resolve, and marks the material dirty
// so the node repaints. `outcome` reports kept, updated or rebuilt.
QSGNode* updateSoftwareDecorationNode(QSGNode* old, QQuickWindow* window, const DecorationPaint& dp,
                                      NodeUpdate* outcome) {
    DecorationInputs inputs(dp);
    auto* node = dynamic_cast<SoftwareDecorationNode*>(old);
    if (node && node->window == window && node->inputs == inputs) {
        *outcome = NodeUpdate::kept;
        return node;
    }
    *outcome = node ? NodeUpdate::updated : NodeUpdate::rebuilt;
    if (!node) {
        delete old;
        node = new SoftwareDecorationNode;
    }
    node->window = window;
    node->inputs = std::move(inputs);
    node->bounds = paintBounds(resolveDecoration(dp), dp.rect);
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

}  // namespace ui
