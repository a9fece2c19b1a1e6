/*
 * buildPagelet reads the pagelet's named child slots and its attributes, and draws an error
 * control when there is no content. Otherwise it wraps the stateful pagelet with c.constrained.
 * The state picks the design from the page platform and the pagelet's adaptive flag, and creates
 * each slot's control with the pagelet as parent. It builds a Material scaffold and nests that
 * scaffold inside an iOS-style page scaffold when the app bar goes there. The scaffold's global
 * key goes on whichever scaffold is outermost, and after a build with a drawer, DrawerSync
 * receives that key to bring the drawers in step.
 */
#include "kivo/app/kivo_app_services.h"
#include "kivo/controls/control_context.h"
#include "kivo/controls/create_control.h"
#include "kivo/controls/error_control.h"
#include "kivo/page/drawer_sync.h"
#include "kivo/utils/page_values.h"
#include "kivo/widgets/store_bindings.h"
#include "ui/foundation/timer.h"
#include "ui/ios/cupertino_page_scaffold.h"
#include "ui/material/scaffold.h"
#include "ui/material/theme.h"

// "pagelet": a page scaffold placed anywhere in the tree: its "content" as the body, an app bar,
// a bottom bar (navigation bar or bottom app bar), a persistent bottom sheet, a floating button and
// two drawers kept in step with their "open" attributes. In the iOS-style design (adaptive on an
// iOS or macOS platform) its "appbar" becomes the iOS-style page's navigation bar.
namespace kivo::controls {

using ui::material::TargetPlatform;

namespace {

// Each slot holds the child found under that name, or nothing.
struct PageletParts {
    std::optional<Control> appBar, content, navigationBar, bottomAppBar, bottomSheet, drawer, endDrawer, fab;
};

PageletParts partsOf(const ControlContext& c) {
    return {.appBar = c.childNamed(u"appbar"),
            .content = c.childNamed(u"content"),
            .navigationBar = c.childNamed(u"navigationbar"),
            .bottomAppBar = c.childNamed(u"bottomappbar"),
            .bottomSheet = c.childNamed(u"bottomsheet"),
            .drawer = c.childNamed(u"drawer"),
            .endDrawer = c.childNamed(u"enddrawer"),
            .fab = c.childNamed(u"floatingactionbutton")};
}

struct PageletAttrs {
    std::optional<QColor> bgcolor;
    ui::material::FloatingActionButtonLocation floatingActionButtonLocation;
};

// A missing button location is passed on as absent text for the keyword lookup to resolve.
PageletAttrs read(const AttrReader& a) {
    // An unreadable background is left out, as a view's is.
    return {.bgcolor = a.orAbsent(u"bgcolor", [&] { return a.color(u"bgcolor"); }),
            .floatingActionButtonLocation =
                floatingActionButtonLocationFromString(a.text(u"floatingactionbuttonlocation"))};
}

// Carries the slots and attributes read by buildPagelet; disabled and adaptive are handed down to
// every slot control it creates.
class Pagelet : public ui::StatefulWidget {
  public:
    Pagelet(Control control, PageletParts parts, PageletAttrs attrs, bool disabled,
            std::optional<bool> adaptive)
        : control(std::move(control)),
          parts(std::move(parts)),
          attrs(std::move(attrs)),
          disabled(disabled),
          adaptive(adaptive) {}
    const Control control;
    const PageletParts parts;
    const PageletAttrs attrs;
    const bool disabled;
    const std::optional<bool> adaptive;
    std::unique_ptr<ui::StateBase> createState() const override;
};

class PageletState : public ui::State<Pagelet> {
  public:
    ui::WidgetPtr build(ui::BuildContext&) override {
        // The target platform comes from the page platform binding and decides the design on each
        // build.
        return withPagePlatform([this](ui::BuildContext& context, const TargetPlatform& platform) {
            return buildScaffold(context, platform);
        });
    }

