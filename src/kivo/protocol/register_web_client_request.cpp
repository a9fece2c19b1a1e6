/*
 * Reads and writes the registration payload through one field list, eachField, which both
 * directions walk, so keys and their order cannot drift apart. fromJson requires every key as a
 * text. writeJson emits every field as a string in that same order.
 */
#include "kivo/protocol/register_web_client_request.h"

#include "kivo/protocol/json_read.h"
#include "kivo/protocol/json_writer.h"

namespace kivo {

namespace {

// The fields in wire order, shared by the reader and the writer.
template <typename R, typename F>
void eachField(R& r, F&& f) {
    f(u"pageName", r.pageName);
    f(u"pageRoute", r.pageRoute);
    f(u"pageWidth", r.pageWidth);
    f(u"pageHeight", r.pageHeight);
    f(u"windowWidth", r.windowWidth);
    f(u"windowHeight", r.windowHeight);
    f(u"windowTop", r.windowTop);
    f(u"windowLeft", r.windowLeft);
    f(u"isPWA", r.isPWA);
    f(u"isWeb", r.isWeb);
    f(u"isDebug", r.isDebug);
    f(u"platform", r.platform);
    f(u"platformBrightness", r.platformBrightness);
    f(u"media", r.media);
    f(u"sessionId", r.sessionId);
}

}  // namespace

RegisterWebClientRequest RegisterWebClientRequest::fromJson(const QJsonObject& json) {
    RegisterWebClientRequest r;
    eachField(r, [&](QStringView key, QString& field) {
        // The keys are plain ASCII literals, so their Latin-1 bytes name the same JSON key. The
        // byte array must stay alive while the view built on it is used in the next call.
        const QByteArray latin = key.toLatin1();
        field = json::requireString(json, QLatin1StringView(latin),
                                    QLatin1StringView("RegisterWebClientRequest"));
    });
    return r;
}

void RegisterWebClientRequest::writeJson(JsonWriter& w) const {
    w.beginObject();
    eachField(*this, [&](QStringView key, const QString& field) { w.key(key).string(field); });
    w.endObject();
}

}  // namespace kivo
