/*
 * Builds a text field's InputDecoration by starting from what parseInputDecoration makes of the
 * attributes and then filling in the built child widgets and the field's state. A child widget
 * replaces its attribute counterpart, and state supplies the default suffix, counter text, fill
 * colour and enabled flag.
 */
#include "kivo/controls/text_field_decoration.h"

#include "kivo/utils/input_decoration.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/text.h"

namespace kivo {

namespace {

// Returns the slot widget if there is one, else an Icon of the named icon, else null.
ui::WidgetPtr slotOrIcon(ui::WidgetPtr slot, const std::optional<ui::IconData>& icon) {
    if (slot) return slot;
    return icon ? ui::make<ui::Icon>({.icon = *icon}) : nullptr;
}

}  // namespace

ui::material::InputDecoration buildInputDecoration(const ui::material::ColorScheme* scheme,
                                                   const Control& control, InputDecorationSlots slots,
                                                   const InputDecorationState& state) {
    InputDecorationAttrs at = parseInputDecoration(scheme, control);
    ui::material::InputDecoration d = std::move(at.decoration);

    d.icon = slotOrIcon(std::move(slots.icon), at.icon);
    d.label = slots.label ? std::move(slots.label) : ui::make<ui::Text>({.data = at.label});
    d.helper = std::move(slots.helper);
    d.error = std::move(slots.error);

    // A prefix control clears prefixText so the two are not both shown; the suffix below works the
    // same way.
    if (slots.prefix) d.prefixText.reset();
    d.prefix = std::move(slots.prefix);
    d.prefixIcon = slotOrIcon(std::move(slots.prefixIcon), at.prefixIcon);

    if (slots.suffix) d.suffixText.reset();
    d.suffix = std::move(slots.suffix);
    d.suffixIcon = slotOrIcon(std::move(slots.suffixIcon), at.suffixIcon);
    // The default suffix is used only when neither a slot nor an icon attribute gave one.
    if (!d.suffixIcon) d.suffixIcon = state.defaultSuffix;

    d.counter = std::move(slots.counter);
    d.counterText = inputCounterText(at.counterText, state.valueLength, state.maxLength);

    // A fill colour already set from the attributes is kept. Otherwise focusedBgcolor applies
    // while focused and bgcolor applies in every other case, even when it is unset.
    if (!d.fillColor) d.fillColor = state.focused && at.focusedBgcolor ? at.focusedBgcolor : at.bgcolor;
    d.enabled = !state.disabled;
    return d;
}

}  // namespace kivo
