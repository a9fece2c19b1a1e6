#pragma once

#include "ui/painting/borders.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <optional>

namespace kivo {

// The outline of a bottom app bar that leaves room for a floating button docked into it.
struct NotchedShape {
    enum class Kind {
        circular,   // a rectangle with a circular notch around the button
        automatic,  // the host shape, minus the guest shape when there is one
    };

    Kind kind = Kind::circular;
    // For `automatic`: the bar's own outline and the optional outline cut out around the button.
    ui::ShapeBorder host = ui::ShapeBorder::continuousRectangle(ui::BorderRadius::zero());
    std::optional<ui::ShapeBorder> guest;

    // The bar's outline for the bar rectangle `hostRect` and the button's rectangle `guestRect`
    // (with its margin already added); without a guest rectangle, the plain host outline.
    QPainterPath outerPath(const QRectF& hostRect, const std::optional<QRectF>& guestRect) const;

    friend bool operator==(const NotchedShape&, const NotchedShape&) = default;
};

// Exactly "circular" gives the circular notch; exactly "auto" the automatic shape on a square
// continuous-rectangle host without a guest shape; anything else (letter case counts) is absent.
std::optional<NotchedShape> parseNotchedShape(const std::optional<QString>& text);

}  // namespace kivo
