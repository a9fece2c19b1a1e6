/*
 * Builds and pushes the gallery's Material page: a scaffold with an app bar, a padded column of
 * tappable elevated cards and two progress rings, a square floating button and a drawer.
 * openMaterialPage is the only entry point. It finds the navigator above the caller's context and
 * pushes a route whose builder calls body() and fab() afresh each time the route builds. The
 * floating button is wrapped in a Builder so its tap handler holds a context inside the Scaffold's
 * subtree, and Scaffold::maybeOf looks for the state that shows the snack bar from that context.
 */
#include "material_page.h"

#include "ui/material/app_bar.h"
#include "ui/material/ink_well.h"
#include "ui/material/material.h"
#include "ui/material/progress_indicator.h"
#include "ui/material/scaffold.h"
#include "ui/material/snack_bar.h"
#include "ui/material/theme.h"
#include "ui/widgets/align.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

using namespace ui;
using namespace ui::material;

namespace gallery {
namespace {

// Wraps a string in a default-styled Text so the trees below stay short.
WidgetPtr text(const QString& s) {
    return make<Text>(s);
}

// A card of `elevation` that answers taps with ink.
WidgetPtr inkCard(const QString& title, double elevation) {
    // One radius goes to both the Material and the InkWell, so the ink's shape follows the card's
    // rounded corners.
    const BorderRadius radius = BorderRadius::circular(12);
    // The tap handler is empty: pressing a card shows ink and does nothing else.
    return make<Material>(
        {.elevation = elevation,
         .borderRadius = radius,
         .child =
             make<InkWell>({.child = make<SizedBox>(
                                {.width = 220, .height = 72, .child = make<Center>({.child = text(title)})}),
                            .onTap = [] {},
                            .borderRadius = radius})});
}

// The cards are labelled levels 1 to 3 but get elevations 1, 3 and 6, as the heading says. The
// first ring gets no value and is shrunk into a 30 by 30 box with a stroke of 3. The second is
// fixed at 0.65.
WidgetPtr body() {
    return make<Padding>(
        {.padding = EdgeInsets::all(24),
         .child = make<Column>(
             {.settings = {.crossAxisAlignment = CrossAxisAlignment::start, .spacing = 20},
              .children = {text(QStringLiteral("Cards at elevations 1, 3 and 6: press one for ink.")),
                           inkCard(QStringLiteral("Level 1"), 1), inkCard(QStringLiteral("Level 2"), 3),
                           inkCard(QStringLiteral("Level 3"), 6),
                           make<Row>({.settings = {.mainAxisSize = MainAxisSize::min, .spacing = 16},
                                      .children = {make<SizedBox>({.width = 30,
                                                                   .height = 30,
                                                                   .child = make<CircularProgressIndicator>(
                                                                       {.strokeWidth = 3})}),
                                                   make<CircularProgressIndicator>({.value = 0.65})}})}})});
}

WidgetPtr fab() {
    return make<Builder>([](BuildContext& context) -> WidgetPtr {
        // The colour is read from the Theme in scope when the Builder builds, so the button
        // follows the enclosing ColorScheme.
        const ColorScheme& cs = Theme::of(context).colorScheme;
        // The context is kept as a pointer and used only when a tap fires, so the Builder's
        // element must still be mounted at that point.
        BuildContext* c = &context;
        const BorderRadius radius = BorderRadius::circular(16);
        return make<Material>(
            {.color = cs.resolvedPrimaryContainer(),
             .elevation = 6,
             .borderRadius = radius,
             .child =
                 make<InkWell>({.child = make<SizedBox>({.width = 56, .height = 56}),
                                .onTap =
                                    [c] {
                                        // With no Scaffold above the button, maybeOf yields null
                                        // and the tap shows only ink. The snack bar's Undo action
                                        // carries a label and nothing more.
                                        if (ScaffoldState* s = Scaffold::maybeOf(*c))
                                            s->showSnackBar(make<SnackBar>(
                                                {.content = text(QStringLiteral("Saved to drafts")),
                                                 .action = SnackBarAction{.label = QStringLiteral("Undo")}}));
                                    },
                                .borderRadius = radius})});
    });
}

}  // namespace

void openMaterialPage(BuildContext& context) {
    NavigatorState* navigator = Navigator::of(context);
    // Without a navigator above `context`, nothing is pushed.
    if (!navigator) return;
    navigator->push(PageRoute::create(
        {.builder = [](BuildContext&) -> WidgetPtr {
             // The route's own context is ignored; each build makes a new body and button.
             return make<Scaffold>(
                 {.appBar = make<AppBar>({.title = text(QStringLiteral("Material page"))}),
                  .body = body(),
                  .floatingActionButton = fab(),
                  .drawer = make<Drawer>(
                      {.child = make<Padding>(
                           {.padding = EdgeInsets::all(28),
                            .child = text(QStringLiteral("A drawer: drag it or tap outside"))})})});
         },
         .transition = PageTransitions::cupertino()}));
}

}  // namespace gallery
