/*
 * Draws the spinner as eight rotated copies of one rounded spoke, with opacities that trail behind
 * a head spoke. An AnimationController repeats once per turn, and head() maps its value to a spoke
 * index. The controller's listener rebuilds only when that index differs from the one the last
 * build painted. sync starts or stops the controller to match `animating`, at creation and on
 * every widget update.
 */
#include "ui/ios/cupertino_activity_indicator.h"

#include "ui/animation/animation_controller.h"
#include "ui/ios/cupertino_theme_widget.h"
#include "ui/widgets/path_paint.h"

#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace ui::ios {

namespace {

// The head at full strength, the three spokes behind it fading, the rest at the floor.
constexpr std::array<double, CupertinoActivityIndicator::kSpokes> kTrail{1.0,  0.85, 0.7,  0.55,
                                                                         0.45, 0.45, 0.45, 0.45};

class ActivityIndicatorState : public State<CupertinoActivityIndicator> {
  public:
    // The controller must exist before sync runs, because sync starts it.
    void initState() override {
        controller_ = std::make_unique<AnimationController>(AnimationController::Options{
            .duration = AnimationController::Duration(qint64(CupertinoActivityIndicator::kTurnMs))});
        // The listener runs on every tick, but comparing with shownHead_ limits rebuilds to eight
        // per turn.
        controller_->addListener([this] {
            // Only a new head changes the picture.
            if (mounted() && head() != shownHead_) setState();
        });
        sync();
    }
    void didUpdateWidget(const CupertinoActivityIndicator&) override { sync(); }
    void dispose() override { controller_.reset(); }

    WidgetPtr build(BuildContext& context) override {
        const auto& a = widget().args;
        const QColor color = a.color.value_or(CupertinoActivityIndicator::defaultColor(
            CupertinoTheme::brightnessOf(context) == Brightness::dark));
        // Recording the painted head here is what lets the listener skip ticks that would paint
        // the same picture.
        shownHead_ = head();
        const auto opacities = CupertinoActivityIndicator::spokeOpacities(shownHead_);
        const double r = a.radius;
        return make<PathPaint>({.size = QSizeF(2 * r, 2 * r), .painter = [=](const QSizeF& size) {
                                    const QPointF centre(size.width() / 2, size.height() / 2);
                                    // One spoke at 12 o'clock, from the rim half way to the centre.
                                    QPainterPath spoke;
                                    // Relative to the centre, the spoke spans x from -r/10 to r/10
                                    // and y from -r to -r/2, with corner radius r/10. For r = 10
                                    // it is 2 wide and 5 long.
                                    spoke.addRoundedRect(QRectF(-r / 10, -r, r / 5, r / 2), r / 10, r / 10);
                                    PathStrokes out;
                                    for (int i = 0; i < CupertinoActivityIndicator::kSpokes; ++i) {
                                        QTransform t;
                                        t.translate(centre.x(), centre.y());
                                        // Each spoke turns 45 degrees more than the last. With y
                                        // pointing down, a positive angle turns clockwise on
                                        // screen, so index i runs clockwise from 12 o'clock.
                                        t.rotate(360.0 / CupertinoActivityIndicator::kSpokes * i);
                                        QColor c = color;
                                        // Multiplying keeps a translucent colour translucent:
                                        // alpha 0.5 and a trail value of 0.45 give 0.225.
                                        c.setAlphaF(float(color.alphaF() * opacities[i]));
                                        out.append({t.map(spoke), c});
                                    }
                                    return out;
                                }});
    }

  private:
    int head() const {
        if (!widget().args.animating) return 0;
        // A value of 0.3 gives floor(2.4) = 2. The modulo maps a value of exactly 1 back to spoke
        // 0.
        return int(std::floor(controller_->value() * CupertinoActivityIndicator::kSpokes)) %
               CupertinoActivityIndicator::kSpokes;
    }
    void sync() {
        if (!widget().args.animating) {
            // When not animating, head() also returns 0, so the stopped spinner shows its head at
            // 12 o'clock.
            controller_->stop();
        } else if (!controller_->isAnimating()) {
            // The check keeps a running controller from being restarted on every widget update.
            controller_->repeat();
        }
    }

    std::unique_ptr<AnimationController> controller_;
    int shownHead_ = -1;
};

}  // namespace

std::array<double, CupertinoActivityIndicator::kSpokes> CupertinoActivityIndicator::spokeOpacities(int head) {
    std::array<double, kSpokes> out{};
    // Spoke i takes the trail entry for its distance behind the head, and the double modulo keeps
    // negative differences in range. With head 2, spoke 2 gets 1, spoke 1 gets 0.85, spoke 0 gets
    // 0.7, spoke 7 gets 0.55, and spokes 3 to 6 get 0.45.
    for (int i = 0; i < kSpokes; ++i) out[i] = kTrail[((head - i) % kSpokes + kSpokes) % kSpokes];
    return out;
}

QColor CupertinoActivityIndicator::defaultColor(bool dark) {
    return dark ? QColor(0xEB, 0xEB, 0xF5) : QColor(0x3C, 0x3C, 0x44);
}

std::unique_ptr<StateBase> CupertinoActivityIndicator::createState() const {
    return std::make_unique<ActivityIndicatorState>();
}

}  // namespace ui::ios
