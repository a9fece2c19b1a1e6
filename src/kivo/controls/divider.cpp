// Divider: a thin horizontal line across a band of the given height. Wire type "divider".
#include "ui/material/divider.h"
#include "kivo/controls/control_context.h"

namespace kivo::controls {

namespace {

struct DividerAttrs {
    std::optional<double> height, thickness, leadingIndent, trailingIndent;
    std::optional<QColor> color;
};

// Every attribute is optional. Empty values are passed through unchanged, so the divider falls
// back to its own defaults.
DividerAttrs read(const AttrReader& a) {
    return {.height = a.number(u"height"),
            .thickness = a.number(u"thickness"),
            .leadingIndent = a.number(u"leadingindent"),
            .trailingIndent = a.number(u"trailingindent"),
            .color = a.color(u"color")};
}

}  // namespace

ui::WidgetPtr buildDivider(const ControlContext& c) {
    const DividerAttrs at = read(c.attrs());
    // "height" is passed as the divider's extent and "thickness" as the line's thickness. The two
    // indents are its start and end indent. The result is wrapped with base() rather than
    // constrained().
    return c.base(ui::make<ui::material::Divider>({.extent = at.height,
                                                   .thickness = at.thickness,
                                                   .indent = at.leadingIndent,
                                                   .endIndent = at.trailingIndent,
                                                   .color = at.color}));
}

}  // namespace kivo::controls
