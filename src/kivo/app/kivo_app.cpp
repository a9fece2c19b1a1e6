#include "kivo/app/kivo_app.h"

#include "kivo/controls/create_control.h"
#include "kivo/utils/icons.h"
#include "kivo/utils/themes.h"
#include "kivo/widgets/store_provider.h"

#include <mutex>

namespace kivo {

namespace {

// Grammars that need one another are joined once, before the first page is read: themes name
// their icons through the icon tables.
void installValueReaders() {
    static std::once_flag once;
    std::call_once(once, [] { setThemeIconLookup([](const QString& name) { return parseIcon(name); }); });
}

class KivoAppState : public ui::State<KivoApp> {
  public:
    void initState() override { installValueReaders(); }

    ui::WidgetPtr build(ui::BuildContext& context) override {
        const KivoAppConfig& config = widget().config;
        if (!services_ || config.serverUrl != builtFor_) {
            builtFor_ = config.serverUrl;
            // The services of an earlier address are closed here rather than left to reconnect.
            if (services_) services_->close();
            services_ = std::make_shared<AppServices>(config, KivoAppServices::maybeOf(context));
        }
        return ui::make<KivoAppServices>({.services = services_, .child = std::make_shared<KivoAppMain>()});
    }

    void dispose() override {
        if (services_) services_->close();
        services_.reset();
    }

  private:
    QString builtFor_;
    AppServicesPtr services_;
};

}  // namespace

std::unique_ptr<ui::StateBase> KivoApp::createState() const {
    return std::make_unique<KivoAppState>();
}

ui::WidgetPtr KivoAppMain::build(ui::BuildContext& context) const {
    AppServices& services = KivoAppServices::of(context);
    return ui::make<StoreProvider>(
        {.store = &services.store(), .child = controls::createControl({.id = QStringLiteral("page")})});
}

}  // namespace kivo
