/*
 * Keeps the list of held keys in step with each key event, drops modifiers whose flags the event
 * no longer shows, and only then passes the event to the handlers.
 */
#include "ui/focus/hardware_keyboard.h"

#include <algorithm>

namespace ui {

bool HardwareKeyboard::sameKey(const Held& held, const KeyEvent& e) const {
    // Scan codes decide when both are non-zero; otherwise the labels must match.
    if (held.scanCode != 0 && e.scanCode != 0) return held.scanCode == e.scanCode;
    return held.label == e.label;
}

bool HardwareKeyboard::modifierHeld(int qtKey) const {
    return std::any_of(pressed_.begin(), pressed_.end(), [qtKey](const Held& h) { return h.qtKey == qtKey; });
}

void HardwareKeyboard::handleKeyEvent(const KeyEvent& e) {
    // Any entry for this key is removed first, so a repeated down never duplicates it and an up
    // removes it; a down then puts the key at the end.
    std::erase_if(pressed_, [&](const Held& h) { return sameKey(h, e); });
    if (e.isDown()) pressed_.push_back({e.label, e.qtKey, e.scanCode});
    if (!e.isModifierKey()) {
        // A modifier whose release we missed (it went up outside the window) is not held.
        std::erase_if(pressed_, [&e](const Held& h) {
            switch (h.qtKey) {
                case Qt::Key_Shift:
                    return !e.shift;
                case Qt::Key_Control:
                    return !e.ctrl;
                case Qt::Key_Alt:
                    return !e.alt;
                case Qt::Key_Meta:
                    return !e.meta;
                default:
                    return false;
            }
        });
    }
    handlers_.notify(e);
}

QStringList HardwareKeyboard::pressedKeys() const {
    QStringList out;
    for (const Held& h : pressed_) out << h.label;
    return out;
}

bool HardwareKeyboard::isPressed(const QString& label) const {
    return std::any_of(pressed_.begin(), pressed_.end(), [&](const Held& h) { return h.label == label; });
}

}  // namespace ui
