// Tweens of every value kind, and the animation controller and its tickers stepped on a manual
// clock.
#include "support/test_main.h"
#include "ui/animation/animation_controller.h"
#include "ui/animation/curves.h"
#include "ui/animation/ticker.h"
#include "ui/animation/tween.h"
#include "ui/foundation/clock.h"
#include "ui/testing/widget_tester.h"

#include <QQuickWindow>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace ui;
using namespace std::chrono_literals;

namespace {

// A manual clock installed for the lifetime of a test; declare it before the controllers.
struct ManualTime {
    // The clock starts at 1000 ms, not zero. `scope` is built after the clock and destroyed before
    // it, so the clock is installed for exactly the lifetime of this object.
    ManualClock clock{1000.0};
    ScopedClock scope{&clock};
    void advance(double ms) { clock.advance(ms); }
};

// A clock that moves without telling its listeners, as the system clock does.
struct SilentClock : Clock {
    // Changing `now` notifies no listeners, so tickers move only when something else asks them to,
    // such as a window's `afterAnimating` signal.
    double now = 0.0;
    double nowMs() const override { return now; }
};

// Everything a controller reports, in order.
struct Recorder {
    QList<double> values;
    QList<AnimationStatus> statuses;
    // Each listener call appends the current value and each status change appends the status, so
    // tests can compare whole sequences in order.
    explicit Recorder(AnimationController& c) {
        c.addListener([this, &c] { values << c.value(); });
        c.addStatusListener([this](AnimationStatus s) { statuses << s; });
    }
};

}  // namespace

