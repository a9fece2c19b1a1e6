// A reader of ZIP archives (stored and deflated entries) and their extraction into a directory
// that refuses any entry that would land outside it.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace host {

struct ZipEntry {
    QString name;  // as stored, with "/" separators
    bool isDirectory = false;
    quint16 method = 0;
    quint32 crc = 0;
    quint32 compressedSize = 0;
    quint32 size = 0;
    quint32 localHeaderOffset = 0;
};

class ZipArchive {
  public:
    // Reads the central directory of `data`; on failure `error()` says why and there are no entries.
    explicit ZipArchive(QByteArray data);

    bool isValid() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    const std::vector<ZipEntry>& entries() const { return entries_; }

    // The entry's bytes, inflated and checked against its CRC; sets `error` and returns an empty
    // array on failure.
    QByteArray read(const ZipEntry& entry, QString* error) const;

    // Writes every entry under `directory` (created as needed). Validates every name first: an
    // absolute name or one with a ".." component is refused before anything is written. Returns
    // the empty text on success, else the error.
    QString extractTo(const QString& directory) const;

    // Why `name` may not be extracted (absolute, "..", empty), or the empty text when it may.
    static QString unsafeNameReason(const QString& name);

  private:
    QByteArray data_;
    QString error_;
    std::vector<ZipEntry> entries_;
};

}  // namespace host
