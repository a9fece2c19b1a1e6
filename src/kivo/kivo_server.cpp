/*
 * Runs the client side of one session. connect opens a transport through the protocol factory and,
 * once it succeeds, sends a registration built from the values stored by registerWebClient and the
 * page control's current attributes. Every received text is decoded into a store action and
 * dispatched. Control events, property changes and method handlers pass through the same object. A
 * lost or failed connection runs the reconnect policy in onDisconnect, which schedules a new
 * connect on the session clock until the optional time limit runs out. A per-attempt number makes
 * stale transports' callbacks do nothing, and isDisconnecting_ stops reconnecting once disconnect
 * or the destructor has run.
 */
#include "kivo/kivo_server.h"

#include "kivo/actions.h"
#include "kivo/errors.h"
#include "kivo/message_actions.h"
#include "kivo/protocol/message.h"
#include "kivo/protocol/page_event_from_web_request.h"
#include "kivo/protocol/register_web_client_request.h"
#include "kivo/store.h"
#include "ui/foundation/debug.h"

#include <QDateTime>
#include <QTimer>

namespace kivo {

SessionClock::~SessionClock() = default;

qint64 QtSessionClock::nowMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

void QtSessionClock::singleShot(int delayMs, QObject* context, std::function<void()> callback) {
    QTimer::singleShot(delayMs, context, std::move(callback));
}

// Each absent option gets a default: a fresh handler map, Qt's platform services and clock, and
// createKivoServerProtocol.
KivoServer::KivoServer(Store& store, Options options, QObject* parent)
    : QObject(parent),
      store_(&store),
      reconnectIntervalMs_(options.reconnectIntervalMs),
      reconnectTimeoutMs_(options.reconnectTimeoutMs),
      onReconnectTimeout_(std::move(options.onReconnectTimeout)),
      methodHandlers_(options.methodHandlers ? std::move(options.methodHandlers)
                                             : std::make_shared<MethodHandlers>()),
      platformServices_(options.platformServices ? std::move(options.platformServices)
                                                 : std::make_shared<QtPlatformServices>()),
      clock_(options.clock ? std::move(options.clock) : std::make_shared<QtSessionClock>()),
      protocolFactory_(options.protocolFactory ? std::move(options.protocolFactory)
                                               : ProtocolFactory(createKivoServerProtocol)) {}

// isDisconnecting_ is set before the transport is closed, so a disconnect report during teardown
// returns early in onDisconnect instead of scheduling a reconnect.
KivoServer::~KivoServer() {
    isDisconnecting_ = true;
    if (protocol_) protocol_->disconnect();
}

void KivoServer::connect(const QString& address) {
    address_ = address;
    ui::debugPrint(QStringLiteral("Connecting to Kivo server %1...").arg(address));
    // Callbacks of an earlier attempt's transport are ignored: each attempt has its own number.
    const quint64 attempt = ++attempt_;
    // The QPointer becomes null once this server is destroyed, so a transport callback that
    // arrives late does nothing.
    QPointer<KivoServer> self(this);
    protocol_ = protocolFactory_(
        address,
        [self, attempt] {
            // This only acts while the attempt is still current; after onDisconnect or a new
            // connect has bumped attempt_, this transport's reports are ignored.
            if (self && self->attempt_ == attempt) self->onDisconnect();
        },
        [self, attempt](const QString& text) {
            if (self && self->attempt_ == attempt) self->onMessage(text);
        });
    protocol_->connect([self, attempt](const std::optional<QString>& error) {
        if (!self || self->attempt_ != attempt || self->isDisconnecting_) return;
        // A reported error becomes the failure text. On success, registration is sent, and any
        // exception it throws becomes the failure instead. Both failure paths end in onDisconnect
        // and so in the reconnect policy.
        QString failure = error.value_or(QString());
        if (!error) {
            try {
                self->registerWebClientInternal();
                return;
            } catch (const std::exception& e) {
                failure = QString::fromUtf8(e.what());
            }
        }
        ui::debugPrint(QStringLiteral("Error connecting to Kivo server: ") + failure);
        self->onDisconnect();
    });
}

// These values are only stored here; they are sent by registerWebClientInternal on each successful
// connect.
void KivoServer::registerWebClient(const QString& pageName, const QString& pageRoute,
                                   const QString& pageWidth, const QString& pageHeight,
                                   const QString& windowWidth, const QString& windowHeight,
                                   const QString& windowTop, const QString& windowLeft,
                                   const QString& platform, const QString& platformBrightness,
                                   const QString& media) {
    pageName_ = pageName;
    pageRoute_ = pageRoute;
    pageWidth_ = pageWidth;
    pageHeight_ = pageHeight;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    windowTop_ = windowTop;
    windowLeft_ = windowLeft;
    // These three flags are always sent as the text "false" from this client.
    isPWA_ = isWeb_ = isDebug_ = QStringLiteral("false");
    platform_ = platform;
    platformBrightness_ = platformBrightness;
    media_ = media;
}

void KivoServer::registerWebClientInternal() {
    ui::debugPrint(QStringLiteral("registerWebClientInternal"));
    const AppState& state = store_->state();
    const Control* page = state.controls.find(QStringLiteral("page"));
    // When a "page" control exists, its attributes override the stored sizes and positions; the
    // stored values are only the fallback.
    auto fromPage = [page](QStringView name, const QString& stored) {
        return page ? page->attrString(name, stored) : stored;
    };
    RegisterWebClientRequest request;
    request.pageName = pageName_;
    // A stored route is used once, because it is cleared at the end of this method; later
    // registrations, such as after a reconnect, send the state's current route.
    request.pageRoute = pageRoute_.isEmpty() ? state.route : pageRoute_;
    request.pageWidth = fromPage(u"pageWidth", pageWidth_);
    request.pageHeight = fromPage(u"pageHeight", pageHeight_);
    request.windowLeft = fromPage(u"windowLeft", windowLeft_);
    request.windowTop = fromPage(u"windowTop", windowTop_);
    request.windowWidth = fromPage(u"windowWidth", windowWidth_);
    request.windowHeight = fromPage(u"windowHeight", windowHeight_);
    request.isPWA = isPWA_;
    request.isWeb = isWeb_;
    request.isDebug = isDebug_;
    request.platform = platform_;
    request.platformBrightness = platformBrightness_;
    request.media = media_;
    request.sessionId = state.sessionId;
    send(encodeMessage(MessageAction::registerWebClient, request));
    pageRoute_.clear();
}

void KivoServer::disconnect() {
    ui::debugPrint(QStringLiteral("Disconnecting from Kivo server."));
    // The session is marked closed before the transport goes, so its disconnect report schedules
    // no reconnect.
    isDisconnecting_ = true;
    if (protocol_) protocol_->disconnect();
}

void KivoServer::send(const QString& messageText) {
    if (protocol_) protocol_->send(messageText);
}

void KivoServer::sendPageEvent(const QString& eventTarget, const QString& eventName,
                               const QString& eventData) {
    send(encodeMessage(MessageAction::pageEventFromWeb,
                       PageEventFromWebRequest{eventTarget, eventName, eventData}));
}

void KivoServer::sendUpdateControlProps(const QList<PropertyChange>& props) {
    send(encodeMessage(MessageAction::updateControlProps, UpdateControlPropsRequest{props}));
}

void KivoServer::triggerControlEvent(const QString& controlId, const QString& eventName,
                                     const QString& eventData) {
    sendPageEvent(controlId, eventName, eventData);
}

// Names are lower-cased, so ("Value", "x") becomes attribute "value". By default the store is
// updated first and the server is told second; either step can be turned off through targets.
void KivoServer::updateControlState(const QString& controlId, const PropList& props, UpdateTargets targets) {
    PropertyChange change;
    change.id = controlId;
    change.attrs.reserve(props.size());
    for (const auto& [name, value] : props) change.attrs.push_back({name.toLower(), value});
    if (targets.client) store_->dispatch(UpdateControlPropsAction{UpdateControlPropsPayload{{change}}});
    if (targets.server) sendUpdateControlProps({change});
}

void KivoServer::subscribeMethods(const QString& controlId, MethodHandler handler) {
    methodHandlers_->insert(controlId, std::move(handler));
}

void KivoServer::unsubscribeMethods(const QString& controlId) {
    methodHandlers_->remove(controlId);
}

// If actionFromMessage yields nothing, nothing is dispatched.
void KivoServer::onMessage(const QString& text) {
    if (ui::debugPrintEnabled()) ui::debugPrint(QStringLiteral("WS message: ") + text);
    try {
        if (auto action = actionFromMessage(Message::fromText(text), this)) store_->dispatch(*action);
    } catch (const std::exception& e) {
        // A message that cannot be read is dropped; the connection stays open.
        ui::debugPrint(QStringLiteral("Message dropped: ") + QString::fromUtf8(e.what()));
    }
}

void KivoServer::onDisconnect() {
    // The signal fires for every loss, even when no reconnect follows.
    Q_EMIT disconnected();
    if (isDisconnecting_ || gaveUp_) return;
    // The transport of this attempt is done: later reports from it are ignored.
    ++attempt_;
    // A stored delay of zero marks the start of a run of retries, so the start time is recorded.
    // With a remote transport and a stored delay of 500, the next wait is 1000. Otherwise the
    // configured interval is used, then the transport's default, then 500 when there is no
    // transport.
    const int d = store_->state().reconnectDelayMs;
    if (d == 0) reconnectStartedMs_ = clock_->nowMs();
    int next;
    if (d != 0 && protocol_ && !protocol_->isLocalConnection())
        next = 2 * d;
    else if (reconnectIntervalMs_)
        next = *reconnectIntervalMs_;
    else
        next = protocol_ ? protocol_->defaultReconnectIntervalMs() : 500;
    // The limit counts from the start of the run. With a limit of 10000, started at 0 and now
    // 10500, the server gives up; gaveUp_ then blocks every later reconnect, so the callback runs
    // only once.
    if (reconnectTimeoutMs_ && clock_->nowMs() - reconnectStartedMs_ >= *reconnectTimeoutMs_) {
        ui::debugPrint(QStringLiteral("Giving up reconnecting to Kivo server after %1 milliseconds")
                           .arg(clock_->nowMs() - reconnectStartedMs_));
        gaveUp_ = true;
        if (onReconnectTimeout_) onReconnectTimeout_();
        return;
    }
    // The chosen delay is dispatched to the store before the timer is set.
    store_->dispatch(PageReconnectingAction{next});
    ui::debugPrint(QStringLiteral("Reconnect in %1 milliseconds").arg(next));
    // The timer uses this server as its context, so it does not fire after destruction;
    // isDisconnecting_ is checked again in case disconnect ran during the wait.
    clock_->singleShot(next, this, [this] {
        if (!isDisconnecting_) connect(address_);
    });
}

}  // namespace kivo
