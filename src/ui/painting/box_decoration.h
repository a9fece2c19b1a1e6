#pragma once

#include "ui/painting/blend_mode.h"
#include "ui/painting/borders.h"
#include "ui/painting/box_shadow.h"
#include "ui/painting/decoration_image.h"
#include "ui/painting/edge_insets.h"
#include "ui/painting/gradient.h"

#include <QColor>
#include <optional>

namespace ui {

// How a box is painted: shadows first, then the fill colour, the gradient, the image and the
// border on top. Every part is optional.
//
// `borderRadius` only applies to the rectangle shape. A gradient is painted over the colour;
// `backgroundBlendMode` blends colour or gradient onto what lies behind the box.
struct BoxDecoration {
    std::optional<QColor> color;
    std::optional<DecorationImage> image;
    std::optional<Border> border;
    std::optional<BorderRadius> borderRadius;
    BoxShadows boxShadow;
    std::optional<Gradient> gradient;
    std::optional<BlendMode> backgroundBlendMode;
    BoxShape shape = BoxShape::rectangle;

    // The space the border takes inside the box (for DecoratedBox users that pad their child).
    EdgeInsets padding() const;
    // The outline this decoration paints (border included as its side where it is uniform).
    ShapeBorder toShape() const;
    // True when a point of `rect` lies inside the painted shape.
    bool hitTest(const QSizeF& size, const QPointF& p) const;

    friend bool operator==(const BoxDecoration&, const BoxDecoration&) = default;
};

// A decoration on any shaped outline (buttons, cards, chips): the shape's side is its border.
struct ShapeDecoration {
    std::optional<QColor> color;
    std::optional<Gradient> gradient;
    std::optional<DecorationImage> image;
    BoxShadows shadows;
    ShapeBorder shape;

    friend bool operator==(const ShapeDecoration&, const ShapeDecoration&) = default;
};

// Whether a decoration paints behind its child or in front of it.
enum class DecorationPosition { background, foreground };

}  // namespace ui
