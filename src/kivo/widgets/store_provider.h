#pragma once

#include "kivo/store.h"
#include "ui/foundation/widget.h"

#include <functional>
#include <memory>

// The store made available to every widget below (StoreProvider), and the widget that binds a part
// of the interface to it (StoreConnector): it derives a view model from each published state and
// rebuilds only when the view model changed.
namespace kivo {

class StoreProvider : public ui::InheritedWidget {
  public:
    struct Args {
        ui::Key key;
        Store* store = nullptr;
        ui::WidgetPtr child;
    };
    explicit StoreProvider(Args a) : InheritedWidget(std::move(a.key), std::move(a.child)), store(a.store) {}

    Store* const store;

    bool updateShouldNotify(const InheritedWidget& old) const override {
        return static_cast<const StoreProvider&>(old).store != store;
    }

    // The store in scope, or null outside any provider. No dependency is registered: a store
    // never changes under a mounted binding (the services that own it live as long as it).
    static Store* maybeOf(const ui::BuildContext& context) {
        const auto* p = context.getInheritedWidgetOfExactType<StoreProvider>();
        return p ? p->store : nullptr;
    }
};

template <typename ViewModel>
class StoreConnectorState;

// Builds with the view model that `converter` derives from the store of the nearest provider,
// and again whenever a published state gives a different view model (states for which `skip`
// answers true are ignored). A new configuration of the widget recomputes the view model from
// the current state, since its converter may read other arguments.
template <typename ViewModel>
class StoreConnector : public ui::StatefulWidget {
  public:
    using Converter = typename StoreBinding<ViewModel>::Converter;
    using SkipTest = typename StoreBinding<ViewModel>::SkipTest;
    using Builder = std::function<ui::WidgetPtr(ui::BuildContext& context, const ViewModel& viewModel)>;

    struct Args {
        ui::Key key;
        Converter converter;
        SkipTest skip;
        Builder builder;
    };
    explicit StoreConnector(Args a) : StatefulWidget(std::move(a.key)), args(std::move(a)) {}

    const Args args;

    std::unique_ptr<ui::StateBase> createState() const override {
        return std::make_unique<StoreConnectorState<ViewModel>>();
    }
};

template <typename ViewModel>
class StoreConnectorState : public ui::State<StoreConnector<ViewModel>> {
  public:
    void initState() override { bind(); }
    void didUpdateWidget(const StoreConnector<ViewModel>&) override { bind(); }
    void dispose() override { binding_.reset(); }

    ui::WidgetPtr build(ui::BuildContext& context) override {
        if (!binding_) return nullptr;
        return this->widget().args.builder(context, binding_->viewModel());
    }

  private:
    void bind() {
        Store* store = StoreProvider::maybeOf(this->context());
        if (!store) {
            binding_.reset();
            return;
        }
        binding_ = std::make_unique<StoreBinding<ViewModel>>(
            *store, this->widget().args.converter, [this](const ViewModel&) { this->setState(); },
            this->widget().args.skip);
    }

    std::unique_ptr<StoreBinding<ViewModel>> binding_;
};

}  // namespace kivo
