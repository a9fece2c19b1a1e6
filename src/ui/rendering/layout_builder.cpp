/*
 * Runs onBuild inside layout so the child can depend on the incoming constraints, then lays that
 * child out with the same constraints at offset zero.
 */
#include "ui/rendering/layout_builder.h"

namespace ui {

void RenderLayoutBuilder::markNeedsRebuild() {
    needsRebuild_ = true;
    markNeedsLayout();
}

void RenderLayoutBuilder::performLayout() {
    const BoxConstraints& c = constraints();
    // The first layout always builds, and onBuild runs before child() is read, so a newly built
    // child is laid out in this pass.
    if (needsRebuild_ || !(c == builtFor_)) {
        needsRebuild_ = false;
        builtFor_ = c;
        if (onBuild) onBuild(c);
    }
    if (RenderBox* ch = child()) {
        setSize(ch->layout(c));
        ch->setOffset(QPointF(0, 0));
    } else {
        setSize(c.smallest());
    }
}

std::optional<double> RenderLayoutBuilder::computeDistanceToActualBaseline(TextBaseline b) const {
    return child() ? child()->getDistanceToBaseline(b) : std::nullopt;
}

}  // namespace ui
