/*
 * Builds the page's navigator from the routes view model read out of the store. With no views, the
 * navigator holds one fixed "__loading" page with the media watcher and, unless it is hidden, the
 * loading page. Otherwise each view becomes a page keyed by its route. The first view of a
 * top-level app carries the window media watcher, and the last view carries the visual offstage
 * controls and a media watcher. NavigatorMemory keeps the navigator key and the last routes across
 * builds, which decides whether pages enter with a transition. Non-visual offstage controls are
 * then wrapped around the navigator.
 */
#include "kivo/page/page_navigator.h"

#include "kivo/app/kivo_app_services.h"
#include "kivo/app/loading_page.h"
#include "kivo/controls/create_control.h"
#include "kivo/page/page_media.h"
#include "kivo/page/view.h"
#include "kivo/utils/attr_reader.h"
#include "kivo/widgets/store_provider.h"
#include "kivo/window/window_media.h"
#include "ui/foundation/debug.h"
#include "ui/material/page_transitions.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/navigation/page_transition.h"
#include "ui/widgets/stack.h"

namespace kivo::controls {

namespace {

using RoutesModel = std::optional<RoutesViewModel>;

// What the navigator reads of each view: the key of its route and how it enters.
struct ViewRouteAttrs {
    QString routeKey;  // its "route", else its identifier
    // Read from "fullscreendialog"; a pushed view with it set enters with the full-screen dialog
    // transition and is marked as a full-screen dialog.
    bool fullscreenDialog = false;
};

// A view without a "route" attribute is keyed by its control id.
ViewRouteAttrs read(const AttrReader& a) {
    return {.routeKey = a.text(u"route").value_or(a.control().id()),
            .fullscreenDialog = a.flag(u"fullscreendialog", false)};
}

// The key and the name are both the route key; the pop handler sends that name back to the server.
// The builder returns the same child widget on every call.
ui::PagePtr page(const QString& key, ui::WidgetPtr child, ui::PageTransition transition,
                 std::chrono::milliseconds duration, bool fullscreenDialog) {
    return std::make_shared<ui::Page>(ui::Page::Args{
        .key = ui::ValueKey(key),
        .name = key,
        .builder = [child](ui::BuildContext&) { return child; },
        .transition = std::move(transition),
        .duration = duration,
        .fullscreenDialog = fullscreenDialog,
    });
}

ui::WidgetPtr navigatorFor(ui::BuildContext& context, const RoutesViewModel& vm, const PageSettings& settings,
                           NavigatorMemory& memory) {
    ui::debugPrint(QStringLiteral("_buildNavigator build"));
    AppServicesPtr services = KivoAppServices::maybeOf(context);
    const bool hideLoading = settings.hideLoadingPage;
    const bool disabled = settings.disabled;
    std::vector<ui::PagePtr> pages;

    // No views yet. The media watcher always stays in the single page, so size and brightness
    // still reach the store before the first view exists.
    if (vm.views.isEmpty()) {
        ui::WidgetPtr body = std::make_shared<PageMedia>();
        if (!hideLoading)
            body = ui::make<ui::Stack>({.children = {body, ui::make<LoadingPage>({.isLoading = vm.isLoading,
                                                                                  .message = vm.error})}});
        pages.push_back(page(QStringLiteral("__loading"), body, ui::PageTransitions::none(),
                             std::chrono::milliseconds(0), false));
    } else {
        ui::WidgetPtr loadingPage;
        // With views present, the loading page is handed to every view, but only while loading or
        // after an error.
        if ((vm.isLoading || !vm.error.isEmpty()) && !hideLoading)
            loadingPage = ui::make<LoadingPage>({.isLoading = vm.isLoading, .message = vm.error});
        // True only on the first build that has views. Because lastRoutes is set below, every
        // later build counts as not first, even when the routes are unchanged.
        const bool first = !memory.lastRoutes.has_value();
        QStringList routes;
        // Resolved once per build from the active theme (light or dark, as the settings decide)
        // for the target platform.
        const ui::PageTransition themed = ui::material::routeTransitionFor(
            settings.activeTheme()->pageTransitionsTheme.transitionFor(settings.platform));
        for (qsizetype i = 0; i < vm.views.size(); ++i) {
            const Control& view = vm.views[i];
            const ViewRouteAttrs at = read(AttrReader(view, AttrScope{}));
            const QString& key = at.routeKey;
            routes.append(key);
            ui::WidgetList overlays;
            // Only the bottom view of a top-level app (services with no parent) carries the window
            // media watcher.
            if (i == 0 && services && !services->parent()) {
                Store* store = &services->store();
                overlays.push_back(ui::make<WindowMedia>(
                    {.dispatch = [store](const Action& a) { return store->dispatch(a); },
                     .server = &services->server()}));
            }
            // The top view holds the overlays. A page with a single view gets both the window
            // media watcher and these overlays on the same view.
            if (i == vm.views.size() - 1) {
                for (const Control& c : vm.offstageControls) {
                    // Non-visual offstage controls are skipped here; they are wrapped around the
                    // navigator below.
                    if (c.isNonVisual()) continue;
                    overlays.push_back(createControl({.parent = vm.page,
                                                      .id = c.id(),
                                                      .parentDisabled = disabled,
                                                      .parentAdaptive = settings.adaptive}));
                }
                overlays.push_back(std::make_shared<PageMedia>());
            }
            auto child = ui::make<ViewControl>({.key = ui::ValueKey(view.id()),
                                                .viewId = view.id(),
                                                .settings = settings,
                                                .overlayWidgets = std::move(overlays),
                                                .loadingPage = loadingPage});
            // Example: the views go from [A] to [A, B]. The first build shows A with no
            // transition; the second pushes B over 300 ms, with the themed transition or, if B
            // sets "fullscreendialog", the dialog one.
            if (first)
                pages.push_back(
                    page(key, child, ui::PageTransitions::none(), std::chrono::milliseconds(0), false));
            else
                pages.push_back(page(key, child,
                                     at.fullscreenDialog ? ui::PageTransitions::fullscreenDialog() : themed,
                                     std::chrono::milliseconds(300), at.fullscreenDialog));
        }
        memory.lastRoutes = routes;
    }

    std::weak_ptr<AppServices> weak = services;
    ui::WidgetPtr navigator = ui::make<ui::Navigator>(
        {.key = memory.navigatorKey,
         .pages = std::move(pages),
         .onPopPage = [weak](ui::Route& route, const QVariant&) {
             if (auto s = weak.lock())
                 s->server().triggerControlEvent(QStringLiteral("page"), QStringLiteral("view_pop"),
                                                 route.name());
             // Returning false leaves the route in place; the view goes only when the server drops
             // it from the routes. Without services, the pop is not reported.
             return false;
         }});

    // Each non-visual control takes the result so far as its next child, so the last one in the
    // list ends up outermost.
    for (const Control& c : vm.offstageControls) {
        if (!c.isNonVisual()) continue;
        navigator = createControl({.parent = vm.page,
                                   .id = c.id(),
                                   .parentDisabled = disabled,
                                   .parentAdaptive = settings.adaptive,
                                   .nextChild = navigator});
    }
    return navigator;
}

}  // namespace

// A KivoError while reading the routes view model yields no model, and an empty colored box is
// drawn instead of the navigator. The shared memory carries the navigator key and the last routes
// across rebuilds.
ui::WidgetPtr buildPageNavigator(const PageSettings& settings, std::shared_ptr<NavigatorMemory> memory) {
    return ui::make<StoreConnector<RoutesModel>>(
        {.converter = [](Store&, const AppState& state) -> RoutesModel {
             try {
                 return RoutesViewModel::fromState(state);
             } catch (const KivoError&) {
                 return std::nullopt;
             }
         },
         .skip = {},
         .builder = [settings, memory](ui::BuildContext& context, const RoutesModel& vm) -> ui::WidgetPtr {
             if (!vm) return ui::make<ui::ColoredBox>({});
             return navigatorFor(context, *vm, settings, *memory);
         }});
}

}  // namespace kivo::controls
