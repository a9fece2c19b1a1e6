/*
 * Lays children out in a row or column. Small helpers project sizes and points onto the main or
 * cross axis. spaceFor turns leftover main-axis space into a leading gap and a gap between
 * children. performLayout first lays out inflexible children and then shares the rest among
 * flexible ones. It then settles baselines, its own size and every child's offset. It records the
 * overflow and, last, how the children are ordered. hitTestChildren uses that order to find the
 * one child under a position by binary search. childOrder_ is reset whenever settings, layout or
 * children change, and that reset turns the fast path off. intrinsic answers the four intrinsic
 * queries with the same sharing rules as layout.
 */
#include "ui/rendering/flex.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ui {
namespace {

double mainOf(Axis a, const QSizeF& s) {
    return a == Axis::horizontal ? s.width() : s.height();
}
double mainOf(Axis a, const QPointF& p) {
    return a == Axis::horizontal ? p.x() : p.y();
}
double crossOf(Axis a, const QSizeF& s) {
    return a == Axis::horizontal ? s.height() : s.width();
}

// Example: 60 units left over and 3 children. spaceBetween gives between 30 and leading 0.
// spaceAround gives between 20 and leading 10. spaceEvenly gives 15 for both. With a single child,
// spaceBetween puts no gap in front, so the child stays at the start.
void spaceFor(MainAxisAlignment alignment, double remaining, int count, double& leading, double& between) {
    leading = between = 0;
    switch (alignment) {
        case MainAxisAlignment::start:
            break;
        case MainAxisAlignment::end:
            leading = remaining;
            break;
        case MainAxisAlignment::center:
            leading = remaining / 2;
            break;
        case MainAxisAlignment::spaceBetween:
            between = count > 1 ? remaining / (count - 1) : 0;
            break;
        case MainAxisAlignment::spaceAround:
            between = count > 0 ? remaining / count : 0;
            leading = between / 2;
            break;
        case MainAxisAlignment::spaceEvenly:
            between = count > 0 ? remaining / (count + 1) : 0;
            leading = between;
            break;
    }
}

}  // namespace

RenderFlex::RenderFlex(const FlexSettings& settings) : settings_(settings) {
    setClip(settings.clipBehavior != Clip::none);
}

void RenderFlex::setSettings(const FlexSettings& settings) {
    if (settings == settings_) return;
    settings_ = settings;
    childOrder_ = ChildOrder::unknown;  // until the children are placed by the new settings
    setClip(settings.clipBehavior != Clip::none);
    markNeedsLayout();
}

// Missing parent data or a negative factor both count as flex 0, so such a child is laid out as
// inflexible.
int RenderFlex::flexOf(const RenderBox* child) {
    auto* d = child->parentDataAs<FlexParentData>();
    return d ? std::max(0, d->flex) : 0;
}

FlexFit RenderFlex::fitOf(const RenderBox* child) {
    auto* d = child->parentDataAs<FlexParentData>();
    // Without flex parent data the fit is tight. It matters only for children with a positive
    // flex, which always have parent data.
    return d ? d->fit : FlexFit::tight;
}

