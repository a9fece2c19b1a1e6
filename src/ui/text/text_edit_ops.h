// The editing rules of a text that need no layout: caret steps by character and word, the word
// and line around an offset, replacing the selection, capitalising typed letters, and running an
// edit through the input formatters and the length limit.
#pragma once

#include "ui/text/text_editing.h"

#include <optional>
#include <vector>

namespace ui {

// The offset one user-perceived character after (before) `offset`.
int nextCharacter(const QString& text, int offset);
int previousCharacter(const QString& text, int offset);
// Ctrl+Right: the end of the word at or after `offset`. Ctrl+Left: the start of the word before.
int nextWordEnd(const QString& text, int offset);
int previousWordStart(const QString& text, int offset);
// The word (or run of blanks or punctuation) that holds `offset`, as [start, end).
TextRange wordAt(const QString& text, int offset);
// The hard line (between line breaks) that holds `offset`, without its break.
TextRange hardLineAt(const QString& text, int offset);

// A selection whose offsets lie within `text` and never between the halves of a surrogate pair;
// an invalid selection becomes a caret at the end.
TextSelection clampSelection(TextSelection selection, const QString& text);
// The value after replacing the selection with `insert`; the caret follows the inserted text.
TextEditingValue replaceSelection(const TextEditingValue& value, const QString& insert);

// `typed` as it should be inserted after `before` under `mode`: every letter (characters), the
// first letter of a word (words) or of a sentence (sentences) upper-cased.
QString capitalizeTyped(const QString& before, const QString& typed, TextCapitalization mode);

// Cuts `value`'s text to `maxLength` UTF-16 units by dropping from what the edit inserted, never
// half of a surrogate pair; `oldValue` tells what was inserted.
TextEditingValue limitLength(const TextEditingValue& oldValue, const TextEditingValue& value, int maxLength);

// Runs an edit from `oldValue` to `newValue` through `formatters` in order, then the length limit.
// The result's selection is kept sane: inside the text, and at the end of the text when the edit
// left the caret at the end and a formatter changed the length.
TextEditingValue formatEdit(const TextEditingValue& oldValue, const TextEditingValue& newValue,
                            const std::vector<TextInputFormatterPtr>& formatters,
                            std::optional<int> maxLength);

}  // namespace ui
