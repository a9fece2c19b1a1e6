/*
 * Maps the message envelope between JSON and MessageAction. kWireNames is indexed by enum value,
 * so its order must match the MessageAction declaration. fromJson checks only the action name and
 * the payload's JSON type and keeps the payload as it was received; the payload records parse its
 * contents later. fromText and fromUtf8 both end up in fromJson, and toJson rebuilds the envelope.
 */
#include "kivo/protocol/message.h"

#include "kivo/errors.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace kivo {

namespace {

// Position i holds the wire name of enum value i. For example, index 9 is "pageControlsBatch".
constexpr std::array<const char16_t*, kMessageActionCount> kWireNames = {
    u"registerWebClient",   u"pageEventFromWeb",  u"updateControlProps", u"appBecomeActive",
    u"appBecomeInactive",   u"sessionCrashed",    u"invokeMethod",       u"addPageControls",
    u"replacePageControls", u"pageControlsBatch", u"appendControlProps", u"cleanControl",
    u"removeControl",
};

}  // namespace

QString wireName(MessageAction action) {
    // The enum value is used directly as the index, so it must be one of the declared enumerators.
    return QString::fromUtf16(kWireNames[static_cast<size_t>(action)]);
}

std::optional<MessageAction> messageActionFromWireName(QStringView name) {
    // A linear, case-sensitive scan: "AddPageControls" matches nothing and gives nullopt.
    for (size_t i = 0; i < kWireNames.size(); ++i) {
        if (name == QStringView(kWireNames[i])) return static_cast<MessageAction>(i);
    }
    return std::nullopt;
}

Message Message::fromJson(const QJsonObject& json) {
    const QJsonValue action = json.value(QLatin1StringView("action"));
    if (!action.isString()) throw ProtocolError(QStringLiteral("Message: \"action\" must be a string"));
    const auto parsed = messageActionFromWireName(action.toString());
    if (!parsed) throw ProtocolError(QStringLiteral("Message: unknown action \"%1\"").arg(action.toString()));
    const QJsonValue payload = json.value(QLatin1StringView("payload"));
    // Only pageControlsBatch takes an array payload. A missing payload is Undefined and fails both
    // checks.
    if (*parsed == MessageAction::pageControlsBatch) {
        if (!payload.isArray())
            throw ProtocolError(
                QStringLiteral("Message: \"payload\" of %1 must be an array").arg(action.toString()));
    } else if (!payload.isObject()) {
        throw ProtocolError(
            QStringLiteral("Message: \"payload\" of %1 must be an object").arg(action.toString()));
    }
    return {*parsed, payload};
}

Message Message::fromText(QStringView text) {
    // Text is converted to UTF-8 so that parsing has a single path.
    return fromUtf8(text.toUtf8());
}

Message Message::fromUtf8(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // The reported offset counts bytes of the UTF-8 input, not characters.
    if (error.error != QJsonParseError::NoError)
        throw ProtocolError(QStringLiteral("Message is not valid JSON: %1 at offset %2")
                                .arg(error.errorString())
                                .arg(error.offset));
    // Valid JSON that is an array or a scalar is still rejected here.
    if (!doc.isObject()) throw ProtocolError(QStringLiteral("Message must be a JSON object"));
    return fromJson(doc.object());
}

QJsonObject Message::toJson() const {
    QJsonObject json;
    json.insert(QStringLiteral("action"), wireName(action));
    // The payload is inserted as kept, so toJson of a parsed message reproduces the received
    // payload.
    json.insert(QStringLiteral("payload"), payload);
    return json;
}

}  // namespace kivo
