// One-shot timers on the toolkit clock, fired by hand under a manual clock.
#include "support/test_main.h"
#include "ui/foundation/clock.h"
#include "ui/foundation/timer.h"

#include <QtTest>
#include <memory>

using namespace ui;

class TestTimer : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void firesOnceWhenItsTimeIsReached();
    void restartAndCancelDropThePendingCall();
    void callbacksMayRestartOrDestroyTimers();
    void systemClockTimerFires();
    void aNewClockAtAnOldAddressIsNotTheOldClock();
};

void TestTimer::firesOnceWhenItsTimeIsReached() {
    ManualClock clock;
    ScopedClock scope(&clock);
    Timer timer;
    int fired = 0;
    timer.start(100, [&] { ++fired; });
    QVERIFY(timer.isActive());
    clock.advance(99.5);
    QCOMPARE(fired, 0);
    clock.advance(0.5);
    QCOMPARE(fired, 1);
    QVERIFY(!timer.isActive());
    clock.advance(1000);
    QCOMPARE(fired, 1);
    QCOMPARE(clock.listenerCount(), 0);
}

void TestTimer::restartAndCancelDropThePendingCall() {
    ManualClock clock;
    ScopedClock scope(&clock);
    Timer timer;
    QStringList log;
    timer.start(100, [&] { log << "first"; });
    clock.advance(50);
    timer.start(100, [&] { log << "second"; });  // a debounce: only the last call runs
    clock.advance(60);
    QCOMPARE(log, QStringList());
    clock.advance(40);
    QCOMPARE(log, QStringList({"second"}));
    timer.start(10, [&] { log << "cancelled"; });
    timer.cancel();
    clock.advance(100);
    QCOMPARE(log, QStringList({"second"}));
    QCOMPARE(clock.listenerCount(), 0);
}

void TestTimer::callbacksMayRestartOrDestroyTimers() {
    ManualClock clock;
    ScopedClock scope(&clock);
    auto a = std::make_unique<Timer>();
    Timer b;
    QStringList log;
    // a's callback destroys a and cancels b, which is due in the same advance.
    a->start(10, [&] {
        log << "a";
        a.reset();
        b.cancel();
    });
    b.start(10, [&] { log << "b"; });
    clock.advance(20);
    QCOMPARE(log, QStringList({"a"}));
    // A timer restarting itself from its callback runs again later.
    Timer c;
    int runs = 0;
    std::function<void()> again = [&] {
        if (++runs < 3) c.start(10, again);
    };
    c.start(10, again);
    for (int i = 0; i < 5; ++i) clock.advance(10);
    QCOMPARE(runs, 3);
}

void TestTimer::systemClockTimerFires() {
    Timer timer;
    bool fired = false;
    timer.start(1, [&] { fired = true; });
    QTRY_VERIFY_WITH_TIMEOUT(fired, 5000);
    QVERIFY(!timer.isActive());
}

void TestTimer::aNewClockAtAnOldAddressIsNotTheOldClock() {
    alignas(ManualClock) unsigned char storage[sizeof(ManualClock)];
    Timer timer;
    auto* first = new (storage) ManualClock;
    Clock* previous = Clock::setCurrent(first);
    timer.start(10, [] {});
    Clock::setCurrent(previous);
    first->~ManualClock();
    // A test's next clock may well be built where the last one was.
    auto* second = new (storage) ManualClock;
    previous = Clock::setCurrent(second);
    second->addListener([](double) {});
    timer.cancel();  // must leave the new clock's listener alone
    QCOMPARE(second->listenerCount(), 1);
    Clock::setCurrent(previous);
    second->~ManualClock();
}

KIVO_TEST_MAIN(TestTimer)
#include "tst_timer.moc"
