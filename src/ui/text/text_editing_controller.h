// The value of an editable text held where both the field and its owner can reach it: the owner
// reads and replaces the text and selection, the field writes every edit into it.
#pragma once

#include "ui/animation/listener_list.h"
#include "ui/text/text_editing.h"

#include <functional>

namespace ui {

// Holds a TextEditingValue and tells listeners after every change of it (and only then).
class TextEditingController {
  public:
    explicit TextEditingController(QString text = {});

    const TextEditingValue& value() const { return value_; }
    const QString& text() const { return value_.text; }
    const TextSelection& selection() const { return value_.selection; }

    // Replaces the value (the selection is clamped into the text).
    void setValue(TextEditingValue value);
    // Replaces the text; the caret goes to its end and any composing range is dropped.
    void setText(const QString& text);
    void setSelection(TextSelection selection);
    void clear() { setText({}); }

    int addListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void removeListener(int id) { listeners_.remove(id); }

  private:
    TextEditingValue value_;
    ListenerList<> listeners_;
};

}  // namespace ui