void RenderFlex::performLayout() {
    // Reset first, so a layout that throws partway leaves hit testing on the plain path instead of
    // using a stale order.
    childOrder_ = ChildOrder::unknown;
    const BoxConstraints& c = constraints();
    const Axis axis = settings_.direction;
    const bool horizontal = axis == Axis::horizontal;
    const double maxMain = horizontal ? c.maxWidth : c.maxHeight;
    // Free space can only be shared when the main axis is bounded. Otherwise any flexible child
    // triggers the exception below.
    const bool canFlex = maxMain < kInfinity;
    const double maxCross = horizontal ? c.maxHeight : c.maxWidth;
    const bool stretch = settings_.crossAxisAlignment == CrossAxisAlignment::stretch;

    // Cross-axis constraints of every child.
    const BoxConstraints inflexible = horizontal ? (stretch ? BoxConstraints{0, kInfinity, maxCross, maxCross}
                                                            : BoxConstraints{0, kInfinity, 0, maxCross})
                                                 : (stretch ? BoxConstraints{maxCross, maxCross, 0, kInfinity}
                                                            : BoxConstraints{0, maxCross, 0, kInfinity});

    const auto& kids = children();
    const int count = static_cast<int>(kids.size());
    // Spacing counts only gaps between neighbours: 3 children with spacing 8 add 16.
    const double totalSpacing = count > 1 ? settings_.spacing * (count - 1) : 0.0;
    int totalFlex = 0;
    double allocated = 0, crossSize = 0;
    RenderBox* lastFlexChild = nullptr;
    for (RenderBox* child : kids) {
        const int flex = flexOf(child);
        if (flex > 0) {
            if (!canFlex) {
                const QString what = horizontal ? QStringLiteral("a row") : QStringLiteral("a column");
                const QString dim = horizontal ? QStringLiteral("width") : QStringLiteral("height");
                throw std::runtime_error(
                    QStringLiteral(
                        "A flexible child (flex %1) is in %2 with unbounded %3: the free space it should "
                        "fill is infinite. Give %2 a bounded %3 (for example outside a scrolling view), "
                        "or remove the flex factor (expand) from the child.")
                        .arg(flex)
                        .arg(what, dim)
                        .toStdString());
            }
            totalFlex += flex;
            // The last flexible child gets whatever space is left, so the shares add up exactly to
            // the free space.
            lastFlexChild = child;
        } else {
            const QSizeF s = child->layout(inflexible);
            allocated += mainOf(axis, s);
            crossSize = std::max(crossSize, crossOf(axis, s));
        }
    }

    // Example: maxMain 300, inflexible children using 100 and spacing 20 leave 180. When children
    // already overflow, the result is floored at 0, so flexible children get no space.
    const double freeSpace = std::max(0.0, (canFlex ? maxMain : 0.0) - allocated - totalSpacing);
    double allocatedFlexSpace = 0;
    if (totalFlex > 0) {
        const double spacePerFlex = freeSpace / totalFlex;
        for (RenderBox* child : kids) {
            const int flex = flexOf(child);
            if (flex <= 0) continue;
            // Example: free space 180 and factors 1 and 2 give 60 per flex. The first child gets
            // 60, and the last gets 180 - 60 = 120.
            const double maxExtent =
                child == lastFlexChild ? freeSpace - allocatedFlexSpace : spacePerFlex * flex;
            // A loose child may be anywhere from 0 up to its share. A tight child must take the
            // share exactly.
            const double minExtent = fitOf(child) == FlexFit::tight ? maxExtent : 0.0;
            BoxConstraints cc = inflexible;
            if (horizontal) {
                cc.minWidth = minExtent;
                cc.maxWidth = maxExtent;
            } else {
                cc.minHeight = minExtent;
                cc.maxHeight = maxExtent;
            }
            const QSizeF s = child->layout(cc);
            allocated += mainOf(axis, s);
            // The share is counted here, not the child's actual size, so a loose child that stays
            // small does not give its unused space to the last child.
            allocatedFlexSpace += maxExtent;
            crossSize = std::max(crossSize, crossOf(axis, s));
        }
    }

    // Baseline alignment (rows only): children share the lowest baseline.
    double maxBaseline = 0;
    const bool baseline = settings_.crossAxisAlignment == CrossAxisAlignment::baseline && horizontal;
    if (baseline) {
        double maxAbove = 0, maxBelow = 0;
        for (RenderBox* child : kids) {
            const auto d = child->getDistanceToBaseline(settings_.textBaseline);
            if (!d) continue;  // children without a baseline sit at the start
            maxAbove = std::max(maxAbove, *d);
            maxBelow = std::max(maxBelow, child->height() - *d);
        }
        maxBaseline = maxAbove;
        // The cross size must hold the tallest part above the shared baseline plus the deepest
        // part below it. Example: a child with baseline 10 and height 30, and another with
        // baseline 20 and height 25, give 20 + 20 = 40.
        crossSize = std::max(crossSize, maxAbove + maxBelow);
    }

    const double allocatedWithSpacing = allocated + totalSpacing;
    // With a bounded main axis and MainAxisSize::max the flex takes all the room. Otherwise it
    // shrinks to its children plus spacing, and the constraints may still enlarge it.
    const double idealMain =
        (canFlex && settings_.mainAxisSize == MainAxisSize::max) ? maxMain : allocatedWithSpacing;
    const double actualMain = horizontal ? c.constrainWidth(idealMain) : c.constrainHeight(idealMain);
    const double actualCross = horizontal ? c.constrainHeight(crossSize) : c.constrainWidth(crossSize);
    setSize(horizontal ? QSizeF(actualMain, actualCross) : QSizeF(actualCross, actualMain));

    // Example: actual main 200 and children plus spacing 250 give an overflow of 50. Alignment
    // then gets 0 extra space, so children just follow one another.
    const double delta = actualMain - allocatedWithSpacing;
    overflow_ = std::max(0.0, -delta);
    double leading, between;
    spaceFor(settings_.mainAxisAlignment, std::max(0.0, delta), count, leading, between);
    // The fixed spacing is added on top of any gap the alignment produced.
    between += settings_.spacing;

    const bool flipMain = horizontal ? settings_.textDirection == TextDirection::rtl
                                     : settings_.verticalDirection == VerticalDirection::up;
    const bool flipCross = horizontal ? settings_.verticalDirection == VerticalDirection::up
                                      : settings_.textDirection == TextDirection::rtl;
    // When flipped, pos starts at the far end and moves backwards. Each child's size is subtracted
    // before it is placed, so its far edge meets the previous child.
    double pos = flipMain ? actualMain - leading : leading;
    for (RenderBox* child : kids) {
        const QSizeF s = child->size();
        const double childMain = mainOf(axis, s), childCross = crossOf(axis, s);
        double cross = 0;
        switch (settings_.crossAxisAlignment) {
            case CrossAxisAlignment::start:
            case CrossAxisAlignment::end: {
                // A flipped cross axis swaps start and end, so CrossAxisAlignment::start in a row
                // with VerticalDirection::up puts children at the bottom.
                const bool atStart = (settings_.crossAxisAlignment == CrossAxisAlignment::start) != flipCross;
                cross = atStart ? 0 : actualCross - childCross;
                break;
            }
            case CrossAxisAlignment::center:
                cross = (actualCross - childCross) / 2;
                break;
            case CrossAxisAlignment::stretch:
                cross = 0;
                break;
            case CrossAxisAlignment::baseline:
                if (horizontal) {
                    if (auto d = child->getDistanceToBaseline(settings_.textBaseline))
                        cross = maxBaseline - *d;
                } else {
                    // Columns have no shared baseline, so baseline alignment there acts like
                    // start, with the flip applied.
                    cross = flipCross ? actualCross - childCross : 0;
                }
                break;
        }
        if (flipMain) pos -= childMain;
        child->setOffset(horizontal ? QPointF(pos, cross) : QPointF(cross, pos));
        pos = flipMain ? pos - between : pos + childMain + between;
    }
    // Computed last, from final offsets. An exception earlier leaves the order unknown.
    childOrder_ = orderOfChildren();
}

