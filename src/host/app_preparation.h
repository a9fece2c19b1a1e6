// Prepares an application for its start: the application directory (unpacked from an archive or an
// application folder used in place), the storage directories, the free port and the environment
// handed to the Python program, in its fixed order.
#pragma once

#include "host/app_unpacker.h"
#include "host/python_bootstrap.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace host {

// What to start: a packed archive (unpacked into `unpackDirectory`) or an application folder.
struct AppSource {
    std::optional<ArchiveSource> archive;
    QString sourceDirectory;  // used in place when there is no archive
    QString packageName;      // names the data directory
    QString unpackDirectory;  // where an archive goes
};

struct PreparedApp {
    QString appDirectory;
    QString assetsDir;
    QString consoleLogPath;
    QString programPath;  // "main.pyc" (packed) or "main.py" (source) in appDirectory
    QString serverUrl;
    int port = 0;
    EnvironmentVariables environment;
};

// The directories the preparation uses; tests and the benchmark point them elsewhere through the
// usual XDG variables.
struct StorageDirectories {
    QString cache;      // temporary storage
    QString documents;  // the data directory goes under documents/kivo/<package>
};
StorageDirectories platformStorageDirectories();

// The platform's unpack directory: application data joined with "kivo" and "app".
QString defaultUnpackDirectory();

// The running operating system as the Python program and the server see it ("linux", ...).
QString platformName();

// Binds 127.0.0.1 port 0, reads the port the system chose and releases it; 0 on failure.
int getUnusedPort();

// Fills the environment in its fixed order: KIVO_APP_STORAGE_DATA, KIVO_APP_STORAGE_TEMP,
// KIVO_APP_CONSOLE, KIVO_PLATFORM and KIVO_SERVER_PORT. Creates the data directory. Returns the
// error text, empty on success.
QString fillEnvironment(PreparedApp& app, const StorageDirectories& dirs, const QString& packageName,
                        int port);

// The whole preparation; `done` runs on the caller's loop with the prepared application or the
// error text ("Error starting app").
void prepareApp(const AppSource& source, QObject* context,
                std::function<void(std::optional<PreparedApp>, QString error)> done);

}  // namespace host
