#pragma once

#include <QJsonObject>
#include <QString>

namespace kivo {

class JsonWriter;

// Payload of "pageEventFromWeb": one event of a control ("page" for page events).
struct PageEventFromWebRequest {
    QString eventTarget;
    QString eventName;
    QString eventData;

    static PageEventFromWebRequest fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;

    friend bool operator==(const PageEventFromWebRequest&, const PageEventFromWebRequest&) = default;
};

}  // namespace kivo
