// Column: the visible children one below the other, or in vertical runs that wrap. Wire type
// "column".
#include "kivo/controls/flex_control.h"
#include "kivo/utils/keyword_tables.h"

namespace kivo::controls {

namespace {

FlexControlAttrs read(const AttrReader& a) {
    return {.spacing = a.number(u"spacing", 10.0),
            .alignment = a.keyword(u"alignment", ui::MainAxisAlignment::start),
            .crossAlignment = a.keyword(u"horizontalalignment", ui::CrossAxisAlignment::start),
            .tight = a.flag(u"tight", false),
            .wrap = a.flag(u"wrap", false),
            .runSpacing = a.number(u"runspacing", 10.0),
            .wrapAlignment = a.keyword(u"alignment", ui::WrapAlignment::start),
            .wrapCrossAlignment = a.keyword(u"horizontalalignment", ui::WrapCrossAlignment::start)};
}

}  // namespace

ui::WidgetPtr buildColumn(const ControlContext& c) {
    return buildFlexControl(c, ui::Axis::vertical, read(c.attrs()));
}

}  // namespace kivo::controls
