#include "ui/material/theme.h"

#include "ui/animation/animation_controller.h"
#include "ui/material/component_defaults.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/tooltip.h"

namespace ui::material {

Theme::Theme(Args a)
    : StatelessWidget(std::move(a.key)), data(std::move(a.data)), child(std::move(a.child)) {}

WidgetPtr Theme::build(BuildContext&) const {
    WidgetPtr inherited = std::make_shared<const InheritedTheme>(data, child);
    if (!data) return inherited;
    // The toolkit's tooltips and badges take the theme's look.
    const TooltipThemeData tooltipDefault = tooltipDefaults(*data);
    const BadgeThemeData badgeDefault = badgeDefaults(*data);
    const TooltipThemeData& tooltip = data->tooltipTheme;
    const BadgeThemeData& badge = data->badgeTheme;
    WidgetPtr styled = make<TooltipStyle>(
        {.decoration = tooltip.decoration ? tooltip.decoration : tooltipDefault.decoration,
         .textStyle = tooltip.textStyle ? tooltip.textStyle : tooltipDefault.textStyle,
         .child = make<BadgeStyle>(
             {.backgroundColor = badge.backgroundColor ? badge.backgroundColor : badgeDefault.backgroundColor,
              .textColor = badge.textColor ? badge.textColor : badgeDefault.textColor,
              .textStyle = badge.textStyle ? badge.textStyle : badgeDefault.textStyle,
              .child = std::move(inherited)})});
    return make<IconTheme>({.data = data->iconTheme, .child = std::move(styled)});
}

bool InheritedTheme::updateShouldNotify(const InheritedWidget& oldWidget) const {
    const auto& old = static_cast<const InheritedTheme&>(oldWidget);
    if (old.data == data) return false;
    if (!old.data || !data) return true;
    return !(*old.data == *data);
}

const ThemeData& Theme::fallback() {
    static const ThemeData theme = ThemeData::create();
    return theme;
}

const ThemeData* Theme::maybeOf(BuildContext& context) {
    const InheritedTheme* theme = context.dependOnInheritedWidgetOfExactType<InheritedTheme>();
    return theme && theme->data ? theme->data.get() : nullptr;
}

const ThemeData& Theme::of(BuildContext& context) {
    const ThemeData* data = maybeOf(context);
    return data ? *data : fallback();
}

namespace {

class AnimatedThemeState : public State<AnimatedTheme> {
  public:
    void initState() override {
        shown_ = widget().data;
        target_ = widget().data;
        controller_ = std::make_unique<AnimationController>(
            AnimationController::Options{.duration = widget().duration});
        // Frames come from the ticker (the window's frames, or the manual clock in tests).
        controller_->addListener([this] { tick(); });
    }

    void didUpdateWidget(const AnimatedTheme& oldWidget) override {
        controller_->setDuration(widget().duration);
        const ThemeDataPtr& next = widget().data;
        if (next == target_ || (next && target_ && *next == *target_)) return;
        // Start from what is on screen now, so a change in mid-animation does not jump.
        from_ = shown_;
        target_ = next;
        if (!from_ || !target_ || widget().duration.count() <= 0) {
            // Nothing to animate from (or no time to do it in): show the new theme now. The
            // build that follows this call picks it up.
            controller_->stop();
            shown_ = target_;
            return;
        }
        controller_->forward(0.0);
    }

    void dispose() override { controller_.reset(); }

    WidgetPtr build(BuildContext&) override { return make<Theme>({.data = shown_, .child = widget().child}); }

  private:
    void tick() {
        if (!mounted() || !from_ || !target_) return;
        const double linear = controller_->value();
        if (linear >= 1.0) {
            setState([&] { shown_ = target_; });
            return;
        }
        if (linear <= 0.0) return;  // the restart of a new change: still showing where it starts
        const double t = widget().curve ? widget().curve(linear) : linear;
        setState([&] { shown_ = std::make_shared<const ThemeData>(ThemeData::lerp(*from_, *target_, t)); });
    }

    ThemeDataPtr from_, target_, shown_;
    std::unique_ptr<AnimationController> controller_;
};

}  // namespace

std::unique_ptr<StateBase> AnimatedTheme::createState() const {
    return std::make_unique<AnimatedThemeState>();
}

}  // namespace ui::material
