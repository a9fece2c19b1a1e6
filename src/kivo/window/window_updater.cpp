/*
 * Applies page window attributes to a WindowOperations by comparing each attribute with the value
 * recorded in applied_ and calling an operation only where they differ. update queues the work on
 * the event loop, applyNow catches failures, and runSteps holds the ordered steps. Each step
 * records its value only after its operation returns, so a step that throws stays pending.
 * Minimizing runs before maximizing, and visibility, focus and centering run after the window
 * flags.
 */
#include "kivo/window/window_updater.h"

#include "kivo/errors.h"
#include "kivo/utils/images.h"
#include "ui/foundation/debug.h"

#include <QTimer>

#include <exception>

namespace kivo {
namespace {

using Op = WindowOperations;

// A token counts as given only when present and non-empty, so switching to the empty text disarms
// it without firing.
bool given(const std::optional<QString>& token) {
    return token && !token->isEmpty();
}

void logPair(const char* name, std::optional<double> a, std::optional<double> b) {
    ui::debugPrint(QString::fromLatin1(name) + QStringLiteral(": ") + Op::arg(a) + QStringLiteral(", ") +
                   Op::arg(b));
}

// When `value` is given and differs from `applied`: `apply` it, then remember it.
template <class T, class F>
void whenChanged(const std::optional<T>& value, std::optional<T>& applied, F&& apply) {
    // An absent value is skipped and the recorded one is kept, so dropping an attribute never
    // undoes it.
    if (!value || value == applied) return;
    apply(*value);
    // This is recorded only after apply returns, so an operation that throws is tried again at the
    // next update.
    applied = value;
}

}  // namespace

// context_ is the receiver of the queued updates and lives exactly as long as the updater.
WindowUpdater::WindowUpdater(std::shared_ptr<WindowOperations> operations)
    : operations_(std::move(operations)), context_(std::make_unique<QObject>()) {}

WindowUpdater::~WindowUpdater() = default;

void WindowUpdater::update(const WindowAttributes& attributes, std::optional<PageArgsModel> pageArgs) {
    // The attributes are copied into the call. Because the timer is tied to context_, destroying
    // the updater drops a pending run together with its captured this.
    QTimer::singleShot(0, context_.get(), [this, attributes, pageArgs = std::move(pageArgs)] {
        applyNow(attributes, pageArgs);
    });
}

bool WindowUpdater::applyNow(const WindowAttributes& attributes,
                             const std::optional<PageArgsModel>& pageArgs) {
    // When a step throws, the steps before it stay recorded in applied_ and the rest of the update
    // is skipped.
    try {
        runSteps(attributes, pageArgs);
        return true;
    } catch (const KivoError& e) {
        ui::debugPrint(QStringLiteral("ERROR updating window: ") + e.message());
    } catch (const std::exception& e) {
        ui::debugPrint(QStringLiteral("ERROR updating window: ") + QString::fromUtf8(e.what()));
    }
    return false;
}

void WindowUpdater::runSteps(const WindowAttributes& a, const std::optional<PageArgsModel>& pageArgs) {
    WindowOperations& ops = *operations_;
    WindowAttributes& done = applied_;
    // Only an explicit true counts; absent or false lets size, position and centering through.
    const bool fullScreen = a.fullScreen == true;

    // Comparing the optional recorded title with a plain text means the first update always sets
    // the title, even to "" when none is given.
    const QString title = a.title.value_or(QString());
    if (done.title != title) {
        ops.setWindowTitle(title);
        done.title = title;
    }
    whenChanged(a.bgcolor, done.bgcolor, [&](const QColor& c) { ops.setWindowBackgroundColor(c); });

    // One given dimension is enough, and an absent one goes through as absent. For example, after
    // width 800 and height null, a second width 800 with height null makes no call. While full
    // screen, nothing is recorded, so the size is applied once full screen is dropped.
    if ((a.width || a.height) && (a.width != done.width || a.height != done.height) && !fullScreen) {
        logPair("setWindowSize", a.width, a.height);
        ops.setWindowSize(a.width, a.height);
        done.width = a.width;
        done.height = a.height;
    }
    if ((a.minWidth || a.minHeight) && (a.minWidth != done.minWidth || a.minHeight != done.minHeight)) {
        logPair("setWindowMinSize", a.minWidth, a.minHeight);
        ops.setWindowMinSize(a.minWidth, a.minHeight);
        done.minWidth = a.minWidth;
        done.minHeight = a.minHeight;
    }
    if ((a.maxWidth || a.maxHeight) && (a.maxWidth != done.maxWidth || a.maxHeight != done.maxHeight)) {
        logPair("setWindowMaxSize", a.maxWidth, a.maxHeight);
        ops.setWindowMaxSize(a.maxWidth, a.maxHeight);
        done.maxWidth = a.maxWidth;
        done.maxHeight = a.maxHeight;
    }
    // Position is also held back while a centering token is given, and it stays unrecorded so it
    // applies once the token is empty.
    if ((a.top || a.left) && (a.top != done.top || a.left != done.left) && !fullScreen && !given(a.center)) {
        logPair("setWindowPosition", a.top, a.left);
        ops.setWindowPosition(a.top, a.left);
        done.top = a.top;
        done.left = a.left;
    }

    whenChanged(a.opacity, done.opacity, [&](double v) { ops.setWindowOpacity(v); });
    whenChanged(a.minimizable, done.minimizable, [&](bool v) { ops.setWindowMinimizability(v); });
    // Any change is recorded even when nothing is called. False with maximized absent or true only
    // records, leaving the maximize step below to decide.
    if (a.minimized != done.minimized) {
        if (a.minimized == true)
            ops.minimizeWindow();
        else if (a.minimized == false && a.maximized == false)
            ops.restoreWindow();
        done.minimized = a.minimized;
    }
    whenChanged(a.maximizable, done.maximizable, [&](bool v) { ops.setWindowMaximizability(v); });
    // Only explicit true or false act; a change to absent just records it.
    if (a.maximized != done.maximized) {
        if (a.maximized == true)
            ops.maximizeWindow();
        else if (a.maximized == false)
            ops.unmaximizeWindow();
        done.maximized = a.maximized;
    }
    whenChanged(a.alignment, done.alignment, [&](const ui::Alignment& v) { ops.setWindowAlignment(v); });
    whenChanged(a.badgeLabel, done.badgeLabel, [&](const QString& v) { ops.setWindowBadgeLabel(v); });
    whenChanged(a.icon, done.icon, [&](const QString& v) {
        // Without page arguments the icon text is passed as given.
        ops.setWindowIcon(pageArgs ? getAssetSrc(v, pageArgs->pageUri, pageArgs->assetsDir).path : v);
    });

    whenChanged(a.shadow, done.shadow, [&](bool v) { ops.setWindowShadow(v); });
    whenChanged(a.resizable, done.resizable, [&](bool v) { ops.setWindowResizability(v); });
    whenChanged(a.movable, done.movable, [&](bool v) { ops.setWindowMovability(v); });
    whenChanged(a.fullScreen, done.fullScreen, [&](bool v) { ops.setWindowFullScreen(v); });
    whenChanged(a.alwaysOnTop, done.alwaysOnTop, [&](bool v) { ops.setWindowAlwaysOnTop(v); });
    whenChanged(a.alwaysOnBottom, done.alwaysOnBottom, [&](bool v) { ops.setWindowAlwaysOnBottom(v); });
    whenChanged(a.preventClose, done.preventClose, [&](bool v) { ops.setWindowPreventClose(v); });
    // Only a change of titleBarHidden calls the operation. The buttons flag is passed and recorded
    // along with it, so a change of the buttons flag alone makes no call.
    whenChanged(a.titleBarHidden, done.titleBarHidden, [&](bool v) {
        ops.setWindowTitleBarVisibility(v, a.titleBarButtonsHidden);
        done.titleBarButtonsHidden = a.titleBarButtonsHidden;
    });

    if (a.visible != done.visible) {
        if (a.visible == true)
            ops.showWindow();
        else if (a.visible == false)
            ops.hideWindow();
        done.visible = a.visible;
    }
    if (a.focused != done.focused) {
        if (a.focused == true)
            ops.focusWindow();
        else if (a.focused == false)
            ops.blurWindow();
        done.focused = a.focused;
    }
    // Any change of the token is recorded, but only a non-empty one centers. While full screen it
    // stays pending.
    if (a.center != done.center && !fullScreen) {
        if (given(a.center)) ops.centerWindow();
        done.center = a.center;
    }
    // A later false is only recorded; no operation undoes frameless.
    if (a.frameless != done.frameless) {
        if (a.frameless == true) ops.setWindowFrameless();
        done.frameless = a.frameless;
    }
    whenChanged(a.progressBar, done.progressBar, [&](double v) { ops.setWindowProgressBar(v); });
    whenChanged(a.skipTaskBar, done.skipTaskBar, [&](bool v) { ops.setWindowSkipTaskBar(v); });
    // Like centering, a new non-empty token closes once, but closing is not held back by full
    // screen.
    if (a.close != done.close) {
        if (given(a.close)) ops.closeWindow();
        done.close = a.close;
    }
    // These two are never recorded, so they act at every update in which they are true.
    if (a.destroy == true) ops.destroyWindow();
    if (a.waitUntilReadyToShow == true) ops.waitUntilReadyToShow();
}

}  // namespace kivo
