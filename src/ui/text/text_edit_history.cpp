/*
 * Keeps two stacks of text values: record pushes an edit's starting value unless it continues the
 * previous typing or leaves the text unchanged, and undo and redo move values between the stacks.
 */
#include "ui/text/text_edit_history.h"

namespace ui {

void TextEditHistory::record(const TextEditingValue& before, const TextEditingValue& after, EditKind kind) {
    if (before.text == after.text) return;
    redo_.clear();
    // Typing joins only when it starts from exactly the value the previous typing produced.
    const bool joins = kind == EditKind::typing && lastWasTyping_ && !undo_.empty() && before == lastAfter_;
    if (!joins) {
        undo_.push_back(before);
        // Past limit_ steps, the oldest is dropped.
        if (int(undo_.size()) > limit_) undo_.erase(undo_.begin());
    }
    lastWasTyping_ = kind == EditKind::typing;
    lastAfter_ = after;
}

TextEditingValue TextEditHistory::undo(const TextEditingValue& current) {
    if (undo_.empty()) return current;
    redo_.push_back(current);
    TextEditingValue v = undo_.back();
    undo_.pop_back();
    lastWasTyping_ = false;
    return v;
}

TextEditingValue TextEditHistory::redo(const TextEditingValue& current) {
    if (redo_.empty()) return current;
    undo_.push_back(current);
    TextEditingValue v = redo_.back();
    redo_.pop_back();
    lastWasTyping_ = false;
    return v;
}

void TextEditHistory::clear() {
    undo_.clear();
    redo_.clear();
    lastWasTyping_ = false;
}

}  // namespace ui
