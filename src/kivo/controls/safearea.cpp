// Safe area: pads its content away from the parts of the window the system draws over, on each
// enabled side, with a minimum padding. Wire type "safearea".
#include "kivo/controls/control_context.h"
#include "kivo/controls/error_control.h"
#include "ui/widgets/safe_area.h"

namespace kivo::controls {

namespace {

// All four sides are padded by default. `minimum` stays empty when neither attribute is given.
struct SafeAreaAttrs {
    bool left = true, top = true, right = true, bottom = true;
    bool maintainBottomViewPadding = false;
    std::optional<ui::EdgeInsets> minimum;
};

SafeAreaAttrs read(const AttrReader& a) {
    // "minimumpadding" wins. "minimum" is read only when "minimumpadding" is absent or yields no
    // insets.
    std::optional<ui::EdgeInsets> minimum = a.insets(u"minimumpadding");
    if (!minimum) minimum = a.insets(u"minimum");
    return {.left = a.flag(u"left", true),
            .top = a.flag(u"top", true),
            .right = a.flag(u"right", true),
            .bottom = a.flag(u"bottom", true),
            .maintainBottomViewPadding = a.flag(u"maintainbottomviewpadding", false),
            .minimum = minimum};
}

}  // namespace

ui::WidgetPtr buildSafeArea(const ControlContext& c) {
    const SafeAreaAttrs at = read(c.attrs());
    // When the content child is missing or invisible, an error box is drawn in its place, so the
    // safe area still builds.
    ui::WidgetPtr content = c.buildChildNamed(u"content");
    if (!content)
        content = ui::make<ErrorControl>(QStringLiteral("SafeArea.content must be provided and visible"));
    // With no minimum given, empty insets are used, so the system padding alone applies.
    return c.constrained(ui::make<ui::SafeArea>({.left = at.left,
                                                 .top = at.top,
                                                 .right = at.right,
                                                 .bottom = at.bottom,
                                                 .minimum = at.minimum.value_or(ui::EdgeInsets()),
                                                 .maintainBottomViewPadding = at.maintainBottomViewPadding,
                                                 .child = std::move(content)}));
}

}  // namespace kivo::controls
