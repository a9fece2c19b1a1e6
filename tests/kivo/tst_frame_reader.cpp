/*
 * Exercises FrameReader, which turns a byte stream into text messages passed to a callback,
 * however the stream is split across feed calls. Each frame in the stream is a four-byte
 * big-endian length followed by that many UTF-8 bytes. Tests build streams with encodeFrame, or
 * with frameOfBytes for raw bodies, and cut them in many ways through feedCut. They check that
 * empty frames deliver nothing and that a throwing handler leaves the reader usable. They also
 * check that a length over kMaxFrameBytes refuses the stream until reset.
 */
#include "kivo/kivo_server_protocol_tcp_socket.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"

#include <QtTest>

using namespace kivo;

namespace {

// Builds a frame from raw bytes, bypassing encodeFrame, so tests can send an empty body or
// hand-made UTF-8.
QByteArray frameOfBytes(const QByteArray& body) {
    QByteArray frame(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    return frame + body;
}

// Feeds `stream` cut at the given positions (sorted, inside the stream) and returns the texts delivered.
QStringList feedCut(const QByteArray& stream, const QList<qsizetype>& cuts) {
    FrameReader reader;
    QStringList out;
    qsizetype from = 0;
    // Each cut ends one piece and starts the next; an empty cut list feeds the whole stream in one
    // call.
    for (qsizetype cut : cuts) {
        reader.feed(QByteArrayView(stream).sliced(from, cut - from),
                    [&](const QString& t) { out.push_back(t); });
        from = cut;
    }
    reader.feed(QByteArrayView(stream).sliced(from), [&](const QString& t) { out.push_back(t); });
    return out;
}

}  // namespace

class TestFrameReader : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { ui::setDebugPrinter({}); }

