/*
 * The view's state binds to its view control in the store and draws an empty box when that control
 * is absent. Otherwise it reads the view's attributes and sorts its visible children into scaffold
 * slots and content. It then builds the body: a spaced column, made scrollable, padded and
 * expanded, with the page's overlays on top. The body goes into a Material scaffold, which is
 * nested in an iOS-style page scaffold when the bar calls for one. The loading page, the
 * right-to-left direction and the two decorations are layered around the result in that order.
 * After a build with a drawer, a zero-delay timer hands the scaffold key to DrawerSync.
 */
#include "kivo/page/view.h"

#include "kivo/app/kivo_app_services.h"
#include "kivo/controls/create_control.h"
#include "kivo/controls/flex_control.h"
#include "kivo/controls/scrollable_control.h"
#include "kivo/page/drawer_sync.h"
#include "kivo/utils/attr_reader.h"
#include "kivo/utils/keyword_tables.h"
#include "kivo/utils/page_values.h"
#include "kivo/widgets/store_bindings.h"
#include "ui/foundation/debug.h"
#include "ui/foundation/timer.h"
#include "ui/ios/cupertino_page_scaffold.h"
#include "ui/material/scaffold.h"
#include "ui/material/theme.h"

#include "ui/widgets/colored_box.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"

namespace kivo::controls {

namespace {

// What a view reads of its own attributes; the page's ones come with the page settings.
struct ViewAttrs {
    // Absent unless the view sets it, in which case the page's adaptive flag applies.
    std::optional<bool> adaptive;
    // Handed to every child control as its parent's disabled state.
    bool disabled = false;
    ui::MainAxisAlignment verticalAlignment = ui::MainAxisAlignment::start;
    ui::CrossAxisAlignment horizontalAlignment = ui::CrossAxisAlignment::start;
    // Gap in pixels placed between consecutive content children.
    double spacing = 10.0;
    ui::EdgeInsets padding = ui::EdgeInsets::all(10);
    std::optional<QColor> bgcolor;
    ui::material::FloatingActionButtonLocation floatingActionButtonLocation;
    std::optional<ui::BoxDecoration> decoration, foregroundDecoration;
};

// Defaults: top-start alignment, spacing of 10, and padding of 10 on every side.
ViewAttrs read(const AttrReader& a) {
    return {.adaptive = a.flag(u"adaptive"),
            .disabled = a.flag(u"disabled", false),
            .verticalAlignment = a.keyword(u"verticalalignment", ui::MainAxisAlignment::start),
            .horizontalAlignment = a.keyword(u"horizontalalignment", ui::CrossAxisAlignment::start),
            .spacing = a.number(u"spacing", 10.0),
            .padding = a.insets(u"padding").value_or(ui::EdgeInsets::all(10)),
            // An unreadable background or decoration is left out: the view stays.
            .bgcolor = a.orAbsent(u"bgcolor", [&] { return a.color(u"bgcolor"); }),
            .floatingActionButtonLocation =
                floatingActionButtonLocationFromString(a.text(u"floatingactionbuttonlocation")),
            .decoration = a.orAbsent(u"decoration", [&] { return a.decoration(u"decoration"); }),
            .foregroundDecoration =
                a.orAbsent(u"foregrounddecoration", [&] { return a.decoration(u"foregrounddecoration"); })};
}

// The children of a view sorted into the scaffold's slots; everything else is content.
struct ViewParts {
    std::optional<Control> appBar, cupertinoAppBar, bottomAppBar, floatingActionButton, navigationBar, drawer,
        endDrawer;
    QList<Control> content;
};

// Invisible children are dropped. When two children fill the same slot, the later one wins. Types
// are compared case-insensitively, but drawer names must be exactly "start" or "end". A navigation
// drawer with any other name, and every unknown type, falls through to content.
ViewParts sortChildren(const QList<Control>& children) {
    ViewParts parts;
    for (const Control& child : children) {
        if (!child.isVisible()) continue;
        const QString type = child.type().toLower();
        if (type == u"appbar")
            parts.appBar = child;
        else if (type == u"cupertinoappbar")
            parts.cupertinoAppBar = child;
        else if (type == u"bottomappbar")
            parts.bottomAppBar = child;
        else if (type == u"floatingactionbutton")
            parts.floatingActionButton = child;
        else if (type == u"navigationbar" || type == u"cupertinonavigationbar")
            parts.navigationBar = child;
        else if (type == u"navigationdrawer" && child.name() == u"start")
            parts.drawer = child;
        else if (type == u"navigationdrawer" && child.name() == u"end")
            parts.endDrawer = child;
        else
            parts.content.append(child);
    }
    return parts;
}

class ViewState : public ui::State<ViewControl> {
  public:
    // Empty zero-size box while the view's control is missing from the store.
    ui::WidgetPtr build(ui::BuildContext&) override {
        return withControl(
            widget().args.viewId,
            [this](ui::BuildContext& context, const std::optional<ControlViewModel>& vm) -> ui::WidgetPtr {
                if (!vm) return ui::make<ui::SizedBox>({.width = 0.0, .height = 0.0});
                return buildView(context, *vm);
            });
    }

