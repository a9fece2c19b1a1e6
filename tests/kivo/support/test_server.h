#pragma once

#include "kivo/kivo_server_protocol_tcp_socket.h"

#include <QJsonObject>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>

#include <memory>

namespace kivo::test {

// A server speaking the wire protocol on a loopback TCP port, a Unix socket in a
// temporary directory, or a loopback WebSocket. It serves one client at a time and
// records every message text it receives.
class TestServer : public QObject {
    Q_OBJECT
  public:
    enum class Kind { tcp, unixSocket, webSocket };

    explicit TestServer(Kind kind = Kind::tcp, QObject* parent = nullptr);
    ~TestServer() override;

    // Listens on a fresh loopback port (or socket path). Returns false on failure.
    bool listen();
    // Stops listening (connected clients stay).
    void stopListening();
    // The address a client connects to: "tcp://127.0.0.1:<port>", the socket path, or
    // "http://127.0.0.1:<port>/app/".
    QString address() const;

    bool hasClient() const;
    // Sends one message text to the current client (framed, or as a WebSocket text).
    void send(const QString& text);
    // Writes raw bytes to a stream client (no framing).
    void sendRaw(const QByteArray& bytes);
    // Closes the current client's connection from the server side.
    void dropClient();

    // Messages received so far, in order, parsed.
    const QList<QJsonObject>& received() const { return received_; }
    QList<QJsonObject> receivedWithAction(const QString& action) const;
    void clearReceived() { received_.clear(); }
    int connections() const { return connections_; }

    // Waits (on the event loop, at most `timeoutMs`) until `count` messages of
    // `action` have been received; returns the last of them or an empty object.
    QJsonObject waitFor(const QString& action, int count = 1, int timeoutMs = 5000);

    // A "registerWebClient" response with a session of `controls` (wire records by id).
    static QString sessionResponse(const QString& sessionId, const QJsonObject& controls);
    // {"action":action,"payload":payload} as compact JSON.
    static QString envelope(const QString& action, const QJsonValue& payload);
    // A control record: {"i","p","t","c", attributes}.
    static QJsonObject record(const QString& id, const QString& parent, const QString& type,
                              const QStringList& children = {}, const QJsonObject& attrs = {});

  Q_SIGNALS:
    void messageReceived(const QJsonObject& message);
    void clientConnected();
    void clientDisconnected();

  private:
    void accept(QIODevice* stream);
    void onText(const QString& text);

    Kind kind_;
    std::unique_ptr<QTcpServer> tcp_;
    std::unique_ptr<QLocalServer> local_;
    std::unique_ptr<QWebSocketServer> ws_;
    QTemporaryDir dir_;
    QPointer<QIODevice> stream_;
    QPointer<QWebSocket> socket_;
    FrameReader reader_;
    QList<QJsonObject> received_;
    int connections_ = 0;
};

}  // namespace kivo::test
