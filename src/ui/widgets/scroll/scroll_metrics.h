// The numbers that describe a scroll position at one moment: offset, extents, viewport size, axis.
#pragma once

#include "ui/painting/basic_types.h"

#include <algorithm>

namespace ui {

// Which way the user last moved the content: forward means towards the start (the offset
// decreases), reverse towards the end (the offset grows), idle when no user scroll is under way.
enum class ScrollDirection { idle, forward, reverse };

// A snapshot of a scroll position. `pixels` is the offset of the viewport's leading edge into the
// content; it lies within [minScrollExtent, maxScrollExtent] except while being corrected.
struct ScrollMetrics {
    double pixels = 0.0;
    double minScrollExtent = 0.0;
    double maxScrollExtent = 0.0;
    double viewportDimension = 0.0;
    Axis axis = Axis::vertical;
    bool reverse = false;

    // Content hidden before and after the viewport, and the whole content's extent.
    double extentBefore() const { return std::max(pixels - minScrollExtent, 0.0); }
    double extentAfter() const { return std::max(maxScrollExtent - pixels, 0.0); }
    double extentTotal() const { return maxScrollExtent - minScrollExtent + viewportDimension; }
    bool atEdge() const { return pixels <= minScrollExtent || pixels >= maxScrollExtent; }
};

}  // namespace ui
