/*
 * Mounts WindowMedia inside a WidgetTester and checks how window events become dispatched
 * WindowEventActions carrying the window's current media data. Fixture::mount puts a SizedBox and
 * the watcher in a Stack and records every action the dispatch callback receives. show exposes the
 * window and waits out the settle time, so events caused by showing never reach the assertions.
 * Events come either from calling report on the window's WindowEvents directly, or from changing
 * the real window's states, geometry, activation and close and then pumping the tester. Unmounting
 * and remounting exercise how the watcher registers its listener.
 */
#include "kivo/window/window_events.h"
#include "kivo/window/window_media.h"
#include "kivo/window/window_media_data_reader.h"
#include "support/test_main.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"

#include <QtTest>

using namespace kivo;

namespace {

// A tester with WindowMedia mounted in a stack and the actions it dispatches.
struct Fixture {
    ui::testing::WidgetTester t{QSize(400, 300)};
    // Actions in dispatch order; names() reads only their event names.
    QList<WindowEventAction> actions;
    KivoServer* server = reinterpret_cast<KivoServer*>(0x1234);  // only compared, never used

    Fixture() { mount(); }
    void mount() {
        t.pumpWidget(ui::make<ui::Stack>({.children = {ui::make<ui::SizedBox>({.width = 50, .height = 50}),
                                                       ui::make<WindowMedia>({.dispatch =
                                                                                  [this](const Action& a) {
                                                                                      record(a);
                                                                                      return true;
                                                                                  },
                                                                              .server = server})}}));
    }
    void record(const Action& a) {
        // Anything other than a WindowEventAction fails the test here, because QVERIFY returns
        // from record before the action is stored.
        const auto* e = std::get_if<WindowEventAction>(&a);
        QVERIFY(e);
        actions << *e;
    }
    QStringList names() const {
        QStringList out;
        for (const WindowEventAction& a : actions) out << a.eventName;
        return out;
    }
    // Looks up the events object of the tester's window, which the tests use to count listeners
    // and to report events by hand.
    WindowEvents* events() { return WindowEvents::of(t.window()); }
    void show() {
        t.window()->setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(t.window()));
        t.pump(WindowEvents::kSettleMs);  // the events of showing settle
        // Clearing after the settle time leaves the list empty at the start of each check.
        actions.clear();
    }
};

}  // namespace

