/*
 * Paints Material ink for InkResponse: splashes that grow from a press and then fade, plus hover,
 * focus and pressed highlights that fade in and out. The private state wraps the child in Focus,
 * MouseRegion and GestureDetector, whose callbacks start, confirm or cancel splashes and switch
 * highlights. Every animation tick calls setState, so build runs again and a PathPaint behind the
 * child asks inkPaths for the current paths. Splashes are owned by splashes_; current_ marks the
 * one still following a press; faded ones move to retired_ and are freed at the next build.
 * Colours are resolved in build and read at paint time.
 */
#include "ui/material/ink_well.h"

#include "ui/animation/animation_controller.h"
#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_widget.h"
#include "ui/material/theme.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/mouse_region.h"
#include "ui/widgets/path_paint.h"
#include "ui/widgets/stack.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace ui::material {

namespace {

using std::chrono::milliseconds;

// How ink moves: an unconfirmed splash grows to its radius in a second; a confirmed one goes on
// at one pixel per millisecond and fades in 200 ms. Hover and focus highlights fade in 50 ms, the
// pressed highlight in 200 ms.
constexpr milliseconds kUnconfirmedSplashDuration{1000};
constexpr milliseconds kSplashFadeDuration{200};
// A confirmed splash finishes growing in targetRadius / velocity milliseconds, so a 40 px radius
// takes 40 ms (see confirmSplash).
constexpr double kSplashConfirmedVelocity = 1.0;  // logical pixels per millisecond
constexpr milliseconds kHoverFadeDuration{50};
constexpr milliseconds kFocusFadeDuration{50};
constexpr milliseconds kPressedFadeDuration{200};

// Indexes highlights_ and colors_. highlightCount sizes both arrays and bounds the loops over
// them, and this order is also the order in which highlights are painted.
enum Highlight { hover, focus, pressed, highlightCount };

// One ink circle. `radius` runs 0..1 as a fraction of targetRadius, and the splash is removed when
// `fade` completes.
struct Splash {
    QPointF center;
    double targetRadius = 0.0;
    QColor color;
    std::unique_ptr<AnimationController> radius;
    std::unique_ptr<AnimationController> fade;  // 0 opaque .. 1 gone
    // With targetRadius 50 and the radius controller at 0.4, this gives 20 px.
    double currentRadius() const { return targetRadius * radius->value(); }
};

class InkResponseState : public State<InkResponse> {
  public:
    // Creates the fallback focus node and one controller per highlight, in the Highlight enum's
    // order. Each controller repaints on every tick.
    void initState() override {
        ownNode_ = std::make_shared<FocusNode>(QStringLiteral("InkResponse"));
        const milliseconds durations[highlightCount] = {kHoverFadeDuration, kFocusFadeDuration,
                                                        kPressedFadeDuration};
        for (int i = 0; i < highlightCount; ++i) {
            highlights_[i] =
                std::make_unique<AnimationController>(AnimationController::Options{.duration = durations[i]});
            highlights_[i]->addListener([this] { repaint(); });
        }
    }

    void didUpdateWidget(const InkResponse& old) override {
        // Acts only on the change from enabled to disabled.
        if (old.enabled() && !widget().enabled()) {
            // A response that turns disabled drops its states and ink.
            setHighlight(hover, false);
            setHighlight(pressed, false);
            // Fading every splash makes each one remove itself once its fade completes.
            for (auto& s : splashes_) s->fade->forward();
            hovered_ = false;
        }
    }

    void dispose() override {
        // Clearing splashes destroys their controllers. Resetting the highlight controllers makes
        // later setHighlight calls return early at its null check.
        splashes_.clear();
        for (auto& h : highlights_) h.reset();
    }

