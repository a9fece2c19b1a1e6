#pragma once

#include "ui/animation/animation.h"
#include "ui/foundation/widget.h"
#include "ui/gestures/gesture_details.h"
#include "ui/painting/borders.h"

#include <QColor>
#include <functional>
#include <optional>

// Drawer: the panel that slides in from a side of a page, and the layer that moves it.
namespace ui::material {

// Which side of the page a drawer comes from, in reading order.
enum class DrawerAlignment { start, end };

// A full-height Material panel `width` wide (the drawer theme's: 360 in Material 3). Its outline
// rounds the corners that face the page, so it needs to know its side: the scaffold tells it
// through DrawerScope.
class Drawer : public StatelessWidget {
  public:
    struct Args {
        Key key;
        std::optional<QColor> backgroundColor;
        std::optional<double> elevation;
        std::optional<QColor> shadowColor;
        std::optional<QColor> surfaceTintColor;
        std::optional<ShapeBorder> shape;
        std::optional<double> width;
        WidgetPtr child;
    };
    explicit Drawer(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

// The side the drawer below is shown on.
class DrawerScope : public InheritedWidget {
  public:
    DrawerScope(DrawerAlignment alignment, WidgetPtr child)
        : InheritedWidget(Key{}, std::move(child)), alignment(alignment) {}
    const DrawerAlignment alignment;
    bool updateShouldNotify(const InheritedWidget& old) const override {
        return static_cast<const DrawerScope&>(old).alignment != alignment;
    }
};

// The layer of one drawer over a page, driven by `position` (0 closed .. 1 open). Closed, it is a
// strip `edgeDragWidth` wide along its side that starts a drag; open or opening, a scrim of
// `scrimColor` (faded by the position) covers the page and the drawer slides in from its side by
// the position of its own width. Horizontal drags anywhere on the layer report their movement
// towards opening (positive) in pixels and their end velocity the same way; a tap on the scrim
// asks to close.
class DrawerLayer : public StatelessWidget {
  public:
    static constexpr double kEdgeDragWidth = 20.0;
    struct Args {
        Key key;
        DrawerAlignment alignment = DrawerAlignment::start;
        AnimationPtr<double> position;
        QColor scrimColor;
        double edgeDragWidth = kEdgeDragWidth;
        Key drawerKey;  // put on the drawer's box, so the owner can measure it
        std::function<void()> onDragStart;
        std::function<void(double)> onDragUpdate;
        std::function<void(double)> onDragEnd;
        std::function<void()> onScrimTap;
        WidgetPtr drawer;
    };
    explicit DrawerLayer(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui::material
