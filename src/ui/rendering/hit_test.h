// Hit-test results: the boxes under a position, deepest first, with local positions.
#pragma once

#include <QPointF>
#include <QPointer>
#include <vector>

namespace ui {

class RenderBox;

// One box hit by a pointer position, with the position in that box's own coordinates.
struct HitTestEntry {
    RenderBox* target = nullptr;
    QPointF localPosition;
};

// The boxes under a position, deepest (topmost) first, as collected by RenderBox::hitTest.
class HitTestResult {
  public:
    void add(RenderBox* target, const QPointF& localPosition) { path_.push_back({target, localPosition}); }
    const std::vector<HitTestEntry>& path() const { return path_; }
    bool isEmpty() const { return path_.empty(); }
    bool contains(const RenderBox* box) const {
        for (const auto& e : path_)
            if (e.target == box) return true;
        return false;
    }
    void clear() { path_.clear(); }

  private:
    std::vector<HitTestEntry> path_;
};

}  // namespace ui
