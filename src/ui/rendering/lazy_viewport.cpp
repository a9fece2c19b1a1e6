/*
 * Implements a scrolling viewport that keeps in active_ only the items whose main-axis range meets
 * the visible window widened by cacheExtent_, taking boxes from kept_ or the manager and handing
 * them back through release(). performLayout derives the item constraints and tile geometry, then
 * repeats a pass (layoutFixed for grids and fixed-extent lists, layoutVariable otherwise) until no
 * correction or onDimensions callback moves pixels_, or kMaxPasses is reached. placeChildren then
 * turns content offsets into child offsets. Measured extents are stored per index, with a running
 * sum and count whose average estimates unmeasured items.
 */
#include "ui/rendering/lazy_viewport.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ui {

namespace {
// The index of an item as its parent keeps it.
struct LazyItemData : ParentData {
    // Stays -1 until adoptItem sets it; forgetChild reads it to find the map entries that hold a
    // box.
    int index = -1;
};
// How many times one layout may redo its pass after the offset was clamped or corrected.
constexpr int kMaxPasses = 6;
}  // namespace

RenderLazyViewport::RenderLazyViewport() {
    // Active items reach up to cacheExtent_ past the visible edges, so clipping is turned on from
    // the start.
    setClip(true);
}

RenderLazyViewport::~RenderLazyViewport() {
    if (onDestroy) onDestroy();
}

void RenderLazyViewport::setAxis(Axis axis) {
    if (axis == axis_) return;
    axis_ = axis;
    // Measured extents were taken along the old axis, so they are all dropped.
    markItemsChanged();
}

void RenderLazyViewport::setReverse(bool reverse) {
    if (reverse == reverse_) return;
    reverse_ = reverse;
    markNeedsLayout();
}

void RenderLazyViewport::setPadding(const EdgeInsets& padding) {
    if (padding == padding_) return;
    padding_ = padding;
    markNeedsLayout();
}

void RenderLazyViewport::setCacheExtent(double extent) {
    if (extent == cacheExtent_) return;
    cacheExtent_ = extent;
    markNeedsLayout();
}

void RenderLazyViewport::setShrinkWrap(bool shrinkWrap) {
    if (shrinkWrap == shrinkWrap_) return;
    shrinkWrap_ = shrinkWrap;
    markNeedsLayout();
}

void RenderLazyViewport::setLayout(const LazyLayout& layout) {
    if (layout == layout_) return;
    layout_ = layout;
    // A new layout changes how items are measured, so the stored extents and the average are
    // discarded.
    markItemsChanged();
}

void RenderLazyViewport::setPixels(double pixels) {
    if (pixels == pixels_) return;
    pixels_ = pixels;
    // While performLayout runs (for example when onDimensions sets the offset), no relayout is
    // marked; the pass loop sees pixels_ change and runs again itself.
    if (!layingOut_) markNeedsLayout();
}

void RenderLazyViewport::markItemsChanged() {
    // Active items stay, and the next variable pass remeasures them. Only the estimate restarts,
    // with an average of 0 until something is measured.
    extents_.clear();
    knownSum_ = 0.0;
    knownCount_ = 0;
    markNeedsLayout();
}

double RenderLazyViewport::viewportExtent() const {
    return vertical() ? height() : width();
}

double RenderLazyViewport::padLead() const {
    return vertical() ? padding_.top : padding_.left;
}
double RenderLazyViewport::padTrail() const {
    return vertical() ? padding_.bottom : padding_.right;
}
double RenderLazyViewport::padCrossLead() const {
    return vertical() ? padding_.left : padding_.top;
}
double RenderLazyViewport::padCross() const {
    return vertical() ? padding_.horizontal() : padding_.vertical();
}

// ---------------------------------------------------------------- children

void RenderLazyViewport::adoptItem(int index, RenderBox* box) {
    // The index is written first so that forgetChild can find the box later. The box is appended
    // only if it is not already a child. If the index is active or kept with a different box, the
    // new box replaces it: an active replacement triggers a relayout, and a kept one is hidden.
    box->ensureParentData<LazyItemData>().index = index;
    if (box->parentBox() != this) insertChild(box, childCount());
    if (auto it = active_.find(index); it != active_.end() && it->second.box != box) {
        it->second.box = box;
        markNeedsLayout();
    }
    if (auto it = kept_.find(index); it != kept_.end() && it->second != box) {
        it->second = box;
        box->setVisible(false);
    }
}

