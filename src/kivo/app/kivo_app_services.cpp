/*
 * Builds and tears down one application's services: the store, the session client bound to that
 * store, and the wiring that turns a reconnect time-out into an "error" page event. The
 * constructor creates everything first and only then dispatches the page load. `close` and the
 * destructor end the session. `KivoAppServices` looks up the nearest services for the widgets
 * below it.
 */
#include "kivo/app/kivo_app_services.h"

#include "kivo/errors.h"
#include "kivo/reducers.h"

#include <QUrl>

namespace kivo {

void KivoAppErrorsHandler::onError() {
    // The text is fixed, and each call signals `changed` again, even when an error is already set.
    error_ = QStringLiteral("Error connecting to a Kivo service in a timely manner.");
    Q_EMIT changed();
}

// The member order in the class matters: `store_` is built before `server_`, which is given
// `*store_`, and `methodHandlers_` exists before the options that share it.
AppServices::AppServices(KivoAppConfig config, std::shared_ptr<AppServices> parent)
    : config_(std::move(config)),
      parent_(std::move(parent)),
      methodHandlers_(std::make_shared<MethodHandlers>()),
      store_(std::make_unique<Store>(AppState::initial(), appReducer)) {
    // A `QPointer` goes null if the handler is destroyed, so the time-out callback then does
    // nothing.
    QPointer<KivoAppErrorsHandler> handler = config_.errorsHandler;
    KivoServer::Options options{.reconnectIntervalMs = config_.reconnectIntervalMs,
                                .reconnectTimeoutMs = config_.reconnectTimeoutMs,
                                .onReconnectTimeout =
                                    [handler] {
                                        if (handler) handler->onError();
                                    },
                                .methodHandlers = methodHandlers_,
                                .platformServices = config_.platformServices,
                                .clock = config_.sessionClock,
                                .protocolFactory = config_.protocolFactory};
    server_ = std::make_unique<KivoServer>(*store_, std::move(options));

    if (handler) {
        // Without a control identifier, the application reports to its own session as an event of
        // control "page". A nested application with a parent reports to the parent's session under
        // its control identifier. A nested application without a parent gets no listener.
        if (!config_.controlId) {
            errorsConnection_ =
                QObject::connect(handler, &KivoAppErrorsHandler::changed, server_.get(), [this] {
                    // Events are sent only once the session is registered; earlier time-outs are
                    // not reported.
                    if (store_->state().isRegistered)
                        server_->sendPageEvent(QStringLiteral("page"), QStringLiteral("error"),
                                               config_.errorsHandler->error().value_or(QString()));
                });
        } else if (parent_) {
            // A weak reference, so this connection does not keep the parent's services alive.
            std::weak_ptr<AppServices> weakParent = parent_;
            const QString controlId = *config_.controlId;
            // Using `server_` as the context object ends the connection when this session client
            // is destroyed.
            errorsConnection_ = QObject::connect(
                handler, &KivoAppErrorsHandler::changed, server_.get(), [weakParent, controlId, handler] {
                    auto p = weakParent.lock();
                    if (!p || !handler) return;
                    p->server().sendPageEvent(controlId, QStringLiteral("error"),
                                              handler->error().value_or(QString()));
                });
        }
    }

    const QUrl uri(config_.serverUrl);
    // Dispatched last, once the session client and the error listener exist to act on the load.
    store_->dispatch(PageLoadAction{.pageUri = uri, .assetsDir = config_.assetsDir});
}

AppServices::~AppServices() {
    // Cut first, so that a late signal cannot reach a lambda that captures this object while it is
    // being destroyed.
    QObject::disconnect(errorsConnection_);
    close();
}

void AppServices::close() {
    // Does nothing once a disconnect is under way, so repeated calls and the call from the
    // destructor do no harm.
    if (server_ && !server_->isDisconnecting()) server_->disconnect();
}

AppServices& KivoAppServices::of(ui::BuildContext& context) {
    const auto* w = context.dependOnInheritedWidgetOfExactType<KivoAppServices>();
    if (!w || !w->services) throw KivoError(QStringLiteral("No application services above this widget."));
    return *w->services;
}

AppServicesPtr KivoAppServices::maybeOf(ui::BuildContext& context) {
    const auto* w = context.dependOnInheritedWidgetOfExactType<KivoAppServices>();
    // Null when there are no services above, which makes an application the top one.
    return w ? w->services : nullptr;
}

}  // namespace kivo
