// Box constraints: the minimum and maximum sizes a parent allows a child during layout.
#pragma once

#include "ui/painting/edge_insets.h"

#include <QSizeF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace ui {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The sizes a parent allows a child: min/max width and height. Maxima may be infinite (unbounded);
// minima are always finite. A box is laid out with constraints and picks a size that satisfies them.
struct BoxConstraints {
    double minWidth = 0.0;
    double maxWidth = kInfinity;
    double minHeight = 0.0;
    double maxHeight = kInfinity;

    // Exactly `size`.
    static constexpr BoxConstraints tight(const QSizeF& s) {
        return {s.width(), s.width(), s.height(), s.height()};
    }
    // Tight in the given dimensions only; others are unconstrained.
    static constexpr BoxConstraints tightFor(std::optional<double> width = {},
                                             std::optional<double> height = {}) {
        BoxConstraints c;
        if (width) c.minWidth = c.maxWidth = *width;
        if (height) c.minHeight = c.maxHeight = *height;
        return c;
    }
    // Anything from zero up to `size`.
    static constexpr BoxConstraints loose(const QSizeF& s) { return {0.0, s.width(), 0.0, s.height()}; }
    // As large as possible in the given dimensions (infinite by default).
    static constexpr BoxConstraints expand(double width = kInfinity, double height = kInfinity) {
        return {width, width, height, height};
    }

    constexpr bool hasBoundedWidth() const { return maxWidth < kInfinity; }
    constexpr bool hasBoundedHeight() const { return maxHeight < kInfinity; }
    constexpr bool hasInfiniteWidth() const { return minWidth >= kInfinity; }
    constexpr bool hasInfiniteHeight() const { return minHeight >= kInfinity; }
    constexpr bool hasTightWidth() const { return minWidth >= maxWidth; }
    constexpr bool hasTightHeight() const { return minHeight >= maxHeight; }
    constexpr bool isTight() const { return hasTightWidth() && hasTightHeight(); }
    constexpr bool isNormalized() const {
        return minWidth >= 0.0 && minWidth <= maxWidth && minHeight >= 0.0 && minHeight <= maxHeight;
    }
    constexpr bool hasBoundedMainAxis(bool horizontal) const {
        return horizontal ? hasBoundedWidth() : hasBoundedHeight();
    }

    constexpr double constrainWidth(double w = kInfinity) const { return std::clamp(w, minWidth, maxWidth); }
    constexpr double constrainHeight(double h = kInfinity) const {
        return std::clamp(h, minHeight, maxHeight);
    }
    // The size closest to `size` that satisfies these constraints.
    QSizeF constrain(const QSizeF& s) const {
        return QSizeF(constrainWidth(s.width()), constrainHeight(s.height()));
    }
    // Like constrain(), but keeps the aspect ratio of `size` where possible.
    QSizeF constrainSizeAndAttemptToPreserveAspectRatio(const QSizeF& s) const;

    constexpr QSizeF biggest() const { return QSizeF(constrainWidth(), constrainHeight()); }
    constexpr QSizeF smallest() const { return QSizeF(constrainWidth(0.0), constrainHeight(0.0)); }

    // Same maxima, zero minima.
    constexpr BoxConstraints loosen() const { return {0.0, maxWidth, 0.0, maxHeight}; }
    // These constraints shrunk by the insets (never below zero).
    constexpr BoxConstraints deflate(const EdgeInsets& e) const {
        const double h = e.horizontal(), v = e.vertical();
        const double dMinW = std::max(0.0, minWidth - h), dMinH = std::max(0.0, minHeight - v);
        return {dMinW, std::max(dMinW, maxWidth - h), dMinH, std::max(dMinH, maxHeight - v)};
    }
    // These constraints clamped into `other` (the result satisfies `other`).
    constexpr BoxConstraints enforce(const BoxConstraints& o) const {
        return {std::clamp(minWidth, o.minWidth, o.maxWidth), std::clamp(maxWidth, o.minWidth, o.maxWidth),
                std::clamp(minHeight, o.minHeight, o.maxHeight),
                std::clamp(maxHeight, o.minHeight, o.maxHeight)};
    }
    // Tight in the given dimensions, clamped into these constraints.
    constexpr BoxConstraints tighten(std::optional<double> width = {},
                                     std::optional<double> height = {}) const {
        BoxConstraints c = *this;
        if (width) c.minWidth = c.maxWidth = std::clamp(*width, minWidth, maxWidth);
        if (height) c.minHeight = c.maxHeight = std::clamp(*height, minHeight, maxHeight);
        return c;
    }
    constexpr BoxConstraints flipped() const { return {minHeight, maxHeight, minWidth, maxWidth}; }
    constexpr BoxConstraints widthConstraints() const { return {minWidth, maxWidth, 0.0, kInfinity}; }
    constexpr BoxConstraints heightConstraints() const { return {0.0, kInfinity, minHeight, maxHeight}; }

    bool isSatisfiedBy(const QSizeF& s) const {
        return minWidth <= s.width() && s.width() <= maxWidth && minHeight <= s.height() &&
               s.height() <= maxHeight;
    }

    QString toString() const;

    friend constexpr bool operator==(const BoxConstraints&, const BoxConstraints&) = default;
};

}  // namespace ui
