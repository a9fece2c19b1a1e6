/*
 * Builds the root widget of a page control and ties the page to the client's session. Its state
 * reads the page's attributes on every build and pushes the route through a RouteState whose
 * listener dispatches it to the store. It forwards application lifecycle changes and, when the
 * page asks, key presses to the server as "page" events. In the built tree, page arguments from
 * the store drive the window updater and font loading and feed a PageArgsScope, whose page media
 * supplies the display brightness that picks the theme for the navigator under the iOS-style
 * theme, animated theme and KivoAppContext.
 */
#include "kivo/page/page.h"

#include "kivo/app/kivo_app.h"
#include "kivo/app/kivo_app_services.h"
#include "kivo/app/route_state.h"
#include "kivo/controls/control_context.h"
#include "kivo/page/page_navigator.h"
#include "kivo/platform_services.h"
#include "kivo/protocol/json_writer.h"
#include "kivo/utils/attr_reader.h"
#include "kivo/utils/fonts.h"
#include "kivo/utils/images.h"
#include "kivo/utils/page_values.h"
#include "kivo/utils/themes.h"
#include "kivo/widgets/page_args_scope.h"
#include "kivo/widgets/store_bindings.h"
#include "kivo/window/qt_window_operations.h"
#include "kivo/window/window_attributes.h"
#include "kivo/window/window_updater.h"
#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_node.h"
#include "ui/focus/focus_widget.h"
#include "ui/foundation/debug.h"
#include "ui/ios/cupertino_theme_widget.h"
#include "ui/material/theme.h"
#include "ui/widgets/media_query.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

namespace kivo::controls {

using ui::material::Brightness;
using ui::material::TargetPlatform;

namespace {

// The page's attributes as read at the start of a build; route, platform, adaptive and theme mode
// stay optional so a missing attribute can fall back to another source.
struct PageAttrs {
    std::optional<QString> route, platform;
    std::optional<bool> adaptive;
    std::optional<ui::material::ThemeMode> themeMode;
    bool onKeyboardEvent = false, rtl = false, disabled = false;
    ui::material::ThemeDataPtr lightTheme, darkTheme;
    QMap<QString, QString> fonts;
};

// Fonts that cannot be read are left out with a debug line: the page is drawn in its other fonts.
QMap<QString, QString> readFonts(const AttrReader& a) {
    try {
        // A missing "fonts" attribute gives an empty map; only a parse failure reaches the catch.
        return a.json(u"fonts", fontsFromJson).value_or(QMap<QString, QString>());
    } catch (const KivoError& e) {
        ui::debugPrint(QStringLiteral("Page fonts ignored: ") + e.message());
        return {};
    }
}

PageAttrs read(const AttrReader& a) {
    using ui::material::Brightness;
    return {.route = a.text(u"route"),
            .platform = a.text(u"platform"),
            .adaptive = a.flag(u"adaptive"),
            .themeMode = themeModeFromText(a.text(u"thememode")),
            .onKeyboardEvent = a.flag(u"onkeyboardevent", false),
            .rtl = a.flag(u"rtl", false),
            .disabled = a.flag(u"disabled", false),
            .lightTheme = a.theme(u"theme", Brightness::light),
            // Without a dark theme of its own the page reads "theme" with dark brightness.
            .darkTheme = a.theme(a.has(u"darktheme") ? u"darktheme" : u"theme", Brightness::dark),
            .fonts = readFonts(a)};
}

// Any other state gives an empty name, which sendLifecycle drops.
QString lifecycleName(Qt::ApplicationState state) {
    switch (state) {
        case Qt::ApplicationActive:
            return QStringLiteral("resume");
        case Qt::ApplicationInactive:
            return QStringLiteral("inactive");
        case Qt::ApplicationHidden:
            return QStringLiteral("hide");
        case Qt::ApplicationSuspended:
            return QStringLiteral("pause");
    }
    return QString();
}

class PageControlState : public ui::State<PageControl> {
  public:
    void initState() override {
        // Each route change is dispatched with the server; before didChangeDependencies sets
        // services_, changes are not dispatched.
        routeListener_ = routeState_.addListener([this] {
            if (!services_) return;
            services_->store().dispatch(
                SetPageRouteAction{.route = routeState_.route(), .server = &services_->server()});
        });
        // With no QGuiApplication no lifecycle events are sent; guard_ is the connection's context
        // object, so the connection ends when the state is destroyed.
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QObject::connect(app, &QGuiApplication::applicationStateChanged, &guard_,
                             [this](Qt::ApplicationState s) { sendLifecycle(lifecycleName(s)); });
        }
        // The platform's first route arrives after the first frame, once the window's size is in
        // the store: the session registers with both.
        QTimer::singleShot(0, &guard_, [this] {
            // A route already set, for example from the page's "route" attribute during the first
            // build, is kept; "/" is only the fallback.
            if (mounted() && routeState_.route().isEmpty()) routeState_.setRoute(QStringLiteral("/"));
        });
    }

