#pragma once

#include "kivo/kivo_server_protocol.h"

class QWebSocket;

namespace kivo {

// WebSocket transport for "http://" and "https://" server addresses; one text
// message per protocol message.
class KivoWebSocketServerProtocol : public KivoServerProtocol {
    Q_OBJECT
  public:
    KivoWebSocketServerProtocol(const QString& address, DisconnectCallback onDisconnect,
                                MessageCallback onMessage, QObject* parent = nullptr);
    ~KivoWebSocketServerProtocol() override;

    void connect(ConnectCallback done) override;
    // Ignored while there is no channel.
    void send(const QString& message) override;
    void disconnect() override;
    bool isLocalConnection() const override { return isLocalConnection_.value_or(false); }
    int defaultReconnectIntervalMs() const override { return 500; }

    const QString& endpoint() const { return wsUrl_; }

  private:
    void abortLookup();

    QString wsUrl_;
    std::optional<bool> isLocalConnection_;
    QWebSocket* channel_ = nullptr;
    bool open_ = false;
    bool connectStarted_ = false;
    int lookupId_ = -1;  // the host name lookup still running
};

}  // namespace kivo
