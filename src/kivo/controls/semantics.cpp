// Semantics: tells assistive technology what its content child is (label, value, role flags) and
// offers actions that come back as events. Wire type "semantics".
#include "ui/widgets/semantics.h"
#include "kivo/controls/control_context.h"

#include <array>

namespace kivo::controls {

namespace {

using ui::SemanticsAction;
using Props = ui::SemanticsProperties;

// Maps each attribute name to an optional<bool> member. These are read without a default, so an
// absent attribute leaves the property unset rather than false.
constexpr std::pair<const char16_t*, std::optional<bool> Props::*> kFlags[] = {
    {u"expanded", &Props::expanded},   {u"hidden", &Props::hidden},         {u"selected", &Props::selected},
    {u"checked", &Props::checked},     {u"button", &Props::button},         {u"slider", &Props::slider},
    {u"textfield", &Props::textField}, {u"image", &Props::image},           {u"link", &Props::link},
    {u"header", &Props::header},       {u"liveregion", &Props::liveRegion}, {u"obscured", &Props::obscured},
    {u"multiline", &Props::multiline}, {u"focused", &Props::focused},       {u"readonly", &Props::readOnly},
    {u"focusable", &Props::focusable}, {u"toggled", &Props::toggled}};

// The same pattern as kFlags, for optional text properties.
constexpr std::pair<const char16_t*, std::optional<QString> Props::*> kTexts[] = {
    {u"label", &Props::label},
    {u"value", &Props::value},
    {u"increasedvalue", &Props::increasedValue},
    {u"decreasedvalue", &Props::decreasedValue},
    {u"hint", &Props::hint},
    {u"ontaphint", &Props::onTapHint},
    {u"onlongpresshint", &Props::onLongPressHint},
    {u"tooltip", &Props::tooltip}};

// The flag that offers each action, and the event that performing it sends.
struct OfferedAction {
    const char16_t* flag;
    SemanticsAction action;
    // The event name is plain Latin-1 text, sent exactly as listed; the table mixes snake_case and
    // camelCase names.
    const char* event;
};
// The order of this table fixes the index of SemanticsAttrs::offered.
constexpr OfferedAction kActions[] = {
    {u"onclick", SemanticsAction::tap, "click"},
    {u"onlongpress", SemanticsAction::longPress, "long_press"},
    {u"onincrease", SemanticsAction::increase, "increase"},
    {u"ondecrease", SemanticsAction::decrease, "decrease"},
    {u"ondismiss", SemanticsAction::dismiss, "dismiss"},
    {u"onscrollleft", SemanticsAction::scrollLeft, "scrollLeft"},
    {u"onscrollright", SemanticsAction::scrollRight, "scrollRight"},
    {u"onscrollup", SemanticsAction::scrollUp, "scrollUp"},
    {u"onscrolldown", SemanticsAction::scrollDown, "scrollDown"},
    {u"oncopy", SemanticsAction::copy, "copy"},
    {u"oncut", SemanticsAction::cut, "cut"},
    {u"onpaste", SemanticsAction::paste, "paste"},
    {u"onmovecursorforwardbycharacter", SemanticsAction::moveCursorForwardByCharacter,
     "move_cursor_forward_by_character"},
    {u"onmovecursorbackwardbycharacter", SemanticsAction::moveCursorBackwardByCharacter,
     "move_cursor_backward_by_character"},
    {u"ondidgainaccessibilityfocus", SemanticsAction::didGainAccessibilityFocus,
     "did_gain_accessibility_focus"},
    {u"ondidloseaccessibilityfocus", SemanticsAction::didLoseAccessibilityFocus,
     "did_lose_accessibility_focus"},
};

struct SemanticsAttrs {
    Props properties;  // without `enabled` and the actions
    // offered[i] says whether the action kActions[i] was requested.
    std::array<bool, std::size(kActions)> offered{};
};

SemanticsAttrs read(const AttrReader& a) {
    SemanticsAttrs at;
    // Each table entry writes a.flag or a.text through its member pointer into the properties.
    for (const auto& [name, member] : kFlags) at.properties.*member = a.flag(name);
    for (const auto& [name, member] : kTexts) at.properties.*member = a.text(name);
    // Unlike the kFlags entries, "container" defaults to false instead of staying unset.
    at.properties.container = a.flag(u"container", false);
    // The integer is narrowed to int by a plain cast.
    if (const std::optional<qint64> max = a.integer(u"maxvaluelength"))
        at.properties.maxValueLength = int(*max);
    // A missing action flag counts as not offered.
    for (size_t i = 0; i < std::size(kActions); ++i) at.offered[i] = a.flag(kActions[i].flag, false);
    return at;
}

// Only these two actions use the bool argument of the handler.
bool isCursorMove(SemanticsAction action) {
    return action == SemanticsAction::moveCursorForwardByCharacter ||
           action == SemanticsAction::moveCursorBackwardByCharacter;
}

}  // namespace

ui::WidgetPtr buildSemantics(const ControlContext& c) {
    SemanticsAttrs at = read(c.attrs());
    Props& p = at.properties;
    // "enabled" follows the control's disabled state, not an attribute.
    p.enabled = !c.disabled();
    for (size_t i = 0; i < std::size(kActions); ++i) {
        // Actions that are not offered get no entry in p.actions.
        if (!at.offered[i]) continue;
        const QString event = QString::fromLatin1(kActions[i].event);
        // Two senders are made up front, one with data "true" and one with "false", and the
        // handler's bool picks one at the time the action runs.
        if (isCursorMove(kActions[i].action)) {
            // The data says whether the selection is extended.
            p.actions[kActions[i].action] = [extend = c.eventSender(event, QStringLiteral("true")),
                                             move = c.eventSender(event, QStringLiteral("false"))](
                                                bool extending) { extending ? extend() : move(); };
        } else {
            // All other actions ignore the bool and send the event without data.
            p.actions[kActions[i].action] = [send = c.eventSender(event)](bool) { send(); };
        }
    }
    // at is not used after this point, so the properties are moved into the widget.
    return c.constrained(
        ui::make<ui::Semantics>({.properties = std::move(p), .child = c.buildChildNamed(u"content")}));
}

}  // namespace kivo::controls
