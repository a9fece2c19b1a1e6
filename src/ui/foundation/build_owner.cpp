/*
 * Collects elements marked dirty and rebuilds them in one pass queued on the Qt event loop.
 * scheduleBuildFor adds an element once and queues at most one pass. buildScope rebuilds by depth
 * and takes in elements dirtied during the pass. forgetElement clears an element that leaves the
 * tree out of the list.
 */
#include "ui/foundation/build_owner.h"

#include "ui/foundation/element.h"

#include <QMetaObject>
#include <algorithm>

namespace ui {

BuildOwner::BuildOwner(QObject* parent) : QObject(parent) {}
BuildOwner::~BuildOwner() = default;

void BuildOwner::scheduleBuildFor(Element* element) {
    // The element's own flag keeps it from entering the list twice.
    if (element->inDirtyList_) return;
    element->inDirtyList_ = true;
    dirty_.push_back(element);
    dirtyNeedsSorting_ = true;
    // No pass is queued while building, because the running loop picks up the new entry.
    if (!scheduled_ && !building_) {
        scheduled_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                scheduled_ = false;
                buildScope();
            },
            Qt::QueuedConnection);
    }
    if (onBuildScheduled) onBuildScheduled();
}

void BuildOwner::forgetElement(Element* element) {
    element->inDirtyList_ = false;
    // Nulled rather than erased, so the indices that buildScope is walking stay valid.
    std::replace(dirty_.begin(), dirty_.end(), element, static_cast<Element*>(nullptr));
}

void BuildOwner::buildScope() {
    if (building_ || dirty_.empty()) return;
    building_ = true;
    const auto byDepth = [](Element* a, Element* b) {
        // Nulls sort after every element.
        if (!a || !b) return a != nullptr && b == nullptr;  // nulls last
        return a->depth() < b->depth();
    };
    for (size_t i = 0; i < dirty_.size(); ++i) {
        if (dirtyNeedsSorting_) {
            // Only the unvisited tail is re-sorted, and the stable sort keeps insertion order
            // within a depth. Example: dirty depths [3, 1] rebuild depth 1 first; if that rebuild
            // dirties a depth-2 element, the tail [3, 2] becomes [2, 3].
            std::stable_sort(dirty_.begin() + static_cast<std::ptrdiff_t>(i), dirty_.end(), byDepth);
            dirtyNeedsSorting_ = false;
        }
        Element* e = dirty_[i];
        if (!e) continue;
        e->inDirtyList_ = false;
        dirty_[i] = nullptr;
        e->rebuild();
    }
    dirty_.clear();
    dirtyNeedsSorting_ = false;
    building_ = false;
}

}  // namespace ui
