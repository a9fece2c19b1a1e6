/*
 * Reads the kivo command line and resolves its target into an AppSource. parseHostOptions walks
 * the arguments once, setting flags and taking the next argument as the value of options that need
 * one. The first argument without a leading dash becomes the target, and every other argument is
 * left for the Python program. resolveAppSource then treats an empty target as the bundle beside
 * the program, a file as an archive, a folder with main.py as a source run, and any other folder
 * as a possible bundle.
 */
#include "host/host_options.h"

#include <QDir>
#include <QFileInfo>

namespace host {

HostOptions parseHostOptions(const QStringList& args, const QString& envServerUrl) {
    HostOptions o;
    o.serverUrl = envServerUrl;
    // Advances `i` past the value it consumes, so "--after 200" does not make "200" the target. At
    // the end of the list it sets the error and returns an empty string.
    auto value = [&](qsizetype& i) -> QString {
        if (i + 1 >= args.size()) {
            o.error = args[i] + QStringLiteral(" needs a value");
            return QString();
        }
        return args[++i];
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--debug"))
            o.debug = true;
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            o.help = true;
        else if (a == QLatin1String("--watch"))
            o.watch = true;
        else if (a == QLatin1String("--server-url"))
            o.serverUrl = value(i);
        else if (a == QLatin1String("--screenshot"))
            o.screenshot = value(i);
        else if (a == QLatin1String("--after"))
            o.afterMs = value(i).toInt();
        else if (!a.startsWith(QLatin1Char('-')) && o.target.isEmpty())
            o.target = a;
        // anything else belongs to the Python program, which sees every argument
    }
    // An error from a missing option value takes priority over this one.
    if (o.watch && o.target.isEmpty() && o.error.isEmpty()) o.error = QStringLiteral("--watch needs APP_DIR");
    return o;
}

QString hostUsage() {
    return QStringLiteral(
        "usage:\n"
        "  kivo [--debug]                     run the bundle beside the program (app/app.zip)\n"
        "  kivo APP_DIR                       run an application folder (main.py and assets/) from source\n"
        "  kivo --watch APP_DIR               ... and restart it whenever a Python file under it changes\n"
        "  kivo APP.zip                       run a packed application (APP.zip.hash beside it, optional)\n"
        "  kivo BUNDLE_DIR                    run a bundle made by tools/kivo-pack (BUNDLE_DIR/app/app.zip)\n"
        "  kivo --server-url ADDRESS          connect to a running server (also KIVO_SERVER_URL=ADDRESS)\n"
        "options:\n"
        "  --debug                            print debug lines\n"
        "  --screenshot FILE [--after MS]     save the window to FILE after MS milliseconds (1500) and quit\n"
        "  --help                             this text\n"
        "Every argument is handed on to the Python program as sys.argv.\n");
}

AppSource resolveAppSource(const QString& target, const QString& programDirectory, QString* error) {
    AppSource source;
    source.unpackDirectory = defaultUnpackDirectory();
    // Looks for "app/app.zip" first, then "app.zip".
    auto archiveIn = [](const QString& dir) -> std::optional<ArchiveSource> {
        for (const QString& name : {QStringLiteral("app/app.zip"), QStringLiteral("app.zip")}) {
            const QString zip = QDir(dir).filePath(name);
            if (QFileInfo(zip).isFile()) return ArchiveSource{zip, zip + QStringLiteral(".hash")};
        }
        return std::nullopt;
    };
    // The bundle beside the program always uses the package name "kivo".
    if (target.isEmpty()) {
        source.archive = archiveIn(programDirectory);
        source.packageName = QStringLiteral("kivo");
        if (!source.archive)
            *error = QStringLiteral("no application: %1 holds no app/app.zip (see kivo --help)")
                         .arg(programDirectory);
        return source;
    }
    const QFileInfo info(target);
    // Example: a folder "/x/demo" gives "demo", and a file "demo.zip" gives "demo".
    source.packageName = info.isDir() ? QDir(info.absoluteFilePath()).dirName() : info.completeBaseName();
    // Any file is taken as an archive, whatever its extension.
    if (info.isFile()) {
        source.archive =
            ArchiveSource{info.absoluteFilePath(), info.absoluteFilePath() + QStringLiteral(".hash")};
    } else if (info.isDir() && QFileInfo(QDir(target).filePath(QStringLiteral("main.py"))).isFile()) {
        source.sourceDirectory = info.absoluteFilePath();
    } else if (info.isDir() && (source.archive = archiveIn(target))) {
        // a bundle directory
    } else {
        *error = QStringLiteral("%1 is neither an application folder (main.py), an archive nor a bundle")
                     .arg(target);
    }
    // The source is returned even when `error` is set, so the caller must check `error`, which
    // must not be null.
    return source;
}

}  // namespace host
