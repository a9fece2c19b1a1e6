#include "kivo/kivo_server_protocol_tcp_socket.h"

#include "ui/foundation/debug.h"

#include <QHostInfo>
#include <QLocalSocket>
#include <QTcpSocket>
#include <QtEndian>

namespace kivo {

void FrameReader::reset() {
    accumulator_.clear();
    expectedLength_ = 0;
    refused_ = false;
}

// The loop alternates between two phases keyed on expectedLength_: while it is 0 the accumulator
// gathers the 4 prefix bytes, afterwards it gathers the body. Example: chunks [00 00] and [00 02
// 'h' 'i'] first leave two prefix bytes held, then complete the prefix (length 2) and deliver "hi"
// straight from the second chunk.
bool FrameReader::feed(QByteArrayView chunk, const MessageCallback& onMessage) {
    if (refused_) return false;
    if (ui::debugPrintEnabled()) ui::debugPrint(QStringLiteral("Received packet: %1").arg(chunk.size()));
    qsizetype position = 0;
    const qsizetype end = chunk.size();
    while (position < end) {
        if (expectedLength_ == 0) {
            // Takes only the prefix bytes still missing, so a prefix split across chunks is
            // completed over several calls.
            const qsizetype take = std::min<qsizetype>(4 - accumulator_.size(), end - position);
            accumulator_.append(chunk.sliced(position, take));
            position += take;
            if (accumulator_.size() == 4) {
                expectedLength_ = qFromBigEndian<quint32>(accumulator_.constData());
                accumulator_.clear();
                // A length above 64 MiB marks the reader refused; the rest of this chunk and every
                // later chunk are ignored until reset.
                if (expectedLength_ > kMaxFrameBytes) {
                    ui::debugPrint(QStringLiteral("Frame of %1 bytes refused").arg(expectedLength_));
                    expectedLength_ = 0;
                    refused_ = true;
                    return false;
                }
            }
        }
        // With the prefix incomplete, position has reached the chunk's end and the loop stops;
        // after a zero-length frame the next pass starts another prefix.
        if (expectedLength_ == 0) continue;  // prefix incomplete, or an empty frame
        // lacking counts the body bytes still missing; take is also limited by what the chunk
        // still holds, so a body split across chunks is collected piecewise.
        const qsizetype lacking = qsizetype(expectedLength_) - accumulator_.size();
        const qsizetype take = std::min<qsizetype>(lacking, end - position);
        if (accumulator_.isEmpty() && take == qsizetype(expectedLength_)) {
            // The whole frame lies in this chunk: decode it without copying through the accumulator.
            const QByteArrayView body = chunk.sliced(position, take);
            position += take;
            expectedLength_ = 0;
            const QString text = QString::fromUtf8(body);
            if (ui::debugPrintEnabled())
                ui::debugPrint(QStringLiteral("Received message: %1").arg(text.size()));
            onMessage(text);
            continue;
        }
        // A partial body is buffered and delivered only once the accumulator reaches the announced
        // length, which may take several chunks.
        accumulator_.append(chunk.sliced(position, take));
        position += take;
        if (accumulator_.size() == qsizetype(expectedLength_)) {
            // std::exchange leaves the accumulator empty, ready to collect the next prefix.
            const QByteArray body = std::exchange(accumulator_, QByteArray());
            expectedLength_ = 0;
            const QString text = QString::fromUtf8(body);
            if (ui::debugPrintEnabled())
                ui::debugPrint(QStringLiteral("Received message: %1").arg(text.size()));
            onMessage(text);
        }
    }
    return true;
}

// Example: "hé" encodes to 3 UTF-8 bytes, giving 00 00 00 03 followed by those bytes; the length
// counts bytes, not characters.
QByteArray encodeFrame(const QString& message) {
    const QByteArray body = message.toUtf8();
    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    frame.append(body);
    return frame;
}

KivoTcpSocketServerProtocol::KivoTcpSocketServerProtocol(QString address, DisconnectCallback onDisconnect,
                                                         MessageCallback onMessage, QObject* parent)
    : KivoServerProtocol(std::move(onDisconnect), std::move(onMessage), parent),
      address_(std::move(address)) {}

// Signals from the socket are cut before closing it, so closing cannot call back into a
// half-destroyed transport; the socket, a child of this object, is deleted with it.
KivoTcpSocketServerProtocol::~KivoTcpSocketServerProtocol() {
    abortLookup();
    if (socket_) {
        QObject::disconnect(socket_, nullptr, this, nullptr);
        socket_->close();
    }
}

// Called once per connect, before a socket is opened; the assertion that both values are still
// unset is checked only in debug builds.
void KivoTcpSocketServerProtocol::setLocality(bool isLocal) {
    // Each is set once per transport: a transport serves a single connection attempt.
    Q_ASSERT(!isLocalConnection_ && !defaultReconnectIntervalMs_);
    isLocalConnection_ = isLocal;
    defaultReconnectIntervalMs_ = isLocal ? 200 : 500;
}

// A repeated call fails through a queued call rather than directly, so `done` still runs on the
// event loop as for every other outcome.
void KivoTcpSocketServerProtocol::connect(ConnectCallback done) {
    if (connectStarted_) {
        QMetaObject::invokeMethod(
            this, [done] { done(QStringLiteral("A transport serves one connection attempt")); },
            Qt::QueuedConnection);
        return;
    }
    connectStarted_ = true;
    ui::debugPrint(QStringLiteral("Connecting to Socket server %1...").arg(address_));
    if (address_.startsWith(u"tcp://")) {
        const QUrl uri(address_);
        const QString host = uri.host();
        const int port = uri.port();
        if (!uri.isValid() || host.isEmpty() || port < 0) {
            QMetaObject::invokeMethod(
                this, [done, a = address_] { done(QStringLiteral("Invalid server address: ") + a); },
                Qt::QueuedConnection);
            return;
        }
        // This object is the lookup's context, so the callback runs only while it lives; the id is
        // kept so that disconnect or destruction can abort a pending lookup.
        lookupId_ = isPrivateHost(
            host, this, [this, host, port, done](std::optional<bool> isPrivate, const QString& error) {
                // The lookup has finished, so its id must no longer be aborted.
                lookupId_ = -1;
                // No value means resolution failed; `error` carries the reason and no socket is
                // created.
                if (!isPrivate) {
                    done(error);
                    return;
                }
                setLocality(*isPrivate);
                openTcp(host, quint16(port), done);
            });
        return;
    }
    // A Unix-domain socket is always counted as local, which gives the 200 ms reconnect interval.
    setLocality(true);
    openLocal(std::move(done));
}

void KivoTcpSocketServerProtocol::openTcp(const QString& host, quint16 port, ConnectCallback done) {
    // socket_ is set at once so that destroySocket and the destructor reach the socket while it is
    // still connecting.
    auto* socket = new QTcpSocket(this);
    socket_ = socket;
    // LowDelayOption disables Nagle's algorithm, so small frames leave without waiting to be
    // coalesced.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket, &QTcpSocket::connected, this, [this, socket, done] {
        // The connect-phase error handler is removed so later errors reach only the handlers
        // listen() installs and `done` is not called a second time.
        QObject::disconnect(socket, &QAbstractSocket::errorOccurred, this, nullptr);
        connected_ = true;
        ui::debugPrint(QStringLiteral("Connected to: %1:%2")
                           .arg(socket->peerAddress().toString())
                           .arg(socket->peerPort()));
        // listen() runs before `done`, so reading is wired before the client learns the connection
        // is open.
        listen();
        done(std::nullopt);
    });
    // errorString is read before destroySocket aborts the socket and schedules its deletion.
    QObject::connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket, done] {
        const QString error = socket->errorString();
        destroySocket();
        done(error);
    });
    socket->connectToHost(host, port);
}

