#pragma once

#include "ui/painting/decoration_painter.h"

#include <QList>
#include <QPointF>
#include <optional>

// A decoration reduced to what both renderers paint: one outline, a fill colour or gradient, an
// image, shadows and four border sides, whichever kind of decoration (box or shape) it came from.
namespace ui {

struct ResolvedDecoration {
    ContourShape shape;
    ShapeBorder shapeBorder;  // the outline kind, for shadow outlines
    std::optional<QColor> color;
    std::optional<Gradient> gradient;
    const DecorationImage* image = nullptr;  // points into the decoration it was resolved from
    BoxShadows shadows;
    BorderSide sides[4];  // top, right, bottom, left
    std::optional<BlendMode> blend;

    bool hasBorder() const;
    bool uniformBorder() const;
};

// Resolves the decoration of `paint` (its shape decoration when set) on `paint.rect`.
ResolvedDecoration resolveDecoration(const DecorationPaint& paint);

// The outline that casts shadow `shadow` of a decoration painted on `rect`.
ContourShape shadowShape(const ResolvedDecoration& r, const QRectF& rect, const BoxShadow& shadow);

// Outlines of the border's outer and inner edges, with equal point counts.
struct BorderOutline {
    QList<QPointF> outer, inner;
    int perCorner = 2;
};
BorderOutline borderOutline(const ResolvedDecoration& r);

// Everything the decoration may touch when painted on `rect`: shadows and outside strokes
// included, with a pixel to spare for anti-aliasing.
QRectF paintBounds(const ResolvedDecoration& r, const QRectF& rect);

}  // namespace ui
