// Row: the visible children side by side, or in horizontal runs that wrap. Wire type "row".
#include "kivo/controls/flex_control.h"
#include "kivo/utils/keyword_tables.h"

namespace kivo::controls {

namespace {

FlexControlAttrs read(const AttrReader& a) {
    return {.spacing = a.number(u"spacing", 10.0),
            .alignment = a.keyword(u"alignment", ui::MainAxisAlignment::start),
            .crossAlignment = a.keyword(u"verticalalignment", ui::CrossAxisAlignment::center),
            .tight = a.flag(u"tight", false),
            .wrap = a.flag(u"wrap", false),
            .runSpacing = a.number(u"runspacing", 10.0),
            .wrapAlignment = a.keyword(u"alignment", ui::WrapAlignment::start),
            .wrapCrossAlignment = a.keyword(u"verticalalignment", ui::WrapCrossAlignment::center)};
}

}  // namespace

ui::WidgetPtr buildRow(const ControlContext& c) {
    return buildFlexControl(c, ui::Axis::horizontal, read(c.attrs()));
}

}  // namespace kivo::controls
