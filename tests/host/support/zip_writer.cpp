/*
 * Builds a ZIP archive in memory with each entry stored uncompressed under exactly the name given,
 * so tests can feed the unpacker names that a normal packer would refuse. Each entry's header,
 * name and bytes go into `out`. A matching directory record, which points back at that header's
 * offset, collects in `central`. After the loop the directory is appended and closed by an end
 * record that holds the entry count, the directory's size and its start offset.
 */
#include "host/support/zip_writer.h"

#include <QDataStream>
#include <QIODevice>

#include <zlib.h>

namespace host_testing {

QByteArray makeZip(const std::vector<std::pair<QString, QByteArray>>& entries) {
    QByteArray out, central;
    QDataStream local(&out, QIODevice::WriteOnly);
    // ZIP fields are little-endian, but QDataStream defaults to big-endian, so both streams are
    // switched.
    local.setByteOrder(QDataStream::LittleEndian);
    QDataStream dir(&central, QIODevice::WriteOnly);
    dir.setByteOrder(QDataStream::LittleEndian);
    for (const auto& [name, data] : entries) {
        const QByteArray n = name.toUtf8();
        const quint32 crc =
            quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        // This is taken before the header is written, so the directory record points at the
        // header's first byte; the first entry gets offset 0.
        const quint32 offset = quint32(out.size());
        local << quint32(0x04034b50) << quint16(20) << quint16(0) << quint16(0) << quint16(0) << quint16(0x21)
              << crc << quint32(data.size()) << quint32(data.size()) << quint16(n.size()) << quint16(0);
        local.writeRawData(n.constData(), int(n.size()));
        local.writeRawData(data.constData(), int(data.size()));
        dir << quint32(0x02014b50) << quint16(20) << quint16(20) << quint16(0) << quint16(0) << quint16(0)
            << quint16(0x21) << crc << quint32(data.size()) << quint32(data.size()) << quint16(n.size())
            << quint16(0) << quint16(0) << quint16(0) << quint16(0) << quint32(0) << offset;
        dir.writeRawData(n.constData(), int(n.size()));
    }
    const quint32 dirOffset = quint32(out.size());
    local.writeRawData(central.constData(), int(central.size()));
    // The entry count is narrowed to 16 bits and the sizes to 32 bits, as the record's fields
    // allow.
    local << quint32(0x06054b50) << quint16(0) << quint16(0) << quint16(entries.size())
          << quint16(entries.size()) << quint32(central.size()) << dirOffset << quint16(0);
    return out;
}

}  // namespace host_testing