    WidgetPtr build(BuildContext& context) override {
        // Splashes retired since the last build are freed here, outside the status listener that
        // retired them.
        retired_.clear();
        const InkResponse& w = widget();
        const InkResponse::Args& a = w.args;
        const ThemeData& theme = Theme::of(context);
        const bool enabled = w.enabled();
        // For each colour, overlayColor is tried first for that single state, then the widget's
        // own colour, then the theme's. The splash resolves under the pressed state, like the
        // pressed highlight.
        colors_[hover] = stateColor(WidgetState::hovered, a.hoverColor, theme.hoverColor);
        colors_[focus] = stateColor(WidgetState::focused, a.focusColor, theme.focusColor);
        colors_[pressed] = stateColor(WidgetState::pressed, a.highlightColor, theme.highlightColor);
        splashColor_ = stateColor(WidgetState::pressed, a.splashColor, theme.splashColor);

        // The painter captures `this` and runs at paint time, so it draws the ink as it is then
        // rather than as it was at build.
        WidgetPtr ink = make<PathPaint>({.painter = [this](const QSizeF& size) { return inkPaths(size); }});
        // The ink fills the stack behind the child. Clip::none leaves all clipping to inkPaths.
        WidgetPtr stack = make<Stack>({.fit = StackFit::passthrough,
                                       .clipBehavior = Clip::none,
                                       .children = {Positioned::fill(std::move(ink)), a.child}});

        GestureDetector::Args g;
        g.behavior = HitTestBehavior::opaque;
        // While disabled, no gesture callbacks are installed, so no press ink appears. MouseRegion
        // and Focus still wrap the child.
        if (enabled) {
            g.onTapDown = [this](const TapDownDetails& d) { handleTapDown(d); };
            g.onTapUp = [this](const TapUpDetails& d) {
                if (widget().args.onTapUp) widget().args.onTapUp(d);
            };
            g.onTap = [this] { handleTap(); };
            g.onTapCancel = [this] { handleTapCancel(); };
            if (a.onDoubleTap) {
                // The second press of a double tap wins over the tap: it splashes by itself.
                g.onDoubleTapDown = [this](const TapDownDetails& d) {
                    // A splash that is still current is reused, so no second splash starts for the
                    // same press.
                    if (!current_) startSplash(d.localPosition);
                    setHighlight(pressed, true);
                };
                g.onDoubleTap = [this] { handleConfirmed(widget().args.onDoubleTap); };
            }
            if (a.onLongPress) g.onLongPress = [this] { handleConfirmed(widget().args.onLongPress); };
            // Both secondary handlers are installed when either callback exists. Each one checks
            // its own callback when called, since only one of them may be set.
            if (a.onSecondaryTap || a.onSecondaryTapDown) {
                g.onSecondaryTapDown = [this](const TapDownDetails& d) {
                    if (widget().args.onSecondaryTapDown) widget().args.onSecondaryTapDown(d);
                };
                g.onSecondaryTap = [this] {
                    if (widget().args.onSecondaryTap) widget().args.onSecondaryTap();
                };
            }
        }
        g.child = std::move(stack);
        WidgetPtr detector = make<GestureDetector>(std::move(g));

        const SystemMouseCursor cursor =
            a.mouseCursor.value_or(enabled ? SystemMouseCursor::click : SystemMouseCursor::basic);
        WidgetPtr region = make<MouseRegion>({.onEnter = [this](const PointerEvent&) { handleHover(true); },
                                              .onExit = [this](const PointerEvent&) { handleHover(false); },
                                              .cursor = cursor,
                                              .opaque = false,
                                              .child = std::move(detector)});

        // canRequestFocus falls with enabled, so a disabled response cannot take focus.
        return make<Focus>({.focusNode = node(),
                            .autofocus = a.autofocus,
                            .canRequestFocus = enabled && a.canRequestFocus,
                            .onKeyEvent = [this](FocusNode&, const KeyEvent& e) { return handleKey(e); },
                            .onFocusChange = [this](bool f) { handleFocus(f); },
                            .child = std::move(region)});
    }

  private:
    // The caller's focus node takes precedence; ownNode_ is used only when the caller gives none.
    const std::shared_ptr<FocusNode>& node() const {
        return widget().args.focusNode ? widget().args.focusNode : ownNode_;
    }

    // resolve is asked with that one state alone, so an overlay colour cannot depend on a
    // combination such as hovered and pressed. A null result falls through to `own`, then to
    // `theme`.
    QColor stateColor(WidgetState state, const std::optional<QColor>& own, const QColor& theme) const {
        const auto& overlay = widget().args.overlayColor;
        if (overlay) {
            if (auto c = overlay->resolve(WidgetStates{state})) return *c;
        }
        return own.value_or(theme);
    }

    // Ticks can arrive after unmount, so setState is called only while mounted.
    void repaint() {
        if (mounted()) setState();
    }

    // Highlights animate rather than switch at once. onHighlightChanged fires only for the pressed
    // highlight, and only when its on/off value differs from pressedOn_, so repeated calls with
    // the same value stay silent.
    void setHighlight(Highlight h, bool on) {
        if (!highlights_[h]) return;
        if (on) {
            highlights_[h]->forward();
        } else {
            highlights_[h]->reverse();
        }
        if (h == pressed && on != pressedOn_) {
            pressedOn_ = on;
            if (widget().args.onHighlightChanged) widget().args.onHighlightChanged(on);
        }
    }

