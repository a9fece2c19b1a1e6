#pragma once

#include "kivo/protocol/property_change.h"

namespace kivo {

// Payload of an outgoing "updateControlProps": in this client always one record.
struct UpdateControlPropsRequest {
    QList<PropertyChange> props;

    static UpdateControlPropsRequest fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    friend bool operator==(const UpdateControlPropsRequest&, const UpdateControlPropsRequest&) = default;
};

// Payload of an incoming "updateControlProps": new attribute texts.
struct UpdateControlPropsPayload {
    QList<PropertyChange> props;

    static UpdateControlPropsPayload fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    friend bool operator==(const UpdateControlPropsPayload&, const UpdateControlPropsPayload&) = default;
};

// Payload of "appendControlProps": texts appended to the attributes' current texts.
struct AppendControlPropsPayload {
    QList<PropertyChange> props;

    static AppendControlPropsPayload fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    friend bool operator==(const AppendControlPropsPayload&, const AppendControlPropsPayload&) = default;
};

}  // namespace kivo
