/*
 * Keeps one animated TextStyle. forEachTween pairs style_ with the widget's style, and build puts
 * the current blended value into a DefaultTextStyle. The alignment, wrapping, overflow and line
 * limit come straight from the widget.
 */
#include "ui/widgets/animated/animated_default_text_style.h"

#include "ui/animation/lerp_text_style.h"
#include "ui/widgets/text.h"

namespace ui {

namespace {

class AnimatedDefaultTextStyleState : public ImplicitlyAnimatedState<AnimatedDefaultTextStyle> {
  public:
    // The style reaches descendant text only through the DefaultTextStyle built here, so each
    // frame of a change needs a fresh build.
    AnimatedDefaultTextStyleState() : ImplicitlyAnimatedState(/*rebuildEveryFrame=*/true) {}

  protected:
    void forEachTween(ImplicitAnimation& a) override { a.visit(style_, widget().style); }
    WidgetPtr build(BuildContext&) override {
        const AnimatedDefaultTextStyle& w = widget();
        return make<DefaultTextStyle>({.style = style_.value(),
                                       .textAlign = w.textAlign,
                                       .softWrap = w.softWrap,
                                       .overflow = w.overflow,
                                       .maxLines = w.maxLines,
                                       .child = w.child});
    }

  private:
    AnimatedProperty<TextStyle> style_;
};

}  // namespace

std::unique_ptr<StateBase> AnimatedDefaultTextStyle::createState() const {
    return std::make_unique<AnimatedDefaultTextStyleState>();
}

}  // namespace ui
