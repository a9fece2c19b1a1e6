/*
 * Runs one application in the window. start shows the blank screen and calls prepareApp; on
 * success the result is kept in `app_`, and startPython creates a PythonRunner and switches the
 * view to running. Every screen change goes through show, which stores `view_` and rebuilds the
 * root widget. With watching on, a QFileSystemWatcher over the Python files and the application
 * directory feeds a 150 ms single-shot timer. Its timeout replaces the runner, and the shell keeps
 * its server URL. Runner signals lead to the error screen or to exitRequested.
 */
#include "host/host_controller.h"

#include "host/startup_timeline.h"
#include "ui/foundation/debug.h"
#include "ui/foundation/widget_root.h"

#include <QDirIterator>

namespace host {

HostController::HostController(Options options, ui::WidgetRoot* root,
                               std::shared_ptr<kivo::PlatformServices> services, QObject* parent)
    : QObject(parent), options_(std::move(options)), root_(root), services_(std::move(services)) {
    restartDelay_.setSingleShot(true);
    restartDelay_.setInterval(150);  // an editor's save is often several writes
    connect(&restartDelay_, &QTimer::timeout, this, &HostController::restart);
    // Each change restarts the single-shot timer, so a burst of writes causes one restart 150 ms
    // after the last write.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { restartDelay_.start(); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        // Only a Python file added, removed or renamed counts, not the interpreter's own files.
        if (pythonFiles() != pythonFiles_) restartDelay_.start();
    });
}

HostController::~HostController() {
    // Stops the runner before the members are destroyed.
    if (runner_) runner_->stop();
}

void HostController::show(HostView view) {
    // Every view gets the shared services here, so callers never set them.
    view.platformServices = services_;
    // Both error phases are also printed as a debug line with their title and text.
    if (view.phase == HostView::Phase::startFailed || view.phase == HostView::Phase::runFailed)
        ui::debugPrint(QStringLiteral("ErrorScreen: %1\n%2")
                           .arg(QString::fromLatin1(view.phase == HostView::Phase::startFailed
                                                        ? HostView::kStartFailedTitle
                                                        : HostView::kRunFailedTitle),
                                view.errorText));
    view_ = std::move(view);
    root_->setWidget(hostRootWidget(view_));
}

void HostController::start() {
    // A default HostView is in the preparing phase, so this shows the blank screen.
    show({});
    // For a source folder this callback runs before prepareApp returns; for an archive it runs
    // later on this thread's event loop.
    prepareApp(options_.source, this, [this](std::optional<PreparedApp> app, QString error) {
        if (!app) {
            show({.phase = HostView::Phase::startFailed, .errorText = error});
            return;
        }
        if (options_.timeline) options_.timeline->mark(QStringLiteral("unpacked"));
        app_ = std::move(app);
        // Watching needs `app_`, because pythonFiles reads its application directory.
        if (options_.watch) watchSources();
        startPython();
    });
}

void HostController::startPython() {
    PythonRunner::Options o{.python = options_.python,
                            .programPath = app_->programPath,
                            .consoleLogPath = app_->consoleLogPath,
                            .args = options_.args,
                            .pythonPath = options_.pythonPath,
                            .environment = app_->environment};
    runner_ = std::make_unique<PythonRunner>(std::move(o));
    connect(runner_.get(), &PythonRunner::exitCodeReported, this, [this](int code) {
        if (options_.watch) {
            // While watching, an ending program waits for the next save instead of ending the host.
            show({.phase = HostView::Phase::runFailed,
                  .errorText =
                      QStringLiteral("The program ended with exit code %1; save a file to start it again.")
                          .arg(code)});
            return;
        }
        // Without watching, the runner is stopped before the exit code is passed on.
        runner_->stop();
        Q_EMIT exitRequested(code);
    });
    connect(runner_.get(), &PythonRunner::appFailed, this,
            [this](const QString& log) { show({.phase = HostView::Phase::runFailed, .errorText = log}); });
    connect(runner_.get(), &PythonRunner::endedWithoutExitCode, this, [this](const QString& details) {
        show({.phase = HostView::Phase::runFailed, .errorText = details});
    });
    runner_->start();
    if (options_.timeline) options_.timeline->mark(QStringLiteral("python_started"));
    // A new generation, and with it a new shell, appears only on the first start or after a
    // failure. A restart while running keeps the existing shell, which reconnects to the same URL.
    if (view_.phase != HostView::Phase::running) {
        // The shell connects and retries until the program listens.
        show({.phase = HostView::Phase::running,
              .serverUrl = app_->serverUrl,
              .assetsDir = app_->assetsDir,
              .generation = view_.generation + 1});
    }
}

QStringList HostController::pythonFiles() const {
    QStringList paths;
    // AllDirs lists directories whatever their name, so the result also holds subdirectory paths
    // besides the "*.py" files.
    QDirIterator it(app_->appDirectory, {QStringLiteral("*.py")},
                    QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Drops the bytecode cache and any path with a component starting with a dot.
        if (!path.contains(QLatin1String("/__pycache__")) && !path.contains(QLatin1String("/.")))
            paths.push_back(path);
    }
    // Sorting makes the comparison with `pythonFiles_` independent of iteration order.
    paths.sort();
    return paths;
}

void HostController::watchSources() {
    pythonFiles_ = pythonFiles();
    QStringList paths = pythonFiles_;
    paths.push_back(app_->appDirectory);
    const QStringList watched = watcher_.files() + watcher_.directories();
    QStringList fresh;
    // Only paths not already watched are added.
    for (const QString& p : paths)
        if (!watched.contains(p)) fresh.push_back(p);
    if (!fresh.isEmpty()) watcher_.addPaths(fresh);
}

void HostController::restart() {
    // Without `app_`, preparation has not succeeded and there is nothing to restart.
    if (!app_) return;
    ui::debugPrint(QStringLiteral("Source changed: restarting the Python program"));
    watchSources();  // editors that replace files drop them from the watcher
    if (runner_) runner_->stop();
    // The old runner is destroyed before the new one is created, so its signals can no longer
    // reach this controller.
    runner_.reset();
    startPython();
}

}  // namespace host
