// How an editable text takes input: key intents, input method events and queries, the mouse
// and the clipboard.
#include "ui/focus/focus_manager.h"
#include "ui/gestures/pointer_event.h"
#include "ui/text/text_edit_ops.h"
#include "ui/text/text_font.h"
#include "ui/widgets/editable_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLineF>

namespace ui {

namespace {

// Two presses count as successive clicks when they come within 500 ms and 8 units of local
// distance of each other.
constexpr double kMultiClickMs = 500.0;
constexpr double kMultiClickSlop = 8.0;

// The keyboard type sets the starting flags, and the later arguments only add more. A field with
// maxLines 3 and type number therefore gets both ImhFormattedNumbersOnly and ImhMultiLine.
Qt::InputMethodHints hintsFor(const EditableText::Args& a) {
    Qt::InputMethodHints h;
    switch (a.keyboardType) {
        case TextInputType::number:
            h |= Qt::ImhFormattedNumbersOnly;
            break;
        case TextInputType::phone:
            h |= Qt::ImhDialableCharactersOnly;
            break;
        case TextInputType::emailAddress:
            h |= Qt::ImhEmailCharactersOnly;
            break;
        case TextInputType::url:
            h |= Qt::ImhUrlCharactersOnly;
            break;
        case TextInputType::datetime:
            h |= Qt::ImhDate | Qt::ImhTime;
            break;
        case TextInputType::visiblePassword:
            h |= Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhPreferLatin;
            break;
        case TextInputType::multiline:
            h |= Qt::ImhMultiLine;
            break;
        default:
            break;
    }
    // Any maxLines other than 1 counts as multiline, unset included, which matches
    // EditableText::multiline.
    if (a.maxLines != 1) h |= Qt::ImhMultiLine;
    if (a.obscureText)
        h |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    if (!a.autocorrect || !a.enableSuggestions) h |= Qt::ImhNoPredictiveText;
    if (a.textCapitalization == TextCapitalization::none) h |= Qt::ImhNoAutoUppercase;
    if (a.textCapitalization == TextCapitalization::characters) h |= Qt::ImhPreferUppercase;
    return h;
}

// Text from outside (clipboard) as the field takes it: one line or normalised line breaks.
QString normalisedInsert(QString text, bool multiline) {
    // "\r\n" is replaced first so it becomes one break, not two. "a\r\nb\rc" becomes "a\nb\nc",
    // and in a single-line field "a b c".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!multiline) text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

}  // namespace

KeyEventResult EditableTextState::handleKey(const KeyEvent& event) {
    if (widget().args.onKeyEvent) {
        // The user's handler sees the key first. Any result other than ignored, skip included,
        // ends handling here.
        const KeyEventResult r = widget().args.onKeyEvent(*node_, event);
        if (r != KeyEventResult::ignored) return r;
    }
    const std::optional<TextEditIntent> intent =
        textEditIntentFor(event, widget().multiline(), widget().args.submitOnEnter);
    if (!intent) return KeyEventResult::ignored;
    // While the input method composes, keys that map to an intent are swallowed without acting, so
    // they cannot edit around the preedit. Keys with no intent still return ignored.
    if (!preedit_.isEmpty()) return KeyEventResult::handled;  // the input method is composing
    perform(*intent);
    return KeyEventResult::handled;
}

void EditableTextState::moveCaret(int offset, bool extend, SelectionChangedCause cause) {
    const TextSelection s = controller_->selection();
    // The kept column is cleared on every move; moveUp and moveDown store it again after this
    // call.
    preferredX_.reset();
    // Extending keeps the base and moves only the extent. Otherwise the selection collapses at the
    // new offset.
    select(extend ? TextSelection{s.baseOffset, offset, TextAffinity::downstream, true}
                  : TextSelection::collapsed(offset),
           cause);
}

bool EditableTextState::perform(const TextEditIntent& intent) {
    using A = TextEditAction;
    const EditableText::Args& a = widget().args;
    const TextEditingValue v = controller_->value();
    const QString& t = v.text;
    // Clamped because the controller's selection may lie beyond its text.
    const TextSelection s = clampSelection(v.selection, t);
    const int len = int(t.size());
    const bool ext = intent.extend;
    const auto cause = SelectionChangedCause::keyboard;
    const TextEditingValue before = v;
    switch (intent.action) {
        case A::insertText:
            insertTyped(intent.text);
            break;
        case A::moveLeft:
            // Without Shift, Left on a range collapses it to its start instead of moving one
            // character.
            moveCaret(!ext && !s.isCollapsed() ? s.start() : previousCharacter(t, s.extentOffset), ext,
                      cause);
            break;
        case A::moveRight:
            moveCaret(!ext && !s.isCollapsed() ? s.end() : nextCharacter(t, s.extentOffset), ext, cause);
            break;
        case A::moveWordLeft:
            // In an obscured field the whole text counts as one word, so word moves jump to its
            // ends.
            moveCaret(a.obscureText ? 0 : previousWordStart(t, s.extentOffset), ext, cause);
            break;
        case A::moveWordRight:
            moveCaret(a.obscureText ? len : nextWordEnd(t, s.extentOffset), ext, cause);
            break;
        case A::moveUp:
        case A::moveDown: {
            if (!box_) return false;
            // The first vertical move takes x from the caret, and later ones reuse preferredX_.
            // Passing through a short line therefore returns to the original column on a longer
            // one. Without a box there is no layout, so the move does nothing.
            const double x = preferredX_.value_or(box_->caretRect(s.extentOffset).x());
            moveCaret(box_->offsetOnAdjacentLine(s.extentOffset, x, intent.action == A::moveUp ? -1 : 1), ext,
                      cause);
            preferredX_ = x;
            break;
        }
        case A::moveLineStart:
            // Without a box, line start and end fall back to the text's start and end.
            moveCaret(box_ ? box_->lineStartAt(s.extentOffset) : 0, ext, cause);
            break;
        case A::moveLineEnd:
            moveCaret(box_ ? box_->lineEndAt(s.extentOffset) : len, ext, cause);
            break;
        case A::moveTextStart:
            moveCaret(0, ext, cause);
            break;
        case A::moveTextEnd:
            moveCaret(len, ext, cause);
            break;
        case A::deleteBackward:
        case A::deleteForward:
        case A::deleteWordBackward:
        case A::deleteWordForward: {
            TextEditingValue p = v;
            // A collapsed selection is widened to the span to delete, while a range deletes
            // itself. Backspace at offset 0 gives to == at and returns false without editing.
            if (s.isCollapsed()) {
                const int at = s.extentOffset;
                int to = at;
                switch (intent.action) {
                    case A::deleteBackward:
                        to = previousCharacter(t, at);
                        break;
                    case A::deleteForward:
                        to = nextCharacter(t, at);
                        break;
                    case A::deleteWordBackward:
                        to = a.obscureText ? 0 : previousWordStart(t, at);
                        break;
                    default:
                        to = a.obscureText ? len : nextWordEnd(t, at);
                        break;
                }
                if (to == at) return false;
                p.selection = {at, to};
            }
            return edit(replaceSelection(p, {}), TextEditHistory::EditKind::other);
        }
        case A::newline:
            // A single-line field refuses a newline.
            if (!widget().multiline()) return false;
            return edit(replaceSelection(v, QStringLiteral("\n")), TextEditHistory::EditKind::other);
        case A::submit:
            // Submit changes nothing yet always reports true, with or without a handler.
            if (a.onSubmitted) a.onSubmitted(t);
            return true;
        case A::selectAll:
            select({0, len}, cause);
            break;
        case A::copy:
        case A::cut:
            copySelection(intent.action == A::cut);
            break;
        case A::paste:
            paste();
            break;
        case A::undo:
        case A::redo: {
            if (!editingAllowed()) return false;
            // The history returns the value it was given when there is nothing to undo or redo. A
            // result bypasses the formatters and is not recorded again.
            const TextEditingValue back = intent.action == A::undo ? history_.undo(v) : history_.redo(v);
            if (back == v) return false;
            setUserValue(back, cause);
            break;
        }
    }
    // Every other action reports whether the text or the selection changed.
    return controller_->value() != before;
}

void EditableTextState::insertTyped(const QString& text) {
    if (!editingAllowed() || text.isEmpty()) return;
    const TextEditingValue v = controller_->value();
    const TextSelection s = clampSelection(v.selection, v.text);
    QString typed = normalisedInsert(text, widget().multiline());
    // The text before the insertion point is given to capitalizeTyped along with the typed text.
    typed = capitalizeTyped(v.text.left(s.start()), typed, widget().args.textCapitalization);
    edit(replaceSelection(v, typed), TextEditHistory::EditKind::typing);
}

void EditableTextState::copySelection(bool cut) {
    const TextEditingValue v = controller_->value();
    const TextSelection s = clampSelection(v.selection, v.text);
    // Nothing is copied from an empty selection or an obscured field, so cut does nothing there
    // either.
    if (s.isCollapsed() || widget().args.obscureText) return;
    QGuiApplication::clipboard()->setText(v.text.mid(s.start(), s.end() - s.start()));
    if (cut) edit(replaceSelection(v, {}), TextEditHistory::EditKind::other);
}

void EditableTextState::paste() {
    const QString text = normalisedInsert(QGuiApplication::clipboard()->text(), widget().multiline());
    // An empty clipboard does nothing; a read-only field is refused inside edit.
    if (text.isEmpty()) return;
    edit(replaceSelection(controller_->value(), text), TextEditHistory::EditKind::other);
}

void EditableTextState::inputMethodEvent(QInputMethodEvent& e) {
    // The event is accepted even when read-only, so it goes no further.
    e.accept();
    if (!editingAllowed()) return;
    const TextEditingValue v = controller_->value();
    const TextSelection s = clampSelection(v.selection, v.text);
    // The old preedit is cleared first so the commit is not spliced next to a stale composition.
    preedit_.clear();
    if (!e.commitString().isEmpty() || e.replacementLength() > 0) {
        TextEditingValue p = v;
        // The replacement is relative to the selection start and clamped to the text. With
        // "hello", caret 5, replacementStart -2 and replacementLength 2, the span is {3,5} and
        // "lo" is replaced by the commit string.
        if (e.replacementLength() > 0 || e.replacementStart() != 0) {
            const int from = std::clamp(s.start() + e.replacementStart(), 0, int(v.text.size()));
            p.selection = {from, std::clamp(from + e.replacementLength(), from, int(v.text.size()))};
        }
        const QString typed = capitalizeTyped(v.text.left(p.selection.start()), e.commitString(),
                                              widget().args.textCapitalization);
        edit(replaceSelection(p, typed), TextEditHistory::EditKind::typing);
    }
    const QString pre = e.preeditString();
    // Starting a composition over a range deletes the range first, because the preedit is shown
    // collapsed at the selection start.
    if (!pre.isEmpty() && !controller_->selection().isCollapsed())
        edit(replaceSelection(controller_->value(), {}), TextEditHistory::EditKind::other);
    preedit_ = pre;
    // The preedit cursor defaults to the preedit's end; a Cursor attribute moves it, clamped to
    // the preedit.
    preeditCursor_ = int(pre.size());
    for (const QInputMethodEvent::Attribute& attr : e.attributes()) {
        if (attr.type == QInputMethodEvent::Cursor)
            preeditCursor_ = std::clamp(attr.start, 0, int(pre.size()));
        // Selection attributes apply only without a preedit and are taken as absolute offsets into
        // the text.
        if (attr.type == QInputMethodEvent::Selection && pre.isEmpty())
            select({attr.start, attr.start + attr.length}, SelectionChangedCause::keyboard);
    }
    syncBox();
    restartBlink();
    notifyInputMethod();
}

QVariant EditableTextState::inputMethodQuery(Qt::InputMethodQuery query) const {
    const EditableText::Args& a = widget().args;
    const TextEditingValue& v = controller_->value();
    const TextSelection s = clampSelection(v.selection, v.text);
    const bool hide = a.obscureText;
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImHints:
            return int(hintsFor(a));
        case Qt::ImCursorRectangle:
            // config().selection is used so that during a composition the rectangle follows the
            // caret inside the preedit.
            return box_ ? box_->mapRectToScene(box_->caretRect(config().selection.extentOffset)) : QRectF();
        case Qt::ImInputItemClipRectangle:
            return box_ ? box_->mapRectToScene(box_->boundingRect()) : QRectF();
        case Qt::ImCursorPosition:
            return s.extentOffset;
        case Qt::ImAnchorPosition:
            return s.baseOffset;
        case Qt::ImSurroundingText:
            // An obscured field hides its text from the input method in every text query.
            return hide ? QString() : v.text;
        case Qt::ImCurrentSelection:
            return hide ? QString() : v.text.mid(s.start(), s.end() - s.start());
        case Qt::ImTextBeforeCursor:
            return hide ? QString() : v.text.left(s.extentOffset);
        case Qt::ImTextAfterCursor:
            return hide ? QString() : v.text.mid(s.extentOffset);
        case Qt::ImMaximumTextLength:
            return a.maxLength ? QVariant(*a.maxLength) : QVariant();
        case Qt::ImReadOnly:
            return a.readOnly;
        case Qt::ImFont:
            return fontForStyle(style_, a.textScaleFactor);
        case Qt::ImEnterKeyType:
            // Return is shown when Enter breaks lines, and Done when it submits or the field is
            // single-line.
            return int(widget().multiline() && !a.submitOnEnter ? Qt::EnterKeyReturn : Qt::EnterKeyDone);
        default:
            return {};
    }
}

void EditableTextState::handlePointer(const PointerEvent& e) {
    if (!box_) return;
    const EditableText::Args& a = widget().args;
    const QString& text = controller_->text();
    const int len = int(text.size());
    const QPointF p = e.localPosition();
    if (e.isDown()) {
        // Only left-button presses act; other presses leave the drag state untouched.
        if (!(e.buttons & Qt::LeftButton)) return;
        if (!preedit_.isEmpty()) {
            // a click ends the composition: keep what was composed
            const QString composed = preedit_;
            preedit_.clear();
            edit(replaceSelection(controller_->value(), composed), TextEditHistory::EditKind::typing);
            QGuiApplication::inputMethod()->reset();
        }
        node_->requestFocus();
        const bool near = QLineF(p, lastClickPos_).length() <= kMultiClickSlop;
        // The count cycles 1, 2, 3, 1: four quick clicks at one spot give 1, 2, 3, then 3 % 3 + 1
        // = 1. A slow or distant press restarts at 1.
        clickCount_ = e.timeStampMs - lastClickMs_ <= kMultiClickMs && near ? clickCount_ % 3 + 1 : 1;
        lastClickMs_ = e.timeStampMs;
        lastClickPos_ = p;
        dragging_ = true;
        dragMoved_ = false;
        preferredX_.reset();
        const int offset = box_->offsetAt(p);
        // With interactive selection off, every press just places the caret.
        if (!a.enableInteractiveSelection || clickCount_ == 1) {
            const TextSelection s = controller_->selection();
            // Shift-click extends from the existing base, and the anchor is set to that base so a
            // following drag keeps it.
            if (a.enableInteractiveSelection && (e.modifiers & Qt::ShiftModifier) && s.isValid()) {
                dragAnchor_ = {s.baseOffset, s.baseOffset};
                select({s.baseOffset, offset, TextAffinity::downstream, true}, SelectionChangedCause::tap);
            } else {
                dragAnchor_ = {offset, offset};
                select(TextSelection::collapsed(offset), SelectionChangedCause::tap);
            }
            return;
        }
        // A double-click selects the word (the whole text when obscured). A triple-click selects
        // the hard line, or the whole text in a single-line field.
        if (clickCount_ == 2)
            dragAnchor_ = a.obscureText ? TextRange{0, len} : wordAt(text, box_->characterOffsetAt(p));
        else
            dragAnchor_ = widget().multiline() ? hardLineAt(text, offset) : TextRange{0, len};
        select({dragAnchor_.start, dragAnchor_.end},
               clickCount_ == 2 ? SelectionChangedCause::doubleTap : SelectionChangedCause::tap);
        return;
    }
    if (e.isMove() && dragging_) {
        dragMoved_ = true;
        if (!a.enableInteractiveSelection) return;
        const int offset = box_->offsetAt(p);
        TextRange unit{offset, offset};
        if (clickCount_ == 2 && !a.obscureText) unit = wordAt(text, box_->characterOffsetAt(p));
        if (clickCount_ == 3) unit = widget().multiline() ? hardLineAt(text, offset) : TextRange{0, len};
        // Dragging grows the selection by whole units and always covers the anchor. After
        // double-clicking word {4,9}, a drag into word {12,15} gives base 4 and extent 15. A drag
        // back into {0,3} gives base 9 and extent 0.
        const TextSelection s =
            unit.start < dragAnchor_.start
                ? TextSelection{dragAnchor_.end, unit.start, TextAffinity::downstream, true}
                : TextSelection{dragAnchor_.start, std::max(unit.end, dragAnchor_.end),
                                TextAffinity::downstream, true};
        select(s, SelectionChangedCause::drag);
        return;
    }
    if (e.isUp()) {
        // onTap runs only for a single click released without movement; double clicks and drags
        // never call it.
        const bool tap = dragging_ && !dragMoved_ && clickCount_ == 1;
        dragging_ = false;
        if (tap && a.onTap) a.onTap();
        return;
    }
    // A cancelled pointer ends the drag without calling onTap.
    if (e.isCancel()) dragging_ = false;
}

}  // namespace ui