void RenderLazyViewport::setPrototype(RenderBox* box) {
    if (box == prototype_) return;
    // Only one prototype exists at a time. It sits hidden at child position 0, and its extent is
    // used only through measure() in performLayout.
    if (prototype_) removeChild(prototype_);
    prototype_ = box;
    if (box) {
        insertChild(box, 0);
        box->setVisible(false);
    }
    markNeedsLayout();
}

void RenderLazyViewport::forgetChild(RenderBox* box) {
    // An entry is erased only if it still points to this box, so a box that has already replaced
    // it at the same index survives.
    if (box == prototype_) prototype_ = nullptr;
    if (auto* d = box->parentDataAs<LazyItemData>()) {
        if (auto it = active_.find(d->index); it != active_.end() && it->second.box == box) active_.erase(it);
        if (auto it = kept_.find(d->index); it != kept_.end() && it->second == box) kept_.erase(it);
    }
    removeChild(box);
}

RenderBox* RenderLazyViewport::obtain(int index) {
    // A kept-alive box is preferred and made visible again. Otherwise the manager builds the item;
    // the result is null without a manager or when the item builds to nothing, and measure()
    // treats null as extent 0.
    if (auto it = kept_.find(index); it != kept_.end()) {
        RenderBox* box = it->second;
        kept_.erase(it);
        box->setVisible(true);
        return box;
    }
    return manager_ ? manager_->buildItem(index) : nullptr;
}

void RenderLazyViewport::release(int index) {
    auto it = active_.find(index);
    if (it == active_.end()) return;
    RenderBox* box = it->second.box;
    active_.erase(it);
    // The entry leaves active_ before the manager is asked. The box goes to kept_ only when the
    // manager keeps it alive and it is still this viewport's child; otherwise it is just dropped
    // from active_.
    if (manager_ && manager_->releaseItem(index) && box && box->parentBox() == this) {
        kept_[index] = box;
        box->setVisible(false);
    }
}

void RenderLazyViewport::releaseOutside(int first, int last) {
    // Indices are collected first because release() erases from active_, which would break the
    // loop. The call releaseOutside(1, 0) releases everything, since every index is below 1 or
    // above 0.
    std::vector<int> leaving;
    for (const auto& [index, item] : active_)
        if (index < first || index > last) leaving.push_back(index);
    for (int index : leaving) release(index);
}

RenderBox* RenderLazyViewport::itemBox(int index) const {
    auto it = active_.find(index);
    return it == active_.end() ? nullptr : it->second.box;
}

int RenderLazyViewport::visibleCount() const {
    // Works in content coordinates and counts half-open overlaps. For example, with pixels_ at 50
    // and a 100-high viewport, an item at 140 with extent 20 counts, while one at 150 does not.
    const double lo = pixels_, hi = pixels_ + viewportExtent();
    int n = 0;
    for (const auto& [index, item] : active_)
        if (item.offset < hi && item.offset + item.extent > lo) ++n;
    return n;
}

// ---------------------------------------------------------------- measuring

double RenderLazyViewport::measure(RenderBox* box, const BoxConstraints& c) const {
    if (!box) return 0.0;
    const QSizeF s = box->layout(c);
    return vertical() ? s.height() : s.width();
}

void RenderLazyViewport::record(int index, double extent) {
    // Grows the vector with -1 marking unknown entries. A re-measured index first subtracts its
    // old extent, so each index counts once. For example, index 3 measured at 40 and then 60
    // leaves the count at 1 and the sum at 60.
    if (index >= static_cast<int>(extents_.size())) extents_.resize(index + 1, -1.0f);
    float& slot = extents_[index];
    if (slot >= 0) {
        knownSum_ -= slot;
        --knownCount_;
    }
    slot = static_cast<float>(extent);
    knownSum_ += extent;
    ++knownCount_;
}

double RenderLazyViewport::averageExtent() const {
    // Returns 0 until something is measured; callers either guard against this or accept zero-size
    // estimates.
    return knownCount_ > 0 ? knownSum_ / knownCount_ : 0.0;
}

// ---------------------------------------------------------------- layout

