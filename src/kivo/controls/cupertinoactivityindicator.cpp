// iOS-style activity indicator: eight spokes turning while "animating". Wire type
// "cupertinoactivityindicator".
#include "kivo/controls/control_context.h"
#include "ui/ios/cupertino_activity_indicator.h"

namespace kivo::controls {

namespace {

struct CupertinoActivityIndicatorAttrs {
    std::optional<double> radius;
    bool animating = true;
    std::optional<QColor> color;
};

// Reads the three attributes. "animating" defaults to true, so the spokes turn unless the
// attribute turns them off. A missing radius or colour stays empty.
CupertinoActivityIndicatorAttrs read(const AttrReader& a) {
    return {
        .radius = a.number(u"radius"), .animating = a.flag(u"animating", true), .color = a.color(u"color")};
}

}  // namespace

ui::WidgetPtr buildCupertinoActivityIndicator(const ControlContext& c) {
    const CupertinoActivityIndicatorAttrs at = read(c.attrs());
    using Indicator = ui::ios::CupertinoActivityIndicator;
    // An empty radius falls back to the indicator's own default radius. An empty colour is passed
    // on empty, so the indicator picks its colour itself.
    return c.constrained(ui::make<Indicator>({.color = at.color,
                                              .animating = at.animating,
                                              .radius = at.radius.value_or(Indicator::kDefaultRadius)}));
}

}  // namespace kivo::controls
