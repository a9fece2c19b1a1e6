#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace kivo {

// One connection attempt to the server: a stream socket with length-prefixed
// frames, or a WebSocket. The session client creates a new transport for every
// attempt and drops the old one.
class KivoServerProtocol : public QObject {
    Q_OBJECT
  public:
    using DisconnectCallback = std::function<void()>;
    using MessageCallback = std::function<void(const QString& message)>;
    // Completes a connect: no value on success, the error text on failure.
    using ConnectCallback = std::function<void(const std::optional<QString>& error)>;

    KivoServerProtocol(DisconnectCallback onDisconnect, MessageCallback onMessage, QObject* parent = nullptr);
    ~KivoServerProtocol() override;

    // Opens the connection; `done` runs once, on the event loop, when it is open or has failed.
    // A transport serves one attempt: a second connect fails.
    virtual void connect(ConnectCallback done) = 0;
    // Sends one message text.
    virtual void send(const QString& message) = 0;
    // Closes the connection; no callback follows.
    virtual void disconnect() = 0;
    // The server host is loopback, link-local or private; known after connect resolved the host.
    virtual bool isLocalConnection() const = 0;
    virtual int defaultReconnectIntervalMs() const = 0;

  protected:
    DisconnectCallback onDisconnect_;
    MessageCallback onMessage_;
};

// Deletes a transport on the event loop, so that one may be dropped from inside its own callbacks.
struct DeleteLaterDeleter {
    void operator()(QObject* object) const;
};
using KivoServerProtocolPtr = std::unique_ptr<KivoServerProtocol, DeleteLaterDeleter>;

// "http://" and "https://" addresses give the WebSocket transport; "tcp://host:port"
// a TCP socket; anything else is the path of a Unix-domain socket.
KivoServerProtocolPtr createKivoServerProtocol(const QString& address,
                                               KivoServerProtocol::DisconnectCallback onDisconnect,
                                               KivoServerProtocol::MessageCallback onMessage);

// Loopback or link-local IPv6; 127/8, 192.168/16, 172.16/12 or 10/8 IPv4.
bool isPrivateAddress(const QHostAddress& address);

// Resolves `host` (a numeric address is used as it is; a name is looked up and its
// first address used) and completes with whether it is private, or with the error
// "Cannot resolve host: <host>". `done` runs on the event loop, and not at all when
// `context` is destroyed first. Returns the id of the name lookup (-1 for a numeric
// address), which the caller aborts (QHostInfo::abortHostLookup) when it stops
// waiting: a lookup must not outlive the application.
using PrivateHostCallback = std::function<void(std::optional<bool> isPrivate, const QString& error)>;
int isPrivateHost(const QString& host, QObject* context, PrivateHostCallback done);

// The WebSocket endpoint of a server address: http://h:80/app/ gives ws://h:80/app/ws,
// https://h gives wss://h/ws.
QString getWebSocketEndpoint(const QUrl& uri);

}  // namespace kivo
