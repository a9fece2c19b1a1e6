/*
 * Builds one page view as a full-window layout. The visible children are sorted by type, and the
 * content children are placed in a column with spacing, made scrollable, padded, stretched to fill
 * and stacked under the overlay widgets, then painted with the background colour. The loading
 * page, a right-to-left direction and the two box decorations are then wrapped around that.
 * ViewControl::build fetches the view's control model through withControl and shows an empty box
 * while there is none.
 */
#include "kivo/controls/view.h"

#include "kivo/app/kivo_app_services.h"
#include "kivo/controls/create_control.h"
#include "kivo/controls/flex_control.h"
#include "kivo/controls/scrollable_control.h"
#include "kivo/utils/box_decoration.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/edge_insets.h"
#include "kivo/utils/named_values.h"
#include "kivo/widgets/page_args_scope.h"
#include "kivo/widgets/store_bindings.h"
#include "ui/foundation/debug.h"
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

// The children of a view sorted into the scaffold's slots; everything else is content.
struct ViewParts {
    std::optional<Control> appBar, cupertinoAppBar, bottomAppBar, floatingActionButton, navigationBar, drawer,
        endDrawer;
    QList<Control> content;
};

// Returns a fresh ViewParts on every call; a child whose type matches no slot becomes content, in
// its original order.
ViewParts sortChildren(const QList<Control>& children) {
    ViewParts parts;
    for (const Control& child : children) {
        // Hidden children are dropped entirely and land in no slot and not in content either.
        if (!child.isVisible()) continue;
        // Types are compared lower-cased, so "AppBar" matches "appbar"; a later child of the same
        // slot type replaces an earlier one, and a navigation drawer named neither "start" nor
        // "end" falls through to content.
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

ui::WidgetPtr buildView(ui::BuildContext& context, const ViewControl::Args& args,
                        const ControlViewModel& vm) {
    ui::debugPrint(QStringLiteral("View build"));
    const Control& view = vm.control;
    const PageSettings& settings = args.settings;
    // The view's own adaptive value wins whenever it is set, even when it is false; only an unset
    // one falls back to the page setting, and the result is handed to every child as
    // parentAdaptive.
    const std::optional<bool> adaptive = view.isAdaptive() ? view.isAdaptive() : settings.adaptive;
    const bool disabled = view.isDisabled();
    const ViewParts parts = sortChildren(vm.children);

    // The parser's default and value_or both give start, so an absent attribute or an empty parse
    // result lays the column out from the top.
    const ui::MainAxisAlignment mainAlignment =
        parseMainAxisAlignment(view.attrString(u"verticalalignment"), ui::MainAxisAlignment::start)
            .value_or(ui::MainAxisAlignment::start);
    const ui::CrossAxisAlignment crossAlignment =
        parseCrossAxisAlignment(view.attrString(u"horizontalalignment"), ui::CrossAxisAlignment::start)
            .value_or(ui::CrossAxisAlignment::start);
    // The gap between content children defaults to 10.
    const double spacing = view.attrDouble(u"spacing", 10.0);

    ui::WidgetList column;
    for (const Control& child : parts.content) {
        // A spacer goes only between children and never before the first. None is added when
        // spacing is zero or negative, or when the alignment spreads the free space itself.
        // Example: three children with spacing 10 and start alignment give child, 10, child, 10,
        // child.
        if (!column.empty() && spacing > 0 && !spreadsFreeSpace(mainAlignment))
            column.push_back(ui::make<ui::SizedBox>({.height = spacing}));
        column.push_back(createControl(
            {.parent = view, .id = child.id(), .parentDisabled = disabled, .parentAdaptive = adaptive}));
    }
    ui::WidgetPtr body = ui::make<ui::Column>({.settings = {.direction = ui::Axis::vertical,
                                                            .mainAxisAlignment = mainAlignment,
                                                            .crossAxisAlignment = crossAlignment},
                                               .children = std::move(column)});
    // Scroll notifications get a server only when app services are found above this context;
    // otherwise null is passed.
    const AppServicesPtr services = KivoAppServices::maybeOf(context);
    body = scrollableWithNotifications(view, std::move(body), ui::Axis::vertical,
                                       services ? &services->server() : nullptr);
    // The padding defaults to 10 on every side.
    const ui::EdgeInsets padding =
        parseEdgeInsets(view, u"padding", ui::EdgeInsets::all(10)).value_or(ui::EdgeInsets::all(10));
    body = ui::make<ui::Padding>({.padding = padding, .child = std::move(body)});
    // Expand constraints make the padded body take all the space its parent allows, not just its
    // content's size.
    body =
        ui::make<ui::ConstrainedBox>({.constraints = ui::BoxConstraints::expand(), .child = std::move(body)});
    // The body is the bottom layer, and the overlays are stacked above it in the order given.
    ui::WidgetList layers{body};
    for (const ui::WidgetPtr& overlay : args.overlayWidgets) layers.push_back(overlay);
    body = ui::make<ui::Stack>({.children = std::move(layers)});

    const ui::material::ThemeData& theme = ui::material::Theme::of(context);
    // Without a bgcolor attribute, the theme's scaffold background colour is used.
    const QColor background = view.attrColor(u"bgcolor", &context).value_or(theme.scaffoldBackgroundColor);
    ui::WidgetPtr result = ui::make<ui::ColoredBox>({.color = background, .child = std::move(body)});

    // The loading page is stacked above the already coloured view, so it covers the background
    // too; the rtl direction then wraps both.
    if (args.loadingPage) result = ui::make<ui::Stack>({.children = {result, args.loadingPage}});
    if (settings.page.attrBool(u"rtl", false))
        result = ui::make<ui::Directionality>(
            {.textDirection = ui::TextDirection::rtl, .child = std::move(result)});

    const PageArgsModel* pageArgs = PageArgsScope::maybeOf(context);
    const auto* scheme = &theme.colorScheme;
    std::optional<ui::BoxDecoration> decoration, foreground;
    // A decoration that fails to parse is logged and ignored. If the first one throws, the
    // foreground one is never parsed, so both are lost; if only the foreground throws, the
    // background decoration is kept.
    try {
        decoration = parseBoxDecoration(scheme, view, u"decoration", pageArgs);
        foreground = parseBoxDecoration(scheme, view, u"foregrounddecoration", pageArgs);
    } catch (const KivoError& e) {
        ui::debugPrint(QStringLiteral("View %1: ignoring its decoration: %2").arg(view.id(), e.message()));
    }
    // The background decoration wraps everything built so far; the foreground decoration then
    // wraps that and paints over it.
    if (decoration)
        result = ui::make<ui::DecoratedBox>({.decoration = *decoration, .child = std::move(result)});
    if (foreground)
        result = ui::make<ui::DecoratedBox>({.decoration = *foreground,
                                             .position = ui::DecorationPosition::foreground,
                                             .child = std::move(result)});
    return result;
}

}  // namespace

// The lambda captures its own copy of args, so it does not depend on this widget staying alive.
ui::WidgetPtr ViewControl::build(ui::BuildContext&) const {
    return withControl(
        args.viewId,
        [args = args](ui::BuildContext& context, const std::optional<ControlViewModel>& vm) -> ui::WidgetPtr {
            // While no model exists for args.viewId, a zero-size box takes the view's place.
            if (!vm) return ui::make<ui::SizedBox>({.width = 0.0, .height = 0.0});
            return buildView(context, args, *vm);
        });
}

}  // namespace kivo::controls
