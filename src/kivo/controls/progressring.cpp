// Progress ring: a Material ring that fills to "value", or spins while there is none. Wire type
// "progressring".
#include "kivo/controls/control_context.h"
#include "kivo/protocol/json_writer.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/material/progress_indicator.h"

namespace kivo::controls {

namespace {

// Stroke width stays optional and is resolved at build time; the alignment defaults to 0 and the
// cap defaults to butt.
struct ProgressRingAttrs {
    std::optional<double> value, strokeWidth;
    double strokeAlign = 0.0;
    StrokeCap strokeCap = StrokeCap::butt;
    std::optional<QColor> color, bgColor;
    QString semanticsLabel;
    std::optional<double> semanticsValue;
};

ProgressRingAttrs read(const AttrReader& a) {
    return {.value = a.number(u"value"),
            .strokeWidth = a.number(u"strokewidth"),
            .strokeAlign = a.number(u"strokealign", 0.0),
            .strokeCap = a.keyword(u"strokecap", StrokeCap::butt),
            .color = a.color(u"color"),
            .bgColor = a.color(u"bgcolor"),
            .semanticsLabel = a.text(u"semanticslabel", QString()),
            .semanticsValue = a.number(u"semanticsvalue")};
}

// Maps the protocol's cap keyword onto a Qt pen cap. Butt becomes Qt::FlatCap, and so does any
// value not handled in the switch, since the switch only breaks out to the final return.
Qt::PenCapStyle penCap(StrokeCap cap) {
    switch (cap) {
        case StrokeCap::round:
            return Qt::RoundCap;
        case StrokeCap::square:
            return Qt::SquareCap;
        case StrokeCap::butt:
            break;
    }
    return Qt::FlatCap;
}

}  // namespace

ui::WidgetPtr buildProgressRing(const ControlContext& c) {
    const ProgressRingAttrs at = read(c.attrs());
    using Ring = ui::material::CircularProgressIndicator;
    // When "strokewidth" is not given, the ring's own default stroke width is used. For example,
    // an unset width and cap give a ring drawn with Ring::kDefaultStrokeWidth and flat ends.
    return c.constrained(ui::make<Ring>(
        {.value = at.value,
         .color = at.color,
         .backgroundColor = at.bgColor,
         .strokeWidth = at.strokeWidth.value_or(Ring::kDefaultStrokeWidth),
         .strokeCap = penCap(at.strokeCap),
         .strokeAlign = at.strokeAlign,
         .semanticsLabel = at.semanticsLabel,
         .semanticsValue = at.semanticsValue ? std::optional(realText(*at.semanticsValue)) : std::nullopt}));
}

}  // namespace kivo::controls
