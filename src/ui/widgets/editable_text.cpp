/*
 * Keeps an editable text field's state. It binds to a controller and a focus node, making its own
 * when none are given, and builds a Focus around a render box. Whenever the value, focus or widget
 * changes, it pushes a freshly computed config into that box. User edits go through edit, which
 * formats the proposal, records it in the undo history and hands it to setUserValue. setUserValue
 * writes the controller with writing_ set, so controllerChanged ignores that echo, then refreshes
 * the box, the caret blink and the input method before running the callbacks.
 */
#include "ui/widgets/editable_text.h"

#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_widget.h"
#include "ui/text/text_edit_ops.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/text.h"

#include <cmath>

namespace ui {

namespace {

// The caret is on for the first half of each 1000 ms cycle and off for the second half.
constexpr double kBlinkHalfPeriodMs = 500.0;

// The render box of the field, configured by its state.
class EditableBox : public LeafRenderObjectWidget {
  public:
    struct Args {
        EditableConfig config;
        EditableTextState* state = nullptr;
    };
    explicit EditableBox(Args a) : args(std::move(a)) {}
    const Args args;

    RenderBox* createRenderObject(BuildContext& context) const override {
        auto* box = new RenderEditable;
        // Configuring right away attaches the new box to the state, which routes its pointer
        // events, before it is first laid out.
        updateRenderObject(context, *box);
        return box;
    }
    void updateRenderObject(BuildContext&, RenderBox& r) const override {
        auto& box = static_cast<RenderEditable&>(r);
        // attachBox returns early when it is given the same box, so calling it on every update is
        // cheap.
        args.state->attachBox(&box);
        box.setConfig(args.config);
    }
};

}  // namespace

std::unique_ptr<StateBase> EditableText::createState() const {
    return std::make_unique<EditableTextState>();
}

EditableTextState::EditableTextState()
    : blink_([this](double ms) {
          // The ticker passes the elapsed milliseconds: 1250 gives fmod 250, which is below 500,
          // so the caret is on; 1700 gives 700, so it is off. Before a box is attached nothing
          // happens.
          if (box_) box_->setCaretBlinkOn(std::fmod(ms, 2 * kBlinkHalfPeriodMs) < kBlinkHalfPeriodMs);
      }) {}

EditableTextState::~EditableTextState() = default;

void EditableTextState::initState() {
    useController(widget().args.controller);
    useFocusNode(widget().args.focusNode);
}

void EditableTextState::didUpdateWidget(const EditableText& old) {
    // Rebinding only when the controller or node really changed matters, because useController
    // clears the undo history and the composition. The blink restarts every time because
    // showCursor or readOnly may have changed.
    if (old.args.controller != widget().args.controller) useController(widget().args.controller);
    if (old.args.focusNode != widget().args.focusNode) useFocusNode(widget().args.focusNode);
    restartBlink();
}

void EditableTextState::dispose() {
    blink_.stop();
    if (controller_) controller_->removeListener(controllerListener_);
    // A node shared with another field may already serve that field, so the client is cleared only
    // while it is still this state.
    if (node_ && node_->textInputClient() == this) node_->setTextInputClient(nullptr);
}

void EditableTextState::useController(std::shared_ptr<TextEditingController> given) {
    if (controller_) controller_->removeListener(controllerListener_);
    if (!given) {
        // The own controller survives switching to a given one and back, so the text typed into it
        // returns.
        if (!ownController_) ownController_ = std::make_shared<TextEditingController>();
        given = ownController_;
    }
    controller_ = std::move(given);
    controllerListener_ = controller_->addListener([this] { controllerChanged(); });
    // The old undo steps and composition belong to another controller's text, so they are dropped
    // and known_ starts from the new value.
    known_ = controller_->value();
    history_.clear();
    preedit_.clear();
}

void EditableTextState::useFocusNode(std::shared_ptr<FocusNode> given) {
    if (node_ && node_->textInputClient() == this) node_->setTextInputClient(nullptr);
    if (!given) {
        if (!ownNode_) ownNode_ = std::make_shared<FocusNode>(QStringLiteral("EditableText"));
        given = ownNode_;
    }
    node_ = std::move(given);
    node_->setTextInputClient(this);
}

void EditableTextState::controllerChanged() {
    // setUserValue sets writing_ around its own write and does the refreshing itself, so this
    // listener skips that echo.
    if (writing_) return;
    const TextEditingValue now = controller_->value();
    // A selection-only change keeps the undo history; text changed from outside makes the recorded
    // steps invalid.
    if (now.text != known_.text) {
        history_.clear();
        preedit_.clear();
    }
    known_ = now;
    syncBox();
    restartBlink();
    notifyInputMethod();
}

void EditableTextState::focusChanged(bool focused) {
    focused_ = focused;
    // Losing focus drops the uncommitted composition, and the column kept for vertical moves is
    // forgotten so the next move starts from the caret.
    if (!focused) preedit_.clear();
    preferredX_.reset();
    syncBox();
    restartBlink();
}

WidgetPtr EditableTextState::build(BuildContext& context) {
    const EditableText::Args& a = widget().args;
    // The merged style is cached here for config() and for the font the input method queries.
    style_ = DefaultTextStyle::of(context).style.merge(a.style);
    direction_ = a.textDirection.value_or(Directionality::of(context));
    return make<Focus>({.focusNode = node_,
                        .autofocus = a.autofocus,
                        .onKeyEvent = [this](FocusNode&, const KeyEvent& e) { return handleKey(e); },
                        .onFocusChange = [this](bool f) { focusChanged(f); },
                        .debugLabel = QStringLiteral("EditableText"),
                        .child = make<EditableBox>({config(), this})});
}

void EditableTextState::attachBox(RenderEditable* box) {
    if (box_ == box) return;
    box_ = box;
    box_->onPointerEvent = [this](const PointerEvent& e) { handlePointer(e); };
}

bool EditableTextState::caretShown() const {
    const EditableText::Args& a = widget().args;
    // An active composition counts as a collapsed caret, because config shows the caret inside the
    // preedit even over a selection.
    return focused_ && a.showCursor.value_or(!a.readOnly) &&
           (controller_->selection().isCollapsed() || !preedit_.isEmpty());
}

EditableConfig EditableTextState::config() const {
    const EditableText::Args& a = widget().args;
    EditableConfig c;
    const QString& text = controller_->text();
    // A mask that is not exactly one UTF-16 unit falls back to the same character as the default
    // obscuringCharacter.
    const QChar mask = a.obscuringCharacter.size() == 1 ? a.obscuringCharacter.at(0) : QChar(0x2022);
    c.text = a.obscureText ? QString(text.size(), mask) : text;
    const TextSelection selection = clampSelection(controller_->selection(), text);
    // The preedit is shown, not stored. With text "abc", caret 1, preedit "xy" and preeditCursor_
    // 1, the box shows "axybc" with composing {1,3} and the caret at 2, while the controller still
    // holds "abc".
    if (!preedit_.isEmpty()) {
        const int at = selection.start();
        c.text.insert(at, a.obscureText ? QString(preedit_.size(), mask) : preedit_);
        c.composing = {at, at + int(preedit_.size())};
        c.selection = TextSelection::collapsed(at + preeditCursor_);
    } else {
        c.selection = selection;
    }
    c.style = style_;
    c.showSelection = focused_ && a.enableInteractiveSelection;
    c.showCaret = caretShown();
    c.caret = {a.cursorWidth, a.cursorHeight, a.cursorRadius, a.cursorColor};
    c.selectionColor = a.selectionColor;
    c.textAlign = a.textAlign;
    c.textDirection = direction_;
    c.textAlignVertical = a.textAlignVertical;
    c.minLines = a.minLines;
    // expands overrides maxLines, so the box may grow to any number of lines.
    c.maxLines = a.expands ? std::nullopt : a.maxLines;
    c.expands = a.expands;
    c.shrinkWrap = a.shrinkWrap;
    c.textScaleFactor = a.textScaleFactor;
    c.strutStyle = a.strutStyle;
    return c;
}

void EditableTextState::syncBox() {
    if (box_) box_->setConfig(config());
}

void EditableTextState::restartBlink() {
    if (caretShown()) {
        blink_.start();
        if (box_) box_->setCaretBlinkOn(true);
    } else {
        blink_.stop();
    }
}

void EditableTextState::notifyInputMethod() const {
    if (!focused_ || !node_) return;
    // Asks the focus manager to have the platform input method re-query these properties. This is
    // skipped while unfocused.
    if (FocusManager* m = node_->manager())
        m->notifyInputMethod(Qt::ImCursorRectangle | Qt::ImCursorPosition | Qt::ImAnchorPosition |
                             Qt::ImSurroundingText | Qt::ImCurrentSelection | Qt::ImHints);
}

bool EditableTextState::edit(const TextEditingValue& proposed, TextEditHistory::EditKind kind) {
    if (!editingAllowed()) return false;
    const EditableText::Args& a = widget().args;
    const TextEditingValue old = controller_->value();
    // The formatters and maxLength may change the proposal or turn it back into the old value. In
    // that case nothing is recorded and false is returned.
    const TextEditingValue v = formatEdit(old, proposed, a.inputFormatters, a.maxLength);
    if (v == old) return false;
    history_.record(old, v, kind);
    setUserValue(v, SelectionChangedCause::keyboard);
    return true;
}

void EditableTextState::setUserValue(const TextEditingValue& value, SelectionChangedCause cause) {
    const TextEditingValue old = controller_->value();
    // Marks the write as the field's own so controllerChanged does not clear the history it just
    // recorded.
    writing_ = true;
    controller_->setValue(value);
    writing_ = false;
    const TextEditingValue now = controller_->value();
    known_ = now;
    syncBox();
    restartBlink();
    notifyInputMethod();
    // the callbacks may rebuild or remove the field: read what they need first
    const auto onChanged = widget().args.onChanged;
    const auto onSelectionChanged = widget().args.onSelectionChanged;
    // Each callback runs only on a real difference, and onChanged runs before onSelectionChanged.
    if (old.text != now.text && onChanged) onChanged(now.text);
    if (old.selection != now.selection && onSelectionChanged) onSelectionChanged(now.selection, cause);
}

void EditableTextState::select(TextSelection selection, SelectionChangedCause cause) {
    TextEditingValue v = controller_->value();
    // The selection is clamped to the text, and a value equal to the current one causes no
    // notification.
    v.selection = clampSelection(selection, v.text);
    if (v == controller_->value()) return;
    setUserValue(v, cause);
}

}  // namespace ui
