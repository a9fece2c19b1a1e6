// The render box of lazy lists and grids: a scrolling window over a long run of items that asks
// its owner to build the items it is about to show, during layout, and to release those that
// scrolled away.
#pragma once

#include "ui/painting/basic_types.h"
#include "ui/painting/edge_insets.h"
#include "ui/rendering/render_box.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace ui {

// Builds and releases the items of a RenderLazyViewport (the element that owns them).
class LazyChildManager {
  public:
    virtual ~LazyChildManager() = default;
    virtual int itemCount() const = 0;
    // Builds the item at `index` (its render box joins the viewport's children) and returns its
    // render box; null when it builds to nothing.
    virtual RenderBox* buildItem(int index) = 0;
    // The item at `index` left the range the viewport keeps. Returns true when the item is kept
    // alive: its render box stays a (hidden) child and comes back with buildItem.
    virtual bool releaseItem(int index) = 0;
};

// How items are placed: a list (one item per run along the main axis, of its own extent or of
// a fixed one) or a grid of equal tiles in rows.
struct LazyLayout {
    // List: the extent of every item; none: each item's own (measured as it is built).
    std::optional<double> itemExtent;
    // List: take the extent of every item from the prototype child (see setPrototype).
    bool usePrototype = false;
    // Grid when one of these is set: a fixed number of tiles per row, or as many as fit with
    // tiles no wider than maxCrossAxisExtent.
    int crossAxisCount = 0;
    double maxCrossAxisExtent = 0.0;
    double mainAxisSpacing = 0.0;
    double crossAxisSpacing = 0.0;
    double childAspectRatio = 1.0;         // tile cross extent / main extent
    std::optional<double> mainAxisExtent;  // grid: the tiles' main extent instead of the ratio
    bool isGrid() const { return crossAxisCount > 0 || maxCrossAxisExtent > 0; }
    bool operator==(const LazyLayout&) const = default;
};

// Lays out the items that intersect the viewport grown by `cacheExtent` on both sides, asking the
// manager to build the missing ones and to release the others. Items of a list without a fixed
// extent are measured as they are built; where none is known the average of the measured ones is
// assumed, and when the estimate proves wrong near the start the position is corrected so that
// what is on screen does not move. Without a bound along the main axis the viewport needs
// `shrinkWrap`: it then builds every item and takes the content's size. setPixels() relays out.
class RenderLazyViewport : public RenderBox {
  public:
    RenderLazyViewport();
    ~RenderLazyViewport() override;

    void setManager(LazyChildManager* manager) { manager_ = manager; }
    void setAxis(Axis axis);
    void setReverse(bool reverse);
    void setPadding(const EdgeInsets& padding);
    void setCacheExtent(double extent);
    void setShrinkWrap(bool shrinkWrap);
    void setLayout(const LazyLayout& layout);
    void setPixels(double pixels);
    // The item count or the items' content changed: everything is laid out again.
    void markItemsChanged();
    double pixels() const { return pixels_; }
    Axis axis() const { return axis_; }

    // ---- children (called by the manager) ----
    // A render box of the item at `index` joined (or replaced the item's earlier box).
    void adoptItem(int index, RenderBox* box);
    // The child whose extent every list item takes (usePrototype); null removes it.
    void setPrototype(RenderBox* box);
    // A child leaves (its item or the prototype was unmounted).
    void forgetChild(RenderBox* box);

    // ---- observation (tests, benchmarks, scrollbars) ----
    int firstIndex() const { return active_.empty() ? -1 : active_.begin()->first; }
    int lastIndex() const { return active_.empty() ? -1 : active_.rbegin()->first; }
    // Items laid out now (in the viewport or its cache extent) and items kept alive out of it.
    int activeCount() const { return static_cast<int>(active_.size()); }
    int keptAliveCount() const { return static_cast<int>(kept_.size()); }
    // Items that intersect the viewport itself.
    int visibleCount() const;
    // The content's extent along the axis (estimated while not every item was measured).
    double contentExtent() const { return contentExtent_; }
    double viewportExtent() const;
    // The render box of the item at `index` when it is laid out.
    RenderBox* itemBox(int index) const;

    // Told after layout: the viewport's extent and the range the offset may take.
    std::function<void(double viewportExtent, double minScrollExtent, double maxScrollExtent)> onDimensions;
    // Told when the offset must move by `delta` because the items before it were re-measured.
    std::function<void(double delta)> onCorrection;
    std::function<void()> onDestroy;

  protected:
    void performLayout() override;

  private:
    struct Item {
        RenderBox* box = nullptr;
        double offset = 0.0;  // leading edge along the main axis, in content coordinates
        double extent = 0.0;
        double cross = 0.0;  // leading edge across
    };
    struct Grid {
        int crossCount = 1;
        double tileMain = 0.0, tileCross = 0.0, mainStride = 0.0, crossStride = 0.0;
    };

    bool vertical() const { return axis_ == Axis::vertical; }
    double padLead() const;
    double padTrail() const;
    double padCrossLead() const;
    double padCross() const;
    // One pass over the items for `viewportMain`; returns the content's extent.
    double layoutFixed(double viewportMain, const BoxConstraints& itemConstraints, const Grid& grid);
    double layoutVariable(double viewportMain, const BoxConstraints& itemConstraints, bool* corrected);
    RenderBox* obtain(int index);
    void release(int index);
    void releaseOutside(int first, int last);
    double measure(RenderBox* box, const BoxConstraints& c) const;
    void record(int index, double extent);
    double averageExtent() const;
    void placeChildren();

    LazyChildManager* manager_ = nullptr;
    Axis axis_ = Axis::vertical;
    bool reverse_ = false;
    EdgeInsets padding_;
    double cacheExtent_ = 250.0;
    bool shrinkWrap_ = false;
    LazyLayout layout_;
    double pixels_ = 0.0;
    double contentExtent_ = 0.0;
    double crossSize_ = 0.0;

    std::map<int, Item> active_;
    std::map<int, RenderBox*> kept_;
    RenderBox* prototype_ = nullptr;
    std::vector<float> extents_;  // measured extents by index (negative: unknown)
    double knownSum_ = 0.0;
    int knownCount_ = 0;
    bool layingOut_ = false;
};

}  // namespace ui
