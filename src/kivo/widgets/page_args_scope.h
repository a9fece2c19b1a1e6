#pragma once

#include "kivo/models/page_args_model.h"
#include "ui/foundation/widget.h"

// The page arguments (page address, assets directory) for the controls below, which resolve
// relative image, font and media sources with them. Dependents rebuild when the arguments change.
namespace kivo {

class PageArgsScope : public ui::InheritedWidget {
  public:
    struct Args {
        ui::Key key;
        PageArgsModel pageArgs;
        ui::WidgetPtr child;
    };
    explicit PageArgsScope(Args a)
        : InheritedWidget(std::move(a.key), std::move(a.child)), pageArgs(std::move(a.pageArgs)) {}

    const PageArgsModel pageArgs;

    bool updateShouldNotify(const InheritedWidget& old) const override {
        return static_cast<const PageArgsScope&>(old).pageArgs != pageArgs;
    }

    // The arguments in scope, or null outside any scope. Registers a dependency.
    static const PageArgsModel* maybeOf(ui::BuildContext& context) {
        const auto* scope = context.dependOnInheritedWidgetOfExactType<PageArgsScope>();
        return scope ? &scope->pageArgs : nullptr;
    }
};

}  // namespace kivo
