// Key labels: the name of a logical key as users read it on the keyboard ("A", "Enter",
// "Arrow Up", "Shift Left", "Numpad 5", ","), made from what Qt reports of a key event.
#pragma once

#include <QString>
#include <Qt>

namespace ui {

// The label of the key `qtKey` (a Qt::Key) pressed with `modifiers`. Letters are upper case;
// keypad keys (Qt::KeypadModifier) read "Numpad ..."; left and right modifier keys are told apart
// by `nativeScanCode` where the platform gives one (left otherwise); a punctuation key pressed with
// Shift reads as the character it types unshifted on a US layout ("1" for "!"). Keys without a
// name fall back to `text` (upper-cased when it is one letter), then to Qt's name of the key.
QString keyLabel(int qtKey, Qt::KeyboardModifiers modifiers = {}, quint32 nativeScanCode = 0,
                 const QString& text = {});

// Whether the native scan code is the right-hand copy of a modifier key on this platform.
bool isRightModifierScanCode(quint32 nativeScanCode);

}  // namespace ui
