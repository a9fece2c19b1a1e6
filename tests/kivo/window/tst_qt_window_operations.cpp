/*
 * Drives QtWindowOperations against a real QQuickWindow on the offscreen platform. It checks the
 * effect of each call on the window's size limits, title, position, alignment on the screen,
 * flags, states, visibility and icon, and on the close and destroy paths. Each slot builds its own
 * Fixture, so no window or operations object outlives a test. DebugLines swaps in a printer that
 * collects debug output and reinstalls the earlier printer when it goes out of scope, which lets
 * tests match the log lines the operations write. The pure mapping from decorations to flags is
 * checked through windowFlagsFor alone, with no window.
 */
#include "kivo/errors.h"
#include "kivo/window/qt_window_operations.h"
#include "kivo/window/window_events.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"

#include <QImage>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace kivo;

namespace {

// Members initialise in declaration order, so lines exists before the capturing printer is
// installed. previous keeps what setDebugPrinter returns, and the destructor puts it back. The
// printer captures this, so the guard must stay where it was made.
struct DebugLines {
    QStringList lines;
    ui::DebugPrinter previous = ui::setDebugPrinter([this](const QString& l) { lines << l; });
    ~DebugLines() { ui::setDebugPrinter(previous); }
};

// A Quick window of 400 x 300 at (50, 40) with the operations on it.
struct Fixture {
    // Declared before ops, so it is destroyed after ops; aWindowThatIsGone resets it early to
    // leave ops without a window.
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    std::unique_ptr<QtWindowOperations> ops;
    Fixture() {
        window->setGeometry(50, 40, 400, 300);
        ops = std::make_unique<QtWindowOperations>(window.get());
    }
    void show() {
        window->setVisible(true);
        // QVERIFY returns only from show, so a window that is never exposed fails the test while
        // the caller's remaining steps still run.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
};

// 16777215, the largest window size Qt accepts (QWINDOWSIZE_MAX); a maximum with one side left
// unset reports that side as this value.
constexpr int kNoLimit = (1 << 24) - 1;

}  // namespace

// Registers WindowDecorations with the meta-type system so it can be a QTest data column and be
// read back by QFETCH.
Q_DECLARE_METATYPE(kivo::WindowDecorations)

// The window operations carried out on a Quick window by the offscreen platform.
class TestQtWindowOperations : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Installs a default-constructed printer before the first test; each DebugLines guard replaces
    // it for its own scope and then restores it.
    void initTestCase() { ui::setDebugPrinter({}); }

    void sizesAndLimits() {
        Fixture f;
        // An unset side keeps its current value: first only the width moves from 400 to 640, then
        // only the height moves, with 480.4 landing as 480 pixels.
        f.ops->setWindowSize(640, std::nullopt);
        QCOMPARE(f.window->size(), QSize(640, 300));
        f.ops->setWindowSize(std::nullopt, 480.4);
        QCOMPARE(f.window->size(), QSize(640, 480));

        // An unset side of a minimum becomes 0, and an unset side of a maximum becomes kNoLimit.
        f.ops->setWindowMinSize(100, std::nullopt);
        QCOMPARE(f.window->minimumSize(), QSize(100, 0));
        f.ops->setWindowMaxSize(900, std::nullopt);
        QCOMPARE(f.window->maximumSize(), QSize(900, kNoLimit));

        // Not resizable: the current size is both limits, and a size set by the program moves them.
        f.ops->setWindowResizability(false);
        // 640 x 480 is the size reached above, not the 400 x 300 the fixture began with.
        QCOMPARE(f.window->minimumSize(), QSize(640, 480));
        QCOMPARE(f.window->maximumSize(), QSize(640, 480));
        f.ops->setWindowSize(500, 400);
        QCOMPARE(f.window->size(), QSize(500, 400));
        QCOMPARE(f.window->minimumSize(), QSize(500, 400));
        // Limits asked for meanwhile are kept for later.
        f.ops->setWindowMinSize(200, 150);
        QCOMPARE(f.window->minimumSize(), QSize(500, 400));
        f.ops->setWindowResizability(true);
        // Turning resizing back on replaces the pinned limits with the last ones asked for,
        // including the maximum width of 900 set before the pinning.
        QCOMPARE(f.window->minimumSize(), QSize(200, 150));
        QCOMPARE(f.window->maximumSize(), QSize(900, kNoLimit));
    }

