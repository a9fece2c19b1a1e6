/*
 * Maps ListView onto a LazyViewport inside a Scrollable, choosing how item extents are found and,
 * when there is a separator builder, merging items and separators into one index space.
 */
#include "ui/widgets/scroll/list_view.h"

#include "ui/widgets/scroll/scrollable.h"

namespace ui {

WidgetPtr ListView::build(BuildContext&) const {
    LazyViewport::Args v;
    v.axis = args.axis;
    v.reverse = args.reverse;
    v.padding = args.padding;
    v.cacheExtent = args.cacheExtent;
    v.shrinkWrap = args.shrinkWrap;
    if (!args.separatorBuilder) {
        // itemExtent beats prototypeItem, so the prototype is passed only when it will be used.
        v.prototypeItem = args.itemExtent ? nullptr : args.prototypeItem;
        v.layout.itemExtent = args.itemExtent;
        v.layout.usePrototype = !args.itemExtent && args.prototypeItem != nullptr;
    }
    if (args.separatorBuilder) {
        // Items at even indices, separators between them.
        v.itemCount = args.itemCount > 0 ? 2 * args.itemCount - 1 : 0;
        v.itemBuilder = [item = args.itemBuilder, separator = args.separatorBuilder](BuildContext& c, int i) {
            // Integer division maps back: index 3 is separator 1, between items 1 and 2, and index
            // 4 is item 2.
            return i % 2 == 0 ? item(c, i / 2) : separator(c, i / 2);
        };
    } else {
        v.itemCount = args.itemCount;
        v.itemBuilder = args.itemBuilder;
    }
    return make<Scrollable>({.axis = args.axis,
                             .reverse = args.reverse,
                             .controller = args.controller,
                             .focusNode = args.focusNode,
                             .autofocus = args.autofocus,
                             .viewportBuilder = [v](BuildContext&, ScrollPosition& position) {
                                 LazyViewport::Args a = v;
                                 a.position = &position;
                                 return make<LazyViewport>(std::move(a));
                             }});
}

}  // namespace ui
