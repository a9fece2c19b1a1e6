// What a key press asks of an editable text: the keyboard map of text editing.
#pragma once

#include "ui/focus/key_event.h"

#include <optional>

namespace ui {

enum class TextEditAction {
    insertText,
    moveLeft,
    moveRight,
    moveWordLeft,
    moveWordRight,
    moveUp,
    moveDown,
    moveLineStart,
    moveLineEnd,
    moveTextStart,
    moveTextEnd,
    deleteBackward,
    deleteForward,
    deleteWordBackward,
    deleteWordForward,
    newline,
    submit,
    selectAll,
    copy,
    cut,
    paste,
    undo,
    redo,
};

struct TextEditIntent {
    TextEditAction action;
    bool extend = false;  // moves extend the selection (Shift held)
    QString text;         // insertText
    friend bool operator==(const TextEditIntent&, const TextEditIntent&) = default;
};

// The intent of a key press or repeat, or none for keys editing leaves alone (releases, Tab,
// Escape, shortcuts it does not know). Enter submits a single line; in several lines it breaks
// the line, unless `submitOnEnter`, where Enter submits and Shift+Enter breaks the line.
std::optional<TextEditIntent> textEditIntentFor(const KeyEvent& event, bool multiline, bool submitOnEnter);

}  // namespace ui
