/*
 * Translates GridView's arguments into LazyViewport args and hands them to a Scrollable, whose
 * viewportBuilder attaches the current ScrollPosition to a copy of those args on each build.
 */
#include "ui/widgets/scroll/grid_view.h"

#include "ui/widgets/scroll/scrollable.h"

namespace ui {

WidgetPtr GridView::build(BuildContext&) const {
    LazyViewport::Args v;
    v.axis = args.axis;
    v.reverse = args.reverse;
    v.padding = args.padding;
    v.cacheExtent = args.cacheExtent;
    v.shrinkWrap = args.shrinkWrap;
    v.itemCount = args.itemCount;
    v.itemBuilder = args.itemBuilder;
    v.layout.crossAxisCount = args.crossAxisCount;
    // A positive crossAxisCount wins: the max extent is zeroed so the layout sees only one rule.
    v.layout.maxCrossAxisExtent = args.crossAxisCount > 0 ? 0.0 : args.maxCrossAxisExtent;
    // With neither a count nor a positive max extent, as with all-default Args, the grid falls
    // back to one tile per row.
    if (v.layout.crossAxisCount <= 0 && v.layout.maxCrossAxisExtent <= 0) v.layout.crossAxisCount = 1;
    v.layout.mainAxisSpacing = args.mainAxisSpacing;
    v.layout.crossAxisSpacing = args.crossAxisSpacing;
    v.layout.childAspectRatio = args.childAspectRatio;
    v.layout.mainAxisExtent = args.mainAxisExtent;
    return make<Scrollable>({.axis = args.axis,
                             .reverse = args.reverse,
                             .controller = args.controller,
                             .focusNode = args.focusNode,
                             .autofocus = args.autofocus,
                             .viewportBuilder = [v](BuildContext&, ScrollPosition& position) {
                                 // The captured args are copied on every build so the position
                                 // pointer is set only on the copy.
                                 LazyViewport::Args a = v;
                                 a.position = &position;
                                 return make<LazyViewport>(std::move(a));
                             }});
}

}  // namespace ui