void RenderLazyViewport::performLayout() {
    const BoxConstraints& c = constraints();
    const double mainMax = vertical() ? c.maxHeight : c.maxWidth;
    const double mainMin = vertical() ? c.minHeight : c.minWidth;
    const bool mainBounded = std::isfinite(mainMax);
    if (!mainBounded && !shrinkWrap_)
        throw std::runtime_error(
            vertical() ? "A vertical lazy list was given an unbounded height (use shrinkWrap)"
                       : "A horizontal lazy list was given an unbounded width (use shrinkWrap)");
    const double crossMax = vertical() ? c.maxWidth : c.maxHeight;
    const bool crossBounded = std::isfinite(crossMax);
    // Padding is removed from the cross space, clamped at 0. An unbounded cross axis becomes
    // infinite, which is allowed only for lists.
    const double crossAvail = crossBounded ? std::max(0.0, crossMax - padCross()) : kInfinity;
    if (layout_.isGrid() && !crossBounded) throw std::runtime_error("A lazy grid needs a bounded cross axis");

    auto axisC = [this](double mainMin, double mainMaxC, double crossMin, double crossMaxC) {
        return vertical() ? BoxConstraints{crossMin, crossMaxC, mainMin, mainMaxC}
                          : BoxConstraints{mainMin, mainMaxC, crossMin, crossMaxC};
    };
    // A bounded cross axis forces list items to the full cross width, because min equals max.
    const double crossMinItem = crossBounded ? crossAvail : 0.0;
    const BoxConstraints variableC = axisC(0.0, kInfinity, crossMinItem, crossAvail);

    Grid grid;
    std::optional<double> fixed = layout_.itemExtent;
    // The prototype is remeasured on every layout and overrides itemExtent.
    if (layout_.usePrototype && prototype_) fixed = measure(prototype_, variableC);
    BoxConstraints itemC = variableC;
    if (layout_.isGrid()) {
        const double spacing = layout_.crossAxisSpacing;
        int n = layout_.crossAxisCount;
        // The epsilon stops an exact ratio from gaining a column through rounding noise. For
        // example, with crossAvail 350, a max extent of 100 and spacing of 10, 360/110 = 3.27
        // gives 4 columns with a tileCross of (350-30)/4 = 80. With crossAvail 320, 330/110 = 3
        // gives 3 columns of 100.
        if (n <= 0)
            n = std::max(1, static_cast<int>(std::ceil(
                                (crossAvail + spacing) / (layout_.maxCrossAxisExtent + spacing) - 1e-9)));
        grid.crossCount = n;
        grid.tileCross = std::max(0.0, (crossAvail - spacing * (n - 1)) / n);
        // mainAxisExtent wins when set. Otherwise the main extent is tileCross divided by the
        // aspect ratio (80 / 2 = 40), and a ratio of 0 or less gives square tiles.
        grid.tileMain = layout_.mainAxisExtent.value_or(
            layout_.childAspectRatio > 0 ? grid.tileCross / layout_.childAspectRatio : grid.tileCross);
        grid.mainStride = grid.tileMain + layout_.mainAxisSpacing;
        grid.crossStride = grid.tileCross + spacing;
        // Grid tiles are tight on both axes, so every tile has exactly the same size.
        itemC = axisC(grid.tileMain, grid.tileMain, grid.tileCross, grid.tileCross);
    } else if (fixed) {
        grid.crossCount = 1;
        grid.tileMain = *fixed;
        grid.mainStride = *fixed;
        grid.tileCross = crossBounded ? crossAvail : 0.0;
        itemC = axisC(*fixed, *fixed, crossMinItem, crossAvail);
    }
    const bool fixedLayout = layout_.isGrid() || fixed.has_value();

    // This flag stops setPixels from marking layout while the callbacks below run inside this
    // loop.
    layingOut_ = true;
    // An unbounded main axis (allowed only with shrinkWrap) makes the range end infinite, so every
    // item is built.
    const double viewportMain = mainBounded ? mainMax : kInfinity;
    double mainSize = 0.0;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool corrected = false;
        const double content = fixedLayout ? layoutFixed(viewportMain, itemC, grid)
                                           : layoutVariable(viewportMain, itemC, &corrected);
        // A corrected pass has already shifted pixels_ and the offsets, so sizing is skipped and
        // the pass runs again.
        if (corrected) continue;
        contentExtent_ = content;
        // With shrinkWrap, the content is clamped between the min and max sizes (300 with min 0
        // and max 500 gives 300); otherwise the viewport fills the max size.
        mainSize = shrinkWrap_ ? std::clamp(content, mainMin, std::max(mainMin, mainMax)) : mainMax;
        double crossSize = crossMax;
        if (!crossBounded) {
            double widest = 0.0;
            for (const auto& [index, item] : active_)
                if (item.box) widest = std::max(widest, vertical() ? item.box->width() : item.box->height());
            crossSize = widest + padCross();
        }
        const QSizeF s = vertical() ? QSizeF(crossSize, mainSize) : QSizeF(mainSize, crossSize);
        setSize(c.constrain(s));
        const double before = pixels_;
        // The max scroll extent is never negative. If the callback moves the offset (for example
        // by clamping it), the loop lays out again.
        if (onDimensions) onDimensions(mainSize, 0.0, std::max(0.0, content - mainSize));
        if (pixels_ == before) break;
    }
    placeChildren();
    layingOut_ = false;
}

