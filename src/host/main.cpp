// The desktop program. Today it connects to an application server that is already running:
//   kivo --server-url tcp://localhost:8550 [--screenshot out.png [--after MS]] [--debug]
// (KIVO_SERVER_URL works as well). Unpacking and starting the Python program come with the host.
#include "kivo/app/kivo_app.h"
#include "kivo/platform_services.h"
#include "ui/foundation/debug.h"
#include "ui/foundation/widget_root.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    ui::configureDebugPrint(args);
    ui::debugPrint(QStringLiteral("Kivo starting"));

    QString serverUrl = qEnvironmentVariable("KIVO_SERVER_URL");
    QString screenshot;
    int afterMs = 1500;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--server-url") && i + 1 < args.size())
            serverUrl = args[++i];
        else if (args[i] == QLatin1String("--screenshot") && i + 1 < args.size())
            screenshot = args[++i];
        else if (args[i] == QLatin1String("--after") && i + 1 < args.size())
            afterMs = args[++i].toInt();
    }
    if (serverUrl.isEmpty()) {
        std::fprintf(stderr, "usage: kivo --server-url ADDRESS [--screenshot FILE [--after MS]] [--debug]\n");
        return 2;
    }

    QQuickWindow window;
    window.setTitle(QStringLiteral("Kivo"));
    window.resize(1024, 720);
    ui::WidgetRoot root(&window);
    root.setWidget(ui::make<kivo::KivoApp>(
        {.config = {.serverUrl = serverUrl,
                    .assetsDir = QString(),
                    .hideLoadingPage = true,
                    .platformServices = std::make_shared<kivo::QtPlatformServices>(&window)}}));
    window.show();

    if (!screenshot.isEmpty()) {
        QTimer::singleShot(afterMs, &app, [&] {
            const bool ok = window.grabWindow().save(screenshot);
            std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(screenshot));
            app.quit();
        });
    }
    return app.exec();
}
