/*
 * Builds the outline of a bar with room cut out for a docked button, and reads the shape kind from
 * attribute text. In automatic mode outerPath subtracts the guest border's path from the host
 * border's path. In circular mode it cuts the circle inscribed in the guest rectangle out of the
 * plain bar rectangle.
 */
#include "kivo/utils/notched_shape.h"

namespace kivo {

QPainterPath NotchedShape::outerPath(const QRectF& hostRect, const std::optional<QRectF>& guestRect) const {
    if (kind == Kind::automatic) {
        QPainterPath path = host.outerPath(hostRect);
        // Something is subtracted only when there is both a guest rectangle and a guest border.
        // The "auto" shape from parseNotchedShape has no guest border, so its outline is the host
        // alone.
        if (guestRect && guest) path = path.subtracted(guest->outerPath(*guestRect));
        return path;
    }
    QPainterPath path;
    path.addRect(hostRect);
    if (!guestRect || !guestRect->intersects(hostRect)) return path;
    // The notch is the circle inscribed in the guest rectangle, cut out of the bar.
    const double r = std::min(guestRect->width(), guestRect->height()) / 2.0;
    QPainterPath notch;
    // For a 56×40 guest rectangle the radius is 20, centred in that rectangle.
    notch.addEllipse(guestRect->center(), r, r);
    return path.subtracted(notch);
}

std::optional<NotchedShape> parseNotchedShape(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    if (*text == u"circular") return NotchedShape{NotchedShape::Kind::circular, {}, std::nullopt};
    if (*text == u"auto") {
        return NotchedShape{NotchedShape::Kind::automatic,
                            ui::ShapeBorder::continuousRectangle(ui::BorderRadius::zero()), std::nullopt};
    }
    return std::nullopt;
}

}  // namespace kivo
