/*
 * Converts property-change records between JSON and PropertyChange. fromJson takes the identifier
 * from "i" and every other string entry as an attribute. writeJson puts "i" first, then the
 * attributes in their stored order. The two free functions do the same for a payload's "props"
 * array and reject any element that is not an object.
 */
#include "kivo/protocol/property_change.h"

#include "kivo/protocol/json_read.h"
#include "kivo/protocol/json_writer.h"

namespace kivo {

PropertyChange PropertyChange::fromJson(const QJsonObject& json) {
    const QLatin1StringView record("property change");
    PropertyChange change;
    change.id = json::requireString(json, QLatin1StringView("i"), record);
    for (auto& entry : json::stringMap(json, QLatin1StringView("attribute"), record)) {
        // The identifier already went into id, so the "i" entry is left out of attrs; keeping it
        // would make writeJson emit the key "i" twice.
        if (entry.first != u"i") change.attrs.push_back(std::move(entry));
    }
    return change;
}

void PropertyChange::writeJson(JsonWriter& w) const {
    w.beginObject();
    w.key(u"i").string(id);
    for (const auto& [name, value] : attrs) w.key(name).string(value);
    w.endObject();
}

QList<PropertyChange> propertyChangesFromJson(const QJsonObject& payload, QLatin1StringView record) {
    const QJsonArray array = json::requireArray(payload, QLatin1StringView("props"), record);
    QList<PropertyChange> out;
    out.reserve(array.size());
    for (const QJsonValue& v : array) {
        if (!v.isObject()) json::wrongType(QLatin1StringView("props"), record, "an array of objects");
        out.push_back(PropertyChange::fromJson(v.toObject()));
    }
    return out;
}

void writePropertyChanges(JsonWriter& w, const QList<PropertyChange>& props) {
    w.beginArray();
    for (const PropertyChange& p : props) p.writeJson(w);
    w.endArray();
}

}  // namespace kivo
