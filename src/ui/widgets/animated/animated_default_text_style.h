// AnimatedDefaultTextStyle: a DefaultTextStyle whose style animates.
#pragma once

#include "ui/painting/text_style.h"
#include "ui/widgets/animated/animated_properties.h"

namespace ui {

// Puts `style` in scope like DefaultTextStyle and animates to a new style (see lerp_text_style.h
// for what blends and what switches half-way). Text below depends on the style, so it rebuilds on
// each frame of a change; the line rules (align, wrap, overflow, line limit) switch at once.
class AnimatedDefaultTextStyle : public ImplicitlyAnimatedWidget {
  public:
    struct Args {
        Key key;
        TextStyle style;
        std::optional<TextAlign> textAlign;
        bool softWrap = true;
        TextOverflow overflow = TextOverflow::clip;
        std::optional<int> maxLines;
        Duration duration = kDefaultImplicitDuration;
        Curve curve;
        std::function<void()> onEnd;
        WidgetPtr child;
    };
    explicit AnimatedDefaultTextStyle(Args a)
        : ImplicitlyAnimatedWidget(std::move(a.key), a.duration, std::move(a.curve), std::move(a.onEnd)),
          style(std::move(a.style)),
          textAlign(a.textAlign),
          softWrap(a.softWrap),
          overflow(a.overflow),
          maxLines(a.maxLines),
          child(std::move(a.child)) {}
    const TextStyle style;
    const std::optional<TextAlign> textAlign;
    const bool softWrap;
    const TextOverflow overflow;
    const std::optional<int> maxLines;
    const WidgetPtr child;
    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui
