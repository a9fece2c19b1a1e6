#include "kivo/kivo_server_protocol.h"

#include "kivo/kivo_server_protocol_tcp_socket.h"
#include "kivo/kivo_server_protocol_web_socket.h"

#include <QHostInfo>
#include <QPointer>

namespace kivo {

KivoServerProtocol::KivoServerProtocol(DisconnectCallback onDisconnect, MessageCallback onMessage,
                                       QObject* parent)
    : QObject(parent), onDisconnect_(std::move(onDisconnect)), onMessage_(std::move(onMessage)) {}

KivoServerProtocol::~KivoServerProtocol() = default;

void DeleteLaterDeleter::operator()(QObject* object) const {
    if (object) object->deleteLater();
}

KivoServerProtocolPtr createKivoServerProtocol(const QString& address,
                                               KivoServerProtocol::DisconnectCallback onDisconnect,
                                               KivoServerProtocol::MessageCallback onMessage) {
    if (address.startsWith(u"http://") || address.startsWith(u"https://")) {
        return KivoServerProtocolPtr(
            new KivoWebSocketServerProtocol(address, std::move(onDisconnect), std::move(onMessage)));
    }
    return KivoServerProtocolPtr(
        new KivoTcpSocketServerProtocol(address, std::move(onDisconnect), std::move(onMessage)));
}

bool isPrivateAddress(const QHostAddress& address) {
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        bool ok = false;
        const quint32 v4 = address.toIPv4Address(&ok);  // an IPv4-mapped address counts as IPv4
        if (ok) return isPrivateAddress(QHostAddress(v4));
        return address.isLoopback() || address.isLinkLocal();
    }
    // Any protocol other than IPv4 and IPv6 counts as not private.
    if (address.protocol() != QAbstractSocket::IPv4Protocol) return false;
    const quint32 ip = address.toIPv4Address();
    struct Range {
        quint32 network;
        quint32 mask;
    };
    static constexpr Range kRanges[] = {
        {0x7F000000u, 0xFF000000u},  // 127.0.0.0/8
        {0xC0A80000u, 0xFFFF0000u},  // 192.168.0.0/16
        {0xAC100000u, 0xFFF00000u},  // 172.16.0.0/12
        {0x0A000000u, 0xFF000000u},  // 10.0.0.0/8
    };
    for (const Range& r : kRanges) {
        if ((ip & r.mask) == r.network) return true;
    }
    return false;
}

int isPrivateHost(const QString& host, QObject* context, PrivateHostCallback done) {
    QString bare = host;
    // The brackets around an IPv6 literal such as "[::1]" are stripped before parsing.
    if (bare.startsWith(u'[') && bare.endsWith(u']')) bare = bare.mid(1, bare.size() - 2);
    QHostAddress numeric;
    if (numeric.setAddress(bare)) {
        // Complete on the event loop like a lookup would, so callers see one behaviour.
        QMetaObject::invokeMethod(
            context, [numeric, done = std::move(done)] { done(isPrivateAddress(numeric), QString()); },
            Qt::QueuedConnection);
        // A numeric host returns -1 instead of a lookup id, and its answer is still delivered
        // later through the queued call.
        return -1;
    }
    return QHostInfo::lookupHost(bare, context, [host, done = std::move(done)](const QHostInfo& info) {
        if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
            done(std::nullopt, QStringLiteral("Cannot resolve host: ") + host);
            return;
        }
        // Only the first resolved address decides.
        done(isPrivateAddress(info.addresses().constFirst()), QString());
    });
}

QString getWebSocketEndpoint(const QUrl& uri) {
    const QString scheme = uri.scheme() == u"https" ? QStringLiteral("wss") : QStringLiteral("ws");
    QString path = uri.path(QUrl::FullyEncoded);
    if (path.startsWith(u'/')) path.remove(0, 1);
    if (path.endsWith(u'/')) path.chop(1);
    if (!path.isEmpty()) path += u'/';
    path += QStringLiteral("ws");
    return scheme + QStringLiteral("://") + uri.authority(QUrl::FullyEncoded) + u'/' + path;
}

}  // namespace kivo
