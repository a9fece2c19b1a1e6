#pragma once

#include "kivo/kivo_server.h"
#include "kivo/store.h"
#include "kivo/support/fakes.h"
#include "kivo/support/state_builder.h"

#include <QJsonObject>
#include <QtTest>

#include <memory>

// A store and a session client already connected over a fake transport, for tests of what the
// reducer sends.
namespace kivo::test {

inline QJsonObject payloadOf(const QJsonObject& message) {
    return message.value(u"payload").toObject();
}

// A store and a session client on a fake transport that has already connected.
struct Session {
    FakeNetwork network;
    std::shared_ptr<FakePlatformServices> platform = std::make_shared<FakePlatformServices>();
    Store store;
    KivoServer server;

    explicit Session(AppState state = sampleState())
        : store(std::move(state)),
          server(store,
                 KivoServer::Options{.platformServices = platform, .protocolFactory = network.factory()}) {
        server.connect(QStringLiteral("tcp://localhost:1"));
        QTest::qWait(0);
        QCoreApplication::processEvents();
        network.log.clear();  // the registration
    }
    QList<QJsonObject> sent() const { return network.sent(); }
};

}  // namespace kivo::test
