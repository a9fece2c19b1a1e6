/*
 * Implements SelectableText as a read-only, shrink-wrapped EditableText with no input keyboard,
 * driven by a controller the state owns. The controller is made from the first data in initState
 * and lives as long as the state. Later widgets reset its value only when the data string differs,
 * so a rebuild with the same data keeps the user's selection.
 */
#include "ui/widgets/selectable_text.h"

#include "ui/text/text_editing_controller.h"
#include "ui/widgets/editable_text.h"

namespace ui {

namespace {

class SelectableTextState : public State<SelectableText> {
  public:
    void initState() override { controller_ = std::make_shared<TextEditingController>(widget().args.data); }

    void didUpdateWidget(const SelectableText& old) override {
        // New data replaces the text and collapses the selection to offset 0; the third field is
        // left empty.
        if (old.args.data != widget().args.data)
            controller_->setValue({widget().args.data, TextSelection::collapsed(0), {}});
    }

    WidgetPtr build(BuildContext&) override {
        const SelectableText::Args& a = widget().args;
        // Every other setting is passed through from the widget's args on each build, while
        // shrinkWrap, readOnly and the keyboard type are fixed here.
        return make<EditableText>({.controller = controller_,
                                   .focusNode = a.focusNode,
                                   .style = a.style,
                                   .textAlign = a.textAlign,
                                   .textDirection = a.textDirection,
                                   .minLines = a.minLines,
                                   .maxLines = a.maxLines,
                                   .shrinkWrap = true,
                                   .readOnly = true,
                                   .autofocus = a.autofocus,
                                   .showCursor = a.showCursor,
                                   .cursorWidth = a.cursorWidth,
                                   .cursorHeight = a.cursorHeight,
                                   .cursorRadius = a.cursorRadius,
                                   .cursorColor = a.cursorColor,
                                   .selectionColor = a.selectionColor,
                                   .enableInteractiveSelection = a.enableInteractiveSelection,
                                   .keyboardType = TextInputType::none,
                                   .textScaleFactor = a.textScaleFactor,
                                   .onSelectionChanged = a.onSelectionChanged,
                                   .onTap = a.onTap});
    }

  private:
    // Shared with EditableText; it is created once and reused, so the selection survives rebuilds.
    std::shared_ptr<TextEditingController> controller_;
};

}  // namespace

std::unique_ptr<StateBase> SelectableText::createState() const {
    return std::make_unique<SelectableTextState>();
}

}  // namespace ui
