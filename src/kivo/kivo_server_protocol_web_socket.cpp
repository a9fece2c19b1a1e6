/*
 * Carries protocol messages as WebSocket messages over a QWebSocket created for one attempt.
 * connect() resolves the endpoint host to learn locality, then creates the channel with a
 * connect-phase error handler that fails `done`; once connected, that handler is swapped for one
 * that only logs, and a disconnected handler tears the channel down and reports onDisconnect_.
 * Text and binary messages reach onMessage_ through one delivery wrapper. channel_ and open_ are
 * the state that send and disconnect check.
 */
#include "kivo/kivo_server_protocol_web_socket.h"

#include "ui/foundation/debug.h"

#include <QHostInfo>
#include <QWebSocket>

namespace kivo {

// The address is turned into its "/ws" endpoint once, here; connect() uses only that endpoint.
KivoWebSocketServerProtocol::KivoWebSocketServerProtocol(const QString& address,
                                                         DisconnectCallback onDisconnect,
                                                         MessageCallback onMessage, QObject* parent)
    : KivoServerProtocol(std::move(onDisconnect), std::move(onMessage), parent),
      wsUrl_(getWebSocketEndpoint(QUrl(address))) {}

// abort ends the socket without a closing handshake; signals are cut first so no handler runs
// during destruction.
KivoWebSocketServerProtocol::~KivoWebSocketServerProtocol() {
    abortLookup();
    if (channel_) {
        QObject::disconnect(channel_, nullptr, this, nullptr);
        channel_->abort();
    }
}

void KivoWebSocketServerProtocol::connect(ConnectCallback done) {
    // As in the stream transport, a repeated connect fails through the event loop.
    if (connectStarted_) {
        QMetaObject::invokeMethod(
            this, [done] { done(QStringLiteral("A transport serves one connection attempt")); },
            Qt::QueuedConnection);
        return;
    }
    connectStarted_ = true;
    ui::debugPrint(QStringLiteral("Connecting to WebSocket server %1...").arg(wsUrl_));
    const QUrl endpoint(wsUrl_);
    lookupId_ = isPrivateHost(
        endpoint.host(), this, [this, endpoint, done](std::optional<bool> isPrivate, const QString& error) {
            lookupId_ = -1;
            if (!isPrivate) {
                done(QStringLiteral("WebSocket connect error: ") + error);
                return;
            }
            isLocalConnection_ = *isPrivate;
            // Created only once locality is known; as a child of this object it is deleted with
            // the transport.
            channel_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
            QObject::connect(channel_, &QWebSocket::connected, this, [this, done] {
                open_ = true;
                // Removing the connect-phase error handler keeps a later error from calling `done`
                // again; from here on errors are only logged and the disconnected handler ends the
                // connection.
                QObject::disconnect(channel_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                                    this, nullptr);
                QObject::connect(
                    channel_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] {
                        ui::debugPrint(QStringLiteral("WebSocket stream error: ") + channel_->errorString());
                    });
                QObject::connect(channel_, &QWebSocket::disconnected, this, [this] {
                    ui::debugPrint(QStringLiteral("WebSocket stream closed"));
                    open_ = false;
                    QObject::disconnect(channel_, nullptr, this, nullptr);
                    // deleteLater, because this runs inside the channel's own signal.
                    channel_->deleteLater();
                    channel_ = nullptr;
                    if (onDisconnect_) onDisconnect_();
                });
                done(std::nullopt);
            });
            QObject::connect(channel_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                             [this, done] {
                                 const QString message = channel_->errorString();
                                 // Every handler is cut before deletion so no message arrives from
                                 // the failed channel.
                                 QObject::disconnect(channel_, nullptr, this, nullptr);
                                 channel_->deleteLater();
                                 channel_ = nullptr;
                                 done(QStringLiteral("WebSocket connect error: ") + message);
                             });
            auto deliver = [this](const QString& text) {
                if (!onMessage_) return;
                // An exception from the handler is logged and the message dropped, while the
                // channel stays open.
                try {
                    onMessage_(text);
                } catch (const std::exception& e) {
                    ui::debugPrint(QStringLiteral("Message dropped: ") + QString::fromUtf8(e.what()));
                }
            };
            QObject::connect(channel_, &QWebSocket::textMessageReceived, this, deliver);
            // A server that sends binary frames is read as UTF-8 text.
            QObject::connect(channel_, &QWebSocket::binaryMessageReceived, this,
                             [deliver](const QByteArray& bytes) { deliver(QString::fromUtf8(bytes)); });
            channel_->open(endpoint);
        });
}

void KivoWebSocketServerProtocol::send(const QString& message) {
    if (!channel_ || !open_) return;
    channel_->sendTextMessage(message);
}

void KivoWebSocketServerProtocol::abortLookup() {
    if (lookupId_ >= 0) QHostInfo::abortHostLookup(std::exchange(lookupId_, -1));
}

void KivoWebSocketServerProtocol::disconnect() {
    abortLookup();
    if (!channel_) return;
    QWebSocket* channel = std::exchange(channel_, nullptr);
    open_ = false;
    QObject::disconnect(channel, nullptr, this, nullptr);
    // close() starts the WebSocket closing handshake; handlers are already cut, so onDisconnect_
    // is not called.
    channel->close();
    channel->deleteLater();
}

}  // namespace kivo
