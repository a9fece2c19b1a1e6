/*
 * Holds the table of every wire type, with its display name, its build function and its flags, and
 * sends each control build through it. findControlType searches a hash built once over the table,
 * and retries with a lowercase spelling on a miss. buildControl turns a type that is missing or
 * has no build function into an error control. It clears parentAdaptive or nextChild from the
 * arguments when the type's row does not take them, then calls buildAs, which logs when debug
 * printing is on and calls the build function.
 */
#include "kivo/controls/registry.h"

#include "kivo/controls/error_control.h"
#include "ui/foundation/debug.h"

#include <QHash>

namespace kivo::controls {

// The build function of each written control, defined in the control's own source.
ui::WidgetPtr buildAnimatedSwitcher(const ControlContext& context);
ui::WidgetPtr buildCard(const ControlContext& context);
ui::WidgetPtr buildCircleAvatar(const ControlContext& context);
ui::WidgetPtr buildColumn(const ControlContext& context);
ui::WidgetPtr buildContainer(const ControlContext& context);
ui::WidgetPtr buildCupertinoActivityIndicator(const ControlContext& context);
ui::WidgetPtr buildCupertinoButton(const ControlContext& context);
ui::WidgetPtr buildDivider(const ControlContext& context);
ui::WidgetPtr buildElevatedButton(const ControlContext& context);
ui::WidgetPtr buildFilledButton(const ControlContext& context);
ui::WidgetPtr buildFilledTonalButton(const ControlContext& context);
ui::WidgetPtr buildFloatingActionButton(const ControlContext& context);
ui::WidgetPtr buildGridView(const ControlContext& context);
ui::WidgetPtr buildIcon(const ControlContext& context);
ui::WidgetPtr buildIconButton(const ControlContext& context);
ui::WidgetPtr buildImage(const ControlContext& context);
ui::WidgetPtr buildKivoApp(const ControlContext& context);
ui::WidgetPtr buildListView(const ControlContext& context);
ui::WidgetPtr buildMenuBar(const ControlContext& context);
ui::WidgetPtr buildMenuItemButton(const ControlContext& context);
ui::WidgetPtr buildMergeSemantics(const ControlContext& context);
ui::WidgetPtr buildOutlinedButton(const ControlContext& context);
ui::WidgetPtr buildPage(const ControlContext& context);
ui::WidgetPtr buildPagelet(const ControlContext& context);
ui::WidgetPtr buildPlaceholder(const ControlContext& context);
ui::WidgetPtr buildPopupMenuButton(const ControlContext& context);
ui::WidgetPtr buildProgressBar(const ControlContext& context);
ui::WidgetPtr buildProgressRing(const ControlContext& context);
ui::WidgetPtr buildResponsiveRow(const ControlContext& context);
ui::WidgetPtr buildRow(const ControlContext& context);
ui::WidgetPtr buildSafeArea(const ControlContext& context);
ui::WidgetPtr buildSegmentedButton(const ControlContext& context);
ui::WidgetPtr buildSelectionArea(const ControlContext& context);
ui::WidgetPtr buildSemantics(const ControlContext& context);
ui::WidgetPtr buildShaderMask(const ControlContext& context);
ui::WidgetPtr buildStack(const ControlContext& context);
ui::WidgetPtr buildSubmenuButton(const ControlContext& context);
ui::WidgetPtr buildText(const ControlContext& context);
ui::WidgetPtr buildTextButton(const ControlContext& context);
ui::WidgetPtr buildTransparentPointer(const ControlContext& context);
ui::WidgetPtr buildVerticalDivider(const ControlContext& context);

namespace {

// Every wire type of the protocol. A new control fills its row's display name and build function
// (declared above).
// "clipboard" is a trait-only row: the page answers its methods and draws nothing for it.
constexpr ControlType kControlTypes[] = {
    {.type = u"kivoapp", .name = u"KivoApp", .build = &buildKivoApp, .takesParentAdaptive = false},
    {.type = u"page", .name = u"Page", .build = &buildPage, .takesParentAdaptive = false},
    {.type = u"pagelet", .name = u"Pagelet", .build = &buildPagelet},
    {.type = u"column", .name = u"Column", .build = &buildColumn},
    {.type = u"row", .name = u"Row", .build = &buildRow},
    {.type = u"responsiverow", .name = u"ResponsiveRow", .build = &buildResponsiveRow},
    {.type = u"stack", .name = u"Stack", .build = &buildStack},
    {.type = u"container", .name = u"Container", .build = &buildContainer},
    {.type = u"card", .name = u"Card", .build = &buildCard},
    {.type = u"safearea", .name = u"SafeArea", .build = &buildSafeArea},
    {.type = u"listview", .name = u"ListView", .build = &buildListView},
    {.type = u"gridview", .name = u"GridView", .build = &buildGridView},
    {.type = u"transparentpointer", .name = u"TransparentPointer", .build = &buildTransparentPointer},
    {.type = u"selectionarea", .name = u"SelectionArea", .build = &buildSelectionArea},
    {.type = u"shadermask", .name = u"ShaderMask", .build = &buildShaderMask},
    {.type = u"animatedswitcher", .name = u"AnimatedSwitcher", .build = &buildAnimatedSwitcher},
    {.type = u"text", .name = u"Text", .build = &buildText, .takesParentAdaptive = false},
    {.type = u"icon", .name = u"Icon", .build = &buildIcon, .takesParentAdaptive = false},
    {.type = u"image", .name = u"Image", .build = &buildImage},
    {.type = u"divider", .name = u"Divider", .build = &buildDivider, .takesParentAdaptive = false},
    {.type = u"verticaldivider",
     .name = u"VerticalDivider",
     .build = &buildVerticalDivider,
     .takesParentAdaptive = false},
    {.type = u"circleavatar",
     .name = u"CircleAvatar",
     .build = &buildCircleAvatar,
     .takesParentAdaptive = false},
    {.type = u"progressring",
     .name = u"ProgressRing",
     .build = &buildProgressRing,
     .takesParentAdaptive = false},
    {.type = u"progressbar",
     .name = u"ProgressBar",
     .build = &buildProgressBar,
     .takesParentAdaptive = false},
    {.type = u"placeholder", .name = u"Placeholder", .build = &buildPlaceholder},
    {.type = u"cupertinoactivityindicator",
     .name = u"CupertinoActivityIndicator",
     .build = &buildCupertinoActivityIndicator,
     .takesParentAdaptive = false},
    {.type = u"semantics", .name = u"Semantics", .build = &buildSemantics},
    {.type = u"mergesemantics", .name = u"MergeSemantics", .build = &buildMergeSemantics},
    {.type = u"elevatedbutton", .name = u"ElevatedButton", .build = &buildElevatedButton},
    {.type = u"filledbutton", .name = u"FilledButton", .build = &buildFilledButton},
    {.type = u"filledtonalbutton", .name = u"FilledTonalButton", .build = &buildFilledTonalButton},
    {.type = u"outlinedbutton", .name = u"OutlinedButton", .build = &buildOutlinedButton},
    {.type = u"textbutton", .name = u"TextButton", .build = &buildTextButton},
    {.type = u"iconbutton", .name = u"IconButton", .build = &buildIconButton},
    {.type = u"floatingactionbutton", .name = u"FloatingActionButton", .build = &buildFloatingActionButton},
    {.type = u"popupmenubutton",
     .name = u"PopupMenuButton",
     .build = &buildPopupMenuButton,
     .takesParentAdaptive = false},
    {.type = u"menubar", .name = u"MenuBar", .build = &buildMenuBar},
    {.type = u"submenubutton",
     .name = u"SubmenuButton",
     .build = &buildSubmenuButton,
     .takesParentAdaptive = false},
    {.type = u"menuitembutton", .name = u"MenuItemButton", .build = &buildMenuItemButton},
    {.type = u"segmentedbutton",
     .name = u"SegmentedButton",
     .build = &buildSegmentedButton,
     .takesParentAdaptive = false},
    {.type = u"textfield"},
    {.type = u"checkbox"},
    {.type = u"switch"},
    {.type = u"slider"},
    {.type = u"rangeslider", .takesParentAdaptive = false},
    {.type = u"radiogroup"},
    {.type = u"radio"},
    {.type = u"dropdown"},
    {.type = u"autocomplete", .takesParentAdaptive = false},
    {.type = u"autofillgroup"},
    {.type = u"datepicker", .takesParentAdaptive = false},
    {.type = u"timepicker", .takesParentAdaptive = false},
    {.type = u"searchbar"},
    {.type = u"alertdialog", .takesNextChild = true},
    {.type = u"bottomsheet"},
    {.type = u"snackbar", .nonVisual = true, .takesNextChild = true},
    {.type = u"banner", .nonVisual = true, .takesNextChild = true},
    {.type = u"tabs"},
    {.type = u"navigationrail"},
    {.type = u"navigationbar"},
    {.type = u"bottomappbar"},
    {.type = u"gesturedetector"},
    {.type = u"draggable"},
    {.type = u"dragtarget"},
    {.type = u"dismissible"},
    {.type = u"interactiveviewer"},
    {.type = u"windowdragarea"},
    {.type = u"linechart", .takesParentAdaptive = false},
    {.type = u"barchart", .takesParentAdaptive = false},
    {.type = u"piechart", .takesParentAdaptive = false},
    {.type = u"canvas"},
    {.type = u"filepicker", .nonVisual = true, .takesParentAdaptive = false, .takesNextChild = true},
    {.type = u"hapticfeedback", .nonVisual = true, .takesParentAdaptive = false, .takesNextChild = true},
    {.type = u"shakedetector", .nonVisual = true, .takesParentAdaptive = false, .takesNextChild = true},
    {.type = u"semanticsservice", .takesParentAdaptive = false},
    {.type = u"cupertinobutton", .name = u"CupertinoButton", .build = &buildCupertinoButton},
    {.type = u"cupertinodialogaction"},
    {.type = u"cupertinosegmentedbutton"},
    {.type = u"cupertinoslidingsegmentedbutton"},
    {.type = u"cupertinotextfield"},
    {.type = u"cupertinocheckbox", .takesParentAdaptive = false},
    {.type = u"cupertinoswitch", .takesParentAdaptive = false},
    {.type = u"cupertinoslider", .takesParentAdaptive = false},
    {.type = u"cupertinoradio", .takesParentAdaptive = false},
    {.type = u"cupertinodatepicker", .takesParentAdaptive = false},
    {.type = u"cupertinotimerpicker", .takesParentAdaptive = false},
    {.type = u"cupertinopicker"},
    {.type = u"cupertinobottomsheet", .takesNextChild = true},
    {.type = u"cupertinoactionsheet"},
    {.type = u"cupertinoactionsheetaction"},
    {.type = u"cupertinocontextmenu"},
    {.type = u"cupertinocontextmenuaction"},
    {.type = u"cupertinoalertdialog", .takesNextChild = true},
    {.type = u"cupertinonavigationbar"},
    {.type = u"cupertinolisttile"},
    {.type = u"listtile"},
    {.type = u"expansiontile"},
    {.type = u"expansionpanellist"},
    {.type = u"datatable", .takesParentAdaptive = false},
    {.type = u"chip"},
    {.type = u"markdown", .takesParentAdaptive = false},
    {.type = u"clipboard", .nonVisual = true},
};

}  // namespace

// The table is a static array, so the returned span stays valid for the whole program.
std::span<const ControlType> controlTypes() {
    return kControlTypes;
}

const ControlType* findControlType(QStringView type) {
    // Every control build looks its type up, so the table is indexed once.
    static const QHash<QStringView, const ControlType*> byType = [] {
        QHash<QStringView, const ControlType*> index;
        for (const ControlType& entry : kControlTypes) index.insert(entry.type, &entry);
        return index;
    }();
    // An exact, case-sensitive hit is tried first because it is the common case.
    if (const auto it = byType.constFind(type); it != byType.constEnd()) return *it;
    // Types arrive in lower case; any other spelling is looked up lowered.
    const QString lowered = type.toString().toLower();
    // A type that is already in lower case has no other spelling to try, so the second lookup is
    // skipped.
    if (lowered == type) return nullptr;
    // The view into the local string is only used during this lookup, and the result points into
    // the static table.
    return byType.value(QStringView(lowered), nullptr);
}

// Resolves the control's type to its row and builds it, or returns an error control for a type it
// cannot build.
ui::WidgetPtr buildControl(ui::BuildContext& context, const ControlArgs& args) {
    const Control& control = args.viewModel.control;
    const ControlType* entry = findControlType(control.type());
    // Rows that give only a type, such as "textfield", are recognised but have no build function,
    // so they render as "Unknown control: textfield" just like a misspelled type.
    if (!entry || !entry->build)
        return ui::make<ErrorControl>(QStringLiteral("Unknown control: ") + control.type());
    // The arguments are copied only when there is something to clear. For example, a "text"
    // control under an adaptive parent gets a copy with parentAdaptive reset, because its row sets
    // takesParentAdaptive to false.
    if ((!entry->takesParentAdaptive && args.parentAdaptive) || (!entry->takesNextChild && args.nextChild)) {
        ControlArgs own = args;
        if (!entry->takesParentAdaptive) own.parentAdaptive.reset();
        if (!entry->takesNextChild) own.nextChild.reset();
        return buildAs(*entry, ControlContext(context, own));
    }
    return buildAs(*entry, ControlContext(context, args));
}

// Expects a row that has a build function, which buildControl checks before calling it. A row
// without a display name logs an empty name.
ui::WidgetPtr buildAs(const ControlType& entry, const ControlContext& context) {
    if (ui::debugPrintEnabled())
        ui::debugPrint(entry.name.toString() + QStringLiteral(" build: ") + context.id());
    return entry.build(context);
}

}  // namespace kivo::controls
