#pragma once

// An in-process server for the pipeline benchmarks: it listens on a local TCP socket, answers the
// client's registration with a page the benchmark gives, and sends further messages on request.

#include "kivo/kivo_server_protocol_tcp_socket.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>
#include <functional>

namespace bench {

inline QString jsonText(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// A wire record {"i","p","t","c", attributes}.
inline QJsonObject record(const QString& id, const QString& parent, const QString& type,
                          const QStringList& children, QJsonObject attrs = {}) {
    attrs.insert(QStringLiteral("i"), id);
    attrs.insert(QStringLiteral("p"), parent);
    attrs.insert(QStringLiteral("t"), type);
    attrs.insert(QStringLiteral("c"), QJsonArray::fromStringList(children));
    return attrs;
}

// The answer to a registration: a session holding `controls` (records by identifier).
inline QString registrationAnswer(const QJsonObject& controls) {
    return jsonText(
        QJsonObject{{"action", "registerWebClient"},
                    {"payload", QJsonObject{{"session", QJsonObject{{"id", "bench"}, {"controls", controls}}},
                                            {"appInactive", false},
                                            {"error", QJsonValue::Null}}}});
}

class LocalServer {
  public:
    // Gives the answer to the client's registration.
    std::function<QString()> onRegister;
    // Called with the answer ready, just before it is written to the socket.
    std::function<void()> onSending;

    bool listen() {
        if (!server_.listen(QHostAddress::LocalHost)) {
            std::fprintf(stderr, "cannot listen\n");
            return false;
        }
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            client_ = server_.nextPendingConnection();
            QObject::connect(client_, &QTcpSocket::readyRead, [this] {
                reader_.feed(client_->readAll(), [this](const QString& m) { received(m); });
            });
        });
        return true;
    }
    QString address() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(server_.serverPort()); }
    void send(const QString& message) {
        if (client_) client_->write(kivo::encodeFrame(message));
    }

  private:
    void received(const QString& m) {
        if (answered_ || !m.contains(QLatin1String("\"registerWebClient\""))) return;
        answered_ = true;
        const QString answer = onRegister();
        if (onSending) onSending();
        send(answer);
    }

    QTcpServer server_;
    QPointer<QTcpSocket> client_;
    kivo::FrameReader reader_;
    bool answered_ = false;
};

}  // namespace bench
