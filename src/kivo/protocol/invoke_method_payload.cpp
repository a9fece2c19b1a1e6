/*
 * Reads and writes the invokeMethod payload. fromJson requires three string keys and accepts
 * "arguments" as an object, absent, or null. writeJson always writes an "arguments" object, so an
 * absent or null value comes back as "{}".
 */
#include "kivo/protocol/invoke_method_payload.h"

#include "kivo/protocol/json_read.h"
#include "kivo/protocol/json_writer.h"

namespace kivo {

// A linear search in which the first matching key wins. For example, argument(u"x", "d") returns
// "d" when there is no "x". A present but empty value is returned as it is, not replaced by the
// fallback.
QString InvokeMethodPayload::argument(QStringView name, const QString& fallback) const {
    for (const auto& [key, value] : arguments)
        if (key == name) return value;
    return fallback;
}

InvokeMethodPayload InvokeMethodPayload::fromJson(const QJsonObject& json) {
    const QLatin1StringView record("InvokeMethodPayload");
    InvokeMethodPayload p;
    p.methodId = json::requireString(json, QLatin1StringView("methodId"), record);
    p.methodName = json::requireString(json, QLatin1StringView("methodName"), record);
    p.controlId = json::requireString(json, QLatin1StringView("controlId"), record);
    // json.value yields Undefined for a missing key, which is treated the same as null below.
    const QJsonValue args = json.value(QLatin1StringView("arguments"));
    if (args.isObject())
        p.arguments = json::stringMap(args.toObject(), QLatin1StringView("argument"), record);
    else if (!args.isUndefined() && !args.isNull())
        json::wrongType(QLatin1StringView("arguments"), record, "an object or null");
    return p;
}

void InvokeMethodPayload::writeJson(JsonWriter& w) const {
    w.beginObject();
    w.key(u"methodId").string(methodId);
    w.key(u"methodName").string(methodName);
    w.key(u"controlId").string(controlId);
    w.key(u"arguments").beginObject();
    for (const auto& [key, value] : arguments) w.key(key).string(value);
    w.endObject();
    w.endObject();
}

}  // namespace kivo
