/*
 * Matches key events against shortcuts. KeyActivator::accepts decides whether one event is the
 * activator's key with exactly its modifiers. Shortcuts builds an unfocusable Focus node whose key
 * handler runs the first shortcut that accepts the event.
 */
#include "ui/focus/shortcuts.h"

#include "ui/focus/focus_widget.h"

namespace ui {

bool KeyActivator::accepts(const KeyEvent& e) const {
    // Releases never match; repeats match only when includeRepeats is set.
    if (!e.isDown() || (e.kind == KeyEventKind::repeat && !includeRepeats)) return false;
    // Modifiers must match exactly, so {.label = "S", .ctrl = true} rejects Ctrl+Shift+S. The
    // keypad flag is not compared.
    if (e.shift != shift || e.ctrl != ctrl || e.alt != alt || e.meta != meta) return false;
    // A non-empty label takes precedence over qtKey; with an empty label and qtKey 0, nothing
    // matches.
    if (!label.isEmpty()) return label.compare(e.label, Qt::CaseInsensitive) == 0;
    return qtKey != 0 && qtKey == e.qtKey;
}

std::vector<KeyActivator> Shortcuts::activateKeys() {
    return {{.label = QStringLiteral("Enter")},
            {.label = QStringLiteral("Numpad Enter")},
            {.label = QStringLiteral(" ")}};
}

WidgetPtr Shortcuts::build(BuildContext&) const {
    // Copied into the handler so the callback keeps its own list.
    const std::vector<Shortcut> shortcuts = args.shortcuts;
    return make<Focus>(
        {.canRequestFocus = false,
         .skipTraversal = true,
         .onKeyEvent =
             [shortcuts](FocusNode&, const KeyEvent& e) {
                 for (const Shortcut& s : shortcuts) {
                     if (!s.activator.accepts(e)) continue;
                     // A matched shortcut without a callback still marks the event handled, so the
                     // event goes no further.
                     if (s.onActivate) s.onActivate();
                     return KeyEventResult::handled;
                 }
                 return KeyEventResult::ignored;
             },
         .debugLabel = args.debugLabel.isEmpty() ? QStringLiteral("Shortcuts") : args.debugLabel,
         .child = args.child});
}

}  // namespace ui
