/*
 * Runs a one-client loopback server over TCP, a Unix socket or a WebSocket, chosen by kind_.
 * listen creates only the server for that kind and hooks its newConnection signal. Stream clients
 * go through accept, which replaces any earlier client and cuts incoming bytes into message texts
 * with the FrameReader; WebSocket clients hand over whole texts. Both paths end in onText, which
 * parses each text, appends it to received_ and emits messageReceived; receivedWithAction and
 * waitFor read that list. address and the send methods rely on listen having created the server
 * for kind_.
 */
#include "kivo/support/test_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace kivo::test {

TestServer::TestServer(Kind kind, QObject* parent) : QObject(parent), kind_(kind) {}

TestServer::~TestServer() {
    // Cutting the clients' connections to this object before members are destroyed keeps signals
    // emitted while they shut down from reaching a half-destroyed TestServer.
    if (stream_) stream_->disconnect(this);
    if (socket_) socket_->disconnect(this);
}

bool TestServer::listen() {
    switch (kind_) {
        case Kind::tcp:
            tcp_ = std::make_unique<QTcpServer>();
            QObject::connect(tcp_.get(), &QTcpServer::newConnection, this, [this] {
                while (QTcpSocket* s = tcp_->nextPendingConnection()) accept(s);
            });
            // Port 0 lets the system choose a free port; address reads it back with serverPort.
            return tcp_->listen(QHostAddress::LocalHost, 0);
        case Kind::unixSocket:
            local_ = std::make_unique<QLocalServer>();
            // UserAccessOption limits the socket file to the current user.
            local_->setSocketOptions(QLocalServer::UserAccessOption);
            QObject::connect(local_.get(), &QLocalServer::newConnection, this, [this] {
                while (QLocalSocket* s = local_->nextPendingConnection()) accept(s);
            });
            // The socket file lives inside the temporary directory dir_, so listening fails when
            // that directory could not be created.
            return dir_.isValid() && local_->listen(dir_.filePath(QStringLiteral("kivo.sock")));
        case Kind::webSocket:
            ws_ = std::make_unique<QWebSocketServer>(QStringLiteral("test"), QWebSocketServer::NonSecureMode);
            QObject::connect(ws_.get(), &QWebSocketServer::newConnection, this, [this] {
                while (QWebSocket* s = ws_->nextPendingConnection()) {
                    // A second WebSocket client aborts the first, which keeps one client at a time
                    // as with stream clients.
                    if (socket_) socket_->abort();
                    socket_ = s;
                    // Parenting the socket to this ties its lifetime to the server, and socket_ is
                    // a QPointer, so it reads null once the socket is gone.
                    s->setParent(this);
                    ++connections_;
                    QObject::connect(s, &QWebSocket::textMessageReceived, this, &TestServer::onText);
                    QObject::connect(s, &QWebSocket::disconnected, this, &TestServer::clientDisconnected);
                    Q_EMIT clientConnected();
                }
            });
            return ws_->listen(QHostAddress::LocalHost, 0);
    }
    // Reached only for a kind_ value outside the three listed.
    return false;
}

void TestServer::stopListening() {
    // Only the listening servers are closed; client connections are children of this and keep
    // running.
    if (tcp_) tcp_->close();
    if (local_) local_->close();
    if (ws_) ws_->close();
}

QString TestServer::address() const {
    switch (kind_) {
        case Kind::tcp:
            // Needs a prior successful listen of the same kind, since only that server object
            // exists.
            return QStringLiteral("tcp://127.0.0.1:%1").arg(tcp_->serverPort());
        case Kind::unixSocket:
            return local_->fullServerName();
        case Kind::webSocket:
            return QStringLiteral("http://127.0.0.1:%1/app/").arg(ws_->serverPort());
    }
    return {};
}