// The window watcher: window events become WindowEventActions with the window's state.
class TestWindowMedia : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void drawsNothingAndTakesNoSpace() {
        Fixture f;
        ui::Element* e = f.t.findByType<WindowMedia>();
        QVERIFY(e);
        // The watcher's render box has zero size, and mounting registered exactly one listener.
        QCOMPARE(f.t.rectOf(e->findRenderBox()).size(), QSizeF(0, 0));
        QCOMPARE(f.events()->listenerCount(), 1);
    }

    // Reported events reach the store with their names; the continuous "resize" and "move" do not.
    void reportedEventsAreDispatched_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("dispatched");
        // Each of these thirteen names is expected to be dispatched under its own name.
        for (const char* name :
             {"close", "focus", "blur", "maximize", "unmaximize", "minimize", "restore", "resized", "moved",
              "enter-full-screen", "leave-full-screen", "docked", "undocked"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        // resize and move are the raw continuous events; only their settled forms, resized and
        // moved, are dispatched.
        QTest::newRow("resize") << "resize" << false;
        QTest::newRow("move") << "move" << false;
    }
    void reportedEventsAreDispatched() {
        QFETCH(QString, event);
        QFETCH(bool, dispatched);
        Fixture f;
        // The resize comes before the report, so the action has to carry the current width of 320,
        // not the 400 the tester started with.
        f.t.window()->resize(320, 240);
        f.events()->report(event);
        QCOMPARE(f.names(), dispatched ? QStringList{event} : QStringList{});
        if (!dispatched) return;
        const WindowEventAction& a = f.actions.first();
        // The server pointer is passed through unchanged.
        QCOMPARE(a.server, f.server);
        // The window data in the action equals a fresh read of the window.
        QCOMPARE(a.window, getWindowMediaData(f.t.window()));
        QCOMPARE(a.window.width, 320.0);
        // Each dispatch writes one log line naming the event and one line with the data in text
        // form.
        QCOMPARE(f.t.debugLines().filter("[WindowManager] onWindowEvent: " + event).size(), 1);
        QCOMPARE(f.t.debugLines().filter("WindowMediaData: " + windowMediaDataText(a.window)).size(), 1);
    }

    // Changes of the window's states, and the events they make, in order.
    void stateChanges_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("events");
        const int none = Qt::WindowNoState, min = Qt::WindowMinimized, max = Qt::WindowMaximized,
                  full = Qt::WindowFullScreen;
        QTest::newRow("maximize") << none << max << QStringList{"maximize"};
        QTest::newRow("unmaximize") << max << none << QStringList{"unmaximize"};
        QTest::newRow("minimize") << none << min << QStringList{"minimize"};
        QTest::newRow("restore") << min << none << QStringList{"restore"};
        QTest::newRow("enter full screen") << none << full << QStringList{"enter-full-screen"};
        // Dropping full screen while staying maximized reports only leave-full-screen, not
        // unmaximize.
        QTest::newRow("leave full screen to maximized")
            << (max | full) << max << QStringList{"leave-full-screen"};
        // Going from minimized to maximized reports two events, with restore before maximize.
        QTest::newRow("maximized from minimized") << min << max << QStringList{"restore", "maximize"};
        QTest::newRow("minimized from full screen")
            << full << min << QStringList{"leave-full-screen", "minimize"};
    }
    void stateChanges() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, events);
        Fixture f;
        f.show();
        // The starting state is reached first and its events are pumped and discarded, so only the
        // move to the target state is compared.
        f.t.window()->setWindowStates(Qt::WindowStates(from));
        f.t.pump();
        f.actions.clear();
        f.t.window()->setWindowStates(Qt::WindowStates(to));
        f.t.pump();
        QCOMPARE(f.names(), events);
        // The state sent is the one reached.
        const WindowEventAction& last = f.actions.last();
        // In the row that minimizes from full screen, for example, to is Qt::WindowMinimized, so
        // the last action must say minimized true and maximized false.
        QCOMPARE(last.window.isMaximized, std::optional<bool>((to & Qt::WindowMaximized) != 0));
        QCOMPARE(last.window.isMinimized, std::optional<bool>((to & Qt::WindowMinimized) != 0));
    }

    // A resize gesture is reported once, when it has rested for the settle time; likewise a move.
    void resizeAndMoveSettle() {
        Fixture f;
        f.show();
        // Each step waits half the settle time, so each resize arrives before the previous wait
        // runs out and the pending report keeps being put off.
        for (int w : {420, 440, 460}) {
            f.t.window()->resize(w, 300);
            f.t.pump();  // the platform delivers the resize
            f.t.pump(WindowEvents::kSettleMs / 2);
        }
        QCOMPARE(f.names(), QStringList{});
        // Half a settle time more after the last resize completes a full settle time of rest,
        // giving one resized with the final width of 460.
        f.t.pump(WindowEvents::kSettleMs / 2);
        QCOMPARE(f.names(), QStringList{"resized"});
        QCOMPARE(f.actions.last().window.width, 460.0);

        f.actions.clear();
        // Two moves half a settle time apart, then the same rest: only one moved, with the last
        // frame position (60, 70).
        f.t.window()->setFramePosition(QPoint(30, 40));
        f.t.pump();
        f.t.pump(WindowEvents::kSettleMs / 2);
        f.t.window()->setFramePosition(QPoint(60, 70));
        f.t.pump();
        f.t.pump(WindowEvents::kSettleMs / 2);
        QCOMPARE(f.names(), QStringList{});
        f.t.pump(WindowEvents::kSettleMs / 2);
        QCOMPARE(f.names(), QStringList{"moved"});
        QCOMPARE(f.actions.last().window.left, 60.0);
        QCOMPARE(f.actions.last().window.top, 70.0);
    }

    void focusAndBlur() {
        Fixture f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(f.t.window()));  // a shown window takes the focus
        // Activating the other window takes focus away, which is reported as blur; activating the
        // tester's window again reports focus.
        QWindow other;
        other.setGeometry(0, 0, 50, 50);
        other.setVisible(true);
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f.t.pump();
        f.t.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(f.t.window()));
        f.t.pump();
        QCOMPARE(f.names(), (QStringList{"blur", "focus"}));
        // Each action's data shows the focus at its own event: false for blur, true for focus.
        QCOMPARE(f.actions.first().window.isFocused, std::optional<bool>(false));
        QCOMPARE(f.actions.last().window.isFocused, std::optional<bool>(true));
    }

    // With prevent-close on, the close button leaves the window open and reports "close".
    void closeIsReportedWhilePrevented() {
        Fixture f;
        f.show();
        f.t.window()->close();  // not prevented: nothing reported
        QCOMPARE(f.names(), QStringList{});
        // Showing again re-exposes the closed window and clears the actions before prevention is
        // switched on.
        f.show();
        f.events()->setPreventClose(true);
        f.t.window()->close();
        // With prevention on, the window stays visible and the close is reported once.
        QVERIFY(f.t.window()->isVisible());
        QCOMPARE(f.names(), QStringList{"close"});
    }

    // Unmounted, the watcher stops listening.
    void stopsListeningWhenDisposed() {
        Fixture f;
        // Pumping a different tree disposes the watcher, which has to take its listener off the
        // window.
        f.t.pumpWidget(ui::make<ui::SizedBox>({.width = 10}));
        QCOMPARE(f.events()->listenerCount(), 0);
        f.events()->report(QStringLiteral("focus"));
        QCOMPARE(f.names(), QStringList{});
        // Mounting again registers a new listener, so reported events are dispatched again.
        f.mount();
        f.events()->report(QStringLiteral("blur"));
        QCOMPARE(f.names(), QStringList{"blur"});
    }

    // A window given explicitly is watched instead of the one the widget is shown in.
    void watchesAGivenWindow() {
        Fixture f;
        QWindow other;
        // This tree replaces the fixture's, so only this watcher listens, and it listens to other.
        f.t.pumpWidget(ui::make<WindowMedia>({.dispatch =
                                                  [&](const Action& a) {
                                                      f.record(a);
                                                      return true;
                                                  },
                                              .window = &other}));
        // A report on the tester's own window reaches nobody; only the report on other is
        // dispatched.
        f.events()->report(QStringLiteral("focus"));
        WindowEvents::of(&other)->report(QStringLiteral("maximize"));
        QCOMPARE(f.names(), QStringList{"maximize"});
    }
};

KIVO_TEST_MAIN(TestWindowMedia)
#include "tst_window_media.moc"
