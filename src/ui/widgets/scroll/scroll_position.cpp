/*
 * Drives one offset through a small activity state machine: beginActivity and endActivity bracket
 * each scroll with start and end notifications, setPixels clamps and reports every move, and the
 * ticker advances animations and flings frame by frame. Jumps and pointer scrolls run as instant
 * animate activities, and a drag hands over to its fling without a second start notification. The
 * viewport feeds in dimensions during layout, and correctBy shifts the offset together with the
 * anchors of any running animation or fling. An alive token lets tick stop touching members once a
 * notification or listener has destroyed the position.
 */
#include "ui/widgets/scroll/scroll_position.h"

#include "ui/widgets/scroll/scroll_notification.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
// The decay rate of fling velocity, per second.
double flingDecay() {
    // With kFlingDrag 0.135 the rate is about 2.0 per second, so a fling keeps about 13.5% of its
    // speed after one second.
    return -std::log(ScrollPosition::kFlingDrag);
}
}  // namespace

ScrollPosition::ScrollPosition(double initialPixels)
    : pixels_(initialPixels), ticker_([this](double elapsedMs) { tick(elapsedMs); }) {}

ScrollPosition::~ScrollPosition() {
    *alive_ = false;
}

ScrollMetrics ScrollPosition::metrics() const {
    return ScrollMetrics{pixels_, min_, max_, viewport_, axis_, reverse_};
}

void ScrollPosition::setAxis(Axis axis, bool reverse) {
    axis_ = axis;
    reverse_ = reverse;
}

// ---------------------------------------------------------------- activities

void ScrollPosition::beginActivity(Activity activity, bool byDrag) {
    if (activity_ != Activity::idle) {
        // A new activity takes over: the old one ends without an end notification of its own
        // only when it continues the same scroll (a drag's fling); otherwise it ends first.
        ticker_.stop();
        if (!(activity_ == Activity::drag && activity == Activity::fling)) endActivity();
    }
    // Here only a drag that is being continued by its fling is still non-idle, because every other
    // case went through endActivity; such a continuation sends no second start.
    const bool continuing = activity_ != Activity::idle;
    activity_ = activity;
    byDrag_ = byDrag;
    if (!continuing) {
        ScrollStartNotification n(metrics());
        n.byDrag = byDrag;
        send(n);
    }
}

// Does nothing when idle, so repeated ends send one end notification; the direction returns to
// idle after the end is sent.
void ScrollPosition::endActivity() {
    if (activity_ == Activity::idle) return;
    ticker_.stop();
    activity_ = Activity::idle;
    ScrollEndNotification n(metrics());
    n.byDrag = byDrag_;
    byDrag_ = false;
    send(n);
    updateDirection(ScrollDirection::idle);
}

void ScrollPosition::goIdle() {
    endActivity();
}

// The clamp applies only once content dimensions are known. Example: min 0, max 500, pixels 480,
// newPixels 530 gives clamped 500, an update with delta 20, and an overscroll of 30 that is
// returned and reported while a drag or fling runs.
double ScrollPosition::setPixels(double newPixels, double velocity) {
    // std::clamp needs lo <= hi, so hi is never allowed below min_.
    const double lo = min_, hi = std::max(min_, max_);
    const double clamped = hasContentDimensions_ ? std::clamp(newPixels, lo, hi) : newPixels;
    const double overscroll = newPixels - clamped;
    const double delta = clamped - pixels_;
    if (delta != 0.0) {
        pixels_ = clamped;
        ScrollUpdateNotification n(metrics(), delta);
        n.byDrag = activity_ == Activity::drag;
        send(n);
        // Listeners hear only real moves; a push that is clamped away entirely changes nothing for
        // them.
        listeners_.notify();
    }
    // Animate activities, which include jumps and pointer scrolls, never report overscroll; only
    // drags and flings do.
    if (overscroll != 0.0 && activity_ != Activity::idle && activity_ != Activity::animate) {
        OverscrollNotification n(metrics(), overscroll, velocity);
        n.byDrag = activity_ == Activity::drag;
        send(n);
    }
    return overscroll;
}

void ScrollPosition::updateDirection(ScrollDirection direction) {
    if (direction == direction_) return;
    direction_ = direction;
    send(UserScrollNotification(metrics(), direction));
}

void ScrollPosition::send(const ScrollNotification& notification) {
    if (sink_) sink_(notification);
}

// ---------------------------------------------------------------- moves

void ScrollPosition::jumpTo(double pixels) {
    goIdle();
    const double target = hasContentDimensions_ ? std::clamp(pixels, min_, std::max(min_, max_)) : pixels;
    // An unchanged target sends no notifications at all.
    if (target == pixels_) return;
    beginActivity(Activity::animate, false);
    setPixels(target);
    endActivity();
}

void ScrollPosition::animateTo(double pixels, Duration duration, Curve curve) {
    if (duration.count() <= 0) {
        jumpTo(pixels);
        return;
    }
    beginActivity(Activity::animate, false);
    from_ = pixels_;
    // to_ is not clamped here; setPixels clamps each frame. Example: to_ 900 with max 500 stops
    // the offset at 500 while the animation runs on until t reaches 1.
    to_ = pixels;
    durationMs_ = static_cast<double>(duration.count());
    curve_ = std::move(curve);
    ticker_.start();
}

