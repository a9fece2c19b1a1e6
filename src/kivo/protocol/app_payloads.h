#pragma once

#include <QJsonObject>
#include <QString>

namespace kivo {

class JsonWriter;

// Payload of "appBecomeActive": any object; nothing of it is used.
struct AppBecomeActivePayload {
    static AppBecomeActivePayload fromJson(const QJsonObject&) { return {}; }
    void writeJson(JsonWriter& writer) const;
    friend bool operator==(const AppBecomeActivePayload&, const AppBecomeActivePayload&) = default;
};

// Payload of "appBecomeInactive": "message" must be a text; it is not otherwise used.
struct AppBecomeInactivePayload {
    QString message;
    static AppBecomeInactivePayload fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    friend bool operator==(const AppBecomeInactivePayload&, const AppBecomeInactivePayload&) = default;
};

// Payload of "sessionCrashed": the text shown to the user.
struct SessionCrashedPayload {
    QString message;
    static SessionCrashedPayload fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    friend bool operator==(const SessionCrashedPayload&, const SessionCrashedPayload&) = default;
};

}  // namespace kivo
