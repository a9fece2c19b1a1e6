// The keyboard as a whole: which keys are held, and handlers that see every key event before
// focus does (they watch; they cannot consume an event).
#pragma once

#include "ui/animation/listener_list.h"
#include "ui/focus/key_event.h"

#include <QStringList>
#include <vector>

namespace ui {

// Tracks the keys held down and tells its handlers of every key event, in registration order,
// before the focused nodes see it.
class HardwareKeyboard {
  public:
    using Handler = std::function<void(const KeyEvent&)>;

    int addHandler(Handler handler) { return handlers_.add(std::move(handler)); }
    void removeHandler(int id) { handlers_.remove(id); }

    // Updates the held keys from `event`, then tells the handlers.
    void handleKeyEvent(const KeyEvent& event);
    // Forgets every held key (the window lost keyboard focus).
    void clear() { pressed_.clear(); }

    // Labels of the keys held now, in the order they went down.
    QStringList pressedKeys() const;
    bool isPressed(const QString& label) const;
    bool isShiftPressed() const { return modifierHeld(Qt::Key_Shift); }
    bool isControlPressed() const { return modifierHeld(Qt::Key_Control); }
    bool isAltPressed() const { return modifierHeld(Qt::Key_Alt) || modifierHeld(Qt::Key_AltGr); }
    bool isMetaPressed() const {
        return modifierHeld(Qt::Key_Meta) || modifierHeld(Qt::Key_Super_L) || modifierHeld(Qt::Key_Super_R);
    }

  private:
    struct Held {
        QString label;
        int qtKey;
        quint32 scanCode;
    };
    bool modifierHeld(int qtKey) const;
    bool sameKey(const Held& held, const KeyEvent& event) const;

    std::vector<Held> pressed_;
    ListenerList<const KeyEvent&> handlers_;
};

}  // namespace ui
