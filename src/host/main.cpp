// The desktop program: starts a Python application (a bundle, an archive or an application folder)
// in a window, or connects to a server that is already running. See `kivo --help`.
#include "host/desktop_setup.h"
#include "host/host_controller.h"
#include "host/host_options.h"
#include "host/python_runner.h"
#include "host/startup_timeline.h"
#include "kivo/app/kivo_app.h"
#include "kivo/platform_services.h"
#include "ui/foundation/debug.h"
#include "ui/foundation/widget_root.h"
#include "ui/text/font_loader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace {

// The kivo library for application folders run from source: beside the program, or the checkout's.
QStringList sourcePythonPath() {
    // A directory counts only if it holds kivo/__init__.py; the one beside the executable is added
    // first, ahead of the build-time directory.
    QStringList out;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("python"));
    if (QFileInfo::exists(beside + QStringLiteral("/kivo/__init__.py"))) out.push_back(beside);
#ifdef KIVO_SOURCE_PYTHON_DIR
    // KIVO_SOURCE_PYTHON_DIR is a string literal, joined to the suffix by literal concatenation.
    if (QFileInfo::exists(QStringLiteral(KIVO_SOURCE_PYTHON_DIR "/kivo/__init__.py")))
        out.push_back(QStringLiteral(KIVO_SOURCE_PYTHON_DIR));
#endif
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // Started first so that the startup timeline measures from the start of the process, before
    // options are parsed and the window opens.
    QElapsedTimer clock;
    clock.start();
    // Read before the window system is opened, so that --help works without a display.
    QStringList args;
    for (int i = 1; i < argc; ++i) args.push_back(QString::fromLocal8Bit(argv[i]));
    const host::HostOptions options = host::parseHostOptions(args, qEnvironmentVariable("KIVO_SERVER_URL"));
    if (options.help) {
        std::fputs(qPrintable(host::hostUsage()), stdout);
        return 0;
    }
    // Errors print the message and the usage and exit with 2, as does an unresolvable target
    // below; --help exits with 0.
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "kivo: %s\n%s", qPrintable(options.error), qPrintable(host::hostUsage()));
        return 2;
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kivo"));
    ui::configureDebugPrint(args);
    ui::FontLoader::ensureIconFonts();

    QQuickWindow window;
    window.setTitle(QStringLiteral("Kivo"));
    window.resize(1024, 720);
    std::unique_ptr<host::StartupTimeline> timeline;
    // The timeline exists only with the debug option; otherwise the controller receives a null
    // pointer for it.
    if (options.debug) timeline = std::make_unique<host::StartupTimeline>(&window, clock);
    ui::WidgetRoot root(&window);
    auto services = std::make_shared<kivo::QtPlatformServices>(&window);
    host::setupDesktop(window, host::HideOnStart::fromEnvironment());

    std::unique_ptr<host::HostController> controller;
    // With a server URL no Python is started: the app connects to the running server and
    // controller stays null.
    if (!options.serverUrl.isEmpty()) {
        root.setWidget(ui::make<kivo::KivoApp>({.config = {.serverUrl = options.serverUrl,
                                                           .assetsDir = QString(),
                                                           .hideLoadingPage = true,
                                                           .platformServices = services}}));
    } else {
        QString error;
        host::AppSource source =
            host::resolveAppSource(options.target, QCoreApplication::applicationDirPath(), &error);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "kivo: %s\n", qPrintable(error));
            return 2;
        }
        // Archives get no extra Python path; application folders run from source get
        // sourcePythonPath().
        controller = std::make_unique<host::HostController>(
            host::HostController::Options{.source = std::move(source),
                                          .args = args,
                                          .pythonPath = source.archive ? QStringList() : sourcePythonPath(),
                                          .python = host::defaultPythonProgram(),
                                          .watch = options.watch,
                                          .timeline = timeline.get()},
            &root, services);
        // The code the controller asks to exit with becomes the return value of app.exec() and so
        // the program's exit status.
        QObject::connect(controller.get(), &host::HostController::exitRequested, &app,
                         [&app](int code) { app.exit(code); });
        controller->start();
    }

    // After afterMs the window is grabbed and saved, a result line is printed and flushed, and the
    // program quits whatever the application is doing.
    if (!options.screenshot.isEmpty()) {
        // Resolved now: the application directory becomes the current one.
        const QString screenshot = QFileInfo(options.screenshot).absoluteFilePath();
        QTimer::singleShot(options.afterMs, &app, [&app, &window, screenshot] {
            const bool ok = window.grabWindow().save(screenshot);
            std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(screenshot));
            std::fflush(stdout);
            app.quit();
        });
    }
    const int code = app.exec();
    // Destroyed here, before root, services, the window and the application leave scope.
    controller.reset();
    return code;
}
