/*
 * Starts the Python interpreter as a child process on the bootstrap script and turns its end into
 * at most one of three signals. start opens a loopback TCP server on a free port and passes its
 * address to the child through the environment. The bootstrap connects back and sends its exit
 * code as digits, which gather in buffer_. When a connection closes, closeOutServer parses them
 * and reports. If the process ends first, a grace timer waits for the code and otherwise reports
 * the end. reported_ and stopped_ keep every later path silent.
 */
#include "host/python_runner.h"

#include "ui/foundation/debug.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpSocket>

#ifdef Q_OS_LINUX
#include <signal.h>
#include <sys/prctl.h>
#endif

namespace host {

// " 100\n" gives 100; empty text or "abc" gives 0, the same as a clean exit.
int parseExitCode(const QByteArray& text) {
    bool ok = false;
    const int code = QString::fromLatin1(text).trimmed().toInt(&ok, 10);
    return ok ? code : 0;
}

// When nothing is found the bare name is returned, and a missing interpreter then surfaces as
// FailedToStart through processEnded.
QString defaultPythonProgram() {
    const QString fromEnv = qEnvironmentVariable("KIVO_PYTHON");
    if (!fromEnv.isEmpty()) return fromEnv;
    if (QFileInfo(QStringLiteral("/usr/bin/python3.11")).isExecutable())
        return QStringLiteral("/usr/bin/python3.11");
    for (const char* name : {"python3.11", "python3"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) return found;
    }
    return QStringLiteral("python3.11");
}

PythonRunner::PythonRunner(Options options, QObject* parent) : QObject(parent), options_(std::move(options)) {
    // Single-shot: processEnded starts it, and a reported code or stop() stops it. Firing means no
    // code came in time, so the server closes and the end is reported with the console log, or
    // with the child's own output when the log is blank.
    grace_.setSingleShot(true);
    connect(&grace_, &QTimer::timeout, this, [this] {
        if (reported_ || stopped_) return;
        reported_ = true;
        server_.close();
        QString details = readConsoleLog();
        if (details.trimmed().isEmpty()) details = QString::fromLocal8Bit(processOutput_);
        Q_EMIT endedWithoutExitCode(
            QStringLiteral("The Python program ended without reporting an exit code (%1).\n\n%2")
                .arg(lastEnd_, details)
                .trimmed());
    });
}

PythonRunner::~PythonRunner() {
    stop();
}

// The callback address is set in the environment before that environment is copied into the
// process, so the child sees the real port.
void PythonRunner::start() {
    script_ = buildBootstrapScript(options_.consoleLogPath, QStringLiteral("main"), options_.args);

    // Port 0 lets the system pick a free port. On failure processEnded is called, so the failure
    // reaches the caller after the grace period as endedWithoutExitCode.
    if (!server_.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0)) {
        processEnded(QStringLiteral("the exit-code server could not listen: ") + server_.errorString());
        return;
    }
    callbackPort_ = server_.serverPort();
    ui::debugPrint(QStringLiteral("Python output TCP Server is listening on port %1").arg(callbackPort_));
    options_.environment.set(QStringLiteral("KIVO_PYTHON_CALLBACK_SOCKET_ADDR"),
                             QStringLiteral("127.0.0.1:%1").arg(callbackPort_));
    connect(&server_, &QTcpServer::newConnection, this, &PythonRunner::acceptConnections);

