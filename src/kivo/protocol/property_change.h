#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <utility>

namespace kivo {

class JsonWriter;

// One control's changed attributes: "i" holds the control's identifier, every
// other key an attribute name with its new text. Entries keep their order.
struct PropertyChange {
    QString id;
    QList<std::pair<QString, QString>> attrs;

    // Throws ProtocolError when "i" is missing or a value is not a string.
    static PropertyChange fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;

    friend bool operator==(const PropertyChange&, const PropertyChange&) = default;
};

// "props": an array of property-change records.
QList<PropertyChange> propertyChangesFromJson(const QJsonObject& payload, QLatin1StringView record);
void writePropertyChanges(JsonWriter& writer, const QList<PropertyChange>& props);

}  // namespace kivo