void ScrollPosition::pointerScroll(double delta) {
    if (delta == 0.0) return;
    goIdle();
    const double target = std::clamp(pixels_ + delta, min_, std::max(min_, max_));
    if (target == pixels_) return;
    // A positive delta grows the offset, which ScrollDirection calls reverse.
    updateDirection(delta > 0 ? ScrollDirection::reverse : ScrollDirection::forward);
    beginActivity(Activity::animate, false);
    setPixels(target);
    endActivity();
}

void ScrollPosition::dragStart() {
    beginActivity(Activity::drag, true);
}

void ScrollPosition::dragUpdate(double delta) {
    // An update that arrives without a start begins the drag itself, so the start notification is
    // sent first.
    if (activity_ != Activity::drag) dragStart();
    if (delta == 0.0) return;
    updateDirection(delta > 0 ? ScrollDirection::reverse : ScrollDirection::forward);
    setPixels(pixels_ + delta);
}

void ScrollPosition::dragEnd(double velocity) {
    // Ignored unless a drag is under way, so a cancel after the drag already ended does nothing.
    if (activity_ != Activity::drag) return;
    fling(velocity);
}

void ScrollPosition::fling(double velocity) {
    // A fling heading into the edge it already rests on does not start, and neither does one
    // slower than kFlingStopVelocity.
    const bool atStart = pixels_ <= min_ && velocity < 0;
    const bool atEnd = pixels_ >= max_ && velocity > 0;
    if (std::abs(velocity) < kFlingStopVelocity || atStart || atEnd) {
        // A drag released against an edge reports a zero-pixel overscroll that carries the release
        // velocity.
        if (activity_ == Activity::drag && (atStart || atEnd)) {
            OverscrollNotification n(metrics(), 0.0, velocity);
            n.byDrag = false;
            send(n);
        }
        endActivity();
        return;
    }
    beginActivity(Activity::fling, byDrag_);
    // beginActivity copied the drag's flag for the handover; clearing it makes the fling's end
    // notification report byDrag false.
    byDrag_ = false;
    flingStart_ = pixels_;
    flingVelocity_ = velocity;
    ticker_.start();
}

void ScrollPosition::tick(double elapsedMs) {
    // A local copy of the token, because the notifications or listeners of a move may destroy this
    // position, after which no member may be read.
    const std::shared_ptr<bool> alive = alive_;
    if (activity_ == Activity::animate) {
        // Example: a 100 ms animation from 0 to 200 at 50 ms elapsed gives t 0.5 and pixels 0 +
        // 200 * curve(0.5).
        const double t = std::min(1.0, elapsedMs / durationMs_);
        setPixels(from_ + (to_ - from_) * curve_.transform(t));
        if (*alive && t >= 1.0) endActivity();
        return;
    }
    if (activity_ == Activity::fling) {
        const double k = flingDecay();
        const double s = elapsedMs / 1000.0;
        const double v = flingVelocity_ * std::exp(-k * s);
        // The distance is the integral of the decaying velocity. Example: v0 1000 and k about 2.0
        // give, after 1 s, v about 135 and x about start + 432.
        const double x = flingStart_ + flingVelocity_ * (1.0 - std::exp(-k * s)) / k;
        const double overscroll = setPixels(x, v);
        // The fling ends when it meets an edge (non-zero overscroll) or slows below the stop
        // speed.
        if (*alive && (overscroll != 0.0 || std::abs(v) < kFlingStopVelocity)) endActivity();
        return;
    }
    // A tick that arrives while idle only stops the ticker.
    ticker_.stop();
}

// ---------------------------------------------------------------- viewport

bool ScrollPosition::applyViewportDimension(double dimension) {
    if (dimension == viewport_) return false;
    viewport_ = dimension;
    listeners_.notify();
    return true;
}

bool ScrollPosition::applyContentDimensions(double minScrollExtent, double maxScrollExtent) {
    // A max below min is raised to min, so an empty range collapses to a single point.
    maxScrollExtent = std::max(minScrollExtent, maxScrollExtent);
    // The first call always applies, even with zero extents, so that hasContentDimensions becomes
    // true.
    if (hasContentDimensions_ && minScrollExtent == min_ && maxScrollExtent == max_) return false;
    min_ = minScrollExtent;
    max_ = maxScrollExtent;
    hasContentDimensions_ = true;
    // An animation or fling goes on towards its target; anything else rests inside the extents.
    if (activity_ != Activity::animate && activity_ != Activity::fling)
        pixels_ = std::clamp(pixels_, min_, max_);
    listeners_.notify();
    return true;
}

void ScrollPosition::correctBy(double delta) {
    if (delta == 0.0) return;
    // The animation and fling anchors move too, so a running move keeps its course relative to the
    // content; no update notification is sent, only listeners hear of it.
    pixels_ += delta;
    from_ += delta;
    to_ += delta;
    flingStart_ += delta;
    listeners_.notify();
}

}  // namespace ui
