/*
 * Parses and writes the registration answer and the session inside it. SessionPayload::fromJson
 * reads the session identifier and a "controls" object; each value there must be a control stored
 * under its own identifier. RegisterWebClientResponse::fromJson reads appInactive, an optional
 * error and an optional session, and it requires the session unless the error text is non-empty.
 * The writers emit the same keys, with null for an absent session or error.
 */
#include "kivo/protocol/register_web_client_response.h"

#include "kivo/protocol/control_record.h"
#include "kivo/protocol/json_read.h"
#include "kivo/protocol/json_writer.h"

namespace kivo {

SessionPayload SessionPayload::fromJson(const QJsonObject& json) {
    const QLatin1StringView record("SessionPayload");
    SessionPayload session;
    session.id = json::requireString(json, QLatin1StringView("id"), record);
    const QJsonObject controls = json::requireObject(json, QLatin1StringView("controls"), record);
    for (auto it = controls.constBegin(); it != controls.constEnd(); ++it) {
        // A non-object entry fails here, before Control::fromJson sees it, and the error names the
        // key.
        if (!it.value().isObject())
            throw ProtocolError(
                QStringLiteral("SessionPayload: control \"%1\" must be an object").arg(it.key()));
        Control control = Control::fromJson(it.value().toObject());
        // Controls are found by their identifier: a record stored under another is not one.
        if (it.key() != control.id())
            throw ProtocolError(QStringLiteral("SessionPayload: control \"%1\" is stored under \"%2\"")
                                    .arg(control.id(), it.key()));
        const QString id = control.id();  // shares the record's storage
        session.controls.insert(id, std::move(control));
    }
    return session;
}

void SessionPayload::writeJson(JsonWriter& w) const {
    w.beginObject();
    w.key(u"id").string(id);
    w.key(u"controls").beginObject();
    for (const auto& [key, control] : controls) {
        w.key(key);
        writeControlJson(w, control);
    }
    w.endObject();
    w.endObject();
}

RegisterWebClientResponse RegisterWebClientResponse::fromJson(const QJsonObject& json) {
    const QLatin1StringView record("RegisterWebClientResponse");
    RegisterWebClientResponse r;
    r.appInactive = json::requireBool(json, QLatin1StringView("appInactive"), record);
    r.error = json::optionalString(json, QLatin1StringView("error"), record);
    const QJsonValue session = json.value(QLatin1StringView("session"));
    // A missing or null "session" leaves session empty. Any other value that is not an object is
    // rejected as the wrong type.
    if (session.isObject()) {
        r.session = SessionPayload::fromJson(session.toObject());
    } else if (!session.isUndefined() && !session.isNull()) {
        json::wrongType(QLatin1StringView("session"), record, "an object or null");
    }
    // Example: {"appInactive": true, "error": "down"} parses without a session, because the
    // response failed. {"appInactive": false} throws, because an absent error does not count as
    // failed, so a session is needed.
    if (!r.failed() && !r.session) throw ProtocolError(QStringLiteral("%1: missing \"session\"").arg(record));
    return r;
}

// The written object always carries all three keys, so reading it back through fromJson gives an
// equal value.
void RegisterWebClientResponse::writeJson(JsonWriter& w) const {
    w.beginObject();
    w.key(u"session");
    if (session)
        session->writeJson(w);
    else
        w.null();
    w.key(u"appInactive").boolean(appInactive);
    w.key(u"error");
    if (error)
        w.string(*error);
    else
        w.null();
    w.endObject();
}

}  // namespace kivo
