/*
 * Builds the gallery's row of route buttons and the handlers they open: a dialog, a menu placed
 * against its own button, a bottom sheet, a second page, and the Material page. Each button
 * carries a GlobalKey from keyOf, a map of keys by name that lasts for the whole process. openMenu
 * uses the "menu" key to find its button's render box for the anchor. openRoute uses the same keys
 * to find a button on screen and clicks its centre with a synthetic press and release sent to the
 * window. The buttons capture their Builder contexts as pointers and read them only when a tap
 * fires.
 */
#include "routes.h"

#include "material_page.h"
#include "palette.h"

#include "ui/foundation/key.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/align.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/mouse_region.h"
#include "ui/widgets/navigation/dialog_route.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/navigation/popup_routes.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <map>

using namespace ui;

namespace gallery {
namespace {

// The map is a function-local static, so each name maps to one GlobalKey for the life of the
// process.
GlobalKey& keyOf(const QString& which) {
    static std::map<QString, GlobalKey> keys;
    // operator[] inserts a default key for a name it has not seen, so an unknown name yields a
    // fresh key instead of failing. std::map never moves its elements, so a returned reference
    // stays valid after later insertions.
    return keys[which];
}

// An outlined, rounded button.
WidgetPtr button(const QString& text, Key key, std::function<void(BuildContext&)> onTap) {
    // The text, key and callback are captured by value, because the closure runs on every build,
    // after button() has returned.
    return make<Builder>([text, key, onTap](BuildContext& context) -> WidgetPtr {
        // The tap lambda gets this Builder's context, so each handler opens its route from the
        // button's place in the tree.
        BuildContext* c = &context;
        return make<MouseRegion>(
            {.cursor = SystemMouseCursor::click,
             .child = make<GestureDetector>(
                 {.key = key,
                  .onTap = [c, onTap] { onTap(*c); },
                  .child = make<DecoratedBox>(
                      {.decoration = {.border = Border::all(BorderSide{kOutline, 1}),
                                      .borderRadius = BorderRadius::circular(20)},
                       .child = make<Padding>({.padding = EdgeInsets::symmetric(18, 9),
                                               .child = label(text, textStyle(14, kOnSurface, 500))})})})});
    });
}

// Gives any content the shared container colour, the given radius and the two-shadow elevation
// from palette.h at `level`.
WidgetPtr surface(WidgetPtr child, BorderRadius radius, double level) {
    return make<DecoratedBox>(
        {.decoration = {.color = kSurfaceContainer, .borderRadius = radius, .boxShadow = elevation(level)},
         .child = std::move(child)});
}

void openDialog(BuildContext& context) {
    showDialog(
        context, {.builder = [](BuildContext& c) -> WidgetPtr {
            // The dialog's own context is kept so Close finds the navigator from inside the dialog
            // route, not from the button that opened it.
            BuildContext* dialog = &c;
            WidgetPtr content = surface(
                make<Padding>(
                    {.padding = EdgeInsets::all(24),
                     .child = make<Column>(
                         {.settings = {.mainAxisSize = MainAxisSize::min,
                                       .crossAxisAlignment = CrossAxisAlignment::start,
                                       .spacing = 16},
                          .children = {label(QStringLiteral("A dialog"), textStyle(24)),
                                       label(
                                           QStringLiteral("Over a barrier that a tap or Escape dismisses.")),
                                       make<Align>({.alignment = Alignment::centerRight,
                                                    .child = button(QStringLiteral("Close"), {},
                                                                    [dialog](BuildContext&) {
                                                                        // Close uses pop, while the second page's Back uses
                                                                        // maybePop.
                                                                        if (auto* n = Navigator::of(*dialog))
                                                                            n->pop();
                                                                    })})}})}),
                BorderRadius::circular(28), 6);
            // Only the width is fixed. The height follows the column, which takes its minimum
            // size.
            return make<SizedBox>({.width = 380, .child = content});
        }});
}

void openMenu(BuildContext& context) {
    // The menu is placed against the menu button's render box. If that button has no render box,
    // nothing opens.
    RenderBox* anchor = keyOf("menu").currentRenderBox();
    if (!anchor) return;
    // The four items are built once for each open and copied into the builder's capture, so every
    // build of the menu reuses the same widgets.
    WidgetList items;
    for (const char* item : {"Cut", "Copy", "Paste", "Select all"})
        items.push_back(
            make<SizedBox>({.width = 160,
                            .child = make<Padding>({.padding = EdgeInsets::symmetric(12, 10),
                                                    .child = label(QString::fromLatin1(item))})}));
    // The anchor is the button's rectangle in global coordinates, and the menu is shifted from it
    // by the offset {0, 4}.
    showMenu(
        context,
        {.builder =
             [items](BuildContext&) {
                 // The menu uses a small corner radius of 4 and elevation level 3, compared with
                 // 28 and 6 for the dialog.
                 return surface(
                     make<Padding>({.padding = EdgeInsets::symmetric(0, 8),
                                    .child = make<Column>({.settings = {.mainAxisSize = MainAxisSize::min},
                                                           .children = items})}),
                     BorderRadius::circular(4), 3);
             },
         .anchor = anchor->globalRect(),
         .offset = {0, 4}});
}

void openSheet(BuildContext& context) {
    showModalBottomSheet(
        context, {.builder = [](BuildContext&) {
            // The sheet has a fixed height of 180, rounded corners of 28 on two corners only, and
            // elevation level 1.
            return surface(
                make<SizedBox>(
                    {.height = 180,
                     .child = make<Padding>(
                         {.padding = EdgeInsets::all(24),
                          .child = make<Column>(
                              {.settings = {.crossAxisAlignment = CrossAxisAlignment::start, .spacing = 12},
                               .children = {label(QStringLiteral("A bottom sheet"), textStyle(22)),
                                            label(QStringLiteral(
                                                "Drag it down to close it, or tap above it."))}})})}),
                BorderRadius::only(Radius::circular(28), Radius::circular(28)), 1);
        }});
}

void openPage(BuildContext& context) {
    NavigatorState* navigator = Navigator::of(context);
    // Without a navigator above `context`, the page is not pushed.
    if (!navigator) return;
    navigator->push(PageRoute::create(
        {.builder = [](BuildContext& c) -> WidgetPtr {
             // The page's context is kept so Back pops the route that holds this page.
             BuildContext* page = &c;
             return make<DecoratedBox>(
                 {.decoration = {.color = QColor(0xfe, 0xf7, 0xff)},
                  .child = make<Center>(
                      {.child = make<Column>(
                           {.settings = {.mainAxisSize = MainAxisSize::min, .spacing = 20},
                            .children = {
                                label(QStringLiteral("A second page"), textStyle(28)),
                                label(QStringLiteral("It slid in from the right; Escape goes back.")),
                                button(QStringLiteral("Back"), {}, [page](BuildContext&) {
                                    // maybePop is used here, so the pop request goes through the
                                    // route (see the Close button in openDialog, which calls pop).
                                    if (auto* n = Navigator::of(*page)) n->maybePop();
                                })}})})});
         },
         .transition = PageTransitions::horizontalSlide()}));
}

// Clicks at `at` in window coordinates by sending a left-button press and then a release to the
// window.
void click(QQuickWindow& window, QPointF at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The buttons argument gives the state after the event: the left button is held for the
        // press and nothing is held for the release.
        QMouseEvent e(type, at, at, window.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers the event at once, so both events are handled before click returns.
        QCoreApplication::sendEvent(&window, &e);
    }
}

}  // namespace

// Each button's key is registered under the name that openRoute accepts. The Badge wraps the
// next-page button with a fixed label of "3".
WidgetPtr routesRow() {
    return make<Row>(
        {.settings = {.crossAxisAlignment = CrossAxisAlignment::center, .spacing = 12},
         .children = {button(QStringLiteral("Open a dialog"), keyOf("dialog"), openDialog),
                      button(QStringLiteral("Open a menu"), keyOf("menu"), openMenu),
                      button(QStringLiteral("Open a sheet"), keyOf("sheet"), openSheet),
                      make<Badge>({.label = QStringLiteral("3"),
                                   .child = button(QStringLiteral("Next page"), keyOf("page"), openPage)}),
                      button(QStringLiteral("Material page"), keyOf("material"), openMaterialPage)}});
}

void openRoute(QQuickWindow& window, const QString& which) {
    // If the name is unknown or its button is not laid out, no render box is found and nothing is
    // clicked. Otherwise the click lands at the centre of the button's global rectangle.
    if (RenderBox* box = keyOf(which).currentRenderBox()) click(window, box->globalRect().center());
}

}  // namespace gallery
