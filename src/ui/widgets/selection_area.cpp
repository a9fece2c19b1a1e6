/*
 * Implements SelectionArea as a Focus wrapped around a private render-object widget whose
 * RenderSelectionArea does the selecting. Each time that box is created or updated, the attach
 * callback stores it in the state and installs its pointer-down and selection-changed hooks, so
 * the state always works with the current box. The Focus gets the key handler for copy and
 * select-all, and losing focus clears the selection.
 */
#include "ui/widgets/selection_area.h"

#include "ui/focus/focus_widget.h"
#include "ui/rendering/selection_area_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace ui {

namespace {

class SelectionAreaState;

class SelectionAreaBox : public SingleChildRenderObjectWidget {
  public:
    SelectionAreaBox(QColor color, std::function<void(RenderSelectionArea*)> attach, WidgetPtr child)
        : SingleChildRenderObjectWidget({}, std::move(child)), color(color), attach(std::move(attach)) {}
    const QColor color;
    const std::function<void(RenderSelectionArea*)> attach;

    RenderBox* createRenderObject(BuildContext& context) const override {
        auto* box = new RenderSelectionArea;
        // Creation goes through the update path, so a new box gets its colour and callbacks
        // exactly as an updated one does.
        updateRenderObject(context, *box);
        return box;
    }
    void updateRenderObject(BuildContext&, RenderBox& r) const override {
        auto& box = static_cast<RenderSelectionArea&>(r);
        box.setSelectionColor(color);
        attach(&box);
    }
};

class SelectionAreaState : public State<SelectionArea> {
  public:
    void initState() override { ownNode_ = std::make_shared<FocusNode>(QStringLiteral("SelectionArea")); }

    WidgetPtr build(BuildContext&) override {
        // A focus node given in args wins; the node made in initState is used only when none is
        // given.
        const std::shared_ptr<FocusNode> node = widget().args.focusNode ? widget().args.focusNode : ownNode_;
        return make<Focus>({.focusNode = node,
                            .onKeyEvent = [this](FocusNode&, const KeyEvent& e) { return key(e); },
                            .onFocusChange =
                                [this](bool focused) {
                                    if (!focused && box_) box_->clearSelection();
                                },
                            .child = std::make_shared<const SelectionAreaBox>(
                                widget().args.selectionColor,
                                [this, node](RenderSelectionArea* box) {
                                    box_ = box;
                                    // Pressing the box requests focus, which is what lets Ctrl+C
                                    // and Ctrl+A reach key.
                                    box->onPointerDown = [node] { node->requestFocus(); };
                                    box->onSelectionChanged = [this] {
                                        // The box is checked again because the callback may run
                                        // after the stored box is gone.
                                        if (box_ && widget().args.onSelectionChanged)
                                            widget().args.onSelectionChanged(box_->selectedText());
                                    };
                                },
                                widget().args.child)});
    }

  private:
    KeyEventResult key(const KeyEvent& e) {
        // Only key-down events with Ctrl or Meta held are considered, and nothing is handled while
        // no box is attached.
        if (!box_ || !e.isDown() || !(e.ctrl || e.meta)) return KeyEventResult::ignored;
        if (e.qtKey == Qt::Key_C || e.qtKey == Qt::Key_Insert) {
            // Copy counts as handled even with an empty selection; the clipboard is written only
            // when there is a selection.
            if (box_->hasSelection()) QGuiApplication::clipboard()->setText(box_->selectedText());
            return KeyEventResult::handled;
        }
        if (e.qtKey == Qt::Key_A) {
            box_->selectAll();
            return KeyEventResult::handled;
        }
        return KeyEventResult::ignored;
    }

    std::shared_ptr<FocusNode> ownNode_;
    // A QPointer becomes null once the box is destroyed, which is why each use checks it first.
    QPointer<RenderSelectionArea> box_;
};

}  // namespace

std::unique_ptr<StateBase> SelectionArea::createState() const {
    return std::make_unique<SelectionAreaState>();
}

}  // namespace ui
