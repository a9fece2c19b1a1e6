#include "ui/material/theme.h"

#include "ui/foundation/clock.h"

#include <QTimer>
#include <algorithm>

namespace ui::material {

Theme::Theme(Args a)
    : StatelessWidget(std::move(a.key)), data(std::move(a.data)), child(std::move(a.child)) {}

WidgetPtr Theme::build(BuildContext&) const {
    WidgetPtr inherited = std::make_shared<const InheritedTheme>(data, child);
    if (!data) return inherited;
    return make<IconTheme>({.data = data->iconTheme, .child = std::move(inherited)});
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
    }

    void didUpdateWidget(const AnimatedTheme& oldWidget) override {
        const ThemeDataPtr& next = widget().data;
        if (next == target_ || (next && target_ && *next == *target_)) return;
        // Start from what is on screen now, so a change in mid-animation does not jump.
        from_ = shown_;
        target_ = next;
        startMs_ = Clock::current()->nowMs();
        if (!from_ || !target_ || widget().duration.count() <= 0) {
            // Nothing to animate from (or no time to do it in): show the new theme now. The
            // build that follows this call picks it up.
            stopTicking();
            shown_ = target_;
            return;
        }
        startTicking();
    }

    void dispose() override { stopTicking(); }

    WidgetPtr build(BuildContext&) override { return make<Theme>({.data = shown_, .child = widget().child}); }

  private:
    void startTicking() {
        if (ticking_) return;
        ticking_ = true;
        // A manual clock (tests) reports its moves; on the system clock a frame timer drives us.
        clock_ = Clock::current();
        listenerId_ = clock_->addListener([this](double) { tick(); });
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(16);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { tick(); });
        timer_->start();
    }

    void stopTicking() {
        if (!ticking_) return;
        ticking_ = false;
        clock_->removeListener(listenerId_);
        timer_.reset();
    }

    void tick() {
        if (!ticking_ || !mounted()) return;
        const double elapsed = Clock::current()->nowMs() - startMs_;
        const double linear = std::clamp(elapsed / static_cast<double>(widget().duration.count()), 0.0, 1.0);
        if (linear >= 1.0) {
            finish();
            return;
        }
        const double t = widget().curve ? widget().curve(linear) : linear;
        setState([&] { shown_ = std::make_shared<const ThemeData>(ThemeData::lerp(*from_, *target_, t)); });
    }

    void finish() {
        stopTicking();
        setState([&] { shown_ = target_; });
    }

    ThemeDataPtr from_, target_, shown_;
    double startMs_ = 0;
    bool ticking_ = false;
    Clock* clock_ = nullptr;
    int listenerId_ = 0;
    std::unique_ptr<QTimer> timer_;
};

}  // namespace

std::unique_ptr<StateBase> AnimatedTheme::createState() const {
    return std::make_unique<AnimatedThemeState>();
}

}  // namespace ui::material
