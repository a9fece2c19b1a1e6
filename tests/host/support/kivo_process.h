// Runs the kivo program as a child process in a private home (data, cache and documents under a
// temporary directory) and waits on its output or its end, each with a time limit.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace host_testing {

class KivoProcess {
  public:
    // `home` holds the program's per-user directories; several runs may share one.
    explicit KivoProcess(const QString& home);
    ~KivoProcess();

    void setEnv(const QString& name, const QString& value) { env_.insert(name, value); }
    void unsetEnv(const QString& name) { env_.remove(name); }
    void start(const QStringList& args);
    // Waits until the output holds `text`; false when the time runs out or the program ends first.
    bool waitForOutput(const QString& text, int timeoutMs = 20000) {
        return waitForOutputCount(text, 1, timeoutMs);
    }
    // Waits until the output holds `text` at least `count` times.
    bool waitForOutputCount(const QString& text, qsizetype count, int timeoutMs = 20000);
    // Waits for the end of the program; false when it still runs after `timeoutMs`.
    bool waitForExit(int timeoutMs = 20000);
    int exitCode() const { return process_.exitCode(); }
    QString output() const { return QString::fromUtf8(output_); }

    QString unpackDirectory() const;
    QString consoleLog() const;

  private:
    QString home_;
    QProcessEnvironment env_;
    QProcess process_;
    QByteArray output_;
};

// The kivo binary and the source tree, as the build hands them over.
QString kivoBinary();
QString sourceDir();
// Writes an application folder with `mainPy` as its main.py; returns its path.
QString writeApp(const QString& parent, const QString& name, const QString& mainPy);

}  // namespace host_testing
