// Shortcuts: key combinations bound to callbacks for the subtree below, caught as key events
// bubble up from the focused node.
#pragma once

#include "ui/focus/key_event.h"
#include "ui/foundation/widget.h"

#include <functional>
#include <vector>

namespace ui {

// A key with an exact set of modifiers: {.label = "Enter"}, {.label = "S", .ctrl = true},
// {.qtKey = Qt::Key_Escape}. The label is compared without regard to case.
struct KeyActivator {
    QString label;
    int qtKey = 0;  // used when `label` is empty
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    bool includeRepeats = true;

    // A press (or repeat, when included) of this key with exactly these modifiers.
    bool accepts(const KeyEvent& event) const;
};

struct Shortcut {
    KeyActivator activator;
    std::function<void()> onActivate;
};

// Runs the first matching shortcut for key presses that reach it from the focused node below
// (the event is then handled). Its focus node never takes focus itself and is skipped by
// traversal.
class Shortcuts : public StatelessWidget {
  public:
    struct Args {
        Key key;
        std::vector<Shortcut> shortcuts;
        QString debugLabel;
        WidgetPtr child;
    };
    explicit Shortcuts(Args a) : StatelessWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;

    // Activators users expect: Enter, Numpad Enter and Space activate; Escape dismisses.
    static std::vector<KeyActivator> activateKeys();
    static KeyActivator dismissKey() { return {.label = QStringLiteral("Escape")}; }
};

}  // namespace ui
