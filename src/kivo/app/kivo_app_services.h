#pragma once

#include "kivo/kivo_control_backend.h"
#include "kivo/kivo_server.h"
#include "kivo/store.h"
#include "ui/foundation/key.h"
#include "ui/foundation/widget.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The per-application services: one store and one session client for one server address, the
// global key registry of keyed controls and the method handlers the session shares. The widget
// KivoAppServices publishes them to everything below it.
namespace kivo {

namespace controls {
struct CreateControlArgs;
}

// A control builder of an extension package: a widget for the control, or null to pass.
using ControlFactory = std::function<ui::WidgetPtr(const controls::CreateControlArgs& args)>;

// Carries the reconnect time-out of a nested application to whoever listens.
class KivoAppErrorsHandler : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    const std::optional<QString>& error() const { return error_; }
    // Sets the time-out text and tells the listeners.
    void onError();

  Q_SIGNALS:
    void changed();

  private:
    std::optional<QString> error_;
};

struct KivoAppConfig {
    QString serverUrl;
    QString assetsDir;
    std::optional<bool> hideLoadingPage;
    std::optional<QString> controlId;
    QPointer<KivoAppErrorsHandler> errorsHandler;
    std::optional<int> reconnectIntervalMs;
    std::optional<int> reconnectTimeoutMs;
    QList<ControlFactory> createControlFactories;
    // The session's platform services; Qt's (clipboard, browser, the window) when absent.
    std::shared_ptr<PlatformServices> platformServices;
    // The session client's transports and reconnect clock; the real ones when absent (tests hand
    // in others).
    KivoServer::ProtocolFactory protocolFactory;
    std::shared_ptr<SessionClock> sessionClock;
};

class AppServices {
  public:
    // Creates the store with the initial state, the session client and, with an errors handler,
    // the listener that turns its time-out into an "error" event; then dispatches the page load.
    AppServices(KivoAppConfig config, std::shared_ptr<AppServices> parent);
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    const KivoAppConfig& config() const { return config_; }
    const std::shared_ptr<AppServices>& parent() const { return parent_; }
    Store& store() const { return *store_; }
    KivoServer& server() const { return *server_; }
    QHash<QString, ui::GlobalKey>& globalKeys() { return globalKeys_; }
    MethodHandlers& methodHandlers() const { return *methodHandlers_; }
    bool hideLoadingPage() const { return config_.hideLoadingPage.value_or(false); }

    // Disconnects the session for good.
    void close();

  private:
    KivoAppConfig config_;
    std::shared_ptr<AppServices> parent_;
    QHash<QString, ui::GlobalKey> globalKeys_;
    std::shared_ptr<MethodHandlers> methodHandlers_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<KivoServer> server_;
    QMetaObject::Connection errorsConnection_;
};

using AppServicesPtr = std::shared_ptr<AppServices>;

// Publishes one application's services; lookups register a dependency.
class KivoAppServices : public ui::InheritedWidget {
  public:
    struct Args {
        ui::Key key;
        AppServicesPtr services;
        ui::WidgetPtr child;
    };
    explicit KivoAppServices(Args a)
        : InheritedWidget(std::move(a.key), std::move(a.child)), services(std::move(a.services)) {}

    const AppServicesPtr services;

    bool updateShouldNotify(const InheritedWidget& old) const override {
        return static_cast<const KivoAppServices&>(old).services != services;
    }

    // The nearest services; throws KivoError when there are none.
    static AppServices& of(ui::BuildContext& context);
    static AppServicesPtr maybeOf(ui::BuildContext& context);
};

}  // namespace kivo
