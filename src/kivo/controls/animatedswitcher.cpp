// Animated switcher: when its content control is replaced by another one, the old content goes
// out and the new one comes in with a fade, scale or rotation. Wire type "animatedswitcher".
#include "kivo/controls/control_context.h"
#include "kivo/controls/error_control.h"
#include "kivo/utils/animations.h"
#include "ui/widgets/animated/animated_switcher.h"

namespace kivo::controls {

namespace {

// Both durations are 1000 when their attribute is absent, and the transition name is kept as text
// until transitionNamed maps it.
struct AnimatedSwitcherAttrs {
    qint64 duration = 1000, reverseDuration = 1000;
    ui::Curve switchInCurve, switchOutCurve;
    QString transition;
};

// parseCurve falls back to the linear curve, and a curve it cannot produce becomes a
// default-constructed ui::Curve. The transition defaults to "fade".
AnimatedSwitcherAttrs read(const AttrReader& a) {
    return {.duration = a.integer(u"duration", 1000),
            .reverseDuration = a.integer(u"reverseduration", 1000),
            .switchInCurve = parseCurve(a.text(u"switchincurve"), ui::Curves::linear).value_or(ui::Curve()),
            .switchOutCurve = parseCurve(a.text(u"switchoutcurve"), ui::Curves::linear).value_or(ui::Curve()),
            .transition = a.text(u"transition", QStringLiteral("fade"))};
}

// Names are matched without regard to case. Every name other than "rotation" and "scale",
// including unknown ones, gives the fade transition.
ui::AnimatedSwitcher::TransitionBuilder transitionNamed(const QString& name) {
    if (name.compare(u"rotation", Qt::CaseInsensitive) == 0) return &ui::AnimatedSwitcher::rotationTransition;
    if (name.compare(u"scale", Qt::CaseInsensitive) == 0) return &ui::AnimatedSwitcher::scaleTransition;
    return &ui::AnimatedSwitcher::fadeTransition;
}

}  // namespace

// Without a built content child, the switcher is replaced by an error control carrying this
// message.
ui::WidgetPtr buildAnimatedSwitcher(const ControlContext& c) {
    ui::WidgetPtr content = c.buildChildNamed(u"content");
    if (!content)
        return ui::make<ErrorControl>(
            QStringLiteral("AnimatedSwitcher.content must be provided and visible"));
    const AnimatedSwitcherAttrs at = read(c.attrs());
    return c.constrained(
        ui::make<ui::AnimatedSwitcher>({.child = std::move(content),
                                        .duration = ui::AnimatedSwitcher::Duration(at.duration),
                                        .reverseDuration = ui::AnimatedSwitcher::Duration(at.reverseDuration),
                                        .switchInCurve = at.switchInCurve,
                                        .switchOutCurve = at.switchOutCurve,
                                        .transitionBuilder = transitionNamed(at.transition)}));
}

}  // namespace kivo::controls
