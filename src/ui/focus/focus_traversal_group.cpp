/*
 * Wraps its child in a Focus whose node is marked as a traversal group and can neither take focus
 * nor be traversed, so traversal places the group as one box and visits only what is below it.
 */
#include "ui/focus/focus_traversal_group.h"

#include "ui/focus/focus_widget.h"

namespace ui {
namespace {

class FocusTraversalGroupState : public State<FocusTraversalGroup> {
  public:
    void initState() override { node_->setTraversalGroup(true); }
    WidgetPtr build(BuildContext&) override {
        // The node is passed in, so Focus applies only the options set here.
        return make<Focus>({.focusNode = node_,
                            .canRequestFocus = false,
                            .skipTraversal = true,
                            .debugLabel = widget().debugLabel.isEmpty()
                                              ? QStringLiteral("FocusTraversalGroup")
                                              : widget().debugLabel,
                            .child = widget().child});
    }

  private:
    std::shared_ptr<FocusNode> node_ = std::make_shared<FocusNode>();
};

}  // namespace

std::unique_ptr<StateBase> FocusTraversalGroup::createState() const {
    return std::make_unique<FocusTraversalGroupState>();
}

}  // namespace ui
