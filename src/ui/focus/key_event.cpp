/*
 * Turns Qt key events into the toolkit's KeyEvent records. fromQKeyEvent fills in the kind, the
 * key, the scan code, the text and the modifier flags, and it takes the label from keyLabel.
 * isModifierQtKey tells which Qt keys are modifier keys themselves.
 */
#include "ui/focus/key_event.h"

#include "ui/focus/key_labels.h"

#include <QKeyEvent>

namespace ui {

// AltGr and both Super keys count as modifiers here, besides Shift, Control, Alt and Meta.
bool KeyEvent::isModifierQtKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
            return true;
        default:
            return false;
    }
}

KeyEvent KeyEvent::fromQKeyEvent(const QKeyEvent& e) {
    KeyEvent k;
    // A release is always up, even when Qt flags it as auto-repeated; only presses are split into
    // down and repeat.
    if (e.type() == QEvent::KeyRelease)
        k.kind = KeyEventKind::up;
    else
        k.kind = e.isAutoRepeat() ? KeyEventKind::repeat : KeyEventKind::down;
    const Qt::KeyboardModifiers mods = e.modifiers();
    k.qtKey = e.key();
    k.scanCode = e.nativeScanCode();
    k.text = e.text();
    k.label = keyLabel(k.qtKey, mods, k.scanCode, k.text);
    k.shift = mods.testFlag(Qt::ShiftModifier);
    k.ctrl = mods.testFlag(Qt::ControlModifier);
    k.alt = mods.testFlag(Qt::AltModifier);
    k.meta = mods.testFlag(Qt::MetaModifier);
    k.keypad = mods.testFlag(Qt::KeypadModifier);
    return k;
}

}  // namespace ui
