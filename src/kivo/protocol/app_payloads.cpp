/*
 * Reads and writes the JSON of the three app-state payloads. The two message payloads read
 * "message" with requireString, so a missing or non-string value throws ProtocolError. They write
 * back that single key.
 */
#include "kivo/protocol/app_payloads.h"

#include "kivo/protocol/json_read.h"
#include "kivo/protocol/json_writer.h"

namespace kivo {

void AppBecomeActivePayload::writeJson(JsonWriter& w) const {
    // Always writes "{}", because fromJson keeps none of the received fields.
    w.beginObject().endObject();
}

AppBecomeInactivePayload AppBecomeInactivePayload::fromJson(const QJsonObject& json) {
    return {json::requireString(json, QLatin1StringView("message"),
                                QLatin1StringView("AppBecomeInactivePayload"))};
}

void AppBecomeInactivePayload::writeJson(JsonWriter& w) const {
    w.beginObject().key(u"message").string(message).endObject();
}

SessionCrashedPayload SessionCrashedPayload::fromJson(const QJsonObject& json) {
    return {
        json::requireString(json, QLatin1StringView("message"), QLatin1StringView("SessionCrashedPayload"))};
}

void SessionCrashedPayload::writeJson(JsonWriter& w) const {
    w.beginObject().key(u"message").string(message).endObject();
}

}  // namespace kivo
