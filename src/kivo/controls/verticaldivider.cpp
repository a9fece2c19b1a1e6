// Vertical divider: a thin vertical line down a band of the given width. Wire type
// "verticaldivider".
#include "kivo/controls/control_context.h"
#include "ui/material/divider.h"

namespace kivo::controls {

namespace {

// Each field is absent when its attribute is unset and is passed on absent.
struct VerticalDividerAttrs {
    std::optional<double> width, thickness, leadingIndent, trailingIndent;
    std::optional<QColor> color;
};

// The attribute names are read all lower-case, such as "leadingindent".
VerticalDividerAttrs read(const AttrReader& a) {
    return {.width = a.number(u"width"),
            .thickness = a.number(u"thickness"),
            .leadingIndent = a.number(u"leadingindent"),
            .trailingIndent = a.number(u"trailingindent"),
            .color = a.color(u"color")};
}

}  // namespace

ui::WidgetPtr buildVerticalDivider(const ControlContext& c) {
    const VerticalDividerAttrs at = read(c.attrs());
    // The width becomes the divider's extent, and the leading and trailing indents become indent
    // and endIndent.
    return c.base(ui::make<ui::material::VerticalDivider>({.extent = at.width,
                                                           .thickness = at.thickness,
                                                           .indent = at.leadingIndent,
                                                           .endIndent = at.trailingIndent,
                                                           .color = at.color}));
}

}  // namespace kivo::controls
