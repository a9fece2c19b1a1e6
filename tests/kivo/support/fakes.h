#pragma once

#include "kivo/kivo_server.h"
#include "kivo/platform_services.h"

#include <QJsonObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

namespace kivo::test {

// A clock that moves only when the test advances it.
class ManualClock : public SessionClock {
  public:
    qint64 nowMs() const override { return now_; }
    void singleShot(int delayMs, QObject* context, std::function<void()> callback) override;

    // Moves time forward, running every timer that falls due, in order.
    void advance(qint64 ms);
    // Delays requested so far, in order.
    const QList<int>& requestedDelays() const { return delays_; }
    int pendingTimers() const { return int(timers_.size()); }

  private:
    struct Timer {
        qint64 due;
        quint64 order;
        QPointer<QObject> context;
        std::function<void()> callback;
    };
    qint64 now_ = 1'000'000;
    quint64 order_ = 0;
    std::vector<Timer> timers_;
    QList<int> delays_;
};

// Clipboard in memory, launched addresses recorded, window values given by the test.
class FakePlatformServices : public PlatformServices {
  public:
    QString clipboard;
    bool clipboardFails = false;
    QList<QUrl> opened;
    int toFrontCount = 0;
    WindowMediaData window;
    std::optional<bool> contextMenuEnabled;

    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    void windowToFront() override { ++toFrontCount; }
    void readWindowMedia(std::function<void(const WindowMediaData&)> done) override;
    void setBrowserContextMenuEnabled(bool enabled) override { contextMenuEnabled = enabled; }

  protected:
    bool openUrl(const QUrl& url, const WebBrowserOptions&) override {
        opened.push_back(url);
        return true;
    }
};

// A transport without a socket: connects on the next event-loop turn (or fails when
// told to), records what is sent and lets the test deliver messages and losses.
class FakeProtocol : public KivoServerProtocol {
    Q_OBJECT
  public:
    struct Script {
        bool isLocal = true;
        int defaultIntervalMs = 200;
        bool failConnect = false;
    };
    FakeProtocol(QString address, Script script, DisconnectCallback onDisconnect, MessageCallback onMessage);

    void connect(ConnectCallback done) override;
    void send(const QString& message) override {
        sent.push_back(message);
        if (log) log->push_back(message);
    }
    void disconnect() override { closed = true; }
    bool isLocalConnection() const override { return script_.isLocal; }
    int defaultReconnectIntervalMs() const override { return script_.defaultIntervalMs; }

    void deliver(const QString& text) { onMessage_(text); }
    void lose() { onDisconnect_(); }

    QString address;
    QStringList sent;
    QStringList* log = nullptr;  // the network's record of every message sent
    bool closed = false;

  private:
    Script script_;
};

// Creates FakeProtocols and keeps track of them (the newest is the current one).
struct FakeNetwork {
    FakeProtocol::Script script;
    QList<QPointer<FakeProtocol>> created;
    QStringList log;

    KivoServer::ProtocolFactory factory();
    FakeProtocol* current() const { return created.isEmpty() ? nullptr : created.back().data(); }
    // Every message sent over every transport, parsed, in order.
    QList<QJsonObject> sent() const;
    QList<QJsonObject> sentWithAction(const QString& action) const;
};

}  // namespace kivo::test