void TestServer::accept(QIODevice* stream) {
    // Disconnecting before closing keeps the old stream's disconnected signal from reporting
    // clientDisconnected for a client that is already replaced.
    if (stream_) {
        stream_->disconnect(this);
        stream_->close();
    }
    stream_ = stream;
    stream->setParent(this);
    // Reset so that a partial frame left by the previous client is not joined to the new client's
    // bytes.
    reader_.reset();
    ++connections_;
    QObject::connect(stream, &QIODevice::readyRead, this, [this, stream] {
        // A stream that was replaced but still delivers data is ignored.
        if (stream != stream_) return;
        // The reader may hold back an incomplete frame and call the callback several times for one
        // read, once per complete message text.
        reader_.feed(stream->readAll(), [this](const QString& text) { onText(text); });
    });
    if (auto* tcp = qobject_cast<QTcpSocket*>(stream))
        QObject::connect(tcp, &QTcpSocket::disconnected, this, &TestServer::clientDisconnected);
    if (auto* local = qobject_cast<QLocalSocket*>(stream))
        QObject::connect(local, &QLocalSocket::disconnected, this, &TestServer::clientDisconnected);
    Q_EMIT clientConnected();
}

void TestServer::onText(const QString& text) {
    // Text that is not a JSON object parses to an empty object, which is still recorded, so
    // received() keeps one entry per message text.
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    received_.push_back(message);
    Q_EMIT messageReceived(message);
}

bool TestServer::hasClient() const {
    // WebSocket clients count only in ConnectedState; stream clients count as long as the device
    // is open.
    if (kind_ == Kind::webSocket) return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
    return stream_ && stream_->isOpen();
}

void TestServer::send(const QString& text) {
    if (kind_ == Kind::webSocket) {
        if (socket_) socket_->sendTextMessage(text);
        return;
    }
    // Stream clients get the text framed by encodeFrame; with no client sendRaw drops it.
    sendRaw(encodeFrame(text));
}

void TestServer::sendRaw(const QByteArray& bytes) {
    if (!stream_) return;
    stream_->write(bytes);
    // Flushing pushes the bytes out at once instead of on the next turn of the event loop.
    if (auto* tcp = qobject_cast<QTcpSocket*>(stream_.data())) tcp->flush();
    if (auto* local = qobject_cast<QLocalSocket*>(stream_.data())) local->flush();
}

void TestServer::dropClient() {
    if (socket_) socket_->close();
    // qobject_cast on a null pointer yields null, so with no stream client these calls are
    // skipped.
    if (auto* tcp = qobject_cast<QTcpSocket*>(stream_.data())) tcp->disconnectFromHost();
    if (auto* local = qobject_cast<QLocalSocket*>(stream_.data())) local->disconnectFromServer();
}

QList<QJsonObject> TestServer::receivedWithAction(const QString& action) const {
    QList<QJsonObject> out;
    for (const QJsonObject& m : received_) {
        if (m.value(u"action").toString() == action) out.push_back(m);
    }
    return out;
}

QJsonObject TestServer::waitFor(const QString& action, int count, int timeoutMs) {
    // The list is scanned again at every poll while qWaitFor runs the event loop; count is
    // 1-based, so count 2 waits for the second message with this action and returns it.
    if (!QTest::qWaitFor([&] { return receivedWithAction(action).size() >= count; }, timeoutMs))
        return QJsonObject();
    return receivedWithAction(action)[count - 1];
}

QString TestServer::envelope(const QString& action, const QJsonValue& payload) {
    QJsonObject o{{QStringLiteral("action"), action}, {QStringLiteral("payload"), payload}};
    // Compact output keeps the whole message on one line with no spaces.
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Builds the reply to a registration: the session id and control records under "session",
// "appInactive" false and a null "error".
QString TestServer::sessionResponse(const QString& sessionId, const QJsonObject& controls) {
    return envelope(
        QStringLiteral("registerWebClient"),
        QJsonObject{{QStringLiteral("session"),
                     QJsonObject{{QStringLiteral("id"), sessionId}, {QStringLiteral("controls"), controls}}},
                    {QStringLiteral("appInactive"), false},
                    {QStringLiteral("error"), QJsonValue::Null}});
}

QJsonObject TestServer::record(const QString& id, const QString& parent, const QString& type,
                               const QStringList& children, const QJsonObject& attrs) {
    // The fixed keys are inserted after the attributes, so "i", "p", "t" and "c" override any
    // attribute with the same name.
    QJsonObject r = attrs;
    r.insert(QStringLiteral("i"), id);
    r.insert(QStringLiteral("p"), parent);
    r.insert(QStringLiteral("t"), type);
    r.insert(QStringLiteral("c"), QJsonArray::fromStringList(children));
    return r;
}

}  // namespace kivo::test