void KivoTcpSocketServerProtocol::openLocal(ConnectCallback done) {
    auto* socket = new QLocalSocket(this);
    socket_ = socket;
    // Mirrors openTcp for a Unix-domain socket: connected swaps the connect-phase error handler
    // for listen()'s, and an earlier error destroys the socket and fails the attempt.
    QObject::connect(socket, &QLocalSocket::connected, this, [this, socket, done] {
        QObject::disconnect(socket, &QLocalSocket::errorOccurred, this, nullptr);
        connected_ = true;
        ui::debugPrint(QStringLiteral("Connected to: %1").arg(address_));
        listen();
        done(std::nullopt);
    });
    QObject::connect(socket, &QLocalSocket::errorOccurred, this, [this, socket, done] {
        const QString error = socket->errorString();
        destroySocket();
        done(error);
    });
    socket->connectToServer(address_);
}

void KivoTcpSocketServerProtocol::listen() {
    // Resetting starts the connection at a frame boundary.
    reader_.reset();
    QObject::connect(socket_, &QIODevice::readyRead, this, &KivoTcpSocketServerProtocol::onData);
    if (auto* tcp = qobject_cast<QTcpSocket*>(socket_)) {
        // Any error other than the peer closing ends the connection and reports it through
        // closeWithError.
        QObject::connect(tcp, &QAbstractSocket::errorOccurred, this,
                         [this, tcp](QAbstractSocket::SocketError e) {
                             if (e == QAbstractSocket::RemoteHostClosedError)
                                 return;  // the end of the stream follows
                             closeWithError(tcp->errorString());
                         });
        // The end of the stream goes through closeAtEnd, which first reads what is still buffered.
        QObject::connect(tcp, &QAbstractSocket::disconnected, this, &KivoTcpSocketServerProtocol::closeAtEnd);
    } else if (auto* local = qobject_cast<QLocalSocket*>(socket_)) {
        QObject::connect(local, &QLocalSocket::errorOccurred, this,
                         [this, local](QLocalSocket::LocalSocketError e) {
                             if (e == QLocalSocket::PeerClosedError) return;
                             closeWithError(local->errorString());
                         });
        QObject::connect(local, &QLocalSocket::disconnected, this, &KivoTcpSocketServerProtocol::closeAtEnd);
    }
    // Bytes may have arrived together with the connection.
    if (socket_->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &KivoTcpSocketServerProtocol::onData, Qt::QueuedConnection);
}

