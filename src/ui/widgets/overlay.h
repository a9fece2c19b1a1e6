// Overlay: a stack of independently built entries that widgets can insert into and remove from at
// run time (dialogs, pages, menus, tooltips).
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/basic_types.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class OverlayState;

// One layer of an overlay. The entry builds its widget with `builder`; markNeedsBuild() rebuilds
// this entry alone. An opaque entry covers the whole overlay: the entries below it are not built
// (and lose their state) unless they maintain state, in which case they stay built and laid out
// but are neither painted nor hit. Entries are shared: the code that inserts one usually keeps it
// to remove it later.
class OverlayEntry : public std::enable_shared_from_this<OverlayEntry> {
  public:
    using BuildFn = std::function<WidgetPtr(BuildContext&)>;
    struct Args {
        BuildFn builder;
        bool opaque = false;
        bool maintainState = false;
    };
    explicit OverlayEntry(Args a);
    ~OverlayEntry();
    OverlayEntry(const OverlayEntry&) = delete;
    OverlayEntry& operator=(const OverlayEntry&) = delete;
    static std::shared_ptr<OverlayEntry> create(Args a) {
        return std::make_shared<OverlayEntry>(std::move(a));
    }

    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque);
    bool maintainState() const { return maintainState_; }
    void setMaintainState(bool maintain);
    void setBuilder(BuildFn builder);

    // The overlay this entry is in (null when not inserted).
    OverlayState* overlay() const { return overlay_; }
    // Whether the entry is built in its overlay now (false while skipped below an opaque entry).
    bool mounted() const { return state_ != nullptr; }
    // Takes the entry out of its overlay.
    void remove();
    // Rebuilds this entry (and no other) in the next build.
    void markNeedsBuild();

  private:
    friend class OverlayState;
    friend class OverlayEntryState;
    WidgetPtr widget_;  // built once: an overlay rebuild leaves the entry's subtree alone
    BuildFn builder_;
    OverlayState* overlay_ = nullptr;
    StateBase* state_ = nullptr;
    bool opaque_;
    bool maintainState_;
};

using OverlayEntryPtr = std::shared_ptr<OverlayEntry>;

// Lays its entries out like an expanding stack filling the overlay (entries may return Positioned
// widgets), paints them in order (later on top) and hit-tests the topmost first.
class Overlay : public StatefulWidget {
  public:
    struct Args {
        Key key;
        std::vector<OverlayEntryPtr> initialEntries;
        Clip clipBehavior = Clip::hardEdge;
    };
    explicit Overlay(Args a)
        : StatefulWidget(std::move(a.key)),
          initialEntries(std::move(a.initialEntries)),
          clipBehavior(a.clipBehavior) {}
    const std::vector<OverlayEntryPtr> initialEntries;
    const Clip clipBehavior;
    std::unique_ptr<StateBase> createState() const override;

    // The nearest overlay above `context`, or null.
    static OverlayState* of(BuildContext& context);
};

// The live overlay: its entries, bottom first.
class OverlayState : public State<Overlay> {
  public:
    ~OverlayState() override;
    const std::vector<OverlayEntryPtr>& entries() const { return entries_; }

    // Inserts `entry` (a new one, or one moved from elsewhere) directly above `above`, or directly
    // below `below`, or on top when neither is given.
    void insert(const OverlayEntryPtr& entry, const OverlayEntry* below = nullptr,
                const OverlayEntry* above = nullptr);
    // As insert() for several entries, kept in their order.
    void insertAll(const std::vector<OverlayEntryPtr>& entries, const OverlayEntry* below = nullptr,
                   const OverlayEntry* above = nullptr);
    // Makes `entries` the overlay's entries in that order; entries left out are removed.
    void rearrange(const std::vector<OverlayEntryPtr>& entries);
    void remove(OverlayEntry* entry);

    void initState() override;
    void dispose() override;
    WidgetPtr build(BuildContext& context) override;

  private:
    void adopt(const OverlayEntryPtr& entry);
    void release(OverlayEntry* entry);
    int indexOf(const OverlayEntry* entry) const;
    std::vector<OverlayEntryPtr> entries_;
};

}  // namespace ui
