// Key events as the focus system hands them to handlers: one record per press, repeat or release,
// with the key's label, Qt's key and scan code, the text typed and the modifiers held.
#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

namespace ui {

enum class KeyEventKind { down, repeat, up };

// One key event. `label` names the logical key as users read it (see key_labels.h); `qtKey` and
// `scanCode` identify the physical key as Qt reported it.
struct KeyEvent {
    KeyEventKind kind = KeyEventKind::down;
    QString label;
    int qtKey = 0;
    quint32 scanCode = 0;
    QString text;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    bool keypad = false;

    // A press or an auto-repeat of a press.
    bool isDown() const { return kind != KeyEventKind::up; }
    // The key is Shift, Control, Alt (or AltGr) or Meta itself.
    bool isModifierKey() const { return isModifierQtKey(qtKey); }
    // Tab or Shift+Tab (Qt reports the latter as Backtab).
    bool isTab() const { return qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab; }

    static bool isModifierQtKey(int qtKey);
    // The record of a Qt key press or release (an auto-repeated press is a repeat).
    static KeyEvent fromQKeyEvent(const QKeyEvent& event);
};

}  // namespace ui
