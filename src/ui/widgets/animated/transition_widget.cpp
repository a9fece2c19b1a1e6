/*
 * Implements TransitionWidget's state. It subscribes to the widget's listenable and, on each
 * notification, hands the render box under its element to the widget's apply(). Changes thus reach
 * the screen without build().
 */
#include "ui/widgets/animated/transition_widget.h"

#include "ui/foundation/element.h"

namespace ui {

namespace {

class TransitionState : public State<TransitionWidget> {
  public:
    void initState() override { listen(); }
    void didUpdateWidget(const TransitionWidget& oldWidget) override {
        if (oldWidget.listenable != widget().listenable) listen();
    }
    void dispose() override { subscription_.reset(); }
    WidgetPtr build(BuildContext& context) override { return widget().build(context); }

  private:
    void listen() {
        subscription_ = ListenerSubscription(widget().listenable, [this] { changed(); });
    }
    void changed() {
        // Notifications after unmounting are ignored, and apply() is skipped while no render box
        // is found.
        if (!mounted()) return;
        if (RenderBox* box = element()->findRenderBox()) widget().apply(*element(), *box);
    }

    ListenerSubscription subscription_;
};

}  // namespace

std::unique_ptr<StateBase> TransitionWidget::createState() const {
    return std::make_unique<TransitionState>();
}

}  // namespace ui
