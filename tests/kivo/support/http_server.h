// A minimal HTTP/1.1 server on 127.0.0.1 for image and font addresses: each path answers a fixed
// status and body, anything else 404; requests are counted per path.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace kivo::test {

class HttpServer : public QObject {
  public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
    };

    // Port 0 lets the system choose a free port, which url() reads back.
    HttpServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // Bytes are buffered per socket until the blank line that ends the headers. The
                // buffer is then taken out, which removes its entry. The second space-separated
                // token is the path, e.g. "GET /a.png HTTP/1.1" gives "/a.png", including any
                // query string.
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    buffers_[s] += s->readAll();
                    if (!buffers_[s].contains("\r\n\r\n")) return;
                    const QByteArray path = buffers_.take(s).split(' ').value(1);
                    ++requests[path];
                    answer(s, routes.value(path, Response{404, "not found", "text/plain"}));
                });
                // The socket is the context of its own lambdas, so they stop firing once
                // deleteLater removes it.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    QHash<QByteArray, Response> routes;
    QHash<QByteArray, int> requests;

    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QLatin1String(path));
    }
    int totalRequests() const {
        int n = 0;
        for (int r : requests) n += r;
        return n;
    }

  private:
    // The reason phrase is "OK" only for 200 and "Error" for every other status. Connection: close
    // and disconnectFromHost end each exchange after one response.
    static void answer(QTcpSocket* s, const Response& r) {
        s->write("HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error") +
                 "\r\nContent-Type: " + r.contentType + "\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(r.body.size()) + "\r\n\r\n" + r.body);
        s->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

}  // namespace kivo::test