  private:
    ui::WidgetPtr buildScaffold(ui::BuildContext& context, TargetPlatform platform) {
        const Pagelet& w = widget();
        const Control& pagelet = w.control;
        // The iOS-style design needs adaptive to be explicitly true and a platform of iOS or
        // macOS; an absent adaptive counts as false.
        const bool cupertino = w.adaptive.value_or(false) &&
                               (platform == TargetPlatform::iOS || platform == TargetPlatform::macOS);
        AppServicesPtr services = KivoAppServices::maybeOf(context);
        KivoControlBackend* backend = services ? &services->server() : nullptr;
        // An absent slot yields null for that scaffold argument.
        auto make = [&](const std::optional<Control>& c) -> ui::WidgetPtr {
            if (!c) return nullptr;
            return createControl({.parent = pagelet,
                                  .id = c->id(),
                                  .parentDisabled = w.disabled,
                                  .parentAdaptive = w.adaptive});
        };
        ui::WidgetPtr materialBar, cupertinoBar;
        // A "cupertinoappbar" always becomes the iOS-style bar. An "appbar" becomes the iOS-style
        // bar only in the iOS-style design and goes into the Material slot otherwise. Any other
        // type in the slot is not drawn.
        if (w.parts.appBar) {
            const QString type = w.parts.appBar->type().toLower();
            if (type == u"cupertinoappbar" || (type == u"appbar" && cupertino))
                cupertinoBar = make(w.parts.appBar);
            else if (type == u"appbar")
                materialBar = make(w.parts.appBar);
        }
        const std::optional<QColor>& bgcolor = w.attrs.bgcolor;
        // Copies are captured by the drawer callbacks and the timer, so those callbacks do not
        // read the widget.
        const Control owner = pagelet;
        const std::optional<Control> start = w.parts.drawer, end = w.parts.endDrawer;
        // The inner scaffold takes the global key only when it is outermost; with an iOS-style bar
        // the key moves to the outer scaffold, so a single widget carries it.
        ui::WidgetPtr result = ui::make<ui::material::Scaffold>(
            {.key = cupertinoBar ? ui::Key() : ui::Key(scaffoldKey_),
             .appBar = materialBar,
             .body = make(w.parts.content),
             .floatingActionButton = make(w.parts.fab),
             .floatingActionButtonLocation = w.attrs.floatingActionButtonLocation,
             .drawer = make(start),
             .endDrawer = make(end),
             .onDrawerChanged =
                 [owner, start, backend](bool opened) {
                     // The flag is false for the start drawer and true for the end drawer.
                     DrawerSync::drawerChanged(opened, owner, start, false, backend);
                 },
             .onEndDrawerChanged =
                 [owner, end, backend](bool opened) {
                     DrawerSync::drawerChanged(opened, owner, end, true, backend);
                 },
             .bottomNavigationBar =
                 w.parts.navigationBar ? make(w.parts.navigationBar) : make(w.parts.bottomAppBar),
             .bottomSheet = make(w.parts.bottomSheet),
             .backgroundColor = bgcolor.value_or(ui::material::Theme::of(context).scaffoldBackgroundColor)});
        if (cupertinoBar)
            result = ui::make<ui::ios::CupertinoPageScaffold>({.key = scaffoldKey_,
                                                               .navigationBar = cupertinoBar,
                                                               .backgroundColor = bgcolor,
                                                               .child = result});
        // A zero-delay timer runs the drawer sync after this build. mounted() skips it if the
        // state was disposed before the timer fired.
        if (start || end) {
            afterBuild_.start(0, [this, owner, start, end, backend] {
                if (mounted()) drawers_.afterFrame(scaffoldKey_, owner, {start, end}, backend);
            });
        }
        return result;
    }

    // Goes on the outermost scaffold and is handed to DrawerSync to reach that scaffold.
    ui::GlobalKey scaffoldKey_;
    DrawerSync drawers_;
    ui::Timer afterBuild_;
};

std::unique_ptr<ui::StateBase> Pagelet::createState() const {
    return std::make_unique<PageletState>();
}

}  // namespace

// The content slot is required; without it an error control is drawn in place of the pagelet.
ui::WidgetPtr buildPagelet(const ControlContext& c) {
    PageletParts parts = partsOf(c);
    if (!parts.content)
        return ui::make<ErrorControl>(QStringLiteral("Pagelet.content must be provided and visible"));
    return c.constrained(std::make_shared<Pagelet>(c.control(), std::move(parts), read(c.attrs()),
                                                   c.disabled(), c.adaptive()));
}

}  // namespace kivo::controls