// Adding, removing or moving a child makes the recorded order stale.
void RenderFlex::childrenChanged() {
    childOrder_ = ChildOrder::unknown;
}

// Returns ascending when each child starts at or after the previous one's end, and descending when
// each ends at or before the previous one's start. With zero or one child it returns ascending.
// Any child that can be hit outside its own box makes the order unknown.
RenderFlex::ChildOrder RenderFlex::orderOfChildren() const {
    const Axis axis = settings_.direction;
    bool ascending = true, descending = true;
    double lastStart = 0, lastEnd = 0;
    bool first = true;
    for (const RenderBox* child : children()) {
        if (!child->hitsWithinBounds()) return ChildOrder::unknown;
        const double start = mainOf(axis, child->position()), end = start + mainOf(axis, child->size());
        if (!first) {
            ascending = ascending && start >= lastEnd;
            descending = descending && end <= lastStart;
        }
        first = false;
        lastStart = start;
        lastEnd = end;
    }
    if (ascending) return ChildOrder::ascending;
    return descending ? ChildOrder::descending : ChildOrder::unknown;
}

bool RenderFlex::hitTestChildren(HitTestResult& result, const QPointF& position) {
    // Without a known order, every child is tried by the base class.
    if (childOrder_ == ChildOrder::unknown) return RenderBox::hitTestChildren(result, position);
    const Axis axis = settings_.direction;
    const double at = mainOf(axis, position);
    const auto startOf = [axis](const RenderBox* c) { return mainOf(axis, c->position()); };
    const auto endOf = [axis](const RenderBox* c) {
        return mainOf(axis, c->position()) + mainOf(axis, c->size());
    };
    // In ascending order, partition_point finds the first child whose end lies past the position.
    // In descending order, it finds the first child whose start is at or before the position.
    const auto& kids = children();
    // The one child whose extent along the main axis holds the position, if any.
    const auto it = childOrder_ == ChildOrder::ascending
                        ? std::partition_point(kids.begin(), kids.end(),
                                               [&](const RenderBox* c) { return endOf(c) <= at; })
                        : std::partition_point(kids.begin(), kids.end(),
                                               [&](const RenderBox* c) { return startOf(c) > at; });
    // Children never overlap in a known order, so when the found child does not contain the
    // position, or is hidden, no other child can be hit. A position in a gap or past the last
    // child returns false.
    if (it == kids.end() || startOf(*it) > at || endOf(*it) <= at || !(*it)->isVisible()) return false;
    return (*it)->hitTest(result, childPosition(*it, position));
}

