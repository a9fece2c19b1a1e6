#pragma once

#include "kivo/kivo_control_backend.h"
#include "kivo/kivo_server_protocol.h"
#include "kivo/platform_services.h"
#include "kivo/protocol/property_change.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kivo {

class Store;

// Wall-clock time and one-shot timers for the reconnect policy. Tests hand in a
// clock they advance by hand.
class SessionClock {
  public:
    virtual ~SessionClock();
    virtual qint64 nowMs() const = 0;
    // Runs `callback` once after `delayMs`, unless `context` is destroyed first.
    virtual void singleShot(int delayMs, QObject* context, std::function<void()> callback) = 0;
};

// QDateTime and QTimer.
class QtSessionClock : public SessionClock {
  public:
    qint64 nowMs() const override;
    void singleShot(int delayMs, QObject* context, std::function<void()> callback) override;
};

// Handles the "clientStorage:" page methods: the method name after the prefix, the
// method identifier and the arguments; it answers the server by itself.
using ClientStorageHandler = std::function<void(const QString& method, const QString& methodId,
                                                const QMap<QString, QString>& arguments)>;

// The client's single connection to the server: opens a transport, registers the
// page, turns every received message into a store action, reconnects after a loss
// and carries the controls' events, property changes and method calls.
class KivoServer : public QObject, public KivoControlBackend {
    Q_OBJECT
  public:
    using ProtocolFactory = std::function<KivoServerProtocolPtr(
        const QString& address, KivoServerProtocol::DisconnectCallback onDisconnect,
        KivoServerProtocol::MessageCallback onMessage)>;

    struct Options {
        std::optional<int> reconnectIntervalMs;  // overrides the transport's default
        std::optional<int> reconnectTimeoutMs;   // overall limit; absent: retry for ever
        // Told once when the limit is exceeded (the shell's errors handler).
        std::function<void()> onReconnectTimeout;
        // Shared with the application services; a fresh map when absent.
        std::shared_ptr<MethodHandlers> methodHandlers;
        std::shared_ptr<PlatformServices> platformServices;  // Qt's when absent
        std::shared_ptr<SessionClock> clock;                 // Qt's when absent
        ProtocolFactory protocolFactory;                     // createKivoServerProtocol when absent
    };

    KivoServer(Store& store, Options options, QObject* parent = nullptr);
    explicit KivoServer(Store& store, QObject* parent = nullptr) : KivoServer(store, Options{}, parent) {}
    ~KivoServer() override;

    Store& store() const { return *store_; }
    PlatformServices& platformServices() const { return *platformServices_; }
    MethodHandlers& methodHandlers() const { return *methodHandlers_; }
    const std::shared_ptr<MethodHandlers>& sharedMethodHandlers() const { return methodHandlers_; }
    void setClientStorageHandler(ClientStorageHandler handler) { clientStorageHandler_ = std::move(handler); }
    const ClientStorageHandler& clientStorageHandler() const { return clientStorageHandler_; }

    // Opens a transport to `address` and registers; failures lead to the reconnect policy.
    void connect(const QString& address);
    // Stores the registration values; sends nothing.
    void registerWebClient(const QString& pageName, const QString& pageRoute, const QString& pageWidth,
                           const QString& pageHeight, const QString& windowWidth, const QString& windowHeight,
                           const QString& windowTop, const QString& windowLeft, const QString& platform,
                           const QString& platformBrightness, const QString& media);
    // Sends "registerWebClient" from the stored values and the current state.
    void registerWebClientInternal();
    // Closes the session for good: no reconnect follows.
    void disconnect();
    // Hands one encoded message to the current transport; nothing without one.
    void send(const QString& messageText);

    void sendPageEvent(const QString& eventTarget, const QString& eventName, const QString& eventData);
    void sendUpdateControlProps(const QList<PropertyChange>& props);

    // KivoControlBackend
    void triggerControlEvent(const QString& controlId, const QString& eventName,
                             const QString& eventData = QString()) override;
    void updateControlState(const QString& controlId, const PropList& props,
                            UpdateTargets targets = {}) override;
    void subscribeMethods(const QString& controlId, MethodHandler handler) override;
    void unsubscribeMethods(const QString& controlId) override;

    const QString& address() const { return address_; }
    bool isDisconnecting() const { return isDisconnecting_; }
    KivoServerProtocol* protocol() const { return protocol_.get(); }
    qint64 reconnectStartedMs() const { return reconnectStartedMs_; }
    // True once the reconnect time limit was exceeded.
    bool hasGivenUp() const { return gaveUp_; }

  Q_SIGNALS:
    // A transport reported the loss of its connection (before the reconnect policy ran).
    void disconnected();

  private:
    void onMessage(const QString& text);
    void onDisconnect();

    Store* store_;
    std::optional<int> reconnectIntervalMs_;
    std::optional<int> reconnectTimeoutMs_;
    std::function<void()> onReconnectTimeout_;
    std::shared_ptr<MethodHandlers> methodHandlers_;
    std::shared_ptr<PlatformServices> platformServices_;
    std::shared_ptr<SessionClock> clock_;
    ProtocolFactory protocolFactory_;
    ClientStorageHandler clientStorageHandler_;

    KivoServerProtocolPtr protocol_;
    quint64 attempt_ = 0;
    bool isDisconnecting_ = false;
    bool gaveUp_ = false;
    QString address_;
    QString pageName_, pageRoute_, pageWidth_, pageHeight_, windowWidth_, windowHeight_, windowTop_,
        windowLeft_;
    QString isPWA_, isWeb_, isDebug_, platform_, platformBrightness_, media_;
    qint64 reconnectStartedMs_ = 0;
};

}  // namespace kivo
