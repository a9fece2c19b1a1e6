/*
 * Reads a ZIP archive held in memory and unpacks it into a directory. The constructor finds the
 * end-of-central-directory record and walks the central directory into entries. It records the
 * first problem as error_ instead of throwing. read locates an entry's data through its local
 * header, copies or inflates it and checks its size and CRC-32. extractTo checks every name before
 * writing, then creates directories and writes files in order.
 */
#include "host/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

namespace host {

namespace {

// Little-endian, as ZIP stores integers: the bytes 34 12 read as 0x1234.
quint16 u16(const QByteArray& d, qsizetype at) {
    return quint16(uchar(d[at])) | quint16(uchar(d[at + 1])) << 8;
}
quint32 u32(const QByteArray& d, qsizetype at) {
    return quint32(u16(d, at)) | quint32(u16(d, at + 2)) << 16;
}

constexpr quint32 kEndOfCentralDirectory = 0x06054b50;
constexpr quint32 kCentralHeader = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;

// Negative window bits select raw deflate without a zlib header, as ZIP stores it. The output is
// sized from the declared size, and a single Z_FINISH call must end the stream with exactly that
// many bytes.
QByteArray inflateRaw(const QByteArray& in, quint32 size, QString* error) {
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        *error = QStringLiteral("cannot start inflating");
        return {};
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    stream.avail_in = uInt(in.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int rc = inflate(&stream, Z_FINISH);
    const bool ok = rc == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    if (!ok) {
        *error = QStringLiteral("corrupt deflate data");
        return {};
    }
    return out;
}

}  // namespace

ZipArchive::ZipArchive(QByteArray data) : data_(std::move(data)) {
    const qsizetype n = data_.size();
    qsizetype end = -1;
    // The record is 22 bytes and may be followed by a comment of up to 0xffff bytes, so the search
    // runs backwards over that range and takes the match nearest the end. Data shorter than 22
    // bytes skips the loop and fails.
    for (qsizetype at = n - 22; at >= 0 && at >= n - 22 - 0xffff; --at) {
        if (u32(data_, at) == kEndOfCentralDirectory) {
            end = at;
            break;
        }
    }
    if (end < 0) {
        error_ = QStringLiteral("not a ZIP archive (no end of central directory)");
        return;
    }
    // The entry count is at offset 10 and the central directory's offset at 16 of the end record.
    const quint16 count = u16(data_, end + 10);
    qsizetype at = u32(data_, end + 16);
    std::vector<ZipEntry> entries;
    for (quint16 i = 0; i < count; ++i) {
        // Each central header is a 46-byte fixed part followed by name, extra field and comment;
        // the checks cover the fixed part and the name.
        if (at + 46 > n || u32(data_, at) != kCentralHeader) {
            error_ = QStringLiteral("corrupt central directory");
            return;
        }
        const quint16 nameLength = u16(data_, at + 28);
        const quint16 extraLength = u16(data_, at + 30);
        const quint16 commentLength = u16(data_, at + 32);
        if (at + 46 + nameLength > n) {
            error_ = QStringLiteral("corrupt central directory");
            return;
        }
        ZipEntry e;
        e.method = u16(data_, at + 10);
        e.crc = u32(data_, at + 16);
        e.compressedSize = u32(data_, at + 20);
        e.size = u32(data_, at + 24);
        e.localHeaderOffset = u32(data_, at + 42);
        e.name = QString::fromUtf8(data_.mid(at + 46, nameLength));
        // A trailing slash marks a directory entry.
        e.isDirectory = e.name.endsWith(QLatin1Char('/'));
        // 0xffffffff in any of these fields means the real value is kept in a ZIP64 extra field,
        // which is not read.
        if (e.compressedSize == 0xffffffffu || e.size == 0xffffffffu || e.localHeaderOffset == 0xffffffffu) {
            error_ = QStringLiteral("ZIP64 entries are not supported: ") + e.name;
            return;
        }
        entries.push_back(std::move(e));
        // Steps past the fixed part and all three variable fields: a 9-byte name with no extra
        // field or comment moves 55 bytes.
        at += 46 + nameLength + extraLength + commentLength;
    }
    // entries_ is assigned only when every entry parsed.
    entries_ = std::move(entries);
}

QByteArray ZipArchive::read(const ZipEntry& entry, QString* error) const {
    const qsizetype at = entry.localHeaderOffset;
    if (at + 30 > data_.size() || u32(data_, at) != kLocalHeader) {
        *error = QStringLiteral("corrupt local header: ") + entry.name;
        return {};
    }
    // Data starts after the 30-byte local header plus its own name and extra lengths, which can
    // differ from those in the central directory.
    const qsizetype start = at + 30 + u16(data_, at + 26) + u16(data_, at + 28);
    if (start + qsizetype(entry.compressedSize) > data_.size()) {
        *error = QStringLiteral("truncated entry: ") + entry.name;
        return {};
    }
    const QByteArray raw = data_.mid(start, entry.compressedSize);
    QByteArray out;
    // Method 0 is stored data and 8 is deflate; any other method is refused.
    if (entry.method == 0) {
        out = raw;
    } else if (entry.method == 8) {
        out = inflateRaw(raw, entry.size, error);
        if (!error->isEmpty()) {
            *error += QStringLiteral(": ") + entry.name;
            return {};
        }
    } else {
        *error = QStringLiteral("unsupported compression method %1: %2").arg(entry.method).arg(entry.name);
        return {};
    }
    // Size and CRC are checked for stored data as well as inflated data.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(out.constData()), uInt(out.size())));
    if (crc != entry.crc || quint32(out.size()) != entry.size) {
        *error = QStringLiteral("checksum mismatch: ") + entry.name;
        return {};
    }
    return out;
}

// Refuses empty names, absolute paths (leading slash or backslash, or a drive letter as in C:) and
// any '..' component once backslashes become slashes: a/../b is refused, a/..b passes.
QString ZipArchive::unsafeNameReason(const QString& name) {
    if (name.isEmpty()) return QStringLiteral("empty entry name");
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
        (name.size() >= 2 && name[1] == QLatin1Char(':')))
        return QStringLiteral("absolute entry path: ") + name;
    const QStringList parts =
        QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    if (parts.contains(QStringLiteral("..")))
        return QStringLiteral("entry path leaves the directory: ") + name;
    return QString();
}

QString ZipArchive::extractTo(const QString& directory) const {
    if (!isValid()) return error_;
    // Every name is checked before anything is written, so one unsafe name stops extraction before
    // any file is created.
    for (const ZipEntry& e : entries_)
        if (const QString reason = unsafeNameReason(e.name); !reason.isEmpty()) return reason;
    QDir root(directory);
    for (const ZipEntry& e : entries_) {
        const QString target = root.filePath(e.name);
        if (e.isDirectory) {
            if (!root.mkpath(e.name)) return QStringLiteral("cannot create directory ") + target;
            continue;
        }
        QString error;
        const QByteArray bytes = read(e, &error);
        if (!error.isEmpty()) return error;
        // Parents are created for files too, since a file entry can appear without entries for its
        // directories.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return QStringLiteral("cannot create directory ") + QFileInfo(target).absolutePath();
        QFile file(target);
        // Truncate replaces an existing file, and a short write counts as failure. Extraction
        // stops at the first error, and files already written stay.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return QStringLiteral("cannot write ") + target + QStringLiteral(": ") + file.errorString();
    }
    return QString();
}

}  // namespace host
