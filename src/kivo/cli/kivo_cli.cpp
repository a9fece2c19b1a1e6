/*
 * Runs a Kivo session without a window. The constructor ties a store to a session client and
 * prints each published state to `out` as one JSON line. `start` dispatches the page load, size
 * and route, then watches a file descriptor for input. `readInput` splits that input into lines,
 * and `handleLine` turns each into a control event, a property update, a route change or a size
 * change. Malformed lines are reported to `err` with their line number. At end of input,
 * `endOfInput` handles a trailing unterminated line, disconnects, and signals `finished` later
 * through the event queue.
 */
#include "kivo/cli/kivo_cli.h"

#include "kivo/protocol/control_record.h"
#include "kivo/protocol/json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <unistd.h>
#include <algorithm>

namespace kivo {

KivoCli::KivoCli(Options options, std::FILE* out, std::FILE* err, QObject* parent)
    : QObject(parent), options_(std::move(options)), out_(out), err_(err) {
    // The session client gets the default options, so it uses the standard transports and clock.
    server_ = std::make_unique<KivoServer>(store_);
    // Each state the store publishes becomes one line, flushed at once so a reading process sees
    // it without delay.
    subscription_ = store_.subscribe([this](const AppState& state) {
        const QByteArray line = stateLine(state).toUtf8();
        std::fwrite(line.constData(), 1, size_t(line.size()), out_);
        std::fputc('\n', out_);
        std::fflush(out_);
    });
}

KivoCli::~KivoCli() = default;

QString KivoCli::stateLine(const AppState& state) {
    QList<const Control*> controls;
    controls.reserve(state.controls.size());
    // The pointers point into `state` and are used only before this call returns.
    for (const auto& entry : state.controls) controls.push_back(&entry.second);
    // Sorting by identifier makes the output independent of the map's iteration order, so equal
    // states print equal lines.
    std::sort(controls.begin(), controls.end(),
              [](const Control* a, const Control* b) { return a->id() < b->id(); });
    JsonWriter w;
    w.beginObject();
    w.key(u"isLoading").boolean(state.isLoading);
    w.key(u"error").string(state.error);
    w.key(u"sessionId").string(state.sessionId);
    // One member per control, keyed by identifier, each written by `writeControlJson`.
    w.key(u"controls").beginObject();
    for (const Control* c : controls) {
        w.key(c->id());
        writeControlJson(w, *c);
    }
    w.endObject();
    w.endObject();
    return w.text();
}

void KivoCli::start(int inputFd) {
    const QUrl uri(options_.address);
    // The load comes first, then the size, then the route; the route is what connects the session.
    store_.dispatch(PageLoadAction{uri, QString()});
    store_.dispatch(PageSizeChangeAction{options_.size, std::nullopt, server_.get()});
    store_.dispatch(SetPageRouteAction{options_.route, server_.get()});
    inputFd_ = inputFd;
    // A negative descriptor starts no reading, so commands can then come only through `handleLine`
    // called directly.
    if (inputFd_ >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(inputFd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, &KivoCli::readInput);
    }
}

void KivoCli::readInput() {
    // At most 64 KiB per wakeup; a longer line is put together over several reads in `pending_`.
    char buffer[65536];
    const ssize_t n = ::read(inputFd_, buffer, sizeof buffer);
    // End of file and read errors both end the input.
    if (n <= 0) {
        endOfInput();
        return;
    }
    pending_.append(buffer, qsizetype(n));
    qsizetype newline;
    // Each complete line is cut from the front of `pending_`, and any unfinished tail stays for
    // the next read. For example, "a\nb" handles "a" and keeps "b".
    while ((newline = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(newline);
        pending_.remove(0, newline + 1);
        // Blank lines are counted too, so the numbers in error messages match the input's line
        // numbers.
        ++lineNumber_;
        if (auto error = handleLine(QString::fromUtf8(line))) {
            const QByteArray text =
                QStringLiteral("kivo-cli: line %1: %2\n").arg(lineNumber_).arg(*error).toUtf8();
            std::fwrite(text.constData(), 1, size_t(text.size()), err_);
            std::fflush(err_);
        }
    }
}

void KivoCli::endOfInput() {
    // Guards against a second call, for example a late notifier activation.
    if (ended_) return;
    ended_ = true;
    // Dropping the notifier stops any further reads.
    notifier_.reset();
    // A final line without a newline still counts as a command; a tail of only whitespace is
    // dropped without being counted.
    if (!pending_.trimmed().isEmpty()) {
        ++lineNumber_;
        if (auto error = handleLine(QString::fromUtf8(std::exchange(pending_, {})))) {
            const QByteArray text =
                QStringLiteral("kivo-cli: line %1: %2\n").arg(lineNumber_).arg(*error).toUtf8();
            std::fwrite(text.constData(), 1, size_t(text.size()), err_);
        }
    }
    // The session ends before `finished`, so no new state should follow.
    server_->disconnect();
    // States dispatched so far are delivered first: their delivery is already queued.
    QMetaObject::invokeMethod(this, &KivoCli::finished, Qt::QueuedConnection);
}

namespace {

// Converts the "data" of an event command into the text sent with the event.
QString textOf(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    if (v.isUndefined() || v.isNull()) return QString();
    // Structured data is sent as compact JSON text.
    if (v.isObject()) return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    if (v.isArray()) return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Any other value is a number, written in `realText`'s form.
    return realText(v.toDouble());
}

}  // namespace

std::optional<QString> KivoCli::handleLine(const QString& line) {
    // Blank lines are ignored without an error.
    if (line.trimmed().isEmpty()) return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("not JSON: ") + parseError.errorString();
    if (!doc.isObject()) return QStringLiteral("a command must be a JSON object");
    const QJsonObject command = doc.object();
    // For example, {"route":"/x","size":[1,2]} is refused, because it holds two commands.
    if (command.size() != 1)
        return QStringLiteral("a command holds exactly one of \"event\", \"update\", \"route\", \"size\"");
    const QString kind = command.constBegin().key();
    const QJsonValue body = command.constBegin().value();
    if (kind == u"event") {
        const QJsonObject e = body.toObject();
        // `toObject` of a non-object gives an empty object, so the type check on `body` is what
        // rejects a non-object.
        if (!body.isObject() || !e.value(u"target").isString() || !e.value(u"name").isString())
            return QStringLiteral("\"event\" needs \"target\" and \"name\" texts");
        // A missing or null "data" sends the empty text.
        server_->triggerControlEvent(e.value(u"target").toString(), e.value(u"name").toString(),
                                     textOf(e.value(u"data")));
        return std::nullopt;
    }
    if (kind == u"update") {
        const QJsonObject u = body.toObject();
        if (!body.isObject() || !u.value(u"id").isString() || !u.value(u"props").isObject())
            return QStringLiteral("\"update\" needs an \"id\" text and a \"props\" object");
        PropList props;
        const QJsonObject p = u.value(u"props").toObject();
        for (auto it = p.constBegin(); it != p.constEnd(); ++it) {
            // The first property that is not a text rejects the whole command, before any update
            // is sent.
            if (!it.value().isString()) return QStringLiteral("property \"%1\" must be a text").arg(it.key());
            props.push_back({it.key(), it.value().toString()});
        }
        server_->updateControlState(u.value(u"id").toString(), props);
        return std::nullopt;
    }
    if (kind == u"route") {
        if (!body.isString()) return QStringLiteral("\"route\" must be a text");
        store_.dispatch(SetPageRouteAction{body.toString(), server_.get()});
        return std::nullopt;
    }
    if (kind == u"size") {
        const QJsonArray s = body.toArray();
        // Both numbers must be present and non-negative; for example, [800, 600] passes, and [800]
        // or [-1, 5] do not.
        if (!body.isArray() || s.size() != 2 || !s[0].isDouble() || !s[1].isDouble() || s[0].toDouble() < 0 ||
            s[1].toDouble() < 0)
            return QStringLiteral("\"size\" must be [width, height] with non-negative numbers");
        store_.dispatch(
            PageSizeChangeAction{QSizeF(s[0].toDouble(), s[1].toDouble()), std::nullopt, server_.get()});
        return std::nullopt;
    }
    // Every other key is refused by name.
    return QStringLiteral("unknown command \"%1\"").arg(kind);
}

}  // namespace kivo
