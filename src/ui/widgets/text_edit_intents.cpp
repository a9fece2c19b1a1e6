/*
 * Maps one key event to a text-editing intent in three stages. Navigation, deletion and Enter keys
 * are decided first, with Ctrl choosing the word or whole-text variant and Shift extending the
 * selection. Then Ctrl or Meta without Alt goes through shortcut(). Anything left is inserted as
 * typed text, unless it is empty or contains a control character.
 */
#include "ui/widgets/text_edit_intents.h"

namespace ui {

namespace {

// This is reached only with Ctrl or Meta held and Alt released. Keys it does not list give no
// intent, so that event is not inserted as text.
std::optional<TextEditIntent> shortcut(const KeyEvent& e) {
    using A = TextEditAction;
    switch (e.qtKey) {
        case Qt::Key_A:
            return TextEditIntent{A::selectAll};
        case Qt::Key_C:
            return TextEditIntent{A::copy};
        case Qt::Key_X:
            return TextEditIntent{A::cut};
        case Qt::Key_V:
            return TextEditIntent{A::paste};
        case Qt::Key_Z:
            // Ctrl+Shift+Z and Ctrl+Y both redo.
            return TextEditIntent{e.shift ? A::redo : A::undo};
        case Qt::Key_Y:
            return TextEditIntent{A::redo};
        case Qt::Key_Insert:
            return TextEditIntent{A::copy};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<TextEditIntent> textEditIntentFor(const KeyEvent& e, bool multiline, bool submitOnEnter) {
    using A = TextEditAction;
    // Only key-down events produce intents, so releases are always ignored.
    if (!e.isDown()) return std::nullopt;
    const bool word = e.ctrl;
    const bool ext = e.shift;
    switch (e.qtKey) {
        case Qt::Key_Left:
            return TextEditIntent{word ? A::moveWordLeft : A::moveLeft, ext};
        case Qt::Key_Right:
            return TextEditIntent{word ? A::moveWordRight : A::moveRight, ext};
        case Qt::Key_Up:
            // In a single line, Up and Down jump to the start and the end of the text.
            return TextEditIntent{multiline ? A::moveUp : A::moveTextStart, ext};
        case Qt::Key_Down:
            return TextEditIntent{multiline ? A::moveDown : A::moveTextEnd, ext};
        case Qt::Key_Home:
            return TextEditIntent{word ? A::moveTextStart : A::moveLineStart, ext};
        case Qt::Key_End:
            return TextEditIntent{word ? A::moveTextEnd : A::moveLineEnd, ext};
        case Qt::Key_Backspace:
            // Backspace ignores Shift, so no deletion intent extends the selection.
            return TextEditIntent{word ? A::deleteWordBackward : A::deleteBackward};
        case Qt::Key_Delete:
            // Shift+Delete cuts, but Ctrl+Shift+Delete deletes the next word.
            if (e.shift && !e.ctrl) return TextEditIntent{A::cut};
            return TextEditIntent{word ? A::deleteWordForward : A::deleteForward};
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter with Ctrl, Alt or Meta gives no intent, so it is left to other handlers.
            if (e.ctrl || e.alt || e.meta) return std::nullopt;
            if (!multiline) return TextEditIntent{A::submit};
            // For example, with multiline and submitOnEnter both true, Enter submits and
            // Shift+Enter gives a newline.
            if (submitOnEnter) return TextEditIntent{e.shift ? A::newline : A::submit};
            return TextEditIntent{A::newline};
        case Qt::Key_Insert:
            // Ctrl+Shift+Insert skips this and reaches shortcut(), which maps it to copy.
            if (e.shift && !e.ctrl) return TextEditIntent{A::paste};
            break;
        default:
            break;
    }
    // Ctrl shortcuts; Ctrl+Alt is AltGr on some keyboards and types text.
    if ((e.ctrl || e.meta) && !e.alt) return shortcut(e);
    if (e.text.isEmpty()) return std::nullopt;
    // A single control character rejects the whole event, so keys whose text is a control code
    // insert nothing.
    for (QChar c : e.text)
        if (c.category() == QChar::Other_Control) return std::nullopt;
    // Typed text never extends the selection.
    return TextEditIntent{A::insertText, false, e.text};
}

}  // namespace ui
