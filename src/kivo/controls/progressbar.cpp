// Progress bar: a Material bar that fills to "value", or slides while there is none. Wire type
// "progressbar".
#include "kivo/controls/control_context.h"
#include "kivo/protocol/json_writer.h"
#include "ui/material/progress_indicator.h"

namespace kivo::controls {

namespace {

// value and semanticsValue are optional; an unset value is passed on as empty. The border radius
// is always concrete.
struct ProgressBarAttrs {
    std::optional<double> value, minHeight;
    std::optional<QColor> color, bgColor;
    QString semanticsLabel;
    std::optional<double> semanticsValue;
    ui::BorderRadius borderRadius;
};

// A missing "borderradius" gives square corners (radius zero).
ProgressBarAttrs read(const AttrReader& a) {
    return {.value = a.number(u"value"),
            .minHeight = a.number(u"minheight"),
            .color = a.color(u"color"),
            .bgColor = a.color(u"bgcolor"),
            .semanticsLabel = a.text(u"semanticslabel", QString()),
            .semanticsValue = a.number(u"semanticsvalue"),
            .borderRadius = a.radius(u"borderradius").value_or(ui::BorderRadius::zero())};
}

}  // namespace

ui::WidgetPtr buildProgressBar(const ControlContext& c) {
    const ProgressBarAttrs at = read(c.attrs());
    // semanticsValue is turned into text with realText, and an unset one stays empty.
    // semanticsLabel is an empty string when it is not given.
    return c.constrained(ui::make<ui::material::LinearProgressIndicator>(
        {.value = at.value,
         .color = at.color,
         .backgroundColor = at.bgColor,
         .minHeight = at.minHeight,
         .borderRadius = at.borderRadius,
         .semanticsLabel = at.semanticsLabel,
         .semanticsValue = at.semanticsValue ? std::optional(realText(*at.semanticsValue)) : std::nullopt}));
}

}  // namespace kivo::controls
