// Reconnect soak: kivo-cli (a child process) against a server that is killed and started again
// 500 times over TCP and 500 times over a WebSocket (--restarts N; --quick: 20 each). This program
// plays the server (bench/soak_server.h) and keeps the page of its one session across restarts
// (bench/soak_page.h). The moment of each kill is drawn from a seeded generator (--seed S):
//   - idle: nothing in flight, after a pause of 0-100 ms;
//   - mid-batch: between the messages of a page update of 2-5 changes (each its own message);
//   - mid-frame: after part of a frame (prefix or body) of an update, or of the registration answer;
//   - registration: when the client's registration arrives, before it is answered.
// The server's page holds every change, also those the client never received. After each restart,
// after a pause of 0-300 ms, the soak checks that the client registers again with its session id,
// that the state line it prints equals the server's page once answered (controls, session id, not
// loading, no error), and that one change made after the reconnect (a button event sent through
// kivo-cli's standard input, which the server answers by raising a counter) arrives and shows.
// A restart killed again before its answer is checked at the next answered registration. The
// client's VmRSS is read once its first registration has settled, after a tenth of the restarts
// and at the end; growth from the tenth to the end beyond 4 MiB counts as a failure.
// A client that does not register again within 10 s, or exits, is a failure; a new one takes its
// place. Ends with `result: ...`; the exit status is 1 when anything failed:
//   build/bench/bench_reconnect_soak [--quick] [--restarts N] [--seed S] [--transport tcp|ws|both]
//                                    [--client-log FILE]   (kivo-cli's debug lines, for a failure)
#include "soak_page.h"
#include "soak_server.h"
#include "ui/foundation/debug.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <array>
#include <cstdio>
#include <random>

namespace {

constexpr int kDefaultRestarts = 500;
constexpr int kQuickRestarts = 20;
constexpr int kRegistrationTimeoutMs = 10000;
constexpr int kStateTimeoutMs = 5000;
constexpr long kRssGrowthLimitKb = 4096;

enum class Moment { idle, midBatch, midFrame, registration };

// Runs the event loop until `done` holds or `timeoutMs` passed; returns `done()`.
template <typename Done>
bool spinUntil(Done done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

void spinFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// kivo-cli with its state lines read as they come.
class Client {
  public:
    Client() {
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
            buffer_ += process_.readAllStandardOutput();
            qsizetype nl;
            while ((nl = buffer_.indexOf('\n')) >= 0) {
                last_ = QJsonDocument::fromJson(buffer_.left(nl)).object();
                buffer_.remove(0, nl + 1);
            }
        });
        QObject::connect(&process_, &QProcess::readyReadStandardError, [this] {
            errors_ += process_.readAllStandardError();
            if (errors_.size() > 4096) errors_ = errors_.right(4096);
        });
    }
    ~Client() { stop(); }

    // With a log file, kivo-cli prints its debug lines into it.
    bool start(const QString& address, const QString& logFile) {
        last_ = {};
        buffer_.clear();
        QStringList args{address};
        if (!logFile.isEmpty()) {
            args.push_back(QStringLiteral("--debug"));
            process_.setStandardErrorFile(logFile, QIODevice::Append);
        }
        process_.start(QStringLiteral(KIVO_CLI_BINARY), args);
        return process_.waitForStarted(10000);
    }
    void stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.closeWriteChannel();  // end of input: kivo-cli disconnects and exits
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    bool running() const { return process_.state() == QProcess::Running; }
    QString exitText() const {
        return QStringLiteral("exit status %1%2")
            .arg(process_.exitCode())
            .arg(process_.exitStatus() == QProcess::CrashExit ? QStringLiteral(" (crashed)") : QString());
    }
    void command(const QJsonObject& c) {
        process_.write(QJsonDocument(c).toJson(QJsonDocument::Compact) + '\n');
    }
    const QJsonObject& last() const { return last_; }
    QByteArray errors() const { return errors_; }

