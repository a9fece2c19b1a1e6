/*
 * Arranges children in runs along a main axis. performLayout lays each child out once, allowing up
 * to the container's main-axis max and an unbounded cross axis, and breaks to a new run when the
 * next child plus spacing would pass that max. The box takes the widest run as its main extent and
 * the sum of run cross extents plus runSpacing as its cross extent, within its constraints. Runs,
 * and the items inside each run, are then spread by their alignments and walked in reverse on any
 * flipped axis. On the main axis the intrinsic min is the widest child and the max is all children
 * in one line; on the cross axis, crossExtentFor replays the run breaking using intrinsic sizes.
 */
#include "ui/rendering/wrap.h"

#include <algorithm>
#include <vector>

namespace ui {
namespace {

// Splits leftover space into a leading gap and a gap between items. For free 60 and count 3: end
// gives leading 60, center gives 30, spaceBetween gives 30 between, spaceAround gives 20 between
// and 10 leading, and spaceEvenly gives 15 for both. spaceBetween with a single item leaves it at
// the start.
void spaceFor(WrapAlignment a, double free, int count, double& leading, double& between) {
    leading = between = 0;
    switch (a) {
        case WrapAlignment::start:
            break;
        case WrapAlignment::end:
            leading = free;
            break;
        case WrapAlignment::center:
            leading = free / 2;
            break;
        case WrapAlignment::spaceBetween:
            between = count > 1 ? free / (count - 1) : 0;
            break;
        case WrapAlignment::spaceAround:
            between = count > 0 ? free / count : 0;
            leading = between / 2;
            break;
        case WrapAlignment::spaceEvenly:
            between = count > 0 ? free / (count + 1) : 0;
            leading = between;
            break;
    }
}

// A run's main extent includes the spacing between its items, its cross extent is its largest
// item, and first and count index into the children.
struct Run {
    double main = 0, cross = 0;
    int first = 0, count = 0;
};

}  // namespace

RenderWrap::RenderWrap(const Config& config) : config_(config) {
    setClip(config.clipBehavior != Clip::none);
}

void RenderWrap::setConfig(const Config& config) {
    if (config == config_) return;
    config_ = config;
    setClip(config.clipBehavior != Clip::none);
    markNeedsLayout();
}

void RenderWrap::performLayout() {
    const BoxConstraints& c = constraints();
    const bool horizontal = config_.direction == Axis::horizontal;
    // Each child may use up to the full main-axis max, while its cross axis is unbounded.
    const BoxConstraints childConstraints = horizontal ? BoxConstraints{0, c.maxWidth, 0, kInfinity}
                                                       : BoxConstraints{0, kInfinity, 0, c.maxHeight};
    const double limit = horizontal ? c.maxWidth : c.maxHeight;
    const auto& kids = children();
    const auto mainOf = [horizontal](const QSizeF& s) { return horizontal ? s.width() : s.height(); };
    const auto crossOf = [horizontal](const QSizeF& s) { return horizontal ? s.height() : s.width(); };

    std::vector<Run> runs;
    Run run;
    for (int i = 0; i < static_cast<int>(kids.size()); ++i) {
        const QSizeF s = kids[i]->layout(childConstraints);
        const double m = mainOf(s), x = crossOf(s);
        // The first child of a run always stays, even when it is too long alone. The 1e-9
        // tolerance keeps an exact fit from breaking on rounding. With limit 100, spacing 10 and
        // children 45, 45, 20: 45 + 10 + 45 = 100 fits, then 100 + 10 + 20 > 100 starts a new run
        // at index 2.
        if (run.count > 0 && run.main + config_.spacing + m > limit + 1e-9) {
            runs.push_back(run);
            run = Run{0, 0, i, 0};
        }
        // Spacing is added only between items, never before the first one.
        if (run.count > 0) run.main += config_.spacing;
        run.main += m;
        run.cross = std::max(run.cross, x);
        ++run.count;
    }
    if (run.count > 0) runs.push_back(run);
    runCount_ = static_cast<int>(runs.size());

    double mainExtent = 0, crossExtent = 0;
    for (const Run& r : runs) {
        mainExtent = std::max(mainExtent, r.main);
        crossExtent += r.cross;
    }
    // runSpacing only goes between runs, so one run adds none.
    if (runs.size() > 1) crossExtent += config_.runSpacing * (runs.size() - 1);
    setSize(c.constrain(horizontal ? QSizeF(mainExtent, crossExtent) : QSizeF(crossExtent, mainExtent)));
    const double containerMain = mainOf(size()), containerCross = crossOf(size());

    double runLeading, runBetween;
    // Leftover cross space is floored at 0 so an overflowing wrap does not get negative gaps.
    // runSpacing is then added on top of whatever gap the run alignment chose.
    spaceFor(config_.runAlignment, std::max(0.0, containerCross - crossExtent), static_cast<int>(runs.size()),
             runLeading, runBetween);
    runBetween += config_.runSpacing;

    // Horizontal right-to-left fills from the right, and vertical-up fills from the bottom. On the
    // cross axis, up stacks horizontal runs from the bottom, and right-to-left stacks vertical
    // runs from the right.
    const bool flipMain = horizontal ? config_.textDirection == TextDirection::rtl
                                     : config_.verticalDirection == VerticalDirection::up;
    const bool flipCross = horizontal ? config_.verticalDirection == VerticalDirection::up
                                      : config_.textDirection == TextDirection::rtl;
    // When the cross axis is flipped, crossPos starts at the far edge and each run's cross extent
    // is subtracted before its items are placed, so crossPos always marks the run's near, top or
    // left, edge.
    double crossPos = flipCross ? containerCross - runLeading : runLeading;
    for (const Run& r : runs) {
        if (flipCross) crossPos -= r.cross;
        double leading, between;
        spaceFor(config_.alignment, std::max(0.0, containerMain - r.main), r.count, leading, between);
        between += config_.spacing;
        double mainPos = flipMain ? containerMain - leading : leading;
        for (int i = r.first; i < r.first + r.count; ++i) {
            RenderBox* child = kids[i];
            const double m = mainOf(child->size()), x = crossOf(child->size());
            // Free is the item's slack inside its run. On a flipped cross axis, start sits at the
            // bottom or right of the run, hence the offset of free.
            const double free = r.cross - x;
            double crossOffset = 0;
            switch (config_.crossAxisAlignment) {
                case WrapCrossAlignment::start:
                    crossOffset = flipCross ? free : 0;
                    break;
                case WrapCrossAlignment::end:
                    crossOffset = flipCross ? 0 : free;
                    break;
                case WrapCrossAlignment::center:
                    crossOffset = free / 2;
                    break;
            }
            // On a flipped main axis mainPos tracks the item's right or bottom edge, so the item's
            // extent is subtracted before placing. In a 200-wide container with 50-wide items and
            // no leading gap, the first item goes to 150.
            if (flipMain) mainPos -= m;
            const double cp = crossPos + crossOffset;
            child->setOffset(horizontal ? QPointF(mainPos, cp) : QPointF(cp, mainPos));
            mainPos = flipMain ? mainPos - between : mainPos + m + between;
        }
        crossPos = flipCross ? crossPos - runBetween : crossPos + r.cross + runBetween;
    }
}

// The cross extent of the runs that form when the main axis is limited to `mainLimit`.
double RenderWrap::crossExtentFor(double mainLimit) const {
    const bool horizontal = config_.direction == Axis::horizontal;
    double runMain = 0, runCross = 0, total = 0;
    int inRun = 0, runs = 0;
    for (RenderBox* c : children()) {
        // Each child is measured at its max intrinsic main extent with no limit, and its cross
        // extent is then taken at that main extent. The runs break on the same condition as in
        // performLayout.
        const double m =
            horizontal ? c->getMaxIntrinsicWidth(kInfinity) : c->getMaxIntrinsicHeight(kInfinity);
        const double x = horizontal ? c->getMaxIntrinsicHeight(m) : c->getMaxIntrinsicWidth(m);
        if (inRun > 0 && runMain + config_.spacing + m > mainLimit) {
            total += runCross;
            ++runs;
            runMain = runCross = 0;
            inRun = 0;
        }
        if (inRun > 0) runMain += config_.spacing;
        runMain += m;
        runCross = std::max(runCross, x);
        ++inRun;
    }
    if (inRun > 0) {
        total += runCross;
        ++runs;
    }
    // Adds runSpacing between runs only, so zero or one run adds nothing.
    return total + (runs > 1 ? config_.runSpacing * (runs - 1) : 0.0);
}

// Each child can sit in a run of its own, so the narrowest the wrap can be is its widest child's
// min intrinsic width; the height argument is not used on this path.
double RenderWrap::computeMinIntrinsicWidth(double h) const {
    if (config_.direction == Axis::horizontal) {
        double r = 0;
        for (RenderBox* c : children()) r = std::max(r, c->getMinIntrinsicWidth(kInfinity));
        return r;
    }
    // For a vertical wrap, width is the cross axis, so this is the total width of the columns
    // formed when the height is limited to h.
    return crossExtentFor(h);
}
double RenderWrap::computeMaxIntrinsicWidth(double h) const {
    if (config_.direction == Axis::horizontal) {
        double r = 0;
        for (RenderBox* c : children()) r += c->getMaxIntrinsicWidth(kInfinity);
        // All children in one run: widths 30, 40 and 50 with spacing 5 give 130.
        return r + (childCount() > 1 ? config_.spacing * (childCount() - 1) : 0.0);
    }
    return crossExtentFor(h);
}
double RenderWrap::computeMinIntrinsicHeight(double w) const {
    if (config_.direction == Axis::vertical) {
        double r = 0;
        for (RenderBox* c : children()) r = std::max(r, c->getMinIntrinsicHeight(kInfinity));
        return r;
    }
    return crossExtentFor(w);
}
double RenderWrap::computeMaxIntrinsicHeight(double w) const {
    if (config_.direction == Axis::vertical) {
        double r = 0;
        for (RenderBox* c : children()) r += c->getMaxIntrinsicHeight(kInfinity);
        return r + (childCount() > 1 ? config_.spacing * (childCount() - 1) : 0.0);
    }
    return crossExtentFor(w);
}

}  // namespace ui