    // May be null outside the application's services; every use of services_ checks for that.
    void didChangeDependencies() override { services_ = KivoAppServices::maybeOf(context()); }

    void dispose() override {
        routeState_.removeListener(routeListener_);
        if (keyHandler_ && keyboard_) keyboard_->removeHandler(*keyHandler_);
        QObject::disconnect(&guard_, nullptr, nullptr, nullptr);
    }

    ui::WidgetPtr build(ui::BuildContext& context) override {
        const Control& page = widget().page;
        // The global key registry is emptied at the start of every build of the page.
        if (services_) services_->globalKeys().clear();
        const PageAttrs at = read(AttrReader(page, AttrScope{}));

        // Compared first, so an unchanged attribute does not set the route again on each build.
        if (at.route && *at.route != routeState_.route()) routeState_.setRoute(*at.route);

        PageSettings settings{.page = page};
        // Without a "platform" attribute the operating system's name is used. Example: adaptive
        // true and platform "MacOS" give macOS and the iOS-style design; adaptive missing always
        // gives Material.
        settings.platform = targetPlatformFromText(at.platform.value_or(operatingSystemName()));
        settings.adaptive = at.adaptive;
        settings.design = settings.adaptive.value_or(false) && (settings.platform == TargetPlatform::iOS ||
                                                                settings.platform == TargetPlatform::macOS)
                              ? PageDesign::cupertino
                              : PageDesign::material;
        settings.themeMode = at.themeMode;
        // A nested page without its own theme mode takes the one published by the enclosing
        // application's KivoAppContext.
        if (!settings.themeMode) {
            if (const KivoAppContext* outer = KivoAppContext::of(context))
                settings.themeMode = outer->themeMode;
        }
        settings.rtl = at.rtl;
        settings.disabled = at.disabled;
        settings.lightTheme = at.lightTheme;
        settings.darkTheme = at.darkTheme;
        settings.hideLoadingPage = services_ && services_->hideLoadingPage();

        // Installs at most once; see installKeyHandler.
        if (at.onKeyboardEvent) installKeyHandler(context);

        // Only the top-level application drives the window; a nested one leaves it alone.
        if (!windowUpdater_ && services_ && !services_->parent()) {
            // Without a window nothing is created, and later builds try again.
            if (QQuickWindow* window = ui::WindowMediaQuery::windowOf(context))
                windowUpdater_ =
                    std::make_unique<WindowUpdater>(std::make_shared<QtWindowOperations>(window));
        }
        const WindowAttributes window = readWindowAttributes(page);
        // A raw pointer into windowUpdater_, which the state owns for its whole life.
        WindowUpdater* updater = windowUpdater_.get();

        // Everything is captured by value; navigator_ is shared so the navigator's memory survives
        // rebuilds of the page.
        return withPageArgs([settings, window, updater, fonts = at.fonts, memory = navigator_](
                                ui::BuildContext&, const PageArgsModel& args) {
            // The window is updated against the current page address and assets directory each
            // time the arguments arrive.
            if (updater) updater->update(window, args);
            ui::debugPrint(QStringLiteral("Page fonts build: ") + settings.page.id());
            // Runs on each delivery of the arguments, since sources are resolved against them.
            loadFonts(fonts, args);
            return ui::make<PageArgsScope>(
                {.pageArgs = args,
                 .child =
                     withPageMedia([settings, memory](ui::BuildContext&, const PageMediaViewModel& media) {
                         // Only the display brightness comes from the page media; the rest of
                         // settings is fixed at this build.
                         return buildApplication(settings, media.displayBrightness, memory);
                     })});
        });
    }

  private:
    // Each family of "fonts" from a local file or an address; every family and source loads once.
    static void loadFonts(const QMap<QString, QString>& fonts, const PageArgsModel& args) {
        for (auto it = fonts.cbegin(); it != fonts.cend(); ++it) {
            // Relative sources resolve against the page address and the assets directory; isFile
            // picks the loader.
            const AssetSrc src = getAssetSrc(it.value(), args.pageUri, args.assetsDir);
            if (src.isFile)
                UserFonts::loadFontFromFile(it.key(), src.path);
            else
                UserFonts::loadFontFromUrl(it.key(), src.path);
        }
    }

