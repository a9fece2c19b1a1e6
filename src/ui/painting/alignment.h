#pragma once

#include "ui/painting/basic_types.h"

#include <QRectF>
#include <QSizeF>

namespace ui {

// A point within a rectangle: x and y run from -1 (left/top) to 1 (right/bottom); 0 is the centre.
// Values outside -1..1 lie outside the rectangle.
struct Alignment {
    double x = 0.0;
    double y = 0.0;

    constexpr Alignment() = default;
    constexpr Alignment(double x_, double y_) : x(x_), y(y_) {}

    static const Alignment topLeft, topCenter, topRight;
    static const Alignment centerLeft, center, centerRight;
    static const Alignment bottomLeft, bottomCenter, bottomRight;

    // The offset of this point within a rectangle of `size` (or of the free space `size`).
    QPointF alongSize(const QSizeF& s) const {
        const double cx = s.width() / 2.0, cy = s.height() / 2.0;
        return QPointF(cx + x * cx, cy + y * cy);
    }
    // The offset of a child of `childSize` placed in `parentSize` at this alignment.
    QPointF alongOffset(const QSizeF& parentSize, const QSizeF& childSize) const {
        return alongSize(
            QSizeF(parentSize.width() - childSize.width(), parentSize.height() - childSize.height()));
    }
    // The rectangle of `size` placed within `rect` at this alignment.
    QRectF inscribe(const QSizeF& size, const QRectF& rect) const {
        const double hw = (rect.width() - size.width()) / 2.0;
        const double hh = (rect.height() - size.height()) / 2.0;
        return QRectF(rect.left() + hw + x * hw, rect.top() + hh + y * hh, size.width(), size.height());
    }
    // Already absolute: resolving keeps it.
    constexpr Alignment resolve(TextDirection) const { return *this; }

    friend constexpr bool operator==(const Alignment&, const Alignment&) = default;
};

inline constexpr Alignment Alignment::topLeft{-1, -1};
inline constexpr Alignment Alignment::topCenter{0, -1};
inline constexpr Alignment Alignment::topRight{1, -1};
inline constexpr Alignment Alignment::centerLeft{-1, 0};
inline constexpr Alignment Alignment::center{0, 0};
inline constexpr Alignment Alignment::centerRight{1, 0};
inline constexpr Alignment Alignment::bottomLeft{-1, 1};
inline constexpr Alignment Alignment::bottomCenter{0, 1};
inline constexpr Alignment Alignment::bottomRight{1, 1};

// An alignment whose horizontal part follows the reading direction: start is -1, end is 1.
struct AlignmentDirectional {
    double start = 0.0;
    double y = 0.0;

    constexpr AlignmentDirectional() = default;
    constexpr AlignmentDirectional(double start_, double y_) : start(start_), y(y_) {}

    static const AlignmentDirectional topStart, topCenter, topEnd;
    static const AlignmentDirectional centerStart, center, centerEnd;
    static const AlignmentDirectional bottomStart, bottomCenter, bottomEnd;

    constexpr Alignment resolve(TextDirection d) const {
        return Alignment(d == TextDirection::rtl ? -start : start, y);
    }

    friend constexpr bool operator==(const AlignmentDirectional&, const AlignmentDirectional&) = default;
};

inline constexpr AlignmentDirectional AlignmentDirectional::topStart{-1, -1};
inline constexpr AlignmentDirectional AlignmentDirectional::topCenter{0, -1};
inline constexpr AlignmentDirectional AlignmentDirectional::topEnd{1, -1};
inline constexpr AlignmentDirectional AlignmentDirectional::centerStart{-1, 0};
inline constexpr AlignmentDirectional AlignmentDirectional::center{0, 0};
inline constexpr AlignmentDirectional AlignmentDirectional::centerEnd{1, 0};
inline constexpr AlignmentDirectional AlignmentDirectional::bottomStart{-1, 1};
inline constexpr AlignmentDirectional AlignmentDirectional::bottomCenter{0, 1};
inline constexpr AlignmentDirectional AlignmentDirectional::bottomEnd{1, 1};

// Either kind of alignment, resolved against a text direction when used. Widgets take this so that
// callers can pass `Alignment::center` or `AlignmentDirectional::topStart` alike.
struct AlignmentGeometry {
    double x = 0.0;      // absolute horizontal part
    double start = 0.0;  // direction-dependent horizontal part (added after resolving)
    double y = 0.0;

    constexpr AlignmentGeometry() = default;
    constexpr AlignmentGeometry(const Alignment& a) : x(a.x), y(a.y) {}
    constexpr AlignmentGeometry(const AlignmentDirectional& a) : start(a.start), y(a.y) {}

    constexpr bool isDirectional() const { return start != 0.0; }
    constexpr Alignment resolve(TextDirection d) const {
        return Alignment(x + (d == TextDirection::rtl ? -start : start), y);
    }
    friend constexpr bool operator==(const AlignmentGeometry&, const AlignmentGeometry&) = default;
};

}  // namespace ui
