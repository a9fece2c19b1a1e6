/*
 * Holds one editing value; every setter goes through setValue, which clamps the selection and
 * notifies listeners only when the clamped value really differs from the held one.
 */
#include "ui/text/text_editing_controller.h"

#include "ui/text/text_edit_ops.h"

namespace ui {

TextEditingController::TextEditingController(QString text) {
    // The size is read here because `text` is moved into the value on the next line.
    value_.selection = TextSelection::collapsed(int(text.size()));
    value_.text = std::move(text);
}

void TextEditingController::setValue(TextEditingValue value) {
    value.selection = clampSelection(value.selection, value.text);
    if (value == value_) return;
    value_ = std::move(value);
    listeners_.notify();
}

void TextEditingController::setText(const QString& text) {
    setValue({text, TextSelection::collapsed(int(text.size())), {}});
}

void TextEditingController::setSelection(TextSelection selection) {
    TextEditingValue v = value_;
    v.selection = selection;
    setValue(std::move(v));
}

}  // namespace ui