  private:
    ui::WidgetPtr buildView(ui::BuildContext& context, const ControlViewModel& vm);
    ui::WidgetPtr buildBody(ui::BuildContext& context, const Control& view, const ViewAttrs& at,
                            const QList<Control>& content, const std::optional<bool>& adaptive);

    ui::GlobalKey scaffoldKey_;
    DrawerSync drawers_;
    ui::Timer afterBuild_;
};

ui::WidgetPtr ViewState::buildBody(ui::BuildContext& context, const Control& view, const ViewAttrs& at,
                                   const QList<Control>& content, const std::optional<bool>& adaptive) {
    ui::WidgetList column;
    for (const Control& child : content) {
        // A spacer goes between children, never before the first, and only for positive spacing
        // under an alignment for which spreadsFreeSpace is false. Example: three children with
        // spacing 10 and start alignment give child, 10, child, 10, child.
        if (!column.empty() && at.spacing > 0 && !spreadsFreeSpace(at.verticalAlignment))
            column.push_back(ui::make<ui::SizedBox>({.height = at.spacing}));
        column.push_back(createControl(
            {.parent = view, .id = child.id(), .parentDisabled = at.disabled, .parentAdaptive = adaptive}));
    }
    ui::WidgetPtr body = ui::make<ui::Column>({.settings = {.direction = ui::Axis::vertical,
                                                            .mainAxisAlignment = at.verticalAlignment,
                                                            .crossAxisAlignment = at.horizontalAlignment},
                                               .children = std::move(column)});
    const AppServicesPtr services = KivoAppServices::maybeOf(context);
    // Given the view and the server as backend, or null when there are no services.
    body = scrollableWithNotifications(view, std::move(body), ui::Axis::vertical,
                                       services ? &services->server() : nullptr);
    body = ui::make<ui::Padding>({.padding = at.padding, .child = std::move(body)});
    // The expand constraints make the padded body fill the whole scaffold body.
    body =
        ui::make<ui::ConstrainedBox>({.constraints = ui::BoxConstraints::expand(), .child = std::move(body)});
    // Overlays are drawn above the body, in the order the navigator passed them.
    ui::WidgetList layers{body};
    for (const ui::WidgetPtr& overlay : widget().args.overlayWidgets) layers.push_back(overlay);
    return ui::make<ui::Stack>({.children = std::move(layers)});
}

ui::WidgetPtr ViewState::buildView(ui::BuildContext& context, const ControlViewModel& vm) {
    ui::debugPrint(QStringLiteral("View build"));
    const ViewControl::Args& args = widget().args;
    const Control& view = vm.control;
    const ViewAttrs at = read(AttrReader(view, context));
    const PageSettings& settings = args.settings;
    // The design comes from the page settings; the view's own adaptive flag only changes what its
    // children receive.
    const bool cupertino = settings.design == PageDesign::cupertino;
    // The view's adaptive flag overrides the page's only when the view sets it.
    const std::optional<bool> adaptive = at.adaptive ? at.adaptive : settings.adaptive;
    const ViewParts parts = sortChildren(vm.children);
    AppServicesPtr services = KivoAppServices::maybeOf(context);
    KivoControlBackend* backend = services ? &services->server() : nullptr;
    ui::debugPrint(QStringLiteral("Route view build: ") + view.id());

    auto make = [&](const std::optional<Control>& c) -> ui::WidgetPtr {
        if (!c) return nullptr;
        return createControl(
            {.parent = view, .id = c->id(), .parentDisabled = at.disabled, .parentAdaptive = adaptive});
    };
    // An app bar of the iOS-style design (or of its own type) sits in the iOS-style page scaffold;
    // a Material one in the page scaffold's slot.
    ui::WidgetPtr materialBar, cupertinoBar;
    // An "appbar" follows the page design. A "cupertinoappbar" is used only when there is no
    // "appbar", and always as the iOS-style bar.
    if (parts.appBar)
        (cupertino ? cupertinoBar : materialBar) = make(parts.appBar);
    else if (parts.cupertinoAppBar)
        cupertinoBar = make(parts.cupertinoAppBar);

    const QColor background = at.bgcolor.value_or(ui::material::Theme::of(context).scaffoldBackgroundColor);

    const Control owner = view;
    const std::optional<Control> start = parts.drawer, end = parts.endDrawer;
    // The inner scaffold takes the global key only when no iOS-style scaffold wraps it, so one
    // widget carries the key.
    ui::WidgetPtr result = ui::make<ui::material::Scaffold>(
        {.key = cupertinoBar ? ui::Key() : ui::Key(scaffoldKey_),
         .appBar = materialBar,
         .body = buildBody(context, view, at, parts.content, adaptive),
         .floatingActionButton = make(parts.floatingActionButton),
         .floatingActionButtonLocation = at.floatingActionButtonLocation,
         .drawer = make(parts.drawer),
         .endDrawer = make(parts.endDrawer),
         .onDrawerChanged =
             [owner, start, backend](bool opened) {
                 DrawerSync::drawerChanged(opened, owner, start, false, backend);
             },
         .onEndDrawerChanged =
             [owner, end, backend](bool opened) {
                 DrawerSync::drawerChanged(opened, owner, end, true, backend);
             },
         .bottomNavigationBar = parts.navigationBar ? make(parts.navigationBar) : make(parts.bottomAppBar),
         .backgroundColor = background});
    if (cupertinoBar)
        result = ui::make<ui::ios::CupertinoPageScaffold>({.key = scaffoldKey_,
                                                           .navigationBar = cupertinoBar,
                                                           .backgroundColor = at.bgcolor,
                                                           .child = result});

    // The loading page is stacked above the scaffolds, so it also covers their bars.
    if (args.loadingPage) result = ui::make<ui::Stack>({.children = {result, args.loadingPage}});
    // Wrapped after the loading page, so the loading page is right-to-left as well.
    if (settings.rtl)
        result = ui::make<ui::Directionality>(
            {.textDirection = ui::TextDirection::rtl, .child = std::move(result)});

    if (at.decoration)
        result = ui::make<ui::DecoratedBox>({.decoration = *at.decoration, .child = std::move(result)});
    // The foreground decoration is the outermost layer and is painted over everything, the loading
    // page included.
    if (at.foregroundDecoration)
        result = ui::make<ui::DecoratedBox>({.decoration = *at.foregroundDecoration,
                                             .position = ui::DecorationPosition::foreground,
                                             .child = std::move(result)});

    // The drawers are brought in step once this build is on screen.
    if (start || end) {
        // A zero-delay timer runs after this build. mounted() skips the drawer sync if the state
        // was disposed before the timer fired.
        afterBuild_.start(0, [this, owner, start, end, backend] {
            if (mounted()) drawers_.afterFrame(scaffoldKey_, owner, {start, end}, backend);
        });
    }
    return result;
}

}  // namespace

std::unique_ptr<ui::StateBase> ViewControl::createState() const {
    return std::make_unique<ViewState>();
}

}  // namespace kivo::controls