    // Before layout there is no render box and the size is empty. Centred splashes then start at
    // (0, 0).
    QSizeF boxSize() const {
        RenderBox* box = context().findRenderBox();
        return box ? box->size() : QSizeF();
    }

    // A contained splash reaches the farthest corner so that it covers the box. For example,
    // centre (10, 10) in a 100×40 box measures to (100, 40): sqrt(8100 + 900) ≈ 94.9.
    double splashRadius(const QPointF& center) const {
        const InkResponse::Args& a = widget().args;
        if (a.radius) return *a.radius;
        if (!a.containedInkWell) return InkResponse::kDefaultSplashRadius;
        const QSizeF s = boxSize();
        double r = 0.0;
        for (QPointF corner :
             {QPointF(0, 0), QPointF(s.width(), 0), QPointF(0, s.height()), QPointF(s.width(), s.height())})
            r = std::max(r, QLineF(center, corner).length());
        return r;
    }

    // The new splash grows over a second, and its fade starts only on confirm or cancel. It
    // becomes current_, so the next confirm or cancel acts on it.
    void startSplash(const QPointF& position) {
        const InkResponse::Args& a = widget().args;
        auto splash = std::make_unique<Splash>();
        // A response that is not contained splashes from its centre.
        const QSizeF s = boxSize();
        splash->center = a.containedInkWell ? position : QPointF(s.width() / 2, s.height() / 2);
        splash->targetRadius = splashRadius(splash->center);
        splash->color = splashColor_;
        splash->radius = std::make_unique<AnimationController>(
            AnimationController::Options{.duration = kUnconfirmedSplashDuration});
        splash->fade = std::make_unique<AnimationController>(
            AnimationController::Options{.duration = kSplashFadeDuration});
        // The raw pointer stays valid while the unique_ptr moves between vectors. The status
        // listener uses it to find the splash again.
        Splash* raw = splash.get();
        splash->radius->addListener([this] { repaint(); });
        splash->fade->addListener([this] { repaint(); });
        // Apart from dispose, a completed fade is the only way a splash leaves splashes_.
        splash->fade->addStatusListener([this, raw](AnimationStatus status) {
            if (status == AnimationStatus::completed) removeSplash(raw);
        });
        splash->radius->forward();
        current_ = raw;
        splashes_.push_back(std::move(splash));
        repaint();
    }

    void removeSplash(Splash* splash) {
        if (current_ == splash) current_ = nullptr;
        // Destroyed on the next turn: this runs inside the splash's own status listener.
        auto it =
            std::find_if(splashes_.begin(), splashes_.end(), [splash](auto& s) { return s.get() == splash; });
        // A splash that is no longer in splashes_ is ignored.
        if (it == splashes_.end()) return;
        retired_.push_back(std::move(*it));
        splashes_.erase(it);
        repaint();
    }

    // Restarts growth with a duration taken from the full target radius at
    // kSplashConfirmedVelocity, at least 1 ms, and starts the fade at the same time. For example,
    // a radius of 94.9 rounds to 95 ms.
    void confirmSplash() {
        if (!current_) return;
        Splash* s = current_;
        current_ = nullptr;
        s->radius->setDuration(
            milliseconds(std::max<long long>(1, std::llround(s->targetRadius / kSplashConfirmedVelocity))));
        s->radius->forward();
        s->fade->forward();
    }

    // Freezes the radius where it stands and fades the splash out.
    void cancelSplash() {
        if (!current_) return;
        Splash* s = current_;
        current_ = nullptr;
        s->radius->stop();
        s->fade->forward();
    }

    // The splash and the pressed highlight start before the user's onTapDown runs.
    void handleTapDown(const TapDownDetails& d) {
        startSplash(d.localPosition);
        setHighlight(pressed, true);
        if (widget().args.onTapDown) widget().args.onTapDown(d);
    }

    void handleTap() {
        confirmSplash();
        setHighlight(pressed, false);
        if (widget().args.onTap) widget().args.onTap();
    }

    void handleTapCancel() {
        cancelSplash();
        setHighlight(pressed, false);
        if (widget().args.onTapCancel) widget().args.onTapCancel();
    }

    void handleConfirmed(const InkResponse::VoidCallback& callback) {
        confirmSplash();
        setHighlight(pressed, false);
        if (callback) callback();
    }