// The same rules as layout, applied to intrinsic sizes. The extent argument is the size along the
// other dimension of the query.
double RenderFlex::intrinsic(IntrinsicKind kind, double extent) const {
    const bool horizontal = settings_.direction == Axis::horizontal;
    const bool wantWidth = kind == IntrinsicKind::minWidth || kind == IntrinsicKind::maxWidth;
    const bool wantMin = kind == IntrinsicKind::minWidth || kind == IntrinsicKind::minHeight;
    const auto& kids = children();
    const double spacing = kids.size() > 1 ? settings_.spacing * (kids.size() - 1) : 0.0;
    const auto childMain = [&](RenderBox* c, double crossExtent) {
        if (horizontal)
            return wantMin ? c->getMinIntrinsicWidth(crossExtent) : c->getMaxIntrinsicWidth(crossExtent);
        return wantMin ? c->getMinIntrinsicHeight(crossExtent) : c->getMaxIntrinsicHeight(crossExtent);
    };
    // When the requested dimension is along the main axis, this is a sum. When it is across, this
    // is a maximum.
    if (wantWidth == horizontal) {
        // Along the main axis: inflexible children add up; flexible ones need room in proportion.
        double inflexibleSum = 0, maxFlexFraction = 0;
        int totalFlex = 0;
        for (RenderBox* c : kids) {
            const int flex = flexOf(c);
            const double m = childMain(c, extent);
            if (flex > 0) {
                totalFlex += flex;
                // Each flexible child needs its size per unit of flex. The largest such need sets
                // the size of one flex unit. Example: a flex 2 child needing 100 gives 50 per
                // flex, and with total flex 3 the flexible part needs 150.
                maxFlexFraction = std::max(maxFlexFraction, m / flex);
            } else {
                inflexibleSum += m;
            }
        }
        return inflexibleSum + maxFlexFraction * totalFlex + spacing;
    }
    // Across: the largest child, each given its share of the main extent.
    int totalFlex = 0;
    double inflexibleSpace = 0, result = 0;
    const auto crossOfChild = [&](RenderBox* c, double mainExtent) {
        if (horizontal)
            return wantMin ? c->getMinIntrinsicHeight(mainExtent) : c->getMaxIntrinsicHeight(mainExtent);
        return wantMin ? c->getMinIntrinsicWidth(mainExtent) : c->getMaxIntrinsicWidth(mainExtent);
    };
    for (RenderBox* c : kids) {
        const int flex = flexOf(c);
        if (flex > 0) {
            totalFlex += flex;
        } else {
            // Inflexible children take their largest natural main size, and their cross size is
            // measured at that extent.
            const double m =
                horizontal ? c->getMaxIntrinsicWidth(kInfinity) : c->getMaxIntrinsicHeight(kInfinity);
            inflexibleSpace += m;
            result = std::max(result, crossOfChild(c, m));
        }
    }
    const double perFlex =
        totalFlex > 0 ? std::max(0.0, extent - inflexibleSpace - spacing) / totalFlex : 0.0;
    for (RenderBox* c : kids) {
        const int flex = flexOf(c);
        if (flex > 0)
            result = std::max(result, crossOfChild(c, std::isfinite(extent) ? perFlex * flex : kInfinity));
    }
    return result;
}

double RenderFlex::computeMinIntrinsicWidth(double h) const {
    return intrinsic(IntrinsicKind::minWidth, h);
}
double RenderFlex::computeMaxIntrinsicWidth(double h) const {
    return intrinsic(IntrinsicKind::maxWidth, h);
}
double RenderFlex::computeMinIntrinsicHeight(double w) const {
    return intrinsic(IntrinsicKind::minHeight, w);
}
double RenderFlex::computeMaxIntrinsicHeight(double w) const {
    return intrinsic(IntrinsicKind::maxHeight, w);
}

// A row reports the highest baseline among its children. A column reports the first child's
// baseline.
std::optional<double> RenderFlex::computeDistanceToActualBaseline(TextBaseline baseline) const {
    if (settings_.direction == Axis::horizontal)
        return defaultComputeDistanceToHighestActualBaseline(baseline);
    return defaultComputeDistanceToFirstActualBaseline(baseline);
}

}  // namespace ui
