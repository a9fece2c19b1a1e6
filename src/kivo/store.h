#pragma once

#include "kivo/actions.h"
#include "kivo/models/app_state.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace kivo {

using Reducer = std::function<AppState(const AppState& state, const Action& action)>;

// The single store of the application state.
//
// dispatch runs the reducer synchronously; the result is the current state at once.
// Subscribers hear of each new state after the current turn of the event loop, in
// dispatch order. A reducer failure (KivoError) leaves the state as it was and
// publishes nothing.
class Store : public QObject {
    Q_OBJECT
  public:
    using Listener = std::function<void(const AppState& state)>;

    explicit Store(AppState initial = AppState::initial(), Reducer reducer = {}, QObject* parent = nullptr);
    ~Store() override;

    const AppState& state() const { return state_; }

    // Returns false when the reducer failed. An action dispatched while the reducer
    // runs (from a remove callback, say) is applied right after the current one.
    bool dispatch(const Action& action);

    // A subscription ends when its handle is destroyed or reset.
    class Subscription {
      public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { reset(); }
        void reset();
        bool isActive() const { return store_ && id_ != 0; }

      private:
        friend class Store;
        Subscription(Store* store, quint64 id) : store_(store), id_(id) {}
        QPointer<Store> store_;
        quint64 id_ = 0;
    };

    // The listener hears of states published after this call (not of earlier ones
    // still waiting to be delivered: the subscriber has seen `state()` already).
    [[nodiscard]] Subscription subscribe(Listener listener);

    qsizetype subscriberCount() const { return qsizetype(listeners_.size()); }
    // States waiting for the next delivery.
    qsizetype pendingCount() const { return qsizetype(pending_.size()); }
    // Number of states published so far.
    quint64 publishedCount() const { return sequence_; }

    // Delivers waiting states now (tests and benchmarks; normally the event loop does it).
    void flush();

  private:
    struct Entry {
        // Shared, so that a listener that unsubscribes itself while it runs stays alive until it
        // returns, without copying every listener for every state.
        std::shared_ptr<const Listener> listener;
        quint64 since = 0;  // hears only of states with a higher sequence number
    };
    void unsubscribe(quint64 id);
    bool reduce(const Action& action);

    AppState state_;
    Reducer reducer_;
    std::map<quint64, Entry> listeners_;
    quint64 nextListenerId_ = 1;
    std::deque<std::pair<quint64, AppState>> pending_;
    quint64 sequence_ = 0;
    bool flushPosted_ = false;
    bool reducing_ = false;
    std::deque<Action> nested_;
};

// A widget's view of the store: derives a view model from each published state and
// calls `onChange` only when the view model differs from the last one. The skip test
// lets a binding ignore states in which its view model cannot be built (a control
// that was just removed). The view model is computed once, from the current state,
// when the binding is made. Destroying the binding ends it.
template <typename ViewModel>
class StoreBinding {
  public:
    using Converter = std::function<ViewModel(Store& store, const AppState& state)>;
    using SkipTest = std::function<bool(const AppState& state)>;
    using OnChange = std::function<void(const ViewModel& viewModel)>;

    StoreBinding(Store& store, Converter converter, OnChange onChange, SkipTest skip = {})
        : store_(&store),
          converter_(std::move(converter)),
          skip_(std::move(skip)),
          onChange_(std::move(onChange)),
          viewModel_(converter_(store, store.state())) {
        subscription_ = store.subscribe([this](const AppState& state) { onState(state); });
    }
    StoreBinding(const StoreBinding&) = delete;
    StoreBinding& operator=(const StoreBinding&) = delete;

    const ViewModel& viewModel() const { return viewModel_; }
    Store& store() const { return *store_; }
    // How many times the view model changed since the binding was made.
    int changeCount() const { return changes_; }

  private:
    void onState(const AppState& state) {
        if (skip_ && skip_(state)) return;
        std::optional<ViewModel> next;
        try {
            next.emplace(converter_(*store_, state));
        } catch (const std::exception&) {
            return;  // a state this binding cannot read; the next one may be readable
        }
        if (*next == viewModel_) return;
        viewModel_ = std::move(*next);
        ++changes_;
        if (onChange_) onChange_(viewModel_);
    }

    Store* store_;
    Converter converter_;
    SkipTest skip_;
    OnChange onChange_;
    ViewModel viewModel_;
    int changes_ = 0;
    Store::Subscription subscription_;
};

}  // namespace kivo
