// The render box of an overlay: a stack whose children fill it (or place themselves by their
// edges) in paint order, of which the first few may be offstage.
#pragma once

#include "ui/rendering/stack.h"

namespace ui {

// Lays out every child like an expanding stack. The first `skipCount` children are offstage:
// laid out (so they keep their state and size) but neither painted nor hit. The others paint in
// order and are hit topmost first.
class RenderTheatre : public RenderStack {
  public:
    explicit RenderTheatre(int skipCount, Clip clip = Clip::hardEdge);
    int skipCount() const { return skipCount_; }
    void setSkipCount(int count);

  protected:
    void performLayout() override;
    void childrenChanged() override;

  private:
    void applyStage();
    int skipCount_;
};

}  // namespace ui
