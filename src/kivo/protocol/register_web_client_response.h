#pragma once

#include "kivo/models/app_state.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace kivo {

class JsonWriter;

// The session the server hands out: its identifier and all its controls.
struct SessionPayload {
    QString id;
    ControlMap controls;

    static SessionPayload fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    friend bool operator==(const SessionPayload&, const SessionPayload&) = default;
};

// Payload of an incoming "registerWebClient".
struct RegisterWebClientResponse {
    std::optional<SessionPayload> session;
    bool appInactive = false;
    std::optional<QString> error;

    // A non-empty error text means the registration failed.
    bool failed() const { return error && !error->isEmpty(); }

    // Throws ProtocolError; "session" is required when "error" is empty.
    static RegisterWebClientResponse fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    friend bool operator==(const RegisterWebClientResponse&, const RegisterWebClientResponse&) = default;
};

}  // namespace kivo
