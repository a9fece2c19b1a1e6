#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <utility>

namespace kivo {

class JsonWriter;

// Payload of "invokeMethod": a method call on the page ("controlId" empty) or a control.
struct InvokeMethodPayload {
    QString methodId;
    QString methodName;
    QString controlId;
    QList<std::pair<QString, QString>> arguments;  // absent or null on the wire: empty

    QString argument(QStringView name, const QString& fallback = QString()) const;

    static InvokeMethodPayload fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    friend bool operator==(const InvokeMethodPayload&, const InvokeMethodPayload&) = default;
};

}  // namespace kivo
