#pragma once

#include "ui/foundation/widget.h"
#include "ui/rendering/render_box.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// Accessibility annotations: what a part of the interface is for assistive technology (label,
// value, role flags) and which actions it offers. Annotations live on render boxes; semanticsTree
// gathers them into nodes (a MergeSemantics folds everything below it into one node) and
// performSemanticsAction runs an offered action as assistive technology would. Render boxes are
// Qt Quick items, and each annotated box also carries its role, name and description as the
// item's Qt accessibility properties.
namespace ui {

enum class SemanticsAction {
    tap,
    longPress,
    increase,
    decrease,
    dismiss,
    scrollLeft,
    scrollRight,
    scrollUp,
    scrollDown,
    copy,
    cut,
    paste,
    moveCursorForwardByCharacter,
    moveCursorBackwardByCharacter,
    didGainAccessibilityFocus,
    didLoseAccessibilityFocus,
};

// An offered action; `extendSelection` is the argument of the cursor moves (false for the others).
using SemanticsActionHandler = std::function<void(bool extendSelection)>;

struct SemanticsProperties {
    // Flags: absent means not set.
    std::optional<bool> enabled, checked, selected, toggled, expanded, hidden, button, slider, textField,
        image, link, header, liveRegion, obscured, multiline, focused, readOnly, focusable;
    // A container forms a node of its own even inside a merged node's parent.
    bool container = false;
    std::optional<QString> label, value, increasedValue, decreasedValue, hint, onTapHint, onLongPressHint,
        tooltip;
    std::optional<int> maxValueLength;
    std::map<SemanticsAction, SemanticsActionHandler> actions;

    // `other`'s set values over these; labels are joined by a new line; actions are united.
    void absorb(const SemanticsProperties& other);
};

// Annotates its child. Lays out and paints exactly like the child.
class Semantics : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        SemanticsProperties properties;
        WidgetPtr child;
    };
    explicit Semantics(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          properties(std::move(a.properties)) {}
    const SemanticsProperties properties;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

// Folds the annotations and texts of its whole subtree into one node.
class MergeSemantics : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        WidgetPtr child;
    };
    explicit MergeSemantics(Args a) : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)) {}
    RenderBox* createRenderObject(BuildContext& context) const override;
};

// The render box of Semantics and MergeSemantics.
class RenderSemanticsAnnotations : public RenderProxyBox {
  public:
    RenderSemanticsAnnotations(SemanticsProperties properties, bool mergeAllDescendants);
    void setProperties(SemanticsProperties properties);
    const SemanticsProperties& properties() const { return properties_; }
    bool mergeAllDescendants() const { return merge_; }

  private:
    SemanticsProperties properties_;
    bool merge_ = false;
};

// One node of the accessibility tree.
struct SemanticsNode {
    RenderBox* box = nullptr;  // the annotated box (null for the root)
    QRectF rect;               // in window coordinates
    SemanticsProperties properties;
    std::vector<SemanticsNode> children;
};

// The nodes below `root`: each annotated box is a node; inside a merging box every annotation and
// every text of its subtree joins the merging node.
SemanticsNode semanticsTree(RenderBox* root);

// Runs `action` on the node of `box` when it offers it; returns whether it did.
bool performSemanticsAction(const SemanticsNode& node, SemanticsAction action, bool extendSelection = false);

}  // namespace ui
