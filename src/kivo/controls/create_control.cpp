/*
 * Builds the widget for one control id. createControl returns a ControlWidget keyed by that id.
 * Its state reads the control's view model from the store found in the tree and subscribes to the
 * store. It rebuilds only when this control's record or its children's records change. A build
 * tries the configured control factories in order and falls back to buildControl, passing
 * createControl as createChild so that children go through the same path. The built widget is
 * cached in built_ and dropped when dependencies change, the request changes, or a store update
 * changes the control.
 */
#include "kivo/controls/create_control.h"

#include "kivo/controls/registry.h"
#include "kivo/store.h"
#include "kivo/utils/page_values.h"
#include "kivo/utils/themes.h"
#include "kivo/widgets/store_bindings.h"
#include "kivo/widgets/store_provider.h"
#include "ui/foundation/debug.h"
#include "ui/material/theme.h"
#include "ui/widgets/keyed_subtree.h"
#include "ui/widgets/sized_box.h"

namespace kivo::controls {

namespace {

// Incremented for each fallback build through buildControl (factory results are not counted)
// across all controls; read by controlBuildCount.
quint64 buildCount = 0;

// One control's widget. Keyed by the control's identifier, so a control keeps its element (and
// the state of its widgets) among siblings that move.
class ControlWidget : public ui::StatefulWidget {
  public:
    explicit ControlWidget(ChildRequest r) : StatefulWidget(ui::ValueKey(r.id)), request(std::move(r)) {}
    const ChildRequest request;
    std::unique_ptr<ui::StateBase> createState() const override;
};

// Compares every request field that reaches the build; nextChild is compared with ==.
bool sameRequest(const ChildRequest& a, const ChildRequest& b) {
    return a.id == b.id && a.parentDisabled == b.parentDisabled && a.parentAdaptive == b.parentAdaptive &&
           a.nextChild == b.nextChild && a.parent == b.parent;
}

class ControlWidgetState : public ui::State<ControlWidget> {
  public:
    void initState() override {
        store_ = StoreProvider::maybeOf(context());
        // Without a store there is no view model, so build returns an empty box.
        if (!store_) return;
        readViewModel(store_->state());
        // The callback captures this; dispose resets the subscription so no update reaches the
        // state after it is gone.
        subscription_ = store_->subscribe([this](const AppState& state) { onState(state); });
    }

    // Clearing the cache makes the next build call buildWidget again, with the inherited values
    // now in force.
    void didChangeDependencies() override { built_.reset(); }

    void didUpdateWidget(const ControlWidget& old) override {
        // An identical request keeps the cached widget, and any difference forces a rebuild.
        if (!sameRequest(old.request, widget().request)) built_.reset();
    }

    void dispose() override { subscription_.reset(); }

    ui::WidgetPtr build(ui::BuildContext& context) override {
        // An id missing from the state, or a missing store, renders a zero-size box.
        if (!viewModel_) return ui::make<ui::SizedBox>({.width = 0.0, .height = 0.0});
        if (!built_) built_ = buildWidget(context);
        return built_;
    }

  private:
    std::optional<std::pair<QString, ui::GlobalKey>> globalKey_;

    // Whether the state still holds exactly the records of the last view model (without
    // building a new one: most published states change other controls).
    bool unchangedIn(const AppState& state, const Control& control) const {
        // Walks the current child ids, skips those not in the state, and compares the rest by
        // position with the stored children. A count mismatch either way counts as a change. For
        // example, stored [a, b] against ids [a, x, b] with x missing still matches.
        if (!(control == viewModel_->control)) return false;
        qsizetype i = 0;
        for (const QString& childId : control.childIds()) {
            const Control* child = state.controls.find(childId);
            if (!child) continue;
            if (i >= viewModel_->children.size()) return false;
            const Control& known = viewModel_->children[i];
            if (!(*child == known)) return false;
            ++i;
        }
        return i == viewModel_->children.size();
    }

    void readViewModel(const AppState& state) {
        // When the id is no longer in the state, the previous view model is kept.
        if (state.controls.contains(widget().request.id))
            viewModel_ = ControlViewModel::fromState(state, widget().request.id, store_);
    }

    void onState(const AppState& state) {
        const Control* control = state.controls.find(widget().request.id);
        // An update that no longer contains this control is ignored, and the last view model
        // stays.
        if (!control) return;
        // Skips the rebuild when neither this control's record nor its children's records changed.
        if (viewModel_ && unchangedIn(state, *control)) return;
        readViewModel(state);
        built_.reset();
        setState();
    }

