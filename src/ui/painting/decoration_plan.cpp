/*
 * Turns a resolved decoration into an ordered list of DecorationParts for the scene-graph node:
 * shadows, fill, gradient, image, then border, each later part over the earlier. Plain fills and
 * borders become triangle buffers. Shadows, gradients and images become textures fetched from the
 * per-window cache, which the kernels build only on a miss.
 */
#include "ui/painting/decoration_plan.h"

#include "ui/painting/decoration_resolve.h"
#include "ui/painting/texture_cache.h"
#include "ui/painting/texture_keys.h"

#include <QQuickWindow>
#include <QSGTexture>
#include <cmath>

namespace ui {

namespace {

DecorationPart trianglesPart(TriangleBuffer triangles) {
    DecorationPart part;
    part.triangles = std::move(triangles);
    return part;
}

DecorationPart imagePart(std::shared_ptr<QSGTexture> texture, const QRectF& destination) {
    DecorationPart part;
    part.kind = DecorationPart::Kind::images;
    part.pieces = {{QRectF(QPointF(0, 0), texture->textureSize()), destination}};
    part.texture = std::move(texture);
    return part;
}

void planShadows(std::vector<DecorationPart>& parts, QQuickWindow* w, const ResolvedDecoration& r,
                 const DecorationPaint& dp) {
    const double dpr = dp.devicePixelRatio;
    for (const BoxShadow& s : r.shadows) {
        const ContourShape shape = shadowShape(r, dp.rect, s);
        const double sigma = s.blurSigma();
        if (sigma <= 0) {
            // An unblurred outer shadow has nothing inside the shape and, without blur, nothing
            // outside it either, so it is skipped.
            if (s.blurStyle == BlurStyle::outer) continue;
            TriangleBuffer buf;
            // An unblurred shadow becomes plain triangles; 1 / dpr is one device pixel in logical
            // units.
            addFilledShape(buf, shape, s.color, 1.0 / dpr);
            if (!buf.isEmpty()) parts.push_back(trianglesPart(std::move(buf)));
            continue;
        }
        // A nine-patch of a small canonical shape when the outline has straight middles,
        // otherwise the whole blurred shape (downscaled for big ones: blur is smooth anyway).
        double maxRx = 0, maxRy = 0;
        for (const Radius& c : {shape.radius.topLeft, shape.radius.topRight, shape.radius.bottomLeft,
                                shape.radius.bottomRight}) {
            maxRx = std::max(maxRx, c.x);
            maxRy = std::max(maxRy, c.y);
        }
        const double margin = std::ceil(3 * sigma);
        // The core holds each corner radius and the blur margin on both sides plus 8 units of
        // straight edge; radius 10 with sigma 4 gives margin 12 and a core of 52.
        const double coreW = 2 * maxRx + 2 * margin + 8, coreH = 2 * maxRy + 2 * margin + 8;
        // Only a shape more than 2 units wider and taller than the core uses the nine-patch;
        // smaller shapes are rendered whole.
        const bool useNinePatch = shape.rect.width() > coreW + 2 && shape.rect.height() > coreH + 2;
        ContourShape local = shape;
        local.rect = QRectF(0, 0, useNinePatch ? coreW : shape.rect.width(),
                            useNinePatch ? coreH : shape.rect.height());
        const double scale =
            useNinePatch ? dpr
                         : std::min(dpr, 512.0 / std::max({1.0, local.rect.width(), local.rect.height()}));
        auto tex = cachedTexture(w, shadowTextureKey(local, sigma, s.blurStyle, s.color, scale), [&] {
            return shadowImage(local, sigma, s.blurStyle, s.color, scale, nullptr);
        });
        if (!tex) continue;
        const QRectF bounds = shape.rect.adjusted(-margin, -margin, margin, margin);
        if (useNinePatch) {
            // Fixed insets span a corner radius, both margins and one unit, in texture pixels.
            // With radius 10, margin 12 and scale 2 the insets are 70 pixels each, leaving 12
            // stretchable pixels of the 152-pixel core texture.
            const double px = (maxRx + 2 * margin + 1) * scale, py = (maxRy + 2 * margin + 1) * scale;
            DecorationPart part;
            part.kind = DecorationPart::Kind::images;
            part.pieces = ninePatchPieces(QSizeF(tex->textureSize()), bounds, px, py, px, py, scale);
            part.texture = std::move(tex);
            parts.push_back(std::move(part));
        } else {
            parts.push_back(imagePart(std::move(tex), bounds));
        }
    }
}

void planGradient(std::vector<DecorationPart>& parts, QQuickWindow* w, const ResolvedDecoration& r,
                  const DecorationPaint& dp) {
    if (!r.gradient || dp.rect.isEmpty()) return;
    QSizeF pxf = dp.rect.size() * dp.devicePixelRatio;
    // Gradient textures are limited to 1024 pixels on the longer side, so an 800x400 box at dpr 2
    // becomes 1024x512.
    const double cap = 1024.0 / std::max(pxf.width(), pxf.height());
    if (cap < 1) pxf *= cap;
    const QSize px = pxf.toSize().expandedTo(QSize(1, 1));
    ContourShape local = r.shape;
    // The shape moves to box-local coordinates, so the texture and its key do not depend on where
    // the box sits.
    local.rect.translate(-dp.rect.topLeft());
    const QRectF box(QPointF(0, 0), dp.rect.size());
    auto tex = cachedTexture(w, gradientTextureKey(*r.gradient, local, px),
                             [&] { return gradientImage(*r.gradient, box, local, px); });
    if (tex) parts.push_back(imagePart(std::move(tex), dp.rect));
}

void planImage(std::vector<DecorationPart>& parts, QQuickWindow* w, const ResolvedDecoration& r,
               const DecorationPaint& dp) {
    if (!r.image || dp.image.isNull()) return;
    const DecorationImage& di = *r.image;
    auto tex = cachedTexture(w, imageTextureKey(dp.image, di), [&] {
        // Colour filter, inversion and opacity are baked into the cached texture.
        return processDecorationImage(dp.image, di.colorFilter, di.invertColors, di.opacity);
    });
    if (!tex) return;
    const QSizeF imagePx(tex->textureSize());
    DecorationPart part;
    part.kind = DecorationPart::Kind::clippedImages;
    part.smooth = di.filterQuality != FilterQuality::none;
    // Image pieces are clipped to the decoration's shape at draw time, whereas gradients are
    // masked inside their texture.
    part.clip = r.shape;
    const ImagePlacement pl = placeImage(di, imagePx, dp.rect, dp.direction);
    if (di.centerSlice && !di.centerSlice->isEmpty()) {
        const QRectF cs = *di.centerSlice;
        // The insets are the slice's distance to each image edge; a slice from 10 to 54 in a
        // 64-pixel image gives 10 on each side. Only the first tile is sliced, or the whole box
        // when placement yields no tile.
        part.pieces = ninePatchPieces(imagePx, pl.tiles.isEmpty() ? dp.rect : pl.tiles.first(), cs.left(),
                                      cs.top(), imagePx.width() - cs.right(), imagePx.height() - cs.bottom(),
                                      di.scale > 0 ? di.scale : 1.0);
    } else {
        for (const QRectF& t : pl.tiles) part.pieces.append({pl.source, t});
    }
    part.texture = std::move(tex);
    parts.push_back(std::move(part));
}

}  // namespace

std::vector<DecorationPart> planDecoration(QQuickWindow* w, const DecorationPaint& dp) {
    std::vector<DecorationPart> parts;
    const ResolvedDecoration r = resolveDecoration(dp);
    const double pixel = 1.0 / dp.devicePixelRatio;
    planShadows(parts, w, r, dp);
    if (r.color) {
        TriangleBuffer buf;
        addFilledShape(buf, r.shape, *r.color, pixel);
        if (!buf.isEmpty()) parts.push_back(trianglesPart(std::move(buf)));
    }
    planGradient(parts, w, r, dp);
    planImage(parts, w, r, dp);
    if (r.hasBorder()) {
        TriangleBuffer buf;
        addBorder(buf, r.shape, r.sides[0], r.sides[1], r.sides[2], r.sides[3], pixel);
        if (!buf.isEmpty()) parts.push_back(trianglesPart(std::move(buf)));
    }
    return parts;
}

}  // namespace ui
