/*
 * Keeps a stack of shared entries, bottom first, owned by OverlayState, while each entry points
 * back to its overlay and to its built state. Adopting an entry gives it one keyed widget whose
 * state builds through the entry's builder, so markNeedsBuild() rebuilds that entry alone. Entries
 * have to be adopted, through insert, insertAll or rearrange, before a build, since build reads
 * each entry's widget. A build walks the stack top down, splits the entries into onstage and
 * offstage lists and hands both to a RenderTheatre that skips the offstage ones.
 */
#include "ui/widgets/overlay.h"

#include "ui/rendering/theatre.h"

#include <algorithm>

namespace ui {

namespace {

// The widget of one entry, made once per entry and keyed by it, so that the overlay's own
// rebuilds pass it through untouched.
class OverlayEntryWidget : public StatefulWidget {
  public:
    // The weak pointer keeps the widget from holding its entry alive; once the entry is gone the
    // state builds null.
    OverlayEntryWidget(Key key, std::weak_ptr<OverlayEntry> entry)
        : StatefulWidget(std::move(key)), entry(std::move(entry)) {}
    const std::weak_ptr<OverlayEntry> entry;
    std::unique_ptr<StateBase> createState() const override;
    QString debugName() const override { return QStringLiteral("OverlayEntry"); }
};

// The entries' render parent: the first `skipCount` children are offstage.
class OverlayTheatre : public MultiChildRenderObjectWidget {
  public:
    OverlayTheatre(int skipCount, Clip clip, WidgetList children)
        : MultiChildRenderObjectWidget({}, std::move(children)), skipCount(skipCount), clip(clip) {}
    const int skipCount;
    const Clip clip;
    RenderBox* createRenderObject(BuildContext&) const override { return new RenderTheatre(skipCount, clip); }
    void updateRenderObject(BuildContext&, RenderBox& box) const override {
        auto& theatre = static_cast<RenderTheatre&>(box);
        theatre.setSkipCount(skipCount);
        theatre.setClipBehavior(clip);
    }
};

// Pre-increment makes the first id 1; ids only grow, so each entry gets a distinct key.
qint64 nextEntryId() {
    static qint64 id = 0;
    return ++id;
}

}  // namespace

class OverlayEntryState : public State<OverlayEntryWidget> {
  public:
    void initState() override {
        // Registering the state lets markNeedsBuild() and mounted() reach it.
        if (auto e = widget().entry.lock()) e->state_ = this;
    }
    void dispose() override {
        // Cleared only while it still points here, so a state that has replaced this one stays
        // registered.
        if (auto e = widget().entry.lock())
            if (e->state_ == this) e->state_ = nullptr;
    }
    WidgetPtr build(BuildContext& context) override {
        auto e = widget().entry.lock();
        return e && e->builder_ ? e->builder_(context) : nullptr;
    }
};

std::unique_ptr<StateBase> OverlayEntryWidget::createState() const {
    return std::make_unique<OverlayEntryState>();
}

// ---------------------------------------------------------------- entry

OverlayEntry::OverlayEntry(Args a)
    : builder_(std::move(a.builder)), opaque_(a.opaque), maintainState_(a.maintainState) {}

OverlayEntry::~OverlayEntry() = default;

void OverlayEntry::setOpaque(bool opaque) {
    // An unchanged value returns early; a change rebuilds the whole overlay, since opacity decides
    // which entries below are onstage.
    if (opaque == opaque_) return;
    opaque_ = opaque;
    if (overlay_) overlay_->setState();
}

void OverlayEntry::setMaintainState(bool maintain) {
    if (maintain == maintainState_) return;
    maintainState_ = maintain;
    if (overlay_) overlay_->setState();
}

void OverlayEntry::setBuilder(BuildFn builder) {
    builder_ = std::move(builder);
    // Rebuilds at once only when the entry is mounted; otherwise the new builder is used at the
    // next mount.
    markNeedsBuild();
}

void OverlayEntry::remove() {
    if (overlay_) overlay_->remove(this);
}

void OverlayEntry::markNeedsBuild() {
    // An entry that is not built now ignores the call.
    if (state_) state_->setState();
}

// ---------------------------------------------------------------- overlay

std::unique_ptr<StateBase> Overlay::createState() const {
    return std::make_unique<OverlayState>();
}

OverlayState* Overlay::of(BuildContext& context) {
    return context.findAncestorStateOfType<OverlayState>();
}

OverlayState::~OverlayState() {
    // Clearing the back pointers keeps entries that outlive the overlay from calling into it.
    for (const auto& e : entries_) e->overlay_ = nullptr;
}

void OverlayState::initState() {
    insertAll(widget().initialEntries);
}

void OverlayState::dispose() {
    for (const auto& e : entries_) e->overlay_ = nullptr;
    entries_.clear();
}

int OverlayState::indexOf(const OverlayEntry* entry) const {
    // Linear search by pointer; returns -1 when the entry is absent.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].get() == entry) return static_cast<int>(i);
    return -1;
}

void OverlayState::adopt(const OverlayEntryPtr& entry) {
    // An entry coming from another overlay is removed there first; one already here is taken out
    // of its place, so that reinserting it does not duplicate it.
    if (entry->overlay_ && entry->overlay_ != this) entry->overlay_->remove(entry.get());
    if (entry->overlay_ == this) {
        const int i = indexOf(entry.get());
        if (i >= 0) entries_.erase(entries_.begin() + i);
    }
    entry->overlay_ = this;
    // The widget and its key are made once per entry, so the entry keeps its state when it moves.
    if (!entry->widget_)
        entry->widget_ = std::make_shared<const OverlayEntryWidget>(ValueKey(nextEntryId()), entry);
}

void OverlayState::release(OverlayEntry* entry) {
    // Only the back pointer is cleared; the caller edits the list.
    entry->overlay_ = nullptr;
}

void OverlayState::insert(const OverlayEntryPtr& entry, const OverlayEntry* below,
                          const OverlayEntry* above) {
    insertAll({entry}, below, above);
}

void OverlayState::insertAll(const std::vector<OverlayEntryPtr>& entries, const OverlayEntry* below,
                             const OverlayEntry* above) {
    // Null entries are skipped both when adopting and when adding.
    if (entries.empty()) return;
    for (const auto& e : entries)
        if (e) adopt(e);
    // The default position is the top; `below` wins over `above`, and an anchor not found falls
    // back to the top. With [A,B,C], inserting X below B gives at 1, so [A,X,B,C]; inserting X
    // above B gives at 2, so [A,B,X,C].
    int at = static_cast<int>(entries_.size());
    if (below) {
        const int i = indexOf(below);
        if (i >= 0) at = i;
    } else if (above) {
        const int i = indexOf(above);
        if (i >= 0) at = i + 1;
    }
    std::vector<OverlayEntryPtr> adding;
    for (const auto& e : entries)
        if (e) adding.push_back(e);
    entries_.insert(entries_.begin() + at, adding.begin(), adding.end());
    // Before the first build (initState) there is nothing to rebuild.
    if (mounted()) setState();
}

void OverlayState::rearrange(const std::vector<OverlayEntryPtr>& entries) {
    // The list is emptied first, so adopting an entry already here finds no old position to erase.
    std::vector<OverlayEntryPtr> old = std::move(entries_);
    entries_.clear();
    for (const auto& e : entries)
        if (e) adopt(e);
    for (const auto& e : old)
        if (std::find(entries.begin(), entries.end(), e) == entries.end()) release(e.get());
    for (const auto& e : entries)
        if (e) entries_.push_back(e);
    if (mounted()) setState();
}

void OverlayState::remove(OverlayEntry* entry) {
    const int i = indexOf(entry);
    if (i < 0) return;
    // The local reference keeps the entry alive through erase() while release() still uses it.
    OverlayEntryPtr keep = entries_[i];  // the entry may be held only here
    entries_.erase(entries_.begin() + i);
    release(entry);
    if (mounted()) setState();
}

WidgetPtr OverlayState::build(BuildContext&) {
    // From the top down: entries are onstage until one is opaque; below it only the entries that
    // maintain their state are built, offstage.
    WidgetList onstage, offstage;
    bool covered = false;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        OverlayEntry& e = **it;
        if (!covered) {
            onstage.push_back(e.widget_);
            // The opaque entry is itself onstage; everything below it counts as covered.
            covered = e.opaque_;
        } else if (e.maintainState_) {
            offstage.push_back(e.widget_);
        }
    }
    WidgetList children;
    children.reserve(onstage.size() + offstage.size());
    // Both lists were filled top first, so each is reversed. For example, bottom first A (keeps
    // state), B (does not), C (opaque) and D give the children [A, C, D] with a skip count of 1.
    children.insert(children.end(), offstage.rbegin(), offstage.rend());
    children.insert(children.end(), onstage.rbegin(), onstage.rend());
    return std::make_shared<const OverlayTheatre>(static_cast<int>(offstage.size()), widget().clipBehavior,
                                                  std::move(children));
}

}  // namespace ui
