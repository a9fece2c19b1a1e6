// Build scheduling: dirty elements are rebuilt together once per event-loop turn, parents first.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

namespace ui {

class Element;

// Keeps the list of dirty elements and rebuilds them once per event-loop turn, parents first.
class BuildOwner : public QObject {
    Q_OBJECT
  public:
    explicit BuildOwner(QObject* parent = nullptr);
    ~BuildOwner() override;

    // Adds `element` to the dirty list and schedules a build for this event-loop turn.
    void scheduleBuildFor(Element* element);
    // Rebuilds every dirty element now, shallowest first (elements dirtied meanwhile included).
    void buildScope();
    bool hasDirtyElements() const { return !dirty_.empty(); }

    // Called after each build pass (the root uses it to request layout).
    std::function<void()> onBuildScheduled;

    // Elements leaving the tree are taken off the dirty list.
    void forgetElement(Element* element);

  private:
    std::vector<Element*> dirty_;
    bool scheduled_ = false;
    bool building_ = false;
    bool dirtyNeedsSorting_ = false;
};

}  // namespace ui
