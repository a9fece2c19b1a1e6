// The command line of the kivo program and how it picks what to start.
#pragma once

#include "host/app_preparation.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace host {

struct HostOptions {
    bool debug = false;
    bool help = false;
    bool watch = false;
    QString serverUrl;   // --server-url or KIVO_SERVER_URL: connect only
    QString target;      // APP_DIR, APP.zip or a bundle directory; empty: the bundle beside the program
    QString screenshot;  // --screenshot FILE
    int afterMs = 1500;  // --after MS
    QString error;       // a command line that cannot be read
};

// Reads `args` (without the program name) and the KIVO_SERVER_URL value `envServerUrl`.
HostOptions parseHostOptions(const QStringList& args, const QString& envServerUrl);

// The --help text.
QString hostUsage();

// What `options.target` names: an application folder (holding main.py), an archive (with its
// ".hash" beside it), or a bundle directory (holding app/app.zip or app.zip). An empty target is the
// bundle in `programDirectory`. Sets `error` when nothing can be started from it.
AppSource resolveAppSource(const QString& target, const QString& programDirectory, QString* error);

}  // namespace host
