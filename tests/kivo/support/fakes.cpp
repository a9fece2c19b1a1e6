/*
 * Implements the test fakes: a clock whose timers run only when the test advances it, platform
 * services with an in-memory clipboard that can be made to throw, and a socketless transport.
 * FakeNetwork::factory gives each FakeProtocol it creates a pointer to the network's shared log.
 * That lets sent() and sentWithAction() see the messages of every transport, in send order.
 */
#include "kivo/support/fakes.h"

#include "kivo/errors.h"

#include <QJsonDocument>
#include <QTimer>

#include <algorithm>

namespace kivo::test {

// The order stamp rises with each call, so timers due at the same time run in the order they were
// scheduled.
void ManualClock::singleShot(int delayMs, QObject* context, std::function<void()> callback) {
    delays_.push_back(delayMs);
    timers_.push_back({now_ + delayMs, order_++, context, std::move(callback)});
}

// Each turn picks the earliest due timer, breaking ties by order, and removes it before running
// it. now_ is set to its due time first, so a timer scheduled from the callback counts from that
// moment and runs in the same call if it falls due by the target. A timer whose context is null,
// because it was destroyed or never given, is dropped without running. Example: from 1000000,
// timers at +5, +5 and +10, advance(7) runs both +5 timers in scheduling order, keeps +10, and
// leaves now at 1000007.
void ManualClock::advance(qint64 ms) {
    const qint64 target = now_ + ms;
    for (;;) {
        auto next = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == timers_.end() || next->due > target) break;
        Timer timer = std::move(*next);
        timers_.erase(next);
        now_ = timer.due;
        if (timer.context) timer.callback();
    }
    now_ = target;
}

// Both clipboard calls throw KivoError while clipboardFails is set, so failure paths can be
// exercised.
QString FakePlatformServices::clipboardText() {
    if (clipboardFails) throw KivoError(QStringLiteral("clipboard unavailable"));
    return clipboard;
}

void FakePlatformServices::setClipboardText(const QString& text) {
    if (clipboardFails) throw KivoError(QStringLiteral("clipboard unavailable"));
    clipboard = text;
}

void FakePlatformServices::readWindowMedia(std::function<void(const WindowMediaData&)> done) {
    // The window values are captured when the call is made and handed over on a later event-loop
    // turn, never inside the call.
    QTimer::singleShot(0, [w = window, done = std::move(done)] { done(w); });
}

FakeProtocol::FakeProtocol(QString address, Script script, DisconnectCallback onDisconnect,
                           MessageCallback onMessage)
    : KivoServerProtocol(std::move(onDisconnect), std::move(onMessage)),
      address(std::move(address)),
      script_(script) {}

void FakeProtocol::connect(ConnectCallback done) {
    const bool fail = script_.failConnect;
    // The result is always queued, so the connect callback never runs inside connect itself. It
    // reports "refused" when the script asks for failure.
    QMetaObject::invokeMethod(
        this, [done, fail] { done(fail ? std::optional<QString>(QStringLiteral("refused")) : std::nullopt); },
        Qt::QueuedConnection);
}

KivoServer::ProtocolFactory FakeNetwork::factory() {
    return [this](const QString& address, KivoServerProtocol::DisconnectCallback onDisconnect,
                  KivoServerProtocol::MessageCallback onMessage) {
        auto* p = new FakeProtocol(address, script, std::move(onDisconnect), std::move(onMessage));
        p->log = &log;
        created.push_back(p);
        return KivoServerProtocolPtr(p);
    };
}

QList<QJsonObject> FakeNetwork::sent() const {
    QList<QJsonObject> out;
    // Text that does not parse as a JSON object comes out as an empty object.
    for (const QString& text : log) out.push_back(QJsonDocument::fromJson(text.toUtf8()).object());
    return out;
}

QList<QJsonObject> FakeNetwork::sentWithAction(const QString& action) const {
    QList<QJsonObject> out;
    for (const QJsonObject& m : sent()) {
        if (m.value(u"action").toString() == action) out.push_back(m);
    }
    return out;
}

}  // namespace kivo::test
