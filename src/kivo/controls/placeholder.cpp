// Placeholder: a crossed box standing in for content to come, around its first visible child.
// Wire type "placeholder".
#include "ui/widgets/placeholder.h"
#include "kivo/controls/control_context.h"

namespace kivo::controls {

namespace {

// Every field is optional; a field that is not set is passed on empty and left to the Placeholder
// widget.
struct PlaceholderAttrs {
    std::optional<double> fallbackHeight, fallbackWidth, strokeWidth;
    std::optional<QColor> color;
};

PlaceholderAttrs read(const AttrReader& a) {
    return {.fallbackHeight = a.number(u"fallbackheight"),
            .fallbackWidth = a.number(u"fallbackwidth"),
            .strokeWidth = a.number(u"strokewidth"),
            .color = a.color(u"color")};
}

}  // namespace

// Only the first visible child is drawn inside the box and any further ones are ignored. With no
// visible child, the child is null and only the crossed box is drawn.
ui::WidgetPtr buildPlaceholder(const ControlContext& c) {
    const PlaceholderAttrs at = read(c.attrs());
    const ui::WidgetList children = c.buildVisibleChildren();
    return c.base(ui::make<ui::Placeholder>({.color = at.color,
                                             .strokeWidth = at.strokeWidth,
                                             .fallbackWidth = at.fallbackWidth,
                                             .fallbackHeight = at.fallbackHeight,
                                             .child = children.empty() ? nullptr : children.front()}));
}

}  // namespace kivo::controls
