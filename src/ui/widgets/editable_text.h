// A field of editable text: keyboard and input method editing, mouse selection, clipboard,
// undo and redo, a blinking caret, formatters and limits. The look around it (borders, labels)
// belongs to the widgets that use it.
#pragma once

#include "ui/animation/ticker.h"
#include "ui/focus/focus_node.h"
#include "ui/focus/text_input_client.h"
#include "ui/foundation/widget.h"
#include "ui/rendering/editable.h"
#include "ui/text/text_edit_history.h"
#include "ui/text/text_editing_controller.h"
#include "ui/widgets/text_edit_intents.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// Edits the text of a TextEditingController (its own one when none is given).
//
// Lines: maxLines 1 is a single line that scrolls sideways to keep the caret in view; more lines
// grow from minLines up to maxLines and then scroll; unset maxLines grows without limit; expands
// fills the parent's height. Every edit (typing, deleting, pasting, input method commits) runs
// through the input formatters in order and then the length limit; an edit they refuse leaves the
// value as it was. A read-only field moves, selects and copies but never edits.
//
// Callbacks run for the user's edits only, not for values set on the controller: onChanged with
// the new text, onSelectionChanged with the new selection and its cause, onSubmitted with the text
// when Enter submits.
class EditableText : public StatefulWidget {
  public:
    struct Args {
        Key key;
        std::shared_ptr<TextEditingController> controller;
        std::shared_ptr<FocusNode> focusNode;
        TextStyle style;  // merged onto the ambient default text style
        TextAlign textAlign = TextAlign::start;
        std::optional<TextDirection> textDirection;  // unset: the ambient direction
        double textAlignVertical = -1.0;             // -1 top, 0 centre, 1 bottom of a taller box
        std::optional<int> minLines;
        std::optional<int> maxLines = 1;
        bool expands = false;
        // As wide as the text (and the caret) within the constraints, instead of their full width.
        bool shrinkWrap = false;
        bool obscureText = false;
        QString obscuringCharacter = QStringLiteral("\u2022");
        bool readOnly = false;
        bool autofocus = false;
        std::optional<bool> showCursor;  // unset: shown unless read-only
        double cursorWidth = 2.0;
        std::optional<double> cursorHeight;
        double cursorRadius = 0.0;
        QColor cursorColor = QColor(0x21, 0x21, 0x21);
        QColor selectionColor = QColor(0x33, 0x99, 0xff, 0x66);
        bool enableInteractiveSelection = true;
        std::optional<int> maxLength;  // in UTF-16 units
        std::vector<TextInputFormatterPtr> inputFormatters;
        TextCapitalization textCapitalization = TextCapitalization::none;
        TextInputType keyboardType = TextInputType::text;
        bool autocorrect = true;
        bool enableSuggestions = true;
        // Several lines: Enter submits and Shift+Enter breaks the line.
        bool submitOnEnter = false;
        double textScaleFactor = 1.0;
        std::optional<StrutStyle> strutStyle;
        // Runs before the field's own keys; a handled key goes no further. (The field sets the key
        // handler of its focus node, a given one included.)
        FocusNode::KeyHandler onKeyEvent;
        std::function<void(const QString&)> onChanged;
        std::function<void(const QString&)> onSubmitted;
        std::function<void(const TextSelection&, SelectionChangedCause)> onSelectionChanged;
        std::function<void()> onTap;
    };
    explicit EditableText(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;

    bool multiline() const { return args.maxLines != 1; }
    std::unique_ptr<StateBase> createState() const override;
};

// The state of an EditableText; also the text input client of its focus node.
class EditableTextState : public State<EditableText>, public TextInputClient {
  public:
    EditableTextState();
    ~EditableTextState() override;

    void initState() override;
    void didUpdateWidget(const EditableText& oldWidget) override;
    void dispose() override;
    WidgetPtr build(BuildContext& context) override;

    TextEditingController& controller() const { return *controller_; }
    FocusNode& focusNode() const { return *node_; }
    // The composition the input method is showing (not part of the value until committed).
    const QString& preedit() const { return preedit_; }
    RenderEditable* renderEditable() const { return box_; }

    // Carries out one intent as if its key was pressed; returns whether it did anything.
    bool perform(const TextEditIntent& intent);

    // TextInputClient
    void inputMethodEvent(QInputMethodEvent& event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // The box the inner render widget made (called by it).
    void attachBox(RenderEditable* box);
    EditableConfig config() const;

  private:
    void useController(std::shared_ptr<TextEditingController> given);
    void useFocusNode(std::shared_ptr<FocusNode> given);
    void controllerChanged();
    void focusChanged(bool focused);
    KeyEventResult handleKey(const KeyEvent& event);
    void handlePointer(const PointerEvent& event);

    // Runs an edit through the formatters and applies it; returns whether the value changed.
    bool edit(const TextEditingValue& proposed, TextEditHistory::EditKind kind);
    // Sets the value as the user's doing: tells the callbacks and the input method.
    void setUserValue(const TextEditingValue& value, SelectionChangedCause cause);
    void select(TextSelection selection, SelectionChangedCause cause);
    void moveCaret(int offset, bool extend, SelectionChangedCause cause);
    void insertTyped(const QString& text);
    void copySelection(bool cut);
    void paste();
    void syncBox();
    void restartBlink();
    bool caretShown() const;
    bool editingAllowed() const { return !widget().args.readOnly; }

    void notifyInputMethod() const;

    std::shared_ptr<TextEditingController> controller_, ownController_;
    std::shared_ptr<FocusNode> node_, ownNode_;
    TextEditingValue known_;  // the controller's value as last shown
    TextStyle style_;         // the widget's style on the ambient one
    TextDirection direction_ = TextDirection::ltr;
    int controllerListener_ = 0;
    QPointer<RenderEditable> box_;
    TextEditHistory history_;
    Ticker blink_;
    bool writing_ = false;  // the controller changes because of us
    bool focused_ = false;
    QString preedit_;
    int preeditCursor_ = 0;
    std::optional<double> preferredX_;  // kept across vertical moves
    // mouse selection
    int clickCount_ = 0;
    double lastClickMs_ = -1e9;
    QPointF lastClickPos_;
    TextRange dragAnchor_;
    bool dragging_ = false;
    bool dragMoved_ = false;
};

}  // namespace ui