double RenderLazyViewport::layoutFixed(double viewportMain, const BoxConstraints& itemC, const Grid& grid) {
    const int count = manager_ ? manager_->itemCount() : 0;
    if (count <= 0) {
        releaseOutside(1, 0);
        return padLead() + padTrail();
    }
    const int n = grid.crossCount;
    const int rows = (count + n - 1) / n;
    // Padding is removed from the range here, so that row 0 begins at 0.
    const double start = pixels_ - cacheExtent_ - padLead();
    const double end = pixels_ + viewportMain + cacheExtent_ - padLead();
    auto rowAt = [&](double offset) {
        // A zero stride or an infinite end puts the range end on the last row.
        if (grid.mainStride <= 0) return rows - 1;
        if (!std::isfinite(offset)) return rows - 1;
        return std::clamp(static_cast<int>(std::floor(offset / grid.mainStride)), 0, rows - 1);
    };
    const int firstRow = rowAt(start), lastRow = rowAt(end);
    // For example, with 3 columns, 10 items (4 rows), a stride of 50, pixels_ at 120, a 100-high
    // viewport and no cache or padding, rows 2 to 3 are in range, so items 6 to 9 are active.
    const int first = firstRow * n, last = std::min(count - 1, lastRow * n + n - 1);
    releaseOutside(first, last);
    for (int i = first; i <= last; ++i) {
        auto it = active_.find(i);
        if (it == active_.end()) {
            RenderBox* box = obtain(i);
            it = active_.emplace(i, Item{box}).first;
        }
        Item& item = it->second;
        // Every active item is laid out again on every pass, including ones that were already
        // present.
        if (item.box) item.box->layout(itemC);
        const int row = i / n, col = i % n;
        item.offset = padLead() + row * grid.mainStride;
        item.extent = grid.tileMain;
        item.cross = padCrossLead() + col * grid.crossStride;
    }
    const double spacing = layout_.isGrid() ? layout_.mainAxisSpacing : 0.0;
    // The trailing spacing after the last row is left out: 4 rows with a stride of 50 and spacing
    // of 10 give 190, plus padding.
    return padLead() + rows * grid.mainStride - (rows > 0 ? spacing : 0.0) + padTrail();
}