    void titleOpacityAndBackground() {
        Fixture f;
        f.ops->setWindowTitle(QStringLiteral("Main"));
        QCOMPARE(f.window->title(), QStringLiteral("Main"));
        f.ops->setWindowOpacity(0.25);
        QCOMPARE(f.window->opacity(), 0.25);
        f.ops->setWindowBackgroundColor(QColor(0x10, 0x20, 0x30));
        QCOMPARE(f.window->color(), QColor(0x10, 0x20, 0x30));
    }

    void position() {
        Fixture f;
        f.show();
        // The arguments are top, then left: (10, 20) puts the frame at x = 20, y = 10.
        f.ops->setWindowPosition(10, 20);
        QCOMPARE(f.window->framePosition(), QPoint(20, 10));
        // An unset top keeps 10 while left moves to 70.
        f.ops->setWindowPosition(std::nullopt, 70);
        QCOMPARE(f.window->framePosition(), QPoint(70, 10));
        // The media data takes left and top from the frame position, and width and height from the
        // 400 x 300 content size rather than the larger frame.
        const WindowMediaData d = f.ops->getWindowMediaData();
        QCOMPARE(d.left, 70.0);
        QCOMPARE(d.top, 10.0);
        QCOMPARE(d.width, 400.0);
        QCOMPARE(d.height, 300.0);
    }

