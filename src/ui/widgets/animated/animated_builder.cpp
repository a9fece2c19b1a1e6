/*
 * The state subscribes to the widget's listenable and calls setState on each notification, so
 * build runs `builder` again with the same `child`; with no builder it returns `child` itself.
 */
#include "ui/widgets/animated/animated_builder.h"

namespace ui {

namespace {

class AnimatedBuilderState : public State<AnimatedBuilder> {
  public:
    void initState() override { listen(); }
    void didUpdateWidget(const AnimatedBuilder& oldWidget) override {
        // Subscribes again only when the listenable object itself changed; the new subscription
        // replaces the stored one.
        if (oldWidget.animation != widget().animation) listen();
    }
    void dispose() override { subscription_.reset(); }
    WidgetPtr build(BuildContext& context) override {
        return widget().builder ? widget().builder(context, widget().child) : widget().child;
    }

  private:
    void listen() {
        subscription_ = ListenerSubscription(widget().animation, [this] {
            // Skips notifications that arrive after the state is unmounted.
            if (mounted()) setState();
        });
    }
    ListenerSubscription subscription_;
};

}  // namespace

std::unique_ptr<StateBase> AnimatedBuilder::createState() const {
    return std::make_unique<AnimatedBuilderState>();
}

}  // namespace ui
