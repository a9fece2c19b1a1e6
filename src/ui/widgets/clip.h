// Clip widgets: clip the child to its bounds, a rounded rectangle, an oval or any path (painting and
// hit testing both follow the clip).
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/basic_types.h"
#include "ui/painting/borders.h"

#include <QPainterPath>
#include <functional>

namespace ui {

// Clips its child to its bounds.
class ClipRect : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        Clip clipBehavior = Clip::hardEdge;
        WidgetPtr child;
    };
    explicit ClipRect(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)), clipBehavior(a.clipBehavior) {}
    const Clip clipBehavior;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

// Clips its child to a path computed from the box size (painting and hit testing).
class ClipPath : public SingleChildRenderObjectWidget {
  public:
    using Clipper = std::function<QPainterPath(const QSizeF&)>;
    struct Args {
        Key key;
        Clipper clipper;  // null: the box's bounds
        Clip clipBehavior = Clip::antiAlias;
        WidgetPtr child;
    };
    explicit ClipPath(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          clipper(std::move(a.clipper)),
          clipBehavior(a.clipBehavior) {}
    const Clipper clipper;
    const Clip clipBehavior;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;

  protected:
    // Subclasses compute the clipper from their own configuration and the build context.
    virtual Clipper effectiveClipper(BuildContext& context) const { return clipper; }
};

// Clips its child to a rounded rectangle with per-corner radii.
class ClipRRect : public ClipPath {
  public:
    struct Args {
        Key key;
        BorderRadius borderRadius;
        Clip clipBehavior = Clip::antiAlias;
        WidgetPtr child;
    };
    explicit ClipRRect(Args a)
        : ClipPath(ClipPath::Args{std::move(a.key), nullptr, a.clipBehavior, std::move(a.child)}),
          borderRadius(a.borderRadius) {}
    const BorderRadius borderRadius;

  protected:
    Clipper effectiveClipper(BuildContext& context) const override;
};

// Clips its child to the oval inscribed in its bounds.
class ClipOval : public ClipPath {
  public:
    struct Args {
        Key key;
        Clip clipBehavior = Clip::antiAlias;
        WidgetPtr child;
    };
    explicit ClipOval(Args a)
        : ClipPath(ClipPath::Args{std::move(a.key), nullptr, a.clipBehavior, std::move(a.child)}) {}

  protected:
    Clipper effectiveClipper(BuildContext& context) const override;
};

// A rounded-rectangle path with per-corner radii (radii clamped to fit the rectangle).
QPainterPath roundedRectPath(const QRectF& rect, const BorderRadius& radius);

}  // namespace ui