    // Each alignment coordinate runs from -1 to 1 and maps to the fraction (v + 1) / 2 of the free
    // space: -1 gives 0, 0 gives 0.5 and 1 gives 1.
    void alignmentOnTheScreen_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("fx");  // where the window's left edge goes, as a fraction of the free width
        QTest::addColumn<double>("fy");
        QTest::newRow("top left") << -1.0 << -1.0 << 0.0 << 0.0;
        QTest::newRow("center") << 0.0 << 0.0 << 0.5 << 0.5;
        QTest::newRow("bottom right") << 1.0 << 1.0 << 1.0 << 1.0;
        QTest::newRow("center right") << 1.0 << 0.0 << 1.0 << 0.5;
    }
    void alignmentOnTheScreen() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, fx);
        QFETCH(double, fy);
        Fixture f;
        f.show();
        const QRect area = f.window->screen()->availableGeometry();
        // The outer frame is placed: the offscreen platform gives windows a frame of their own.
        const QSize outer = f.window->frameGeometry().size();
        // If the screen were no larger than the frame, the free space would be zero or negative
        // and the rows could not be told apart.
        QVERIFY(area.width() > outer.width() && area.height() > outer.height());
        f.ops->setWindowAlignment(ui::Alignment(x, y));
        // For example, an area 1200 wide starting at left 0 and an outer width of 420 leave 780
        // free, so centering puts the frame at x = 390.
        const QPoint expected(area.left() + qRound((area.width() - outer.width()) * fx),
                              area.top() + qRound((area.height() - outer.height()) * fy));
        QCOMPARE(f.window->framePosition(), expected);
        // Only the centred row also checks centerWindow, first moving the window to (0, 0) so the
        // result cannot be left over from the alignment.
        if (x == 0 && y == 0) {
            f.ops->setWindowPosition(0, 0);
            f.ops->centerWindow();
            QCOMPARE(f.window->framePosition(), expected);
        }
    }

    // The standard set is plain Qt::Window. Disabling one button switches to CustomizeWindowHint
    // with the title hints and the remaining buttons listed explicitly, so a hint left out is a
    // button removed.
    void flagsForDecorations_data() {
        QTest::addColumn<WindowDecorations>("decorations");
        QTest::addColumn<int>("flags");
        const int custom = Qt::CustomizeWindowHint;
        const int title = Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        const int close = Qt::WindowCloseButtonHint;
        const int min = Qt::WindowMinimizeButtonHint, max = Qt::WindowMaximizeButtonHint;
        QTest::newRow("standard") << WindowDecorations{} << int(Qt::Window);
        QTest::newRow("frameless") << WindowDecorations{.frameless = true}
                                   << int(Qt::Window | Qt::FramelessWindowHint);
        QTest::newRow("not minimizable")
            << WindowDecorations{.minimizable = false} << int(Qt::Window | custom | title | close | max);
        QTest::newRow("not maximizable")
            << WindowDecorations{.maximizable = false} << int(Qt::Window | custom | title | close | min);
        QTest::newRow("title bar hidden")
            << WindowDecorations{.titleBarHidden = true} << int(Qt::Window | custom | close | min | max);
        QTest::newRow("title bar and buttons hidden")
            << WindowDecorations{.titleBarHidden = true, .buttonsHidden = true} << int(Qt::Window | custom);
        QTest::newRow("always on top")
            << WindowDecorations{.alwaysOnTop = true} << int(Qt::Window | Qt::WindowStaysOnTopHint);
        QTest::newRow("always on bottom")
            << WindowDecorations{.alwaysOnBottom = true} << int(Qt::Window | Qt::WindowStaysOnBottomHint);
        // Skipping the taskbar changes the window type to Qt::Tool instead of adding a hint, which
        // is why Qt::Window is absent from this row.
        QTest::newRow("off the taskbar") << WindowDecorations{.skipTaskBar = true} << int(Qt::Tool);
        QTest::newRow("no shadow") << WindowDecorations{.shadow = false}
                                   << int(Qt::Window | Qt::NoDropShadowWindowHint);
    }
    void flagsForDecorations() {
        QFETCH(WindowDecorations, decorations);
        QFETCH(int, flags);
        // windowFlagsFor is a pure mapping, so no window or fixture is needed.
        QCOMPARE(int(windowFlagsFor(decorations)), flags);
    }

    // Each choice lands in the window's flags and the choices before it stay.
    void decorationsReachTheWindow() {
        Fixture f;
        f.ops->setWindowAlwaysOnTop(true);
        QVERIFY(f.window->flags().testFlag(Qt::WindowStaysOnTopHint));
        f.ops->setWindowMaximizability(false);
        f.ops->setWindowSkipTaskBar(true);
        f.ops->setWindowFrameless();
        f.ops->setWindowShadow(false);
        const Qt::WindowFlags flags = f.window->flags();
        // The mask isolates the window type: skipTaskBar has replaced Qt::Window with Qt::Tool,
        // while the hint bits from the other calls remain.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::NoDropShadowWindowHint));
        // Turning maximizability off brings in CustomizeWindowHint and drops only the maximize
        // button; the minimize button stays.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        // Clearing one choice removes only its own hint; frameless, set later, survives.
        f.ops->setWindowAlwaysOnTop(false);
        QVERIFY(!f.window->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(f.window->flags().testFlag(Qt::FramelessWindowHint));
        // A window that came with flags keeps them as the starting choices.
        QtWindowOperations again(f.window.get());
        QVERIFY(again.decorations().frameless);
        QVERIFY(again.decorations().skipTaskBar);
    }

    // Minimize, maximize and full screen act only when the state differs, and leaving one state
    // returns to the one before.
    void windowStates() {
        Fixture f;
        f.show();
        f.ops->maximizeWindow();
        QCOMPARE(f.window->windowStates(), Qt::WindowStates(Qt::WindowMaximized));
        // Full screen is added on top of maximized, and leaving it returns exactly to maximized.
        f.ops->setWindowFullScreen(true);
        QVERIFY(f.window->windowStates().testFlag(Qt::WindowFullScreen));
        f.ops->setWindowFullScreen(false);
        QCOMPARE(f.window->windowStates(), Qt::WindowStates(Qt::WindowMaximized));
        f.ops->unmaximizeWindow();
        QCOMPARE(f.window->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        f.ops->minimizeWindow();
        QVERIFY(f.window->windowStates().testFlag(Qt::WindowMinimized));
        f.ops->restoreWindow();
        QVERIFY(!f.window->windowStates().testFlag(Qt::WindowMinimized));
        // Maximizing a minimized window restores it.
        f.ops->minimizeWindow();
        f.ops->maximizeWindow();
        QCOMPARE(f.window->windowStates(), Qt::WindowStates(Qt::WindowMaximized));
        // For a live window, each state in the media data is an optional that is set to true or
        // false.
        const WindowMediaData d = f.ops->getWindowMediaData();
        QCOMPARE(d.isMaximized, std::optional<bool>(true));
        QCOMPARE(d.isMinimized, std::optional<bool>(false));
        QCOMPARE(d.isFullScreen, std::optional<bool>(false));
    }

    void visibility() {
        Fixture f;
        // The window was never shown, so showWindow alone has to make it visible.
        f.ops->showWindow();
        QVERIFY(f.window->isVisible());
        f.ops->hideWindow();
        QVERIFY(!f.window->isVisible());
        // Showing keeps the states set while hidden.
        f.ops->maximizeWindow();
        f.ops->showWindow();
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.window->windowStates(), Qt::WindowStates(Qt::WindowMaximized));
    }

    void icon() {
        // The guard is made first so it captures the lines of the whole test.
        DebugLines log;
        Fixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("icon.png"));
        // A real 16 x 16 PNG on disk gives the local-path case something to load into a non-null
        // icon.
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
        // A remote address is refused: the icon stays null and exactly one log line mentions local
        // files.
        f.ops->setWindowIcon(QStringLiteral("https://example.com/icon.png"));
        QVERIFY(f.window->icon().isNull());
        QCOMPARE(log.lines.filter("only local files").size(), 1);
        // A local path that does not exist is refused with a log line of its own.
        f.ops->setWindowIcon(dir.filePath(QStringLiteral("missing.png")));
        QVERIFY(f.window->icon().isNull());
        QCOMPARE(log.lines.filter("no such file").size(), 1);
        f.ops->setWindowIcon(path);
        QVERIFY(!f.window->icon().isNull());
    }

    // Badge and progress have no place on this desktop: they are only remembered.
    void badgeProgressAndMovabilityAreRemembered() {
        Fixture f;
        f.ops->setWindowBadgeLabel(QStringLiteral("3"));
        f.ops->setWindowProgressBar(0.5);
        f.ops->setWindowMovability(false);
        QCOMPARE(f.ops->badgeLabel(), QStringLiteral("3"));
        QCOMPARE(f.ops->progress(), std::optional<double>(0.5));
        QVERIFY(!f.ops->movable());
    }

    // With prevent-close on, closing leaves the window open and reports "close"; destroying ends it
    // anyway.
    void preventCloseAndDestroy() {
        Fixture f;
        f.show();
        QStringList events;
        // Close events reported for this window reach the listener, so the test can count them.
        WindowEvents::of(f.window.get())->addListener([&](const QString& e) { events << e; });
        f.ops->setWindowPreventClose(true);
        f.ops->closeWindow();
        QVERIFY(f.window->isVisible());
        QCOMPARE(events.filter("close"), QStringList{"close"});
        f.ops->destroyWindow();
        QVERIFY(!f.window->isVisible());
        // destroyWindow goes past prevention: the window is hidden, its platform handle is gone,
        // and no second close is reported.
        QVERIFY(!f.window->handle());
        QCOMPARE(events.filter("close"), QStringList{"close"});
    }

    // The counterpart of preventCloseAndDestroy: with prevention off, closeWindow really hides the
    // window.
    void closeWithoutPreventClose() {
        Fixture f;
        f.show();
        f.ops->setWindowPreventClose(false);
        f.ops->closeWindow();
        QVERIFY(!f.window->isVisible());
    }

    void aWindowThatIsGone() {
        DebugLines log;
        Fixture f;
        // The window is deleted while ops stays alive; calls that need the window then throw
        // KivoError.
        f.window.reset();
        QVERIFY_THROWS_EXCEPTION(KivoError, f.ops->setWindowTitle(QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(KivoError, f.ops->maximizeWindow());
        f.ops->destroyWindow();  // asked again while the attribute stays on: nothing to do
        // The media data of a missing window equals a default-constructed WindowMediaData.
        QCOMPARE(f.ops->getWindowMediaData(), WindowMediaData{});
    }

    // Each operation logs its name and arguments in call order. An unset value prints as null,
    // strings are quoted and booleans are spelled out. Only the first four lines are compared, so
    // later lines do not matter.
    void logsEachCall() {
        DebugLines log;
        Fixture f;
        f.ops->setWindowSize(640, std::nullopt);
        f.ops->setWindowTitle(QStringLiteral("Main"));
        f.ops->setWindowTitleBarVisibility(true, false);
        f.ops->centerWindow();
        QCOMPARE(log.lines.mid(0, 4),
                 (QStringList{"setWindowSize(640, null)", "setWindowTitle(\"Main\")",
                              "setWindowTitleBarVisibility(true, false)", "centerWindow()"}));
    }
};

KIVO_TEST_MAIN(TestQtWindowOperations)
#include "tst_qt_window_operations.moc"
