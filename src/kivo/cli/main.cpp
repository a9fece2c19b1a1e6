// kivo-cli: drives a Kivo server without a window. See the README.
#include "kivo/cli/kivo_cli.h"
#include "ui/foundation/debug.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <unistd.h>
#include <cstdio>

int main(int argc, char* argv[]) {
    // No window: the offscreen platform still gives the clipboard and the event loop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object is created only after QT_QPA_PLATFORM has been set, because Qt picks
    // its platform plugin when this object is constructed. A value the user set beforehand is left
    // alone and still wins.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("kivo-cli"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Connects to a Kivo server without a window, prints each state as a JSON line and "
                       "reads JSON commands."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("ADDRESS"),
        QStringLiteral("tcp://host:port, a Unix-socket path, or an http(s):// address"));
    // Each option takes one value, and parser.value returns the default given here when the option
    // is absent. So a bare run uses route "/" and the sizes "800" by "600".
    QCommandLineOption route(QStringLiteral("route"), QStringLiteral("First route (default /)."),
                             QStringLiteral("R"), QStringLiteral("/"));
    QCommandLineOption width(QStringLiteral("width"), QStringLiteral("Page width (default 800)."),
                             QStringLiteral("W"), QStringLiteral("800"));
    QCommandLineOption height(QStringLiteral("height"), QStringLiteral("Page height (default 600)."),
                              QStringLiteral("H"), QStringLiteral("600"));
    QCommandLineOption debug(QStringLiteral("debug"), QStringLiteral("Print debug lines on standard error."));
    parser.addOptions({route, width, height, debug});
    // process prints help and exits on --help, and it exits with an error message on an unknown
    // option. Nothing below runs in either case.
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    // Usage errors exit with code 2 before any connection is made.
    if (positional.size() != 1) {
        std::fputs("kivo-cli: expected one ADDRESS (see --help)\n", stderr);
        return 2;
    }
    bool okW = false, okH = false;
    const double w = parser.value(width).toDouble(&okW);
    const double h = parser.value(height).toDouble(&okH);
    if (!okW || !okH || w < 0 || h < 0) {
        std::fputs("kivo-cli: --width and --height take non-negative numbers\n", stderr);
        return 2;
    }

    // Standard output carries only state lines: debug lines go to standard error.
    ui::configureDebugPrint(parser.isSet(debug) ? QStringList{QStringLiteral("--debug")} : QStringList{});
    if (parser.isSet(debug)) {
        // Each debug line is written as UTF-8 with its own newline and flushed at once. It appears
        // on standard error as soon as it is printed.
        ui::setDebugPrinter([](const QString& line) {
            const QByteArray bytes = line.toUtf8();
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
            std::fputc('\n', stderr);
            std::fflush(stderr);
        });
    }

    kivo::KivoCli cli({positional.front(), parser.value(route), QSizeF(w, h)}, stdout, stderr);
    // The finished signal ends the event loop with code 0, which app.exec then returns as the exit
    // status.
    QObject::connect(&cli, &kivo::KivoCli::finished, &app, [] { QCoreApplication::exit(0); });
    // Commands are read from descriptor STDIN_FILENO. The work only proceeds once app.exec starts
    // the event loop.
    cli.start(STDIN_FILENO);
    return app.exec();
}
