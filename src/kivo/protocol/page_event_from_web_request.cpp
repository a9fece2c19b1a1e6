/*
 * Reads and writes the "pageEventFromWeb" payload. fromJson requires eventTarget, eventName and
 * eventData as texts. writeJson emits the same three keys in the same order, so a written record
 * reads back equal to the original.
 */
#include "kivo/protocol/page_event_from_web_request.h"

#include "kivo/protocol/json_read.h"
#include "kivo/protocol/json_writer.h"

namespace kivo {

PageEventFromWebRequest PageEventFromWebRequest::fromJson(const QJsonObject& json) {
    const QLatin1StringView record("PageEventFromWebRequest");
    return {json::requireString(json, QLatin1StringView("eventTarget"), record),
            json::requireString(json, QLatin1StringView("eventName"), record),
            json::requireString(json, QLatin1StringView("eventData"), record)};
}

void PageEventFromWebRequest::writeJson(JsonWriter& w) const {
    w.beginObject();
    w.key(u"eventTarget").string(eventTarget);
    w.key(u"eventName").string(eventName);
    w.key(u"eventData").string(eventData);
    w.endObject();
}

}  // namespace kivo
