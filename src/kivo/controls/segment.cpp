// Segment: one part of a segmented button, read from the segment's record by its button. Wire type
// "segment" (drawn by its "segmentedbutton").
#include "kivo/controls/control_context.h"
#include "ui/material/segmented_button.h"

namespace kivo::controls {

namespace {

struct SegmentAttrs {
    QString value;
    std::optional<QString> tooltip;
    bool disabled = false;
};

SegmentAttrs read(const AttrReader& a) {
    return {.value = a.text(u"value", QString()),
            .tooltip = a.json(u"tooltip",
                              [](const QJsonValue& v) {
                                  return v.isString() ? std::optional(v.toString()) : std::nullopt;
                              }),
            .disabled = a.flag(u"disabled", false)};
}

}  // namespace

// The segment of `segment`: its value, its "icon" and "label" children, its tooltip, and enabled
// unless it or its button (`buttonDisabled`) is disabled.
ui::material::ButtonSegment buttonSegment(
    ui::BuildContext& context, const ControlViewModel& segment, bool buttonDisabled,
    const std::function<ui::WidgetPtr(const Control& child)>& buildChild) {
    const SegmentAttrs at = read(AttrReader(segment.control, context));
    ui::material::ButtonSegment s{.value = at.value,
                                  .tooltip = at.tooltip.value_or(QString()),
                                  .enabled = !at.disabled && !buttonDisabled};
    for (const Control& child : segment.children) {
        if (!child.isVisible()) continue;
        if (child.name() == u"icon" && !s.icon) s.icon = buildChild(child);
        if (child.name() == u"label" && !s.label) s.label = buildChild(child);
    }
    return s;
}

}  // namespace kivo::controls
