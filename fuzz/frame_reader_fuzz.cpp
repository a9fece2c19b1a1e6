// The stream transport's frame reader fed one byte stream in arbitrary pieces.
//
// Input: a byte n, then n piece lengths (one byte each, 0 read as 1), then the stream. The stream is read
// once whole and once cut into the given pieces (repeated until it is used up); both readings
// must deliver the same texts, hold the same number of pending bytes, and never hold more than
// one frame's worth of bytes.

#include "fuzz_support.h"

#include "kivo/kivo_server_protocol_tcp_socket.h"

#include <QStringList>

#include <vector>

namespace {

struct Reading {
    QStringList texts;
    bool refused = false;
    qsizetype pending = 0;
};

Reading read(QByteArrayView stream, const std::vector<qsizetype>& pieces) {
    kivo::FrameReader reader;
    Reading out;
    const auto deliver = [&out](const QString& text) { out.texts.push_back(text); };
    qsizetype position = 0;
    size_t next = 0;
    while (position < stream.size() && !out.refused) {
        qsizetype take = stream.size() - position;
        if (!pieces.empty()) take = std::min(take, std::max<qsizetype>(1, pieces[next++ % pieces.size()]));
        out.refused = !reader.feed(stream.sliced(position, take), deliver);
        position += take;
        if (reader.pendingBytes() > qsizetype(kivo::FrameReader::kMaxFrameBytes))
            kivo::fuzz::fail(QStringLiteral("reader holds %1 bytes").arg(reader.pendingBytes()));
    }
    out.pending = reader.pendingBytes();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kivo::fuzz::ByteSource source(data, size);
    std::vector<qsizetype> pieces(source.byte() % 16);
    for (qsizetype& piece : pieces) piece = source.byte();
    const QByteArrayView stream = source.rest();
    const Reading whole = read(stream, {});
    const Reading cut = read(stream, pieces);
    if (whole.texts != cut.texts)
        kivo::fuzz::fail(QStringLiteral("cutting changed the texts: %1 whole, %2 cut")
                             .arg(whole.texts.size())
                             .arg(cut.texts.size()));
    if (whole.refused != cut.refused || (!whole.refused && whole.pending != cut.pending))
        kivo::fuzz::fail(QStringLiteral("cutting changed the reader's state"));
    return 0;
}