    process_ = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Variables from the options override the inherited system environment.
    for (const auto& [name, value] : options_.environment.entries()) env.insert(name, value);
    // Extra directories go first and an inherited PYTHONPATH after them, joined with ':': [/a, /b]
    // with PYTHONPATH=/c gives /a:/b:/c.
    if (!options_.pythonPath.isEmpty()) {
        QStringList path = options_.pythonPath;
        if (env.contains(QStringLiteral("PYTHONPATH")))
            path.push_back(env.value(QStringLiteral("PYTHONPATH")));
        env.insert(QStringLiteral("PYTHONPATH"), path.join(QLatin1Char(':')));
    }
    process_->setProcessEnvironment(env);
    // With -c Python puts the current directory on sys.path, so run_module("main") finds the
    // program's main module in this folder.
    process_->setWorkingDirectory(QFileInfo(options_.programPath).absolutePath());
    // Merged channels bring standard error through the same read handler as standard output.
    process_->setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_LINUX
    // The child ends with the host, however the host ends.
    process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
    connect(process_, &QProcess::readyReadStandardOutput, this, [this] {
        processOutput_ += process_->readAllStandardOutput();
        // Only the last 1 MiB (1 << 20 bytes) of output is kept, as the fallback error details.
        if (processOutput_.size() > (1 << 20)) processOutput_ = processOutput_.right(1 << 20);
    });
    // An ended process does not report directly: processEnded starts the grace period, since the
    // exit code can still be on the socket.
    connect(process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        processEnded(status == QProcess::CrashExit ? QStringLiteral("the interpreter crashed")
                                                   : QStringLiteral("interpreter exit status %1").arg(code));
    });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only FailedToStart is handled here, since finished is not emitted for a process that
        // never started; other errors are left to finished.
        if (error == QProcess::FailedToStart)
            processEnded(
                QStringLiteral("could not start %1: %2").arg(options_.python, process_->errorString()));
    });
    // The script goes inline with -c; no script file is written.
    process_->start(options_.python, {QStringLiteral("-c"), script_});
}

void PythonRunner::stop() {
    // Flags are set first, so a grace timeout or socket close that arrives afterwards returns
    // without emitting.
    stopped_ = true;
    grace_.stop();
    server_.close();
    if (process_) {
        // Disconnected so the killed child's finished and error signals no longer reach this
        // runner.
        process_->disconnect(this);
        if (process_->state() != QProcess::NotRunning) {
            // Reaped when it has gone; the UI does not wait for it.
            QProcess* dying = process_;
            // Unparented so deleting the runner does not also delete the still-running QProcess;
            // it deletes itself once finished.
            dying->setParent(nullptr);
            QObject::connect(dying, &QProcess::finished, dying, &QObject::deleteLater);
            dying->kill();
        }
        process_ = nullptr;
    }
}

void PythonRunner::acceptConnections() {
    // Every pending connection is taken, and bytes from all of them append to the same buffer_.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ui::debugPrint(QStringLiteral("Connection from: %1:%2")
                           .arg(socket->peerAddress().toString())
                           .arg(socket->peerPort()));
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            buffer_ += socket->readAll();  // the digits arrive as bytes, one character each
        });
        auto end = [this, socket] {
            // disconnected and errorOccurred can both fire for one socket; the ended property
            // makes the cleanup run once per socket.
            if (socket->property("ended").toBool()) return;
            socket->setProperty("ended", true);
            // Bytes still unread when the peer closes are taken before close discards them.
            if (socket->isOpen()) buffer_ += socket->readAll();
            socket->close();
            socket->deleteLater();
            // The first connection to end reports the code, even if others are still open.
            closeOutServer();
        };
        connect(socket, &QTcpSocket::disconnected, this, end);
        connect(socket, &QTcpSocket::errorOccurred, this, end);
    }
}

void PythonRunner::closeOutServer() {
    if (reported_ || stopped_) return;
    reported_ = true;
    grace_.stop();
    server_.close();
    const int code = parseExitCode(buffer_);
    // 100 is what the bootstrap sends when the module raised, and its traceback is in the console
    // log.
    if (code == 100) {
        Q_EMIT appFailed(readConsoleLog());
        return;
    }
    Q_EMIT exitCodeReported(code);
}

void PythonRunner::processEnded(const QString& how) {
    // Recorded even after reporting, so the grace message names the latest way the process ended.
    lastEnd_ = how;
    if (reported_ || stopped_) return;
    // The exit code may still be on its way over the socket: give it a moment.
    grace_.start(options_.graceMs);
}

// A missing or unreadable log gives an empty string, which the grace handler replaces with the
// captured output.
QString PythonRunner::readConsoleLog() const {
    QFile file(options_.consoleLogPath);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

}  // namespace host
