// The input method side of the focus manager: events and queries go to the text input client of
// the node with the primary focus.
#include "ui/focus/focus_manager.h"
#include "ui/focus/text_input_client.h"

#include <QInputMethodEvent>

namespace ui {

TextInputClient* FocusManager::textInputClient() const {
    return primaryFocus_ ? primaryFocus_->textInputClient() : nullptr;
}

bool FocusManager::handleInputMethodEvent(QInputMethodEvent& event) {
    applyFocusChanges();
    TextInputClient* client = textInputClient();
    if (!client) return false;
    client->inputMethodEvent(event);
    return true;
}

QVariant FocusManager::inputMethodQuery(Qt::InputMethodQuery query) const {
    TextInputClient* client = textInputClient();
    if (query == Qt::ImEnabled) return client != nullptr;
    return client ? client->inputMethodQuery(query) : QVariant();
}

}  // namespace ui
