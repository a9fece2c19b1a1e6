#include "kivo/app/kivo_app.h"
#include "kivo/controls/control_context.h"

// "kivoapp": an application nested in the page, with its own store and session against its own
// server. When it gives up reconnecting, the enclosing application's server hears an "error"
// event of this control.
namespace kivo::controls {

namespace {

struct KivoAppAttrs {
    QString url;
    std::optional<qint64> reconnectIntervalMs;
    std::optional<qint64> reconnectTimeoutMs;
};

KivoAppAttrs read(const AttrReader& a) {
    return {.url = a.text(u"url").value_or(QString()),
            .reconnectIntervalMs = a.integer(u"reconnectintervalms"),
            .reconnectTimeoutMs = a.integer(u"reconnecttimeoutms")};
}

// Owns the errors handler for as long as the control is shown.
class NestedApp : public ui::StatefulWidget {
  public:
    NestedApp(QString controlId, KivoAppAttrs attrs)
        : controlId(std::move(controlId)), attrs(std::move(attrs)) {}
    const QString controlId;
    const KivoAppAttrs attrs;
    std::unique_ptr<ui::StateBase> createState() const override;
};

class NestedAppState : public ui::State<NestedApp> {
  public:
    ui::WidgetPtr build(ui::BuildContext& context) override {
        const KivoAppAttrs& at = widget().attrs;
        AppServicesPtr outer = KivoAppServices::maybeOf(context);
        auto optionalInt = [](const std::optional<qint64>& v) {
            return v ? std::optional<int>(int(std::clamp<qint64>(*v, 0, INT_MAX))) : std::nullopt;
        };
        KivoAppConfig config{.serverUrl = at.url,
                             .assetsDir = QString(),
                             .controlId = widget().controlId,
                             .errorsHandler = &errors_,
                             .reconnectIntervalMs = optionalInt(at.reconnectIntervalMs),
                             .reconnectTimeoutMs = optionalInt(at.reconnectTimeoutMs)};
        if (outer) {
            config.createControlFactories = outer->config().createControlFactories;
            config.platformServices = outer->config().platformServices;
            config.protocolFactory = outer->config().protocolFactory;
            config.sessionClock = outer->config().sessionClock;
        }
        return ui::make<KivoApp>({.config = std::move(config)});
    }

  private:
    KivoAppErrorsHandler errors_;
};

std::unique_ptr<ui::StateBase> NestedApp::createState() const {
    return std::make_unique<NestedAppState>();
}

}  // namespace

ui::WidgetPtr buildKivoApp(const ControlContext& c) {
    return c.constrained(std::make_shared<NestedApp>(c.id(), read(c.attrs())));
}

}  // namespace kivo::controls
