// Directionality: the inherited reading direction that directional layouts below follow.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/basic_types.h"

#include <optional>

namespace ui {

// The reading direction below this widget. Flex, Stack, Wrap, directional alignments and
// directional insets follow it.
class Directionality : public InheritedWidget {
  public:
    struct Args {
        Key key;
        TextDirection textDirection = TextDirection::ltr;
        WidgetPtr child;
    };
    explicit Directionality(Args a)
        : InheritedWidget(std::move(a.key), std::move(a.child)), textDirection(a.textDirection) {}

    const TextDirection textDirection;

    bool updateShouldNotify(const InheritedWidget& old) const override {
        return static_cast<const Directionality&>(old).textDirection != textDirection;
    }

    // The direction in scope (left-to-right when none is set); registers a dependency.
    static TextDirection of(BuildContext& context) { return maybeOf(context).value_or(TextDirection::ltr); }
    // The direction in scope without registering a dependency (for frame updates of a widget whose
    // build already depends on it).
    static TextDirection peek(const BuildContext& context) {
        const auto* d = context.getInheritedWidgetOfExactType<Directionality>();
        return d ? d->textDirection : TextDirection::ltr;
    }
    static std::optional<TextDirection> maybeOf(BuildContext& context) {
        if (auto* d = context.dependOnInheritedWidgetOfExactType<Directionality>()) return d->textDirection;
        return std::nullopt;
    }
};

}  // namespace ui