void KivoTcpSocketServerProtocol::onData() {
    if (!socket_) return;
    // readAll takes everything buffered, which may hold several frames or only part of one.
    const QByteArray chunk = socket_->readAll();
    if (chunk.isEmpty()) return;
    // A handler failure must not break the stream: the reader is already reset for the next frame.
    const bool readable = reader_.feed(chunk, [this](const QString& text) {
        if (!socket_ || !onMessage_) return;  // disconnected by an earlier message of this chunk
        try {
            // Only std::exception is caught; the message is logged and dropped while the chunk's
            // later frames are still delivered.
            onMessage_(text);
        } catch (const std::exception& e) {
            ui::debugPrint(QStringLiteral("Message dropped: ") + QString::fromUtf8(e.what()));
        }
    });
    // Once a frame is refused the stream cannot be split into frames again, so the connection is
    // closed and onDisconnect_ reports it.
    if (!readable) closeWithError(QStringLiteral("The server sent a frame over the size limit"));
}

void KivoTcpSocketServerProtocol::closeWithError(const QString& error) {
    // The null check makes a second close do nothing, so onDisconnect_ runs at most once per
    // connection.
    if (!socket_) return;
    ui::debugPrint(QStringLiteral("Error: ") + error);
    destroySocket();
    if (onDisconnect_) onDisconnect_();
}

void KivoTcpSocketServerProtocol::closeAtEnd() {
    if (!socket_) return;
    // Frames that arrived just before the end are still delivered.
    onData();
    // A message handler run by onData may have disconnected the transport; then nothing more is
    // reported.
    if (!socket_) return;
    ui::debugPrint(QStringLiteral("Server left."));
    destroySocket();
    if (onDisconnect_) onDisconnect_();
}

void KivoTcpSocketServerProtocol::destroySocket() {
    if (!socket_) return;
    // socket_ is cleared first so that re-entrant calls made while the socket aborts find no
    // socket.
    QIODevice* socket = std::exchange(socket_, nullptr);
    connected_ = false;
    // Cutting every signal before abort keeps abort's own disconnected and error signals from
    // reaching closeAtEnd or closeWithError.
    QObject::disconnect(socket, nullptr, this, nullptr);
    if (auto* tcp = qobject_cast<QTcpSocket*>(socket))
        tcp->abort();
    else if (auto* local = qobject_cast<QLocalSocket*>(socket))
        local->abort();
    // deleteLater, because this can run inside one of the socket's own signals.
    socket->deleteLater();
}

void KivoTcpSocketServerProtocol::send(const QString& message) {
    // While connecting or after a close, messages are logged and dropped rather than queued.
    if (!socket_ || !connected_) {
        ui::debugPrint(QStringLiteral("Not connected: message dropped"));
        return;
    }
    const QByteArray frame = encodeFrame(message);
    if (ui::debugPrintEnabled()) ui::debugPrint(QStringLiteral("Sending: %1").arg(frame.size() - 4));
    socket_->write(frame);
}

// No onDisconnect_ follows, since destroySocket never calls it.
void KivoTcpSocketServerProtocol::disconnect() {
    abortLookup();
    destroySocket();
}

void KivoTcpSocketServerProtocol::abortLookup() {
    // The id is reset before aborting, so a second call does nothing.
    if (lookupId_ >= 0) QHostInfo::abortHostLookup(std::exchange(lookupId_, -1));
}

}  // namespace kivo