    // VmRSS from /proc/<pid>/status, in KiB.
    long rssKb() const {
        QFile f(QStringLiteral("/proc/%1/status").arg(process_.processId()));
        if (!f.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
        return 0;
    }

  private:
    QProcess process_;
    QByteArray buffer_;
    QByteArray errors_;
    QJsonObject last_;
};

// Why the state line differs from the page, or an empty text when it equals it.
QString difference(const QJsonObject& state, const QString& sessionId, const QJsonObject& records) {
    if (state.isEmpty()) return QStringLiteral("no state line");
    if (state.value(u"isLoading").toBool()) return QStringLiteral("still loading");
    if (!state.value(u"error").toString().isEmpty())
        return QStringLiteral("error ") + state.value(u"error").toString();
    if (state.value(u"sessionId").toString() != sessionId)
        return QStringLiteral("session id %1, not %2").arg(state.value(u"sessionId").toString(), sessionId);
    const QJsonObject controls = state.value(u"controls").toObject();
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        QJsonObject shown = controls.value(it.key()).toObject();
        if (shown.value(u"n").isNull()) shown.remove(QStringLiteral("n"));
        if (shown != it.value().toObject()) {
            return QStringLiteral("control %1 is %2, not %3")
                .arg(it.key(), QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Compact)),
                     QString::fromUtf8(QJsonDocument(it.value().toObject()).toJson(QJsonDocument::Compact)));
        }
    }
    for (auto it = controls.constBegin(); it != controls.constEnd(); ++it) {
        if (!records.contains(it.key())) return QStringLiteral("control %1 is not on the page").arg(it.key());
    }
    return {};
}

struct Counts {
    int restarts = 0;
    std::array<int, 4> byMoment{};  // by Moment
    int reregistered = 0;
    int stateMatches = 0;
    int roundTrips = 0;
    int failures = 0;
    long rssStartKb = 0;
    long rssTenthKb = 0;
    long rssEndKb = 0;
};

// One transport's soak: one server, one client, `restarts` kills.
class Soak {
  public:
    Soak(bench::KillableServer::Transport transport, const char* name, int restarts, quint32 seed,
         QString clientLog)
        : server_(transport), name_(name), restarts_(restarts), rng_(seed), clientLog_(std::move(clientLog)) {
        server_.onMessage = [this](const QString& text) { received(text); };
    }

    Counts run() {
        if (!server_.start()) return fail(QStringLiteral("cannot listen")), counts_;
        if (!startClient()) return counts_;
        counts_.rssStartKb = client_.rssKb();
        Moment plan = drawPlan(false);
        int pending = 0;  // restarts whose state is not yet seen to match
        for (int r = 0; r < restarts_; ++r) {
            if (r > 0 && r % 100 == 0) {
                std::printf("%s: %d/%d restarts, failures=%d, rss=%ld kB\n", name_, r, restarts_,
                            counts_.failures, client_.rssKb());
                std::fflush(stdout);
            }
            if (server_.running()) killAt(plan);
            ++counts_.restarts;
            ++counts_.byMoment[size_t(plan)];
            ++pending;
            spinFor(int(rng_() % 301));
            if (!server_.start()) {
                fail(QStringLiteral("cannot listen again"));
                break;
            }
            // The last instance answers, so that the last restart is checked too.
            plan = drawPlan(r + 1 < restarts_);
            if (!awaitRegistration(r)) {
                pending = 0;
                continue;
            }
            if (plan == Moment::registration) {
                server_.kill();
                continue;
            }
            if (plan == Moment::midFrame && cutAnswer_) {
                writePart(server_.encode(page_.registrationAnswer(sessionId_)));
                server_.kill();
                continue;
            }
            server_.write(server_.encode(page_.registrationAnswer(sessionId_)));
            if (checkState(QStringLiteral("after restart %1").arg(r + 1)))
                counts_.stateMatches += pending;
            else
                counts_.failures += pending - 1;  // checkState counted one
            pending = 0;
            if (roundTrip(QStringLiteral("after restart %1").arg(r + 1))) ++counts_.roundTrips;
            if (counts_.rssTenthKb == 0 && (r + 1) * 10 >= restarts_) counts_.rssTenthKb = client_.rssKb();
        }
        counts_.rssEndKb = client_.rssKb();
        if (counts_.rssTenthKb == 0) counts_.rssTenthKb = counts_.rssStartKb;
        if (counts_.rssEndKb - counts_.rssTenthKb > kRssGrowthLimitKb)
            fail(QStringLiteral("resident memory grew from %1 kB to %2 kB")
                     .arg(counts_.rssTenthKb)
                     .arg(counts_.rssEndKb));
        client_.stop();
        server_.kill();
        return counts_;
    }

  private:
    void fail(const QString& why) {
        ++counts_.failures;
        if (++reported_ <= 20) std::printf("%s: FAILURE %s\n", name_, qPrintable(why));
        if (reported_ == 20) std::printf("%s: (further failures are counted, not shown)\n", name_);
        std::fflush(stdout);
    }