    // Repeated enter or exit events are ignored. Entering is ignored while disabled, but leaving
    // is always handled.
    void handleHover(bool on) {
        if (on == hovered_) return;
        if (on && !widget().enabled()) return;
        hovered_ = on;
        setHighlight(hover, on);
        if (widget().args.onHover) widget().args.onHover(on);
    }

    // The focus highlight shows only when the manager is in keyboard highlight mode or there is no
    // manager, and never while disabled. onFocusChange still receives the plain focus value.
    void handleFocus(bool focused) {
        FocusManager* manager = node()->manager();
        const bool ring = focused && (!manager || manager->highlightMode() == FocusHighlightMode::keyboard);
        setHighlight(focus, ring && widget().enabled());
        if (widget().args.onFocusChange) widget().args.onFocusChange(focused);
    }

    // On key down, Return, Enter or Space acts as a tap from the box centre: the splash starts and
    // is confirmed at once without a pressed highlight, then onTap runs.
    KeyEventResult handleKey(const KeyEvent& e) {
        if (!widget().enabled() || e.kind != KeyEventKind::down) return KeyEventResult::ignored;
        const bool activate =
            e.qtKey == Qt::Key_Return || e.qtKey == Qt::Key_Enter || e.qtKey == Qt::Key_Space;
        if (!activate) return KeyEventResult::ignored;
        const QSizeF s = boxSize();
        startSplash(QPointF(s.width() / 2, s.height() / 2));
        confirmSplash();
        if (widget().args.onTap) widget().args.onTap();
        return KeyEventResult::handled;
    }

    // The outline the ink is clipped to, and the highlight's shape.
    QPainterPath clipPath(const QSizeF& size) const {
        const InkResponse::Args& a = widget().args;
        const QRectF rect(QPointF(0, 0), size);
        if (a.customBorder) return a.customBorder->outerPath(rect);
        // A circular highlight is used only for uncontained ink. It is centred in the box with the
        // given radius or the default one.
        if (a.highlightShape == BoxShape::circle && !a.containedInkWell) {
            const double r = a.radius.value_or(InkResponse::kDefaultSplashRadius);
            QPainterPath p;
            p.addEllipse(rect.center(), r, r);
            return p;
        }
        return ShapeBorder::roundedRectangle(a.borderRadius.value_or(BorderRadius())).outerPath(rect);
    }

    // Highlights are appended first in enum order, then splashes in creation order. Each colour's
    // alpha is scaled by its animation, so a hover alpha of 0.08 at value 0.5 paints at 0.04, and
    // a splash with fade at 0.25 keeps 75% of its alpha.
    PathStrokes inkPaths(const QSizeF& size) const {
        PathStrokes out;
        const QPainterPath clip = clipPath(size);
        for (int i = 0; i < highlightCount; ++i) {
            const double v = highlights_[i] ? highlights_[i]->value() : 0.0;
            if (v <= 0.0 || colors_[i].alpha() == 0) continue;
            QColor c = colors_[i];
            c.setAlphaF(float(c.alphaF() * v));
            out.append(PathStroke{.path = clip, .color = c});
        }
        // A custom border also clips splashes, even when containedInkWell is false.
        const bool contained = widget().args.containedInkWell || widget().args.customBorder;
        for (const auto& s : splashes_) {
            const double r = s->currentRadius();
            const double alpha = 1.0 - s->fade->value();
            if (r <= 0.0 || alpha <= 0.0) continue;
            QPainterPath circle;
            circle.addEllipse(s->center, r, r);
            QColor c = s->color;
            c.setAlphaF(float(c.alphaF() * alpha));
            out.append(PathStroke{.path = contained ? circle.intersected(clip) : circle, .color = c});
        }
        return out;
    }

    std::shared_ptr<FocusNode> ownNode_;
    // Null after dispose.
    std::unique_ptr<AnimationController> highlights_[highlightCount];
    QColor colors_[highlightCount];
    QColor splashColor_;
    std::vector<std::unique_ptr<Splash>> splashes_;
    // Faded splashes wait here until the next build frees them.
    std::vector<std::unique_ptr<Splash>> retired_;
    // Non-owning. Points at the splash following the current press, and is null once that splash
    // is confirmed, cancelled or removed.
    Splash* current_ = nullptr;
    bool hovered_ = false;
    // The last value reported to onHighlightChanged.
    bool pressedOn_ = false;
};

}  // namespace

// Each InkResponse element gets its own state, with its own splashes and controllers.
std::unique_ptr<StateBase> InkResponse::createState() const {
    return std::make_unique<InkResponseState>();
}

}  // namespace ui::material
