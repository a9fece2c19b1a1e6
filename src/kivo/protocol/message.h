#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>

namespace kivo {

class JsonWriter;

// The actions of the message envelope, in wire order.
enum class MessageAction {
    registerWebClient,
    pageEventFromWeb,
    updateControlProps,
    appBecomeActive,
    appBecomeInactive,
    sessionCrashed,
    invokeMethod,
    addPageControls,
    replacePageControls,
    pageControlsBatch,
    appendControlProps,
    cleanControl,
    removeControl,
};

inline constexpr int kMessageActionCount = 13;

QString wireName(MessageAction action);
// The action whose wire name is exactly `name` (case-sensitive), if any.
std::optional<MessageAction> messageActionFromWireName(QStringView name);

// The envelope {"action", "payload"}. The payload is kept as received; the
// payload records read it.
struct Message {
    MessageAction action;
    QJsonValue payload;  // an object, or an array for "pageControlsBatch"

    // Throws ProtocolError for an unknown action or a payload of the wrong JSON type.
    static Message fromJson(const QJsonObject& json);
    // Parses one received text. Throws ProtocolError when it is not a JSON object.
    static Message fromText(QStringView text);
    // Parses one received frame of UTF-8 bytes.
    static Message fromUtf8(const QByteArray& bytes);

    QJsonObject toJson() const;
};

// Encodes one outgoing message: {"action":…,"payload":…} with the payload record's keys in order.
template <typename Payload>
QString encodeMessage(MessageAction action, const Payload& payload);

}  // namespace kivo

#include "kivo/protocol/json_writer.h"

namespace kivo {

template <typename Payload>
QString encodeMessage(MessageAction action, const Payload& payload) {
    JsonWriter w;
    w.beginObject();
    w.key(u"action").string(wireName(action));
    w.key(u"payload");
    payload.writeJson(w);
    w.endObject();
    return w.text();
}

}  // namespace kivo