    // A new client, registered, its state checked and one round trip made.
    bool startClient() {
        if (!client_.start(server_.address(), clientLog_))
            return fail(QStringLiteral("cannot start kivo-cli")), false;
        const int before = registrations_;
        if (!spinUntil([&] { return registrations_ > before || !client_.running(); },
                       kRegistrationTimeoutMs) ||
            registrations_ == before)
            return fail(QStringLiteral("the client did not register")), false;
        if (!lastSessionId_.isEmpty())
            fail(QStringLiteral("a new client registered with session id ") + lastSessionId_);
        sessionId_ = QStringLiteral("session-%1").arg(rng_(), 8, 16, QLatin1Char('0'));
        server_.write(server_.encode(page_.registrationAnswer(sessionId_)));
        return checkState(QStringLiteral("after the first registration")) &&
               roundTrip(QStringLiteral("first"));
    }

    // The kind of the next kill, and its detail where it has one.
    Moment drawPlan(bool mayKillBeforeAnswer) {
        const auto plan = Moment(rng_() % 4);
        cutAnswer_ = mayKillBeforeAnswer && plan == Moment::midFrame && rng_() % 4 == 0;
        if (!mayKillBeforeAnswer && plan == Moment::registration) return drawPlan(false);
        return plan;
    }

    void received(const QString& text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString action = message.value(u"action").toString();
        const QJsonObject payload = message.value(u"payload").toObject();
        if (action == u"registerWebClient") {
            lastSessionId_ = payload.value(u"sessionId").toString();
            ++registrations_;
        } else if (action == u"updateControlProps") {
            page_.applyClientProps(payload);
        } else if (action == u"pageEventFromWeb" && payload.value(u"eventTarget").toString() == u"inc" &&
                   payload.value(u"eventName").toString() == u"click") {
            server_.write(server_.encode(page_.increment()));
        }
    }

    // Waits for the client's registration with the instance just started; a client that does
    // not come back is replaced.
    bool awaitRegistration(int r) {
        const int before = registrations_;
        spinUntil([&] { return registrations_ > before || !client_.running(); }, kRegistrationTimeoutMs);
        if (registrations_ > before) {
            if (lastSessionId_ == sessionId_) {
                ++counts_.reregistered;
                return true;
            }
            fail(QStringLiteral("restart %1: registered again with session id \"%2\", not \"%3\"")
                     .arg(r + 1)
                     .arg(lastSessionId_, sessionId_));
        } else if (!client_.running()) {
            fail(QStringLiteral("restart %1: kivo-cli ended: %2; %3")
                     .arg(r + 1)
                     .arg(client_.exitText(), QString::fromUtf8(client_.errors().right(400))));
        } else {
            fail(QStringLiteral("restart %1: no registration within %2 ms")
                     .arg(r + 1)
                     .arg(kRegistrationTimeoutMs));
        }
        client_.stop();
        server_.kill();
        server_.start();
        lastSessionId_.clear();
        startClient();
        return false;
    }

    bool checkState(const QString& when) {
        QString why;
        const bool ok = spinUntil(
            [&] {
                why = difference(client_.last(), sessionId_, page_.records());
                return why.isEmpty();
            },
            kStateTimeoutMs);
        if (!ok) fail(QStringLiteral("state %1: %2").arg(when, why));
        return ok;
    }

    // A press of the button through kivo-cli: the server hears it and the raised counter shows.
    bool roundTrip(const QString& when) {
        const int before = page_.count();
        client_.command(QJsonObject{
            {QStringLiteral("event"), QJsonObject{{QStringLiteral("target"), QStringLiteral("inc")},
                                                  {QStringLiteral("name"), QStringLiteral("click")}}}});
        if (!spinUntil([&] { return page_.count() > before; }, kStateTimeoutMs)) {
            fail(QStringLiteral("round trip %1: the server did not hear the event").arg(when));
            return false;
        }
        return checkState(QStringLiteral("round trip ") + when);
    }

    // Writes a random part (at least one byte, not all) of `bytes`.
    void writePart(const QByteArray& bytes) {
        server_.write(bytes.left(1 + qsizetype(rng_() % (bytes.size() - 1))));
    }

    void killAt(Moment plan) {
        switch (plan) {
            case Moment::idle:
                spinFor(int(rng_() % 101));
                break;
            case Moment::midBatch: {
                const int changes = 2 + int(rng_() % 4);
                const int sent = 1 + int(rng_() % (changes - 1));
                for (int i = 0; i < changes; ++i) {
                    const QString message = page_.randomChange(rng_);
                    if (i < sent) server_.write(server_.encode(message));
                }
                break;
            }
            case Moment::midFrame: {
                const int changes = 1 + int(rng_() % 4);
                const int cut = int(rng_() % changes);
                for (int i = 0; i < changes; ++i) {
                    const QByteArray frame = server_.encode(page_.randomChange(rng_));
                    if (i < cut) server_.write(frame);
                    if (i == cut) writePart(frame);
                }
                break;
            }
            case Moment::registration:
                break;
        }
        server_.kill();
    }

