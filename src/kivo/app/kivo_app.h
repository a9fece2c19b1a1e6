#pragma once

#include "kivo/app/kivo_app_services.h"
#include "ui/foundation/widget.h"
#include "ui/material/theme_mode.h"

#include <optional>

// The application shell: KivoApp turns a server address into a running application (services
// created once per address, closed when the shell leaves the tree) and KivoAppMain draws its page.
namespace kivo {

class KivoApp : public ui::StatefulWidget {
  public:
    struct Args {
        ui::Key key;
        KivoAppConfig config;
    };
    explicit KivoApp(Args a) : StatefulWidget(std::move(a.key)), config(std::move(a.config)) {}

    const KivoAppConfig config;

    std::unique_ptr<ui::StateBase> createState() const override;
};

// Provides the store of the nearest services and builds the page control below it.
class KivoAppMain : public ui::StatelessWidget {
  public:
    ui::WidgetPtr build(ui::BuildContext& context) const override;
};

// The theme mode of the enclosing application, for nested applications to fall back to.
class KivoAppContext : public ui::InheritedWidget {
  public:
    struct Args {
        ui::Key key;
        std::optional<ui::material::ThemeMode> themeMode;
        ui::WidgetPtr child;
    };
    explicit KivoAppContext(Args a)
        : InheritedWidget(std::move(a.key), std::move(a.child)), themeMode(a.themeMode) {}

    const std::optional<ui::material::ThemeMode> themeMode;

    bool updateShouldNotify(const InheritedWidget& old) const override {
        return static_cast<const KivoAppContext&>(old).themeMode != themeMode;
    }
    static const KivoAppContext* of(ui::BuildContext& context) {
        return context.dependOnInheritedWidgetOfExactType<KivoAppContext>();
    }
};

}  // namespace kivo