// Tween tests need no clock; each controller and ticker test builds a `ManualTime` first, so
// values move only when the test advances the clock.
class TestAnimation : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // ---- tweens ----

    void tweens() {
        const Tween<double> number{10.0, 30.0};
        QCOMPARE(number.transform(0.0), 10.0);
        QCOMPARE(number.transform(0.5), 20.0);
        QCOMPARE(number.transform(1.0), 30.0);
        QCOMPARE(number.transform(1.5), 40.0);  // overshooting curves extrapolate

        // Halfway from 0 to 5 is 2.5, and the result is 3, so integer tweens round rather than
        // truncate.
        QCOMPARE((Tween<int>{0, 5}.transform(0.5)), 3);

        const Tween<QPointF> point{QPointF(0, 10), QPointF(20, -10)};
        QCOMPARE(point.transform(0.0), QPointF(0, 10));
        // Each coordinate interpolates on its own: x goes from 0 to 20, giving 10 at half, and y
        // goes from 10 to -10, giving 0.
        QCOMPARE(point.transform(0.5), QPointF(10, 0));
        QCOMPARE(point.transform(1.0), QPointF(20, -10));

        const Tween<QSizeF> size{QSizeF(10, 100), QSizeF(30, 0)};
        QCOMPARE(size.transform(0.5), QSizeF(20, 50));
        QCOMPARE(size.transform(1.0), QSizeF(30, 0));

        const Tween<QRectF> rect{QRectF(0, 0, 10, 10), QRectF(100, 50, 30, 50)};
        QCOMPARE(rect.transform(0.0), QRectF(0, 0, 10, 10));
        // Left, top, width and height interpolate separately: (0+100)/2 = 50, (0+50)/2 = 25,
        // (10+30)/2 = 20 and (10+50)/2 = 30.
        QCOMPARE(rect.transform(0.5), QRectF(50, 25, 20, 30));
        QCOMPARE(rect.transform(1.0), QRectF(100, 50, 30, 50));

        const Tween<Alignment> alignment{Alignment::topLeft, Alignment::bottomRight};
        QVERIFY(alignment.transform(0.0) == Alignment::topLeft);
        QVERIFY(alignment.transform(0.5) == Alignment::center);
        QVERIFY(alignment.transform(1.0) == Alignment::bottomRight);

        const Tween<EdgeInsets> insets{EdgeInsets::all(8), EdgeInsets::fromLTRB(0, 16, 4, 8)};
        QVERIFY(insets.transform(0.0) == EdgeInsets::all(8));
        // Per side: left 8 to 0 gives 4, top 8 to 16 gives 12, right 8 to 4 gives 6, and bottom 8
        // to 8 stays 8.
        QVERIFY(insets.transform(0.5) == EdgeInsets::fromLTRB(4, 12, 6, 8));
        QVERIFY(insets.transform(1.0) == EdgeInsets::fromLTRB(0, 16, 4, 8));

        const BorderRadius a = BorderRadius::circular(4);
        const BorderRadius b = BorderRadius::only(Radius::circular(12), Radius::elliptical(4, 8),
                                                  Radius::zero(), Radius::elliptical(20, 0));
        const Tween<BorderRadius> radius{a, b};
        QVERIFY(radius.transform(0.0) == a);
        // Each corner's x and y radii interpolate separately from 4: to circular 12 gives 8, to
        // elliptical (4, 8) gives (4, 6), to zero gives 2, and to elliptical (20, 0) gives (12,
        // 2).
        QVERIFY(radius.transform(0.5) == BorderRadius::only(Radius::circular(8), Radius::elliptical(4, 6),
                                                            Radius::circular(2), Radius::elliptical(12, 2)));
        QVERIFY(radius.transform(1.0) == b);
    }

    // Colours interpolate straight (not premultiplied) ARGB channels.
    void colorTween() {
        const Tween<QColor> fade{QColor(0, 0, 0, 0), QColor(255, 0, 0, 255)};
        QCOMPARE(fade.transform(0.0), QColor(0, 0, 0, 0));
        QCOMPARE(fade.transform(1.0), QColor(255, 0, 0, 255));
        const QColor mid = fade.transform(0.5);
        QVERIFY(std::abs(mid.redF() - 0.5) < 1e-3);  // premultiplied would keep full red
        QVERIFY(std::abs(mid.alphaF() - 0.5) < 1e-3);

        const Tween<QColor> blend{QColor(200, 100, 0), QColor(0, 100, 200)};
        const QColor half = blend.transform(0.5);
        // Red is (200+0)/2 = 100, green stays 100, and blue is (0+200)/2 = 100; opaque ends keep
        // alpha at 255.
        QCOMPARE(half.red(), 100);
        QCOMPARE(half.green(), 100);
        QCOMPARE(half.blue(), 100);
        QCOMPARE(half.alpha(), 255);
        // Other colour specs are converted; overshoot is clamped to valid channels.
        const QColor hsv = lerp(QColor::fromHsv(0, 255, 255), QColor(0, 0, 255), 0.25);
        // HSV red is red in RGB; a quarter of the way to blue gives red 255 × 0.75 = 191.25 and
        // blue 255 × 0.25 = 63.75, rounded to 191 and 64.
        QCOMPARE(hsv.red(), 191);
        QCOMPARE(hsv.blue(), 64);
        const QColor over = blend.transform(1.5);
        // At 1.5, red is 200 − 1.5 × 200 = −100, clamped to 0, and blue is 1.5 × 200 = 300,
        // clamped to 255.
        QCOMPARE(over.red(), 0);
        QCOMPARE(over.blue(), 255);
    }

    void curveTween() {
        const CurveTween eased{Curves::easeIn};
        const Tween<double> range{100.0, 200.0};
        for (double t : {0.0, 0.3, 0.5, 1.0})
            QCOMPARE(range.transform(eased.transform(t)), 100.0 + 100.0 * Curves::easeIn.transform(t));
        QCOMPARE(eased(0.5), Curves::easeIn.transform(0.5));
    }

    // ---- controller ----

    void forwardOnTheClock() {
        ManualTime time;
        AnimationController c({.duration = 300ms});
        Recorder rec(c);
        QCOMPARE(c.status(), AnimationStatus::dismissed);
        QCOMPARE(c.value(), 0.0);

        c.forward();
        QVERIFY(c.isAnimating());
        // `forward()` starts the ticker but does not move the value; only a clock advance does.
        QCOMPARE(c.value(), 0.0);
        QCOMPARE(rec.statuses, QList<AnimationStatus>{AnimationStatus::forward});
        time.advance(150);
        // 150 of 300 ms gives 0.5, and velocity is in units per second: 1 over 0.3 s.
        QCOMPARE(c.value(), 0.5);
        QVERIFY(std::abs(c.velocity() - 1.0 / 0.3) < 1e-6);
        time.advance(150);
        QCOMPARE(c.value(), 1.0);
        QCOMPARE(c.status(), AnimationStatus::completed);
        QVERIFY(!c.isAnimating());
        QCOMPARE(c.velocity(), 0.0);
        QCOMPARE(rec.statuses,
                 (QList<AnimationStatus>{AnimationStatus::forward, AnimationStatus::completed}));
        // Only ticks that moved the value are recorded; `forward()` itself adds nothing.
        QCOMPARE(rec.values, (QList<double>{0.5, 1.0}));
        // Idle controllers do not listen to the clock.
        QCOMPARE(time.clock.listenerCount(), 0);
        time.advance(100);
        QCOMPARE(rec.values.size(), 2);
    }

    void reverseUsesReverseDuration() {
        ManualTime time;
        AnimationController c({.duration = 300ms, .reverseDuration = 100ms, .value = 1.0});
        // A starting value at the upper bound makes the status completed without any animation.
        QCOMPARE(c.status(), AnimationStatus::completed);
        Recorder rec(c);
        c.reverse();
        time.advance(25);
        // Reversing uses the 100 ms reverse duration: 25 ms takes 0.25 off, and velocity is −1 /
        // 0.1 s = −10.
        QCOMPARE(c.value(), 0.75);
        QCOMPARE(c.status(), AnimationStatus::reverse);
        QVERIFY(std::abs(c.velocity() + 10.0) < 1e-6);
        time.advance(75);
        QCOMPARE(c.value(), 0.0);
        QCOMPARE(rec.statuses,
                 (QList<AnimationStatus>{AnimationStatus::reverse, AnimationStatus::dismissed}));
    }

    // From the middle of the range only the remaining fraction of the duration is used.
    void forwardFromPartway() {
        ManualTime time;
        AnimationController c({.duration = 200ms, .lowerBound = -1.0, .upperBound = 1.0});
        // Starting at 0 in the range −1 to 1 leaves half the range, covered in half of 200 ms: 0.5
        // after 50 ms and 1.0 after 100 ms.
        c.forward(0.0);
        QCOMPARE(c.value(), 0.0);
        time.advance(50);
        QCOMPARE(c.value(), 0.5);
        time.advance(50);
        QCOMPARE(c.value(), 1.0);
        QVERIFY(c.isCompleted());
        c.setValue(5.0);  // clamped
        QCOMPARE(c.value(), 1.0);
    }

    void animateToWithCurve() {
        ManualTime time;
        AnimationController c({.duration = 1000ms});
        Recorder rec(c);
        c.animateTo(0.8, 200ms, Curves::easeIn);
        time.advance(50);
        // 50 of the 200 ms given to `animateTo` is t = 0.25; the curve is applied to t and scaled
        // by the 0.8 distance.
        QCOMPARE(c.value(), 0.8 * Curves::easeIn.transform(0.25));
        time.advance(50);
        QCOMPARE(c.value(), 0.8 * Curves::easeIn.transform(0.5));
        time.advance(100);
        QCOMPARE(c.value(), 0.8);
        QCOMPARE(rec.statuses,
                 (QList<AnimationStatus>{AnimationStatus::forward, AnimationStatus::completed}));

        // Back down to 0.2 over the scaled default duration (0.6 of 1000 ms), linearly.
        c.animateBack(0.2);
        QCOMPARE(c.status(), AnimationStatus::reverse);
        time.advance(300);
        // Linear over 600 ms, so half the time covers half of 0.6: 0.8 − 0.3 = 0.5, compared with
        // a tolerance because of floating-point rounding.
        QVERIFY(std::abs(c.value() - 0.5) < 1e-12);
        time.advance(300);
        QCOMPARE(c.value(), 0.2);
        // Ending a backward animation reports dismissed even at 0.2, above the lower bound.
        QCOMPARE(c.status(), AnimationStatus::dismissed);

        // No time to do it in: jumps.
        c.animateTo(0.9, 0ms);
        QCOMPARE(c.value(), 0.9);
        QVERIFY(!c.isAnimating());
    }

    void repeatWithReverse() {
        ManualTime time;
        AnimationController c({.duration = 100ms});
        Recorder rec(c);
        // Three passes of 100 ms each, with the direction flipping at each end: up, down, up.
        c.repeat(true, 3);
        QList<double> values;
        for (int i = 0; i < 14; ++i) {
            time.advance(25);
            values << c.value();
        }
        const QList<double> expected = {0.25, 0.5,  0.75, 0.5, 0.25, 0.0, 0.25,
                                        0.5,  0.75, 1.0,  1.0, 1.0,  1.0, 1.0};
        // At 100 ms the pass turns: the value is at the top (1.0) going down.
        QCOMPARE(values.mid(0, 3), expected.mid(0, 3));
        // The fourth sample falls on the turn at 100 ms, so it is checked on its own, as the top
        // value.
        QCOMPARE(values[3], 1.0);
        // Next it goes down to 0 at 200 ms, up again to 1.0 at 300 ms, and then holds at 1.0 once
        // the three passes are spent.
        QCOMPARE(values.mid(4, 10), (QList<double>{0.75, 0.5, 0.25, 0.0, 0.25, 0.5, 0.75, 1.0, 1.0, 1.0}));
        QVERIFY(!c.isAnimating());
        QCOMPARE(c.status(), AnimationStatus::completed);
        // One status per direction change: forward, reverse at the first turn, forward at the
        // second, and completed after the third pass.
        QCOMPARE(rec.statuses,
                 (QList<AnimationStatus>{AnimationStatus::forward, AnimationStatus::reverse,
                                         AnimationStatus::forward, AnimationStatus::completed}));
    }

    void repeatEndlessUntilStopped() {
        ManualTime time;
        AnimationController c({.duration = 100ms});
        c.repeat();
        time.advance(1030);
        QVERIFY(c.isAnimating());
        // 1030 ms is ten whole 100 ms passes plus 30 ms, so 0.3; velocity is 1 / 0.1 s = 10.
        QVERIFY(std::abs(c.value() - 0.3) < 1e-9);  // restarts from the bottom each pass
        QVERIFY(std::abs(c.velocity() - 10.0) < 1e-9);
        c.stop();
        time.advance(50);
        QVERIFY(std::abs(c.value() - 0.3) < 1e-9);

        // An even count with reverse ends at the bottom, dismissed.
        c.reset();
        c.repeat(true, 2, 40ms);
        time.advance(60);
        // With 40 ms passes, 60 ms is 20 ms into the downward pass: 1 − 20/40 = 0.5. The second
        // pass ends at the bottom at 80 ms.
        QVERIFY(std::abs(c.value() - 0.5) < 1e-9);
        QCOMPARE(c.status(), AnimationStatus::reverse);
        time.advance(20);
        QCOMPARE(c.value(), 0.0);
        QCOMPARE(c.status(), AnimationStatus::dismissed);
        QVERIFY(!c.isAnimating());
    }

    void stopKeepsValue() {
        ManualTime time;
        AnimationController c({.duration = 300ms});
        Recorder rec(c);
        c.forward();
        time.advance(100);
        const double at = c.value();
        // 100 of 300 ms gives one third.
        QVERIFY(std::abs(at - 1.0 / 3.0) < 1e-12);
        c.stop();
        QVERIFY(!c.isAnimating());
        time.advance(200);
        QCOMPARE(c.value(), at);
        // Stopping keeps the status at forward and sends no further values.
        QCOMPARE(c.status(), AnimationStatus::forward);
        QCOMPARE(rec.values.size(), 1);
        // forward() again covers the remaining two thirds in two thirds of the time.
        c.forward();
        time.advance(100);
        // The remaining two thirds take 200 ms, so 100 more ms adds one third: 1/3 + 1/3 = 2/3.
        QVERIFY(std::abs(c.value() - 2.0 / 3.0) < 1e-12);
    }

    void setValueAndReset() {
        ManualTime time;
        AnimationController c({.duration = 100ms});
        Recorder rec(c);
        c.setValue(0.4);
        // `setValue` picks the status from where the value lies: forward inside the range and
        // completed at the top; `reset` below gives dismissed.
        QCOMPARE(c.status(), AnimationStatus::forward);
        c.setValue(1.0);
        QCOMPARE(c.status(), AnimationStatus::completed);
        c.forward();  // already there
        // Forward from the upper bound starts no ticker.
        QVERIFY(!c.isAnimating());
        c.reset();
        QCOMPARE(c.value(), 0.0);
        // Each `setValue` and `reset` notifies listeners once.
        QCOMPARE(rec.values, (QList<double>{0.4, 1.0, 0.0}));
        QCOMPARE(rec.statuses, (QList<AnimationStatus>{AnimationStatus::forward, AnimationStatus::completed,
                                                       AnimationStatus::dismissed}));
    }

    void destroyingWhileTickingStopsCallbacks() {
        ManualTime time;
        int calls = 0;
        auto c = std::make_unique<AnimationController>(AnimationController::Options{.duration = 300ms});
        c->addListener([&] { ++calls; });
        c->forward();
        time.advance(50);
        QCOMPARE(calls, 1);
        c.reset();
        // Destroying a running controller takes its ticker out of the scheduler and its listener
        // off the clock, so later advances call nothing.
        QCOMPARE(TickerScheduler::instance().activeCount(), 0);
        QCOMPARE(time.clock.listenerCount(), 0);
        time.advance(50);
        QCOMPARE(calls, 1);

        // Destroyed by its own listener in the middle of a frame; the next controller still ticks.
        auto doomed = std::make_unique<AnimationController>(AnimationController::Options{.duration = 100ms});
        AnimationController survivor({.duration = 100ms});
        int doomedCalls = 0;
        doomed->addListener([&] {
            ++doomedCalls;
            // The listener destroys its own controller in the middle of notifying.
            doomed.reset();
        });
        doomed->addListener([&] { ++doomedCalls; });
        doomed->forward();
        survivor.forward();
        time.advance(50);
        QVERIFY(!doomed);
        // The second listener of the destroyed controller is never reached, while the survivor
        // still ticks: 50 of 100 ms gives 0.5.
        QCOMPARE(doomedCalls, 1);
        QCOMPARE(survivor.value(), 0.5);
    }

    void listenersRemovedDuringNotification() {
        ManualTime time;
        AnimationController c({.duration = 100ms});
        int first = 0, second = 0, self = 0;
        int secondId = 0, selfId = 0;
        c.addListener([&] {
            ++first;
            // Removes the second listener before it runs, so `second` stays 0; the self-removing
            // listeners run once, and the status listener never sees completed.
            c.removeListener(secondId);
        });
        secondId = c.addListener([&] { ++second; });
        selfId = c.addListener([&] {
            ++self;
            c.removeListener(selfId);
        });
        int statusCalls = 0;
        int statusId = 0;
        statusId = c.addStatusListener([&](AnimationStatus) {
            ++statusCalls;
            c.removeStatusListener(statusId);
        });
        c.forward();
        time.advance(50);
        time.advance(50);
        QCOMPARE(first, 2);
        QCOMPARE(second, 0);
        QCOMPARE(self, 1);
        QCOMPARE(statusCalls, 1);
    }

    // ---- tickers ----

    void tickerElapsedAndFrameOrder() {
        ManualTime time;
        QList<double> a, b;
        Ticker late([&](double ms) { b << ms; });
        Ticker early([&](double ms) {
            a << ms;
            // A ticker started inside a frame waits for the next one, and its elapsed time counts
            // from the frame in which it was started, so `b` first gets 16.
            if (!late.isActive()) late.start();  // waits for the next frame
        });
        time.advance(500);  // idle: nothing happens
        early.start();
        time.advance(16);
        time.advance(16);
        QCOMPARE(a, (QList<double>{16, 32}));
        QCOMPARE(b, QList<double>{16});
        early.stop();
        late.start();  // restarting counts from now
        time.advance(10);
        // After the restart, `late` reports 10 ms since `start()`, not the time since its first
        // start.
        QCOMPARE(b, (QList<double>{16, 10}));
        QCOMPARE(a.size(), 2);

        // A ticker destroyed by an earlier one in the same frame is not called.
        int victimCalls = 0;
        auto victim = std::make_unique<Ticker>([&](double) { ++victimCalls; });
        // `killer` starts before `victim`, so it runs first in the frame and destroys `victim`
        // before its turn.
        Ticker killer([&](double) { victim.reset(); });
        killer.start();
        victim->start();
        time.advance(16);
        QVERIFY(!victim);
        QCOMPARE(victimCalls, 0);
    }

    // In a window, frames tick (the clock moves without telling anyone, as the system clock does)
    // and each frame that ticked runs the window's follow-up before it is synchronized.
    void windowFramesDriveTickers() {
        SilentClock clock;
        ScopedClock scope(&clock);
        QQuickWindow window;
        int flushes = 0;
        // Registers the window and a follow-up that runs after each frame in which a ticker
        // ticked.
        TickerScheduler::instance().attachWindow(&window, [&] { ++flushes; });
        AnimationController c({.duration = 100ms});
        c.forward();
        clock.now += 40;
        // The silent clock moved, but nothing ticks until the window signals `afterAnimating`;
        // then 40 of 100 ms gives 0.4.
        QCOMPARE(c.value(), 0.0);
        Q_EMIT window.afterAnimating();
        QCOMPARE(c.value(), 0.4);
        QCOMPARE(flushes, 1);
        clock.now += 60;
        Q_EMIT window.afterAnimating();
        QCOMPARE(c.value(), 1.0);
        QCOMPARE(flushes, 2);
        QVERIFY(!c.isAnimating());
        Q_EMIT window.afterAnimating();  // idle frames do nothing
        QCOMPARE(flushes, 2);

        TickerScheduler::instance().detachWindow(&window);
        c.reverse();
        clock.now += 50;
        Q_EMIT window.afterAnimating();
        // A detached window's frames tick nothing, so the reverse animation has not moved and the
        // follow-up was not called.
        QCOMPARE(c.value(), 1.0);
        QCOMPARE(flushes, 2);
    }

    // The widget tester's pump moves tickers, and settling waits for running animations.
    void widgetTesterDrivesTickers() {
        testing::WidgetTester t({100, 100});
        AnimationController c({.duration = 200ms});
        c.forward();
        t.pump(50);
        // Each pump advances the clock: 50 of 200 ms gives 0.25.
        QCOMPARE(c.value(), 0.25);
        const double used = t.pumpAndSettle(10);
        QCOMPARE(c.value(), 1.0);
        // Settling in 10 ms steps returns the time it used: the remaining 150 ms.
        QCOMPARE(used, 150.0);
    }

    // A test's next manual clock may be built where the last one was: the tickers follow it.
    void tickersFollowANewClockAtAnOldAddress() {
        // Raw storage lets two `ManualClock` objects be built one after the other at the same
        // address.
        alignas(ManualClock) unsigned char storage[sizeof(ManualClock)];
        AnimationController running({.duration = 1000ms});  // still running when the clock is swapped
        auto* first = new (storage) ManualClock;
        {
            ScopedClock scope(first);
            running.forward();
            first->advance(10);
        }
        first->~ManualClock();
        auto* second = new (storage) ManualClock;
        {
            ScopedClock scope(second);
            AnimationController c({.duration = 100ms});
            c.forward();
            second->advance(50);
            // The new controller ticks on the second clock, even though the destroyed first clock
            // had the same address.
            QCOMPARE(c.value(), 0.5);
            running.stop();
        }
        second->~ManualClock();
    }
};

KIVO_TEST_MAIN(TestAnimation)
#include "tst_animation.moc"
