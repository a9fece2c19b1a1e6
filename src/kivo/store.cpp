/*
 * Holds the application state, applies each action through a reducer, and publishes every new
 * state to listeners from a later turn of the event loop. dispatch reduces at once and queues the
 * result with a rising sequence number. Actions dispatched during a reduction wait and run
 * afterwards, in order. flush delivers each queued state only to listeners that subscribed before
 * it was published. Subscription handles take their listener out again.
 */
#include "kivo/store.h"

#include "kivo/errors.h"
#include "kivo/reducers.h"
#include "ui/foundation/debug.h"

namespace kivo {

Store::Subscription& Store::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        store_ = std::move(other.store_);
        id_ = std::exchange(other.id_, 0);
        other.store_.clear();
    }
    return *this;
}

// store_ is a QPointer, so it is null once the store is gone, and a handle that outlives its store
// skips unsubscribe.
void Store::Subscription::reset() {
    if (store_ && id_ != 0) store_->unsubscribe(id_);
    store_.clear();
    id_ = 0;
}

Store::Store(AppState initial, Reducer reducer, QObject* parent)
    : QObject(parent),
      state_(std::move(initial)),
      reducer_(reducer ? std::move(reducer) : Reducer(appReducer)) {}

Store::~Store() = default;

bool Store::reduce(const Action& action) {
    try {
        AppState next = reducer_(state_, action);
        state_ = std::move(next);
    } catch (const std::exception& e) {
        ui::debugPrint(QStringLiteral("%1 failed: %2").arg(actionName(action), QString::fromUtf8(e.what())));
        return false;
    }
    pending_.emplace_back(++sequence_, state_);
    // Any number of reductions in one turn share a single queued flush, and flush clears the flag
    // before it drains the queue.
    if (!flushPosted_) {
        flushPosted_ = true;
        QMetaObject::invokeMethod(this, &Store::flush, Qt::QueuedConnection);
    }
    return true;
}

bool Store::dispatch(const Action& action) {
    if (reducing_) {
        nested_.push_back(action);
        return true;
    }
    reducing_ = true;
    const bool ok = reduce(action);
    while (!nested_.empty()) {
        Action next = std::move(nested_.front());
        nested_.pop_front();
        // A failed nested action is only logged by reduce, and the caller gets the result of the
        // outer action alone.
        reduce(next);
    }
    reducing_ = false;
    return ok;
}

Store::Subscription Store::subscribe(Listener listener) {
    const quint64 id = nextListenerId_++;
    listeners_.emplace(id, Entry{std::make_shared<const Listener>(std::move(listener)), sequence_});
    return Subscription(this, id);
}

void Store::unsubscribe(quint64 id) {
    listeners_.erase(id);
}

void Store::flush() {
    flushPosted_ = false;
    while (!pending_.empty()) {
        auto [seq, state] = std::move(pending_.front());
        pending_.pop_front();
        // Listeners may subscribe or unsubscribe while being told: walk by identifier.
        for (auto it = listeners_.begin(); it != listeners_.end();) {
            const quint64 id = it->first;
            // A listener subscribed while sequence_ was 3 has since == 3, so it hears state 4
            // onward but not state 3.
            if (it->second.since < seq) {
                const std::shared_ptr<const Listener> listener = it->second.listener;
                (*listener)(state);
            }
            // Searching past the saved id finds the next listener even when the current entry was
            // erased while it ran.
            it = listeners_.upper_bound(id);
        }
    }
}

}  // namespace kivo
