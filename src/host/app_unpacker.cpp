/*
 * Unpacks an application zip into a directory at most once per hash. extractAssetOrFile compares
 * the trimmed text of the archive's hash file with the ".hash" stored in the directory. When they
 * are equal and not empty, the directory is reused. Otherwise the directory is deleted, recreated
 * and filled by ZipArchive, and the hash is written only after extraction succeeds.
 * extractAssetOrFileAsync runs this on a QThread and posts each log line and the result back to
 * the thread of `context` through queued calls.
 */
#include "host/app_unpacker.h"

#include "host/zip_archive.h"
#include "ui/foundation/debug.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QThread>

namespace host {

namespace {

// Returns an empty string for a missing or unreadable file.
QString readTrimmed(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

}  // namespace

// Example: 3,723,250,000 µs gives hours 1, minutes 62 % 60 = 2, seconds 3723 % 60 = 3 and fraction
// 250000, so the result is "1:02:03.250000".
QString formatElapsed(qint64 microseconds) {
    const qint64 hours = microseconds / 3600000000LL;
    const qint64 minutes = microseconds / 60000000LL % 60;
    const qint64 seconds = microseconds / 1000000LL % 60;
    const qint64 fraction = microseconds % 1000000LL;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(fraction, 6, 10, QLatin1Char('0'));
}

UnpackResult extractAssetOrFile(const ArchiveSource& source, const QString& directory,
                                const std::function<void(const QString&)>& log) {
    const QString hashFile = QDir(directory).filePath(QStringLiteral(".hash"));
    const QString assetHash = readTrimmed(source.hashPath);

    QDir dir(directory);
    if (dir.exists()) {
        // An empty archive hash never counts as a match, so an archive without a readable hash
        // file is re-extracted on every start.
        if (!assetHash.isEmpty() && readTrimmed(hashFile) == assetHash) {
            log(QStringLiteral("Application archive already unpacked to ") + directory);
            return {directory, QString()};
        }
        dir.removeRecursively();
    }

    log(QStringLiteral("extractAssetOrFile directory: ") + directory);
    if (!QDir().mkpath(directory)) {
        const QString error = QStringLiteral("cannot create directory ") + directory;
        log(QStringLiteral("Error unpacking archive: ") + error);
        return {QString(), error};
    }
    log(QStringLiteral("Start unpacking archive: app/app.zip"));
    QElapsedTimer stopwatch;
    stopwatch.start();

    QString error;
    QFile zip(source.zipPath);
    if (!zip.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read ") + source.zipPath + QStringLiteral(": ") + zip.errorString();
    } else {
        // The whole archive is read into memory before extraction.
        const ZipArchive archive(zip.readAll());
        error = archive.extractTo(directory);
    }
    if (!error.isEmpty()) {
        log(QStringLiteral("Error unpacking archive: ") + error);
        // A failed extraction leaves no directory, so the next start cannot mistake a partial tree
        // for a finished one.
        QDir(directory).removeRecursively();
        return {QString(), error};
    }
    log(QStringLiteral("Finished unpacking application archive in ") +
        formatElapsed(stopwatch.nsecsElapsed() / 1000));

    QFile out(hashFile);
    // The hash file is the marker the next start compares against; it is written even when the
    // archive hash is empty.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(assetHash.toUtf8()) < 0)
        return {QString(), QStringLiteral("cannot write ") + hashFile};
    return {directory, QString()};
}

void extractAssetOrFileAsync(const ArchiveSource& source, const QString& directory, QObject* context,
                             std::function<void(UnpackResult)> done) {
    // The QPointer turns null once `context` is destroyed; log lines and the result are then
    // dropped instead of posted to a deleted object.
    QPointer<QObject> guard(context);
    // Everything is captured by copy because the thread outlives this call.
    QThread* worker = QThread::create([source, directory, guard, done = std::move(done)] {
        auto log = [guard](const QString& line) {
            if (guard)
                QMetaObject::invokeMethod(
                    guard, [line] { ui::debugPrint(line); }, Qt::QueuedConnection);
        };
        UnpackResult result = extractAssetOrFile(source, directory, log);
        // Queued calls to one object run in posting order, so every log line arrives before the
        // result.
        if (guard)
            QMetaObject::invokeMethod(
                guard, [done, result] { done(result); }, Qt::QueuedConnection);
    });
    // The thread object deletes itself once its function has returned.
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

}  // namespace host
