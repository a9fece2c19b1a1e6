#pragma once

// The server end of the reconnect soak: one loopback port speaking the stream transport
// (length-prefixed frames) or the WebSocket transport (opening handshake, then text frames), that
// the soak kills and starts again. A kill ends it as the death of its process would: every socket,
// the listening one included, is closed at once without a closing handshake; bytes written before
// were already handed to the kernel. A restart listens on the same port.

#include "kivo/kivo_server_protocol_tcp_socket.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include <functional>

namespace bench {

class KillableServer : public QObject {
  public:
    enum class Transport { stream, webSocket };

    explicit KillableServer(Transport transport) : transport_(transport) {
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) accept(socket);
        });
    }

    // Every complete message text the client sends.
    std::function<void(const QString&)> onMessage;

    // Listens; after the first start, on the same port.
    bool start() {
        if (!server_.listen(QHostAddress::LocalHost, port_)) return false;
        port_ = server_.serverPort();
        return true;
    }

    void kill() {
        server_.close();
        if (client_) {
            QTcpSocket* client = client_;
            client_ = nullptr;
            QObject::disconnect(client, nullptr, this, nullptr);
            client->abort();
            client->deleteLater();
        }
    }

    bool running() const { return server_.isListening(); }

    QString address() const {
        return transport_ == Transport::stream ? QStringLiteral("tcp://127.0.0.1:%1").arg(port_)
                                               : QStringLiteral("http://127.0.0.1:%1/").arg(port_);
    }

    // A client connection that carries messages (for a WebSocket, once the handshake is answered).
    bool connected() const { return client_ && (transport_ == Transport::stream || upgraded_); }

    // The bytes of one message as they go on the wire.
    QByteArray encode(const QString& message) const {
        if (transport_ == Transport::stream) return kivo::encodeFrame(message);
        const QByteArray body = message.toUtf8();
        QByteArray frame;
        frame.append(char(0x81));  // a final text frame; a server's frames are not masked
        if (body.size() < 126) {
            frame.append(char(body.size()));
        } else if (body.size() < 65536) {
            frame.append(char(126));
            char length[2];
            qToBigEndian<quint16>(quint16(body.size()), length);
            frame.append(length, 2);
        } else {
            frame.append(char(127));
            char length[8];
            qToBigEndian<quint64>(quint64(body.size()), length);
            frame.append(length, 8);
        }
        return frame + body;
    }

    // Writes bytes to the client and hands them to the kernel at once, as a process writing to
    // its socket does.
    void write(const QByteArray& bytes) {
        if (!client_) return;
        client_->write(bytes);
        client_->flush();
    }

  private:
    void accept(QTcpSocket* socket) {
        if (client_) {  // one client at a time: a newer connection replaces the old one
            QObject::disconnect(client_, nullptr, this, nullptr);
            client_->abort();
            client_->deleteLater();
        }
        client_ = socket;
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        upgraded_ = false;
        input_.clear();
        fragments_.clear();
        reader_.reset();
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (socket == client_) read(socket->readAll());
        });
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket != client_) return;
            client_ = nullptr;
            socket->deleteLater();
        });
    }

    void read(const QByteArray& chunk) {
        if (transport_ == Transport::stream) {
            reader_.feed(chunk, [this](const QString& text) { deliver(text); });
            return;
        }
        input_.append(chunk);
        if (!upgraded_) {
            const qsizetype end = input_.indexOf("\r\n\r\n");
            if (end < 0) return;
            const QByteArray request = input_.left(end);
            input_.remove(0, end + 4);
            upgraded_ = true;
            write(
                "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Accept: " +
                acceptKey(request) + "\r\n\r\n");
        }
        readFrames();
    }

    static QByteArray acceptKey(const QByteArray& request) {
        for (const QByteArray& line : request.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toLower().startsWith("sec-websocket-key:")) {
                return QCryptographicHash::hash(
                           trimmed.mid(18).trimmed() + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                           QCryptographicHash::Sha1)
                    .toBase64();
            }
        }
        return {};
    }

    // The client's frames: masked, maybe fragmented; pings are answered, close frames ignored.
    void readFrames() {
        while (input_.size() >= 2) {
            const auto b0 = quint8(input_[0]);
            const auto b1 = quint8(input_[1]);
            qsizetype position = 2;
            quint64 length = b1 & 0x7f;
            if (length == 126) {
                if (input_.size() < 4) return;
                length = qFromBigEndian<quint16>(input_.constData() + 2);
                position = 4;
            } else if (length == 127) {
                if (input_.size() < 10) return;
                length = qFromBigEndian<quint64>(input_.constData() + 2);
                position = 10;
            }
            const bool masked = b1 & 0x80;
            const qsizetype need = position + (masked ? 4 : 0) + qsizetype(length);
            if (input_.size() < need) return;
            QByteArray payload = input_.mid(position + (masked ? 4 : 0), qsizetype(length));
            if (masked) {
                const QByteArray mask = input_.mid(position, 4);
                for (qsizetype i = 0; i < payload.size(); ++i) payload[i] = char(payload[i] ^ mask[i % 4]);
            }
            input_.remove(0, need);
            const int opcode = b0 & 0x0f;
            if (opcode == 0x9) {
                write(QByteArray(1, char(0x8a)) + char(payload.size()) + payload);
            } else if (opcode == 0x1 || opcode == 0x2 || opcode == 0x0) {
                fragments_.append(payload);
                if (b0 & 0x80) deliver(QString::fromUtf8(std::exchange(fragments_, {})));
            }
        }
    }

    // Nothing more is read once a message killed the server.
    void deliver(const QString& text) {
        if (client_ && onMessage) onMessage(text);
    }

    Transport transport_;
    QTcpServer server_;
    quint16 port_ = 0;
    QPointer<QTcpSocket> client_;
    bool upgraded_ = false;
    QByteArray input_;
    QByteArray fragments_;
    kivo::FrameReader reader_;
};

}  // namespace bench
