#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace kivo {

class JsonWriter;

// The answer to a server's method call; its JSON text is the data of the page
// event "invoke_method_result".
struct InvokeMethodResult {
    QString methodId;
    std::optional<QString> result;  // absent when the call failed or has no result
    std::optional<QString> error;   // absent on success

    static InvokeMethodResult fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    QString toJsonText() const;

    friend bool operator==(const InvokeMethodResult&, const InvokeMethodResult&) = default;
};

}  // namespace kivo
