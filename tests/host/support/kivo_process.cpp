/*
 * Runs the kivo binary as a child process for host tests, with its home, XDG directories and
 * selected variables pointing into a given home directory. Call start() first. Then
 * waitForOutputCount and waitForExit add the merged stdout and stderr to output_. The destructor
 * kills a process that is still running.
 */
#include "host/support/kivo_process.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

namespace host_testing {

// The path is fixed at build time through the KIVO_BINARY macro.
QString kivoBinary() {
    return QStringLiteral(KIVO_BINARY);
}

QString sourceDir() {
    return QStringLiteral(KIVO_SOURCE_DIR);
}

// Creates the folder `parent/name` and writes `mainPy` as main.py in it. If the file cannot be
// opened, nothing is written, but the directory path is still returned.
QString writeApp(const QString& parent, const QString& name, const QString& mainPy) {
    const QString dir = QDir(parent).filePath(name);
    QDir().mkpath(dir);
    QFile file(QDir(dir).filePath(QStringLiteral("main.py")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(mainPy.toUtf8());
    return dir;
}

KivoProcess::KivoProcess(const QString& home) : home_(home), env_(QProcessEnvironment::systemEnvironment()) {
    // HOME and the XDG directories point under `home`, so the process keeps its data, cache and
    // config inside the test's directory.
    env_.insert(QStringLiteral("HOME"), home);
    env_.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env_.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env_.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    // Removing KIVO_SERVER_URL stops a value from the test runner's environment from reaching the
    // process.
    env_.remove(QStringLiteral("KIVO_SERVER_URL"));
    // Tests run offscreen unless the environment already chooses a Qt platform.
    if (!env_.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!env_.contains(QStringLiteral("KIVO_ICON_FONTS_DIR")))
        env_.insert(QStringLiteral("KIVO_ICON_FONTS_DIR"), sourceDir() + QStringLiteral("/node_modules"));
    // Merged channels put stderr into the same readAll() stream, so output searches see both.
    process_.setProcessChannelMode(QProcess::MergedChannels);
}

KivoProcess::~KivoProcess() {
    // A running process is killed and then waited on for up to 5000 ms.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

void KivoProcess::start(const QStringList& args) {
    // The environment is applied at each start, so every launch gets the isolated settings.
    process_.setProcessEnvironment(env_);
    process_.start(kivoBinary(), args);
}

bool KivoProcess::waitForOutputCount(const QString& text, qsizetype count, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    const QByteArray wanted = text.toUtf8();
    for (;;) {
        output_ += process_.readAll();
        // Counts occurrences in all output gathered since start, not only in new output. For
        // example, a count of 2 waits for the second appearance of `text`.
        if (output_.count(wanted) >= count) return true;
        // Returns false once the process has exited or the deadline has passed without enough
        // matches.
        if (process_.state() == QProcess::NotRunning || deadline.hasExpired()) return false;
        // The wait is at least 1 ms, so an almost-expired deadline still waits briefly before the
        // next check.
        process_.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

bool KivoProcess::waitForExit(int timeoutMs) {
    // An already-exited process is not waited on; either way, the remaining output is read so
    // output_ is complete.
    const bool ended = process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs);
    output_ += process_.readAll();
    return ended;
}

QString KivoProcess::unpackDirectory() const {
    // This lies under the XDG_DATA_HOME set in the constructor.
    return home_ + QStringLiteral("/data/kivo/kivo/app");
}

QString KivoProcess::consoleLog() const {
    QFile file(home_ + QStringLiteral("/cache/kivo/console.log"));
    // A missing or unreadable log gives an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace host_testing
