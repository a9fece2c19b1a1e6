// What a focus node that edits text offers the platform's input method: the window's input method
// events and queries reach the client of the node with the primary focus.
#pragma once

#include <QVariant>
#include <Qt>

class QInputMethodEvent;

namespace ui {

// An editor that takes input method events (composition, commits) and answers the input method's
// queries (caret rectangle, surrounding text, hints) in window coordinates.
class TextInputClient {
  public:
    virtual ~TextInputClient() = default;
    virtual void inputMethodEvent(QInputMethodEvent& event) = 0;
    virtual QVariant inputMethodQuery(Qt::InputMethodQuery query) const = 0;
};

}  // namespace ui
