/*
 * Reads and writes the answer to a server's method call. "method_id" is required, while "result"
 * and "error" are each a string or null. toJsonText gives the compact text produced by writeJson.
 */
#include "kivo/protocol/invoke_method_result.h"

#include "kivo/protocol/json_read.h"
#include "kivo/protocol/json_writer.h"

namespace kivo {

InvokeMethodResult InvokeMethodResult::fromJson(const QJsonObject& json) {
    const QLatin1StringView record("InvokeMethodResult");
    return {json::requireString(json, QLatin1StringView("method_id"), record),
            json::optionalString(json, QLatin1StringView("result"), record),
            json::optionalString(json, QLatin1StringView("error"), record)};
}

void InvokeMethodResult::writeJson(JsonWriter& w) const {
    w.beginObject();
    w.key(u"method_id").string(methodId);
    w.key(u"result");
    // An absent value is written as null rather than omitted, so both keys are always present.
    // optionalString reads null back as nullopt, which makes the value round-trip.
    if (result)
        w.string(*result);
    else
        w.null();
    w.key(u"error");
    if (error)
        w.string(*error);
    else
        w.null();
    w.endObject();
}

QString InvokeMethodResult::toJsonText() const {
    // A fresh writer is used per call, so the text holds only this record.
    JsonWriter w;
    writeJson(w);
    return w.text();
}

}  // namespace kivo
