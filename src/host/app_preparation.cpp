/*
 * Turns an AppSource into a PreparedApp and hands it to `done`. prepareApp first picks the
 * application directory: a source folder is used in place once it holds main.py, and an archive is
 * unpacked on a worker thread through extractAssetOrFileAsync. Both paths then meet in the shared
 * `finish` step. It changes the process's current directory, chooses the program file and calls
 * fillEnvironment with the platform storage directories and a port from getUnusedPort. Every
 * failure ends in `done` with nullopt and the error text.
 */
#include "host/app_preparation.h"

#include "kivo/platform_services.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpServer>

namespace host {

StorageDirectories platformStorageDirectories() {
    return {QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
}

QString defaultUnpackDirectory() {
    const QString support = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Example: an AppDataLocation of "/data/x" gives "/data/x/kivo/app".
    return QDir(support).filePath(QStringLiteral("kivo/app"));
}

QString platformName() {
    return kivo::operatingSystemName();
}

int getUnusedPort() {
    QTcpServer server;
    // Port 0 lets the system choose any free port; a failed listen returns 0, which
    // fillEnvironment reports as an error.
    if (!server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0)) return 0;
    // Read while still listening: QTcpServer reports port 0 once closed.
    const int port = server.serverPort();
    server.close();
    return port;
}

QString fillEnvironment(PreparedApp& app, const StorageDirectories& dirs, const QString& packageName,
                        int port) {
    // QStandardPaths returns an empty string when it finds no writable location.
    if (dirs.cache.isEmpty() || dirs.documents.isEmpty())
        return QStringLiteral("no cache or documents directory");
    // Example: documents "/home/u/Documents" and package "demo" give
    // "/home/u/Documents/kivo/demo".
    const QString data = QDir(dirs.documents).filePath(QStringLiteral("kivo/") + packageName);
    if (!QDir().mkpath(data)) return QStringLiteral("cannot create the data directory ") + data;
    if (!QDir().mkpath(dirs.cache)) return QStringLiteral("cannot create the cache directory ") + dirs.cache;
    app.environment.set(QStringLiteral("KIVO_APP_STORAGE_DATA"), data);
    app.environment.set(QStringLiteral("KIVO_APP_STORAGE_TEMP"), dirs.cache);
    app.consoleLogPath = QDir(dirs.cache).filePath(QStringLiteral("console.log"));
    app.environment.set(QStringLiteral("KIVO_APP_CONSOLE"), app.consoleLogPath);
    app.environment.set(QStringLiteral("KIVO_PLATFORM"), platformName());
    // The port is checked only after the storage variables are set, so a failed result leaves
    // `app` partly filled; prepareApp discards it.
    if (port <= 0) return QStringLiteral("no free port on 127.0.0.1");
    app.port = port;
    app.serverUrl = QStringLiteral("tcp://localhost:%1").arg(port);
    app.environment.set(QStringLiteral("KIVO_SERVER_PORT"), QString::number(port));
    return QString();
}

void prepareApp(const AppSource& source, QObject* context,
                std::function<void(std::optional<PreparedApp>, QString error)> done) {
    // Captures `source` and `done` by value because, for an archive, it runs from the unpack
    // callback after prepareApp has returned.
    auto finish = [source, done](const QString& appDirectory) {
        PreparedApp app;
        app.appDirectory = appDirectory;
        // This sets the directory for the whole process, so relative paths used by the started
        // program resolve inside the application directory.
        if (!QDir::setCurrent(appDirectory)) {
            done(std::nullopt, QStringLiteral("cannot change to the application directory ") + appDirectory);
            return;
        }
        app.assetsDir = QDir(appDirectory).filePath(QStringLiteral("assets"));
        const QString compiled = QDir(appDirectory).filePath(QStringLiteral("main.pyc"));
        // A packed application always gets main.pyc, whether or not it exists. A source folder
        // uses main.pyc only when one is present and otherwise main.py.
        app.programPath = source.archive || QFileInfo::exists(compiled)
                              ? compiled
                              : QDir(appDirectory).filePath(QStringLiteral("main.py"));
        const QString error =
            fillEnvironment(app, platformStorageDirectories(), source.packageName, getUnusedPort());
        if (!error.isEmpty()) {
            done(std::nullopt, error);
            return;
        }
        done(std::move(app), QString());
    };
    if (!source.archive) {
        const QString dir = QFileInfo(source.sourceDirectory).absoluteFilePath();
        // A source folder is rejected before `finish` when main.py is missing, so a folder with
        // only main.pyc cannot start.
        if (!QFileInfo::exists(QDir(dir).filePath(QStringLiteral("main.py")))) {
            done(std::nullopt, QStringLiteral("no main.py in ") + dir);
            return;
        }
        finish(dir);
        return;
    }
    // Unpack errors skip `finish` entirely; on success the unpacked directory goes through the
    // same steps as a source folder.
    extractAssetOrFileAsync(*source.archive, source.unpackDirectory, context, [finish, done](UnpackResult r) {
        if (!r.error.isEmpty()) {
            done(std::nullopt, r.error);
            return;
        }
        finish(r.directory);
    });
}

}  // namespace host
