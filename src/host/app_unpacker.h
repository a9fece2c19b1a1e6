// Unpacks the application archive into the unpack directory, once per archive hash.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace host {

// Where the archive and its hash are read from ("app/app.zip" and "app/app.zip.hash" of a
// bundle, or an archive given on the command line with its ".hash" beside it).
struct ArchiveSource {
    QString zipPath;
    QString hashPath;
};

struct UnpackResult {
    QString directory;  // the unpack directory on success
    QString error;      // empty on success
};

// The unpacking itself, synchronous: compares the archive hash with the ".hash" file of
// `directory`, deletes and re-extracts on a difference and writes the hash. Every step prints its
// line through `log`. A failed extraction removes `directory` entirely.
UnpackResult extractAssetOrFile(const ArchiveSource& source, const QString& directory,
                                const std::function<void(const QString&)>& log);

// Elapsed time as hours, minutes and seconds with a six-digit fraction ("0:00:01.250000").
QString formatElapsed(qint64 microseconds);

// Runs extractAssetOrFile on a worker thread; debug lines and the result arrive on the calling
// thread's event loop, in order.
void extractAssetOrFileAsync(const ArchiveSource& source, const QString& directory, QObject* context,
                             std::function<void(UnpackResult)> done);

}  // namespace host