double RenderLazyViewport::layoutVariable(double viewportMain, const BoxConstraints& itemC, bool* corrected) {
    const int count = manager_ ? manager_->itemCount() : 0;
    // Items past the end leave first.
    while (!active_.empty() && active_.rbegin()->first >= count) release(active_.rbegin()->first);
    if (count <= 0) return padLead() + padTrail();
    // Offsets here include the leading padding, so the range does not subtract it.
    const double start = pixels_ - cacheExtent_;
    const double end = pixels_ + viewportMain + cacheExtent_;

    // The items laid out last time keep the first one's offset; the others follow it.
    if (!active_.empty()) {
        // Existing items are remeasured in index order from the first item's old offset, which
        // closes any gaps left by items that changed size.
        double offset = active_.begin()->second.offset;
        for (auto& [index, item] : active_) {
            item.offset = offset;
            item.cross = padCrossLead();
            item.extent = measure(item.box, itemC);
            record(index, item.extent);
            offset += item.extent;
        }
    }
    auto lastEnd = [this] { return active_.rbegin()->second.offset + active_.rbegin()->second.extent; };
    // The old run can be reused only if it still overlaps the range.
    const bool usable = !active_.empty() && active_.begin()->second.offset <= end && lastEnd() >= start;
    if (!usable) {
        // Nothing laid out overlaps the new range (the first layout, or a jump): anchor on the
        // item estimated at the offset.
        releaseOutside(1, 0);
        int anchor = 0;
        double anchorOffset = padLead();
        // For example, with an average of 50, no padding and pixels_ at 1020, the anchor is item
        // 20 at 1000, clamped to the last index. With nothing measured, or pixels_ inside the
        // leading padding, item 0 is anchored at the padding.
        if (knownCount_ > 0 && pixels_ > padLead()) {
            const double avg = std::max(1e-6, averageExtent());
            anchor = std::clamp(static_cast<int>(std::floor((pixels_ - padLead()) / avg)), 0, count - 1);
            anchorOffset = padLead() + anchor * avg;
        }
        RenderBox* box = obtain(anchor);
        const double extent = measure(box, itemC);
        record(anchor, extent);
        active_.emplace(anchor, Item{box, anchorOffset, extent, padCrossLead()});
    }
    // Backwards to the start of the range.
    while (active_.begin()->first > 0 && active_.begin()->second.offset > start) {
        const int index = active_.begin()->first - 1;
        RenderBox* box = obtain(index);
        const double extent = measure(box, itemC);
        record(index, extent);
        active_.emplace(index, Item{box, active_.begin()->second.offset - extent, extent, padCrossLead()});
    }
    // The estimate before the first item was wrong: move everything (and the offset) so that the
    // first item starts where it must.
    const int firstIndex = active_.begin()->first;
    const double firstOffset = active_.begin()->second.offset;
    double wanted = firstOffset;
    // Item 0 must start exactly at padLead. A later first item that fell inside the padding is
    // re-estimated from the average. For example, if item 0 lands at -30, the delta is +30: every
    // offset and pixels_ shift together so that the screen does not move.
    if (firstIndex == 0 && std::abs(firstOffset - padLead()) > 1e-6)
        wanted = padLead();
    else if (firstIndex > 0 && firstOffset < padLead())
        wanted = padLead() + firstIndex * averageExtent();
    if (wanted != firstOffset) {
        const double delta = wanted - firstOffset;
        for (auto& [index, item] : active_) item.offset += delta;
        pixels_ += delta;
        *corrected = true;
        if (onCorrection) onCorrection(delta);
        // The return value is ignored because the corrected flag makes performLayout run another
        // pass.
        return 0.0;
    }
    // Forwards to the end of the range.
    while (active_.rbegin()->first < count - 1 && lastEnd() < end) {
        const int index = active_.rbegin()->first + 1;
        RenderBox* box = obtain(index);
        const double extent = measure(box, itemC);
        record(index, extent);
        active_.emplace(index, Item{box, lastEnd(), extent, padCrossLead()});
    }
    // Items that scrolled out of the range leave.
    std::vector<int> leaving;
    for (const auto& [index, item] : active_)
        if (item.offset + item.extent <= start || item.offset >= end) leaving.push_back(index);
    // When everything would leave, the highest index stays, so that the next pass still has an
    // item to anchor on.
    if (leaving.size() == active_.size()) leaving.pop_back();
    for (int index : leaving) release(index);

    const int last = active_.rbegin()->first;
    // Estimates the content as the end of the last laid-out item plus the average for each item
    // after it. For example, with the last item at index 20 ending at 1050, a count of 100 and an
    // average of 50, the content is 1050 + 79*50 = 5000, plus the trailing padding.
    return lastEnd() + (count - 1 - last) * averageExtent() + padTrail();
}

void RenderLazyViewport::placeChildren() {
    const double viewport = viewportExtent();
    for (auto& [index, item] : active_) {
        if (!item.box) continue;
        const double lead = item.offset - pixels_;
        // Reverse mirrors the item within the viewport: with a viewport of 400, a lead of 100 and
        // an extent of 50, the item is placed at 250.
        const double main = reverse_ ? viewport - lead - item.extent : lead;
        item.box->setOffset(vertical() ? QPointF(item.cross, main) : QPointF(main, item.cross));
    }
}

}  // namespace ui
