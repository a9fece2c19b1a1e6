// The root render box of a window: lays the tree out once per frame at the window's size.
#pragma once

#include "ui/rendering/render_box.h"

class QQuickWindow;

namespace ui {

class BuildOwner;

// The root of a render tree: fills its window's content item, lays out its child with tight
// constraints of the window size once per frame (in updatePolish), after running pending builds.
class RenderView : public RenderBox {
  public:
    explicit RenderView(QQuickWindow* window);
    ~RenderView() override;

    void setBuildOwner(BuildOwner* owner) { owner_ = owner; }
    // Runs pending builds and lays the tree out now if anything is dirty.
    void flush();
    QSizeF windowSize() const;

  protected:
    void performLayout() override;
    void updatePolish() override;
    void onRootNeedsLayout() override;

  private:
    BuildOwner* owner_ = nullptr;
    QQuickWindow* window_;
};

}  // namespace ui
