#pragma once

#include "kivo/kivo_server_protocol.h"

#include <QByteArray>
#include <QIODevice>
#include <QPointer>

namespace kivo {

// Cuts a byte stream into frames: a 4-byte big-endian unsigned length, then that
// many bytes of UTF-8 text. Frames may be split across chunks and several may share
// one; a frame of length 0 delivers nothing. A frame announced longer than
// kMaxFrameBytes is refused: the stream is taken as broken and nothing more is read.
class FrameReader {
  public:
    using MessageCallback = std::function<void(const QString& message)>;
    static constexpr quint32 kMaxFrameBytes = 64 * 1024 * 1024;

    // Reads one received chunk, handing every completed frame's text to `onMessage`.
    // The reader's state is reset before each text is handed on, so a handler that
    // throws leaves it ready for the next frame (the exception propagates). Returns
    // false once a frame was refused (also for every later chunk, until reset).
    bool feed(QByteArrayView chunk, const MessageCallback& onMessage);
    void reset();
    bool refused() const { return refused_; }

    // Bytes held for the frame (or prefix) being read.
    qsizetype pendingBytes() const { return accumulator_.size(); }

  private:
    QByteArray accumulator_;
    quint32 expectedLength_ = 0;  // 0 while reading a length prefix
    bool refused_ = false;
};

// The frame for one message: the length of its UTF-8 bytes, then the bytes.
QByteArray encodeFrame(const QString& message);

// Stream-socket transport: TCP for "tcp://host:port" addresses, otherwise a Unix-domain
// socket at the address taken as a path.
class KivoTcpSocketServerProtocol : public KivoServerProtocol {
    Q_OBJECT
  public:
    KivoTcpSocketServerProtocol(QString address, DisconnectCallback onDisconnect, MessageCallback onMessage,
                                QObject* parent = nullptr);
    ~KivoTcpSocketServerProtocol() override;

    void connect(ConnectCallback done) override;
    void send(const QString& message) override;
    void disconnect() override;
    bool isLocalConnection() const override { return isLocalConnection_.value_or(false); }
    // 200 for a local server, 500 otherwise (also while the host is not yet resolved).
    int defaultReconnectIntervalMs() const override { return defaultReconnectIntervalMs_.value_or(500); }

  private:
    void setLocality(bool isLocal);
    void openTcp(const QString& host, quint16 port, ConnectCallback done);
    void openLocal(ConnectCallback done);
    void listen();
    void onData();
    void closeWithError(const QString& error);
    void closeAtEnd();
    void destroySocket();
    void abortLookup();

    QString address_;
    QIODevice* socket_ = nullptr;  // child of this object while it exists
    bool connected_ = false;
    bool connectStarted_ = false;
    std::optional<bool> isLocalConnection_;
    std::optional<int> defaultReconnectIntervalMs_;
    FrameReader reader_;
    int lookupId_ = -1;  // the host name lookup still running
};

}  // namespace kivo
