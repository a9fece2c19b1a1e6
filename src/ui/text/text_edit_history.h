// The undo and redo history of an editable text.
#pragma once

#include "ui/text/text_editing.h"

#include <vector>

namespace ui {

// Records the values an edit started from. Typing that continues where the previous typing
// ended joins its step, so one undo takes back a run of typed characters; any other edit (a
// deletion, a paste, typing elsewhere) starts a new step. A new edit clears the redo steps.
class TextEditHistory {
  public:
    enum class EditKind { typing, other };

    explicit TextEditHistory(int limit = 100) : limit_(limit) {}

    // Records an edit from `before` to `after`.
    void record(const TextEditingValue& before, const TextEditingValue& after, EditKind kind);
    // The value to go back (forward) to from `current`, or none.
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    TextEditingValue undo(const TextEditingValue& current);
    TextEditingValue redo(const TextEditingValue& current);
    // Forgets every step (the owner replaced the text).
    void clear();

  private:
    std::vector<TextEditingValue> undo_, redo_;
    int limit_;
    bool lastWasTyping_ = false;
    TextEditingValue lastAfter_;
};

}  // namespace ui
