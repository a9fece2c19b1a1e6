// The value an editable text holds (text, selection, composing range) and the formatters that may
// rewrite each edit before it is applied.
#pragma once

#include <QString>
#include <algorithm>
#include <memory>

namespace ui {

// Which side of a line break a caret at the break belongs to.
enum class TextAffinity { upstream, downstream };

// A selection in a text, by UTF-16 offsets: base is where it started, extent where it ends (the
// caret). Collapsed when they are equal; invalid when either is negative. A directional selection
// keeps its base when extended the other way (a drag or shift+arrows made it).
struct TextSelection {
    int baseOffset = -1;
    int extentOffset = -1;
    TextAffinity affinity = TextAffinity::downstream;
    bool isDirectional = false;

    static TextSelection collapsed(int offset) { return {offset, offset}; }
    bool isValid() const { return baseOffset >= 0 && extentOffset >= 0; }
    bool isCollapsed() const { return baseOffset == extentOffset; }
    int start() const { return std::min(baseOffset, extentOffset); }
    int end() const { return std::max(baseOffset, extentOffset); }
    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

// A range of a text (the part an input method is still composing); empty when start == end.
struct TextRange {
    int start = -1;
    int end = -1;
    bool isValid() const { return start >= 0 && end >= start; }
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

struct TextEditingValue {
    QString text;
    TextSelection selection = TextSelection::collapsed(0);
    TextRange composing;
    friend bool operator==(const TextEditingValue&, const TextEditingValue&) = default;
};

// What made a selection change.
enum class SelectionChangedCause { tap, doubleTap, longPress, drag, keyboard, toolbar, forcePress, scribble };

// How typed letters are upper-cased.
enum class TextCapitalization { none, words, sentences, characters };

// Rewrites an edit: gets the value before and the value the edit would give, returns the value
// to keep. Formatters of a field run in order on every edit.
class TextInputFormatter {
  public:
    virtual ~TextInputFormatter() = default;
    virtual TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                              const TextEditingValue& newValue) const = 0;
};

using TextInputFormatterPtr = std::shared_ptr<const TextInputFormatter>;

// The keyboard an editable text asks for (on-screen keyboards; hardware keyboards ignore it).
enum class TextInputType {
    text,
    multiline,
    number,
    phone,
    datetime,
    emailAddress,
    url,
    visiblePassword,
    name,
    streetAddress,
    none
};

// When an accessory of a text field (a clear button, a prefix) shows.
enum class OverlayVisibilityMode { never, editing, notEditing, always };

}  // namespace ui
