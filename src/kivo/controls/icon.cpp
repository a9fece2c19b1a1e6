// Icon: a glyph of the Material or iOS-style icon font, named by text. Wire type "icon".
#include "ui/widgets/icon.h"
#include "kivo/controls/control_context.h"
#include "kivo/utils/icons.h"

namespace kivo::controls {

namespace {

// The icon's attributes, read once per build. An absent name or label reads as an empty string;
// every other field stays empty when its attribute is absent, and the empty value is passed on to
// the icon widget unchanged.
struct IconAttrs {
    QString name;
    std::optional<double> size;
    std::optional<QColor> color;
    QString semanticsLabel;
    std::optional<double> fill, grade, weight, opticalSize;
    std::optional<ui::BoxShadows> shadows;
};

// Each attribute is read under its lower-case wire name; for example "semanticslabel" fills
// semanticsLabel and "opticalsize" fills opticalSize.
IconAttrs read(const AttrReader& a) {
    return {.name = a.text(u"name", QString()),
            .size = a.number(u"size"),
            .color = a.color(u"color"),
            .semanticsLabel = a.text(u"semanticslabel", QString()),
            .fill = a.number(u"fill"),
            .grade = a.number(u"grade"),
            .weight = a.number(u"weight"),
            .opticalSize = a.number(u"opticalsize"),
            .shadows = a.shadows(u"shadows")};
}

}  // namespace

// parseIcon turns the name into glyph data. The finished icon is wrapped in the control's own size
// constraints, like every other control here.
ui::WidgetPtr buildIcon(const ControlContext& c) {
    const IconAttrs at = read(c.attrs());
    return c.constrained(ui::make<ui::Icon>({.icon = parseIcon(at.name),
                                             .size = at.size,
                                             .color = at.color,
                                             .fill = at.fill,
                                             .weight = at.weight,
                                             .grade = at.grade,
                                             .opticalSize = at.opticalSize,
                                             .shadows = at.shadows,
                                             .semanticsLabel = at.semanticsLabel}));
}

}  // namespace kivo::controls
