/*
 * Runs an expanding top-start, left-to-right stack. After each layout, child-list change or
 * skip-count change, it hides the first skipCount children and shows the rest.
 */
#include "ui/rendering/theatre.h"

namespace ui {

RenderTheatre::RenderTheatre(int skipCount, Clip clip)
    : RenderStack(AlignmentDirectional::topStart, TextDirection::ltr, StackFit::expand, clip),
      skipCount_(skipCount) {}

void RenderTheatre::setSkipCount(int count) {
    if (count == skipCount_) return;
    skipCount_ = count;
    applyStage();
}

void RenderTheatre::performLayout() {
    RenderStack::performLayout();
    applyStage();
}

void RenderTheatre::childrenChanged() {
    RenderStack::childrenChanged();
    applyStage();
}

void RenderTheatre::applyStage() {
    int index = 0;
    for (RenderBox* child : children()) child->setVisible(index++ >= skipCount_);
}

}  // namespace ui
