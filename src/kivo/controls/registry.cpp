#include "kivo/controls/registry.h"

#include "kivo/controls/error_control.h"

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

// Every wire type of the protocol. A new control fills its row's build function (declared above).
// "clipboard" is a trait-only row: the page answers its methods and draws nothing for it.
constexpr ControlType kControlTypes[] = {
    {.type = u"kivoapp", .build = &buildKivoApp, .takesParentAdaptive = false},
    {.type = u"page", .build = &buildPage, .takesParentAdaptive = false},
    {.type = u"pagelet", .build = &buildPagelet},
    {.type = u"column", .build = &buildColumn},
    {.type = u"row", .build = &buildRow},
    {.type = u"responsiverow", .build = &buildResponsiveRow},
    {.type = u"stack", .build = &buildStack},
    {.type = u"container", .build = &buildContainer},
    {.type = u"card", .build = &buildCard},
    {.type = u"safearea", .build = &buildSafeArea},
    {.type = u"listview", .build = &buildListView},
    {.type = u"gridview", .build = &buildGridView},
    {.type = u"transparentpointer", .build = &buildTransparentPointer},
    {.type = u"selectionarea", .build = &buildSelectionArea},
    {.type = u"shadermask", .build = &buildShaderMask},
    {.type = u"animatedswitcher", .build = &buildAnimatedSwitcher},
    {.type = u"text", .build = &buildText, .takesParentAdaptive = false},
    {.type = u"icon", .build = &buildIcon, .takesParentAdaptive = false},
    {.type = u"image", .build = &buildImage},
    {.type = u"divider", .build = &buildDivider, .takesParentAdaptive = false},
    {.type = u"verticaldivider", .build = &buildVerticalDivider, .takesParentAdaptive = false},
    {.type = u"circleavatar", .build = &buildCircleAvatar, .takesParentAdaptive = false},
    {.type = u"progressring", .build = &buildProgressRing, .takesParentAdaptive = false},
    {.type = u"progressbar", .build = &buildProgressBar, .takesParentAdaptive = false},
    {.type = u"placeholder", .build = &buildPlaceholder},
    {.type = u"cupertinoactivityindicator",
     .build = &buildCupertinoActivityIndicator,
     .takesParentAdaptive = false},
    {.type = u"semantics", .build = &buildSemantics},
    {.type = u"mergesemantics", .build = &buildMergeSemantics},
    {.type = u"elevatedbutton", .build = &buildElevatedButton},
    {.type = u"filledbutton", .build = &buildFilledButton},
    {.type = u"filledtonalbutton", .build = &buildFilledTonalButton},
    {.type = u"outlinedbutton", .build = &buildOutlinedButton},
    {.type = u"textbutton", .build = &buildTextButton},
    {.type = u"iconbutton", .build = &buildIconButton},
    {.type = u"floatingactionbutton", .build = &buildFloatingActionButton},
    {.type = u"popupmenubutton", .build = &buildPopupMenuButton, .takesParentAdaptive = false},
    {.type = u"menubar", .build = &buildMenuBar},
    {.type = u"submenubutton", .build = &buildSubmenuButton, .takesParentAdaptive = false},
    {.type = u"menuitembutton", .build = &buildMenuItemButton},
    {.type = u"segmentedbutton", .build = &buildSegmentedButton, .takesParentAdaptive = false},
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
    {.type = u"cupertinobutton", .build = &buildCupertinoButton},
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
    if (const auto it = byType.constFind(type); it != byType.constEnd()) return *it;
    // Types arrive in lower case; any other spelling is looked up lowered.
    const QString lowered = type.toString().toLower();
    if (lowered == type) return nullptr;
    return byType.value(QStringView(lowered), nullptr);
}

ui::WidgetPtr buildControl(ui::BuildContext& context, const ControlArgs& args) {
    const Control& control = args.viewModel.control;
    const ControlType* entry = findControlType(control.type());
    if (!entry || !entry->build)
        return ui::make<ErrorControl>(QStringLiteral("Unknown control: ") + control.type());
    if ((!entry->takesParentAdaptive && args.parentAdaptive) || (!entry->takesNextChild && args.nextChild)) {
        ControlArgs own = args;
        if (!entry->takesParentAdaptive) own.parentAdaptive.reset();
        if (!entry->takesNextChild) own.nextChild.reset();
        return entry->build(ControlContext(context, own));
    }
    return entry->build(ControlContext(context, args));
}

}  // namespace kivo::controls
