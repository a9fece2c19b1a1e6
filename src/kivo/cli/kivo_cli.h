#pragma once

#include "kivo/kivo_server.h"
#include "kivo/store.h"

#include <QObject>
#include <QSizeF>
#include <QSocketNotifier>
#include <QString>

#include <cstdio>
#include <memory>
#include <optional>

namespace kivo {

// The headless driver: connects a store and a session to a server, prints every
// published state as one JSON line and acts on JSON commands read line by line.
class KivoCli : public QObject {
    Q_OBJECT
  public:
    struct Options {
        QString address;
        QString route = QStringLiteral("/");
        QSizeF size{800, 600};
    };

    KivoCli(Options options, std::FILE* out, std::FILE* err, QObject* parent = nullptr);
    ~KivoCli() override;

    // Loads the page, reports its size and first route (which connects), and starts
    // reading commands from the file descriptor `inputFd`.
    void start(int inputFd);

    // Acts on one command line; returns the error text of a malformed one.
    std::optional<QString> handleLine(const QString& line);

    // {"isLoading":…,"error":…,"sessionId":…,"controls":{…}}, controls in identifier order.
    static QString stateLine(const AppState& state);

    Store& store() { return store_; }
    KivoServer& server() { return *server_; }

  Q_SIGNALS:
    // End of input: the session was closed.
    void finished();

  private:
    void readInput();
    void endOfInput();

    Options options_;
    std::FILE* out_;
    std::FILE* err_;
    Store store_;
    std::unique_ptr<KivoServer> server_;
    Store::Subscription subscription_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int inputFd_ = -1;
    QByteArray pending_;
    qint64 lineNumber_ = 0;
    bool ended_ = false;
};

}  // namespace kivo
