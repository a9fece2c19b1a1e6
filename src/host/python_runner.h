// Runs a Python application as a child process of the system's Python 3.11 with the bootstrap
// script and the environment, and collects its exit code over a loopback callback socket. Nothing
// here blocks the UI thread: the process, the socket and the grace timer all report on the loop.
#pragma once

#include "host/python_bootstrap.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>

namespace host {

// Parses the exit-code text: trimmed decimal digits; 0 when it does not parse.
int parseExitCode(const QByteArray& text);

// The Python interpreter to start: $KIVO_PYTHON, else /usr/bin/python3.11, else python3.11 or
// python3 on the PATH.
QString defaultPythonProgram();

class PythonRunner : public QObject {
    Q_OBJECT
  public:
    struct Options {
        QString python;          // the interpreter
        QString programPath;     // appDirectory joined with "main.pyc" (or "main.py")
        QString consoleLogPath;  // where the bootstrap sends standard output and error
        QStringList args;        // the host's arguments, handed on as sys.argv
        QStringList pythonPath;  // extra module directories (the library for source runs)
        EnvironmentVariables environment;
        int graceMs = 1000;  // how long an ended process may still deliver its exit code
    };

    explicit PythonRunner(Options options, QObject* parent = nullptr);
    ~PythonRunner() override;

    // Binds the exit-code server, sets KIVO_PYTHON_CALLBACK_SOCKET_ADDR and starts the process.
    void start();
    // Stops without reporting: the process is killed and the server closed (restarts, shutdown).
    void stop();

    quint16 callbackPort() const { return callbackPort_; }
    const EnvironmentVariables& environment() const { return options_.environment; }
    QString script() const { return script_; }
    bool isRunning() const { return process_ && process_->state() != QProcess::NotRunning; }

  Q_SIGNALS:
    // The Python side reported `code` (0 when the connection closed without digits).
    void exitCodeReported(int code);
    // Exit code 100: the application raised; `consoleLog` is the console log's text.
    void appFailed(const QString& consoleLog);
    // The process ended (or never started) without reporting an exit code.
    void endedWithoutExitCode(const QString& details);

  private:
    void acceptConnections();
    void closeOutServer();
    void processEnded(const QString& how);
    QString readConsoleLog() const;

    Options options_;
    QString script_;
    QTcpServer server_;
    quint16 callbackPort_ = 0;
    QByteArray buffer_;
    QProcess* process_ = nullptr;
    QByteArray processOutput_;
    QTimer grace_;
    bool reported_ = false;
    bool stopped_ = false;
    QString lastEnd_;
};

}  // namespace host