    static ui::WidgetPtr buildApplication(PageSettings settings, Brightness brightness,
                                          const std::shared_ptr<NavigatorMemory>& memory) {
        // settings is a copy, so setting the brightness here before the active theme is chosen
        // leaves the caller's settings unchanged.
        settings.displayBrightness = brightness;
        const ui::material::ThemeDataPtr active = settings.activeTheme();
        ui::WidgetPtr app = buildPageNavigator(settings, memory);
        // Both widget sets are themed: the iOS-style theme follows the Material one, or, in the
        // iOS-style design, is the one the page's theme carries.
        const ui::ios::CupertinoThemeData cupertino =
            settings.design == PageDesign::cupertino && active->cupertinoOverrideTheme
                ? *active->cupertinoOverrideTheme
                : ui::ios::cupertinoThemeFromMaterial(*active);
        app = ui::make<ui::ios::CupertinoTheme>({.data = cupertino, .child = app});
        // Theme changes of a shown page animate. The page's first content (the registration's
        // answer) takes its theme at once: a new key gives the theme a fresh state, so the
        // application does not fade in from the default theme and its controls see no change.
        const bool hasContent = !settings.page.childIds().isEmpty();
        app = ui::make<ui::material::AnimatedTheme>(
            {.key = ui::ValueKey(hasContent ? QStringLiteral("content") : QStringLiteral("empty")),
             .data = active,
             .duration = std::chrono::milliseconds(200),
             .child = app});
        // Publishes the theme mode that nested pages read in their own build.
        return ui::make<KivoAppContext>({.themeMode = settings.themeMode, .child = app});
    }

    void installKeyHandler(ui::BuildContext& context) {
        // Already installed: the keyboard keeps one handler for the state's whole life.
        if (keyHandler_) return;
        const auto* focus = context.getInheritedWidgetOfExactType<ui::InheritedFocusNode>();
        ui::FocusManager* manager = focus && focus->node ? focus->node->manager() : nullptr;
        // Without a focus manager above, nothing is installed and a later build with
        // onkeyboardevent set tries again.
        if (!manager) return;
        keyboard_ = &manager->keyboard();
        keyHandler_ = keyboard_->addHandler([this](const ui::KeyEvent& e) {
            // Only key-down presses of non-modifier keys are sent; modifiers travel as the four
            // flags.
            if (e.kind != ui::KeyEventKind::down || e.isModifierKey() || !services_) return;
            JsonWriter w;
            // Example: Ctrl+S gives
            // {"key":"S","shift":false,"ctrl":true,"alt":false,"meta":false}, if the event's label
            // is "S".
            w.beginObject()
                .key(u"key")
                .string(e.label)
                .key(u"shift")
                .boolean(e.shift)
                .key(u"ctrl")
                .boolean(e.ctrl)
                .key(u"alt")
                .boolean(e.alt)
                .key(u"meta")
                .boolean(e.meta)
                .endObject();
            services_->server().triggerControlEvent(QStringLiteral("page"), QStringLiteral("keyboard_event"),
                                                    w.text());
        });
    }

    void sendLifecycle(const QString& name) {
        // Events before the session is registered are dropped, not queued.
        if (name.isEmpty() || !services_ || !services_->store().state().isRegistered) return;
        services_->server().triggerControlEvent(QStringLiteral("page"),
                                                QStringLiteral("app_lifecycle_state_change"), name);
    }

    RouteState routeState_;
    // The id from addListener, needed to remove the listener in dispose.
    int routeListener_ = 0;
    AppServicesPtr services_;
    std::shared_ptr<NavigatorMemory> navigator_ = std::make_shared<NavigatorMemory>();
    ui::HardwareKeyboard* keyboard_ = nullptr;
    // Set only once a handler is installed; dispose removes it through keyboard_.
    std::optional<int> keyHandler_;
    std::unique_ptr<WindowUpdater> windowUpdater_;
    // Context object of the state's Qt connections and timers; queued callbacks are dropped with
    // it.
    QObject guard_;
};

}  // namespace

// Each page widget gets its own PageControlState holding the route, handlers and window updater.
std::unique_ptr<ui::StateBase> PageControl::createState() const {
    return std::make_unique<PageControlState>();
}

ui::WidgetPtr buildPage(const ControlContext& c) {
    // The page widget holds a copy of the control taken from the context.
    return std::make_shared<PageControl>(c.control());
}

}  // namespace kivo::controls