    bench::KillableServer server_;
    const char* name_;
    int restarts_;
    std::mt19937 rng_;
    QString clientLog_;
    bench::SoakPage page_;
    Client client_;
    Counts counts_;
    QString sessionId_;
    QString lastSessionId_;  // of the latest registration
    int registrations_ = 0;
    bool cutAnswer_ = false;
    int reported_ = 0;
};

void print(const char* name, const Counts& c, double seconds) {
    std::printf(
        "%s: restarts=%d (idle=%d mid_batch=%d mid_frame=%d registration=%d) reregistered=%d "
        "state_matches=%d round_trips=%d failures=%d rss_start_kb=%ld rss_tenth_kb=%ld rss_end_kb=%ld "
        "seconds=%.1f\n",
        name, c.restarts, c.byMoment[0], c.byMoment[1], c.byMoment[2], c.byMoment[3], c.reregistered,
        c.stateMatches, c.roundTrips, c.failures, c.rssStartKb, c.rssTenthKb, c.rssEndKb, seconds);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    ui::configureDebugPrint(QCoreApplication::arguments());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("kivo-cli against a server killed and restarted at random moments."));
    parser.addHelpOption();
    QCommandLineOption quick(QStringLiteral("quick"),
                             QStringLiteral("%1 restarts per transport.").arg(kQuickRestarts));
    QCommandLineOption restarts(QStringLiteral("restarts"),
                                QStringLiteral("Restarts per transport (default %1).").arg(kDefaultRestarts),
                                QStringLiteral("N"));
    QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the moments (default 1)."),
                            QStringLiteral("S"), QStringLiteral("1"));
    QCommandLineOption transport(QStringLiteral("transport"), QStringLiteral("tcp, ws or both (default)."),
                                 QStringLiteral("T"), QStringLiteral("both"));
    QCommandLineOption clientLog(
        QStringLiteral("client-log"),
        QStringLiteral("Runs kivo-cli with --debug and appends its debug lines to FILE."),
        QStringLiteral("FILE"));
    parser.addOptions({quick, restarts, seed, transport, clientLog});
    parser.process(app);
    int count = parser.isSet(quick) ? kQuickRestarts : kDefaultRestarts;
    if (parser.isSet(restarts)) count = parser.value(restarts).toInt();
    const quint32 s = parser.value(seed).toUInt();
    const QString which = parser.value(transport);
    if (count < 1 || (which != u"tcp" && which != u"ws" && which != u"both")) {
        std::fputs("bench_reconnect_soak: --restarts takes a positive number, --transport tcp, ws or both\n",
                   stderr);
        return 2;
    }

    Counts tcp, ws;
    QElapsedTimer clock;
    if (which != u"ws") {
        clock.start();
        tcp = Soak(bench::KillableServer::Transport::stream, "tcp", count, s, parser.value(clientLog)).run();
        print("tcp", tcp, double(clock.elapsed()) / 1000);
    }
    if (which != u"tcp") {
        clock.start();
        ws = Soak(bench::KillableServer::Transport::webSocket, "ws", count, s + 1, parser.value(clientLog))
                 .run();
        print("ws", ws, double(clock.elapsed()) / 1000);
    }
    const int failures = tcp.failures + ws.failures;
    std::printf(
        "result: tcp_restarts=%d ws_restarts=%d idle=%d mid_batch=%d mid_frame=%d registration=%d "
        "reregistered=%d state_matches=%d round_trips=%d failures=%d tcp_rss_start_kb=%ld "
        "tcp_rss_end_kb=%ld ws_rss_start_kb=%ld ws_rss_end_kb=%ld\n",
        tcp.restarts, ws.restarts, tcp.byMoment[0] + ws.byMoment[0], tcp.byMoment[1] + ws.byMoment[1],
        tcp.byMoment[2] + ws.byMoment[2], tcp.byMoment[3] + ws.byMoment[3],
        tcp.reregistered + ws.reregistered, tcp.stateMatches + ws.stateMatches,
        tcp.roundTrips + ws.roundTrips, failures, tcp.rssStartKb, tcp.rssEndKb, ws.rssStartKb, ws.rssEndKb);
    return failures == 0 ? 0 : 1;
}
