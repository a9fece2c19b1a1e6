// The WebSocket transport reading what a server sends after the opening handshake.
//
// A server in this process accepts the transport's upgrade request, answers it, then sends the
// input's stream (a byte n, n piece lengths, then the bytes, written piece by piece) and closes
// the connection. Every message the transport delivers is read as a protocol message; the
// transport must report the end of the connection, and nothing may crash or leak.

#include "fuzz_support.h"

#include "kivo/errors.h"
#include "kivo/kivo_server_protocol_web_socket.h"
#include "kivo/protocol/message.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace {

QTcpServer& server() {
    static QTcpServer* s = [] {
        auto* listening = new QTcpServer;
        if (!listening->listen(QHostAddress::LocalHost)) kivo::fuzz::fail(QStringLiteral("cannot listen"));
        return listening;
    }();
    return *s;
}

QByteArray acceptKey(const QByteArray& request) {
    for (const QByteArray& line : request.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.toLower().startsWith("sec-websocket-key:")) {
            const QByteArray key = trimmed.mid(18).trimmed();
            return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                            QCryptographicHash::Sha1)
                .toBase64();
        }
    }
    return {};
}

// Answers the upgrade, sends the pieces, then closes.
void serve(QTcpSocket* socket, std::vector<QByteArray> pieces) {
    auto request = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request, pieces] {
        if (request->contains("\r\n\r\n")) {
            socket->readAll();  // the transport's own frames (a close answer): not looked at
            return;
        }
        request->append(socket->readAll());
        if (!request->contains("\r\n\r\n")) return;
        socket->write(
            "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Accept: " +
            acceptKey(*request) + "\r\n\r\n");
        for (const QByteArray& piece : pieces) {
            socket->write(piece);
            socket->flush();
        }
        socket->disconnectFromHost();
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kivo::fuzz::ByteSource source(data, size);
    std::vector<qsizetype> lengths(source.byte() % 8);
    for (qsizetype& length : lengths) length = source.byte();
    const QByteArrayView stream = source.rest();
    std::vector<QByteArray> pieces;
    for (qsizetype position = 0, next = 0; position < stream.size(); ++next) {
        qsizetype take = stream.size() - position;
        if (!lengths.empty()) take = std::clamp<qsizetype>(lengths[next % lengths.size()], 1, take);
        pieces.push_back(stream.sliced(position, take).toByteArray());
        position += take;
    }

    QTcpServer& listening = server();
    QPointer<QTcpSocket> accepted;
    QObject::connect(&listening, &QTcpServer::newConnection, &listening, [&] {
        while (QTcpSocket* socket = listening.nextPendingConnection()) {
            accepted = socket;
            serve(socket, pieces);
        }
    });
    bool ended = false;
    int delivered = 0;
    kivo::KivoServerProtocolPtr client(new kivo::KivoWebSocketServerProtocol(
        QStringLiteral("http://127.0.0.1:%1/").arg(listening.serverPort()), [&] { ended = true; },
        [&](const QString& text) {
            ++delivered;
            try {
                kivo::Message::fromText(text);
            } catch (const kivo::KivoError&) {
            }
        }));
    client->connect([&](const std::optional<QString>& error) {
        if (error) ended = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!ended) {
        if (clock.elapsed() > 10000)
            kivo::fuzz::fail(
                QStringLiteral("the transport did not see the connection end (%1 messages)").arg(delivered));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QObject::disconnect(&listening, &QTcpServer::newConnection, nullptr, nullptr);
    client.reset();
    if (accepted) accepted->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