    ui::WidgetPtr buildWidget(ui::BuildContext& context) {
        const ChildRequest& r = widget().request;
        const Control& control = viewModel_->control;
        AppServicesPtr services = KivoAppServices::maybeOf(context);
        KivoControlBackend* backend = services ? &services->server() : nullptr;

        ui::Key key;
        // A key "test:ok" becomes ValueKey("ok"); any other non-empty key becomes a global key,
        // but only when application services are present.
        const QString keyText = control.attrString(QStringLiteral("key")).value_or(QString());
        if (keyText.startsWith(QLatin1String("test:"))) {
            key = ui::ValueKey(keyText.mid(5));
        } else if (!keyText.isEmpty() && services) {
            // The same key text keeps its key, so a rebuild updates the keyed subtree in place.
            if (!globalKey_ || globalKey_->first != keyText) globalKey_.emplace(keyText, ui::GlobalKey());
            // The key is inserted into the services' global keys under its text on every build.
            services->globalKeys().insert(keyText, globalKey_->second);
            key = globalKey_->second;
        }

        ui::WidgetPtr result;
        if (services) {
            // Factories are tried in configured order, and the first non-null widget wins.
            for (const ControlFactory& factory : services->config().createControlFactories) {
                result = factory({.key = key,
                                  .parent = r.parent,
                                  .control = control,
                                  .children = viewModel_->children,
                                  .parentDisabled = r.parentDisabled,
                                  .parentAdaptive = r.parentAdaptive,
                                  .nextChild = r.nextChild,
                                  .backend = backend});
                if (result) break;
            }
        }
        if (!result) {
            ++buildCount;
            ControlArgs args{.viewModel = *viewModel_,
                             .parent = r.parent,
                             .parentDisabled = r.parentDisabled,
                             .parentAdaptive = r.parentAdaptive,
                             .nextChild = r.nextChild,
                             .backend = backend,
                             .createChild = [](const ChildRequest& child) { return createControl(child); }};
            result = buildControl(context, args);
        }
        // Attaches the test or global key to the built widget by wrapping it in a KeyedSubtree.
        if (key) result = ui::make<ui::KeyedSubtree>({.key = key, .child = std::move(result)});
        return wrapInThemeScope(context, control, std::move(result));
    }

    // A control with "theme" or "themeMode" re-themes its subtree: built on the inherited theme
    // without a mode, from scratch with one (the display's brightness for "system").
    static ui::WidgetPtr wrapInThemeScope(ui::BuildContext& context, const Control& control,
                                          ui::WidgetPtr widget) {
        // The control with id "page" is never wrapped here.
        if (control.id() == u"page") return widget;
        const std::optional<ui::material::ThemeMode> mode =
            themeModeFromText(control.attrString(u"thememode"));
        if (!mode && !control.attrString(u"theme")) return widget;
        if (!mode) {
            const ui::material::ThemeData& parent = ui::material::Theme::of(context);
            // Without a mode, the theme attribute is parsed on top of the inherited theme.
            return ui::make<ui::material::Theme>(
                {.data = parseSharedTheme(control, u"theme", std::nullopt, &parent),
                 .child = std::move(widget)});
        }
        if (*mode == ui::material::ThemeMode::system) {
            // In system mode the theme is built inside withPageMedia from the display brightness;
            // control and widget are captured as copies.
            return withPageMedia([control, widget](ui::BuildContext&, const PageMediaViewModel& media) {
                return ui::make<ui::material::Theme>(
                    {.data = parseSharedTheme(control, u"theme", media.displayBrightness), .child = widget});
            });
        }
        // For any other mode, dark gives dark brightness and everything else gives light.
        const auto brightness = *mode == ui::material::ThemeMode::dark ? ui::material::Brightness::dark
                                                                       : ui::material::Brightness::light;
        return ui::make<ui::material::Theme>(
            {.data = parseSharedTheme(control, u"theme", brightness), .child = std::move(widget)});
    }

    Store* store_ = nullptr;
    Store::Subscription subscription_;
    std::optional<ControlViewModel> viewModel_;
    ui::WidgetPtr built_;
};

std::unique_ptr<ui::StateBase> ControlWidget::createState() const {
    return std::make_unique<ControlWidgetState>();
}

}  // namespace

ui::WidgetPtr createControl(const ChildRequest& request) {
    return ui::make<ControlWidget>(request);
}

quint64 controlBuildCount() {
    return buildCount;
}

}  // namespace kivo::controls