    // A short stream holding a two-byte UTF-8 character, an empty frame and an
    // ASCII frame, cut in every one of the 2^15 possible ways.
    void everyWayOfCuttingAShortStream() {
        const QByteArray stream =
            encodeFrame(QStringLiteral("é")) + frameOfBytes({}) + encodeFrame(QStringLiteral("ab"));
        // The stream is 6 + 4 + 6 = 16 bytes: a prefix plus two bytes for é, an empty frame made
        // only of its prefix, and a prefix plus ab, leaving 15 gaps between bytes.
        QCOMPARE(stream.size(), 16);
        const QStringList expected{QStringLiteral("é"), QStringLiteral("ab")};
        const int gaps = int(stream.size()) - 1;
        for (quint32 mask = 0; mask < (1u << gaps); ++mask) {
            QList<qsizetype> cuts;
            for (int i = 0; i < gaps; ++i) {
                // Bit i set means a cut after byte i + 1, so mask 0 feeds the stream whole and the
                // largest mask feeds it byte by byte.
                if (mask & (1u << i)) cuts.push_back(i + 1);
            }
            const QStringList got = feedCut(stream, cuts);
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("cut mask %1 gave %2").arg(mask).arg(got.join(u'|'))));
        }
    }

    // A longer stream with multi-byte text, cut at every pair of positions (and byte by byte).
    void everyPairOfCutsOfALongerStream() {
        const QStringList messages{QStringLiteral("{\"action\":\"x\"}"), QString(),
                                   QStringLiteral("Grüße, 世界 ✓"), QStringLiteral("z")};
        QByteArray stream;
        for (const QString& m : messages) stream += encodeFrame(m);
        // An empty frame delivers nothing, so the empty message is dropped from the expected list.
        QStringList expected = messages;
        expected.removeAll(QString());
        for (qsizetype a = 1; a < stream.size(); ++a) {
            for (qsizetype b = a; b < stream.size(); ++b) {
                const QStringList got =
                    feedCut(stream, a == b ? QList<qsizetype>{a} : QList<qsizetype>{a, b});
                if (got != expected)
                    QFAIL(qPrintable(QStringLiteral("cuts %1,%2 gave %3").arg(a).arg(b).arg(got.join(u'|'))));
            }
        }
        QList<qsizetype> everyByte;
        for (qsizetype i = 1; i < stream.size(); ++i) everyByte.push_back(i);
        QCOMPARE(feedCut(stream, everyByte), expected);
    }

    void prefixSplitThenRestDeliversOneMessage() {
        const QByteArray frame = encodeFrame(QStringLiteral("hello"));
        FrameReader reader;
        QStringList out;
        reader.feed(frame.left(2), [&](const QString& t) { out << t; });
        QVERIFY(out.isEmpty());
        // The two bytes of the incomplete length prefix stay pending until the rest arrives.
        QCOMPARE(reader.pendingBytes(), 2);
        reader.feed(frame.mid(2), [&](const QString& t) { out << t; });
        QCOMPARE(out, QStringList{QStringLiteral("hello")});
        QCOMPARE(reader.pendingBytes(), 0);
    }

    // Incoming bytes are UTF-8: raw multi-byte characters arrive intact, and
    // escaped ASCII JSON reads the same as before.
    void framesAreDecodedAsUtf8() {
        QStringList out;
        FrameReader reader;
        reader.feed(frameOfBytes("\"caf\xc3\xa9 \xe2\x9c\x93\"") + frameOfBytes("\"caf\\u00e9\""),
                    [&](const QString& t) { out << t; });
        QCOMPARE(out, (QStringList{QStringLiteral("\"café ✓\""), QStringLiteral("\"caf\\u00e9\"")}));
    }

    void outgoingLengthCountsBytesNotCharacters() {
        const QByteArray frame = encodeFrame(QStringLiteral("é"));
        // The prefix counts UTF-8 bytes, and é takes two; 70000 one-byte characters give length
        // 70000, which is 0x00011170 in big-endian order.
        QCOMPARE(frame, QByteArray("\x00\x00\x00\x02\xc3\xa9", 6));
        const QByteArray big = encodeFrame(QString(70000, u'x'));
        QCOMPARE(big.left(4), QByteArray("\x00\x01\x11\x70", 4));
    }

    // A handler that throws leaves the reader ready for the next frame.
    void failingHandlerLeavesReaderReady() {
        FrameReader reader;
        // The handler's exception comes out of feed unchanged.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 reader.feed(encodeFrame(QStringLiteral("bad")),
                                             [](const QString&) { throw std::runtime_error("boom"); }));
        QStringList out;
        reader.feed(encodeFrame(QStringLiteral("good")), [&](const QString& t) { out << t; });
        QCOMPARE(out, QStringList{QStringLiteral("good")});
    }

    void largeFrameAcrossManyChunks() {
        const QString text(200000, u'ä');
        const QByteArray stream = encodeFrame(text);
        FrameReader reader;
        QStringList out;
        // Each ä is two UTF-8 bytes, so the body is 400000 bytes; chunks of 997 cut the prefix and
        // many characters mid-way, and std::min shortens the last chunk.
        for (qsizetype i = 0; i < stream.size(); i += 997)
            reader.feed(QByteArrayView(stream).sliced(i, std::min<qsizetype>(997, stream.size() - i)),
                        [&](const QString& t) { out << t; });
        QCOMPARE(out.size(), 1);
        QCOMPARE(out.front(), text);
    }

    // A length over the limit refuses the stream at once (nothing is buffered for it), also when
    // the prefix arrives split; the frames before it are delivered; a reset reads again.
    void frameOverTheLimitIsRefused_data() {
        // The before frame takes 10 bytes, so split 10 hands over the whole prefix later and split
        // 11 cuts one byte into it.
        QTest::addColumn<quint32>("length");
        QTest::addColumn<int>("split");  // where the stream is cut; 0: one piece
        QTest::addColumn<bool>("refused");
        QTest::newRow("at the limit") << FrameReader::kMaxFrameBytes << 0 << false;
        QTest::newRow("one over") << FrameReader::kMaxFrameBytes + 1 << 0 << true;
        QTest::newRow("one over, prefix split") << FrameReader::kMaxFrameBytes + 1 << 11 << true;
        QTest::newRow("largest length") << quint32(0xffffffff) << 10 << true;
    }
    void frameOverTheLimitIsRefused() {
        QFETCH(quint32, length);
        QFETCH(int, split);
        QFETCH(bool, refused);
        QByteArray prefix(4, '\0');
        qToBigEndian<quint32>(length, prefix.data());
        const QByteArray stream = encodeFrame(QStringLiteral("before")) + prefix + "body";
        FrameReader reader;
        QStringList out;
        const auto deliver = [&](const QString& t) { out << t; };
        bool ok = true;
        if (split > 0) ok = reader.feed(QByteArrayView(stream).first(split), deliver);
        // The feed call comes before && so it still runs when the first piece was already refused;
        // ok ends false if either call refused.
        ok = reader.feed(QByteArrayView(stream).sliced(split), deliver) && ok;
        QCOMPARE(out, QStringList{QStringLiteral("before")});
        QCOMPARE(ok, !refused);
        QCOMPARE(reader.refused(), refused);
        // A refused reader holds nothing; at the limit the frame still waits for its body, with
        // four bytes pending.
        QCOMPARE(reader.pendingBytes(), refused ? 0 : 4);
        // After a refusal further feeds return false; otherwise after is accepted but only extends
        // the unfinished large frame, so nothing new is delivered.
        QCOMPARE(reader.feed(encodeFrame(QStringLiteral("after")), deliver), !refused);
        // reset clears the refusal and the pending bytes, so again is read from a clean start.
        reader.reset();
        QVERIFY(reader.feed(encodeFrame(QStringLiteral("again")), deliver));
        QCOMPARE(out.back(), QStringLiteral("again"));
    }
};

KIVO_TEST_GUILESS_MAIN(TestFrameReader)
#include "tst_frame_reader.moc"
