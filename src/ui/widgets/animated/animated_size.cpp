/*
 * Links the AnimatedSize widget to a RenderAnimatedSize. Creation passes every setting to the
 * constructor, and each update pushes them again through setters. Both paths resolve the alignment
 * against the ambient text direction.
 */
#include "ui/widgets/animated/animated_size.h"

#include "ui/rendering/animated_size.h"
#include "ui/widgets/directionality.h"

namespace ui {

RenderBox* AnimatedSize::createRenderObject(BuildContext& context) const {
    auto* box = new RenderAnimatedSize(duration, reverseDuration, curve,
                                       alignment.resolve(Directionality::of(context)), clipBehavior);
    box->setOnEnd(onEnd);
    return box;
}

void AnimatedSize::updateRenderObject(BuildContext& context, RenderBox& r) const {
    auto& box = static_cast<RenderAnimatedSize&>(r);
    box.setDuration(duration);
    box.setReverseDuration(reverseDuration);
    box.setCurve(curve);
    // Resolving again on update picks up a change of text direction.
    box.setAlignment(alignment.resolve(Directionality::of(context)));
    box.setClipBehavior(clipBehavior);
    box.setOnEnd(onEnd);
}

}  // namespace ui
