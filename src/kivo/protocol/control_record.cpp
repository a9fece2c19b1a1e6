/*
 * Converts controls to and from their wire records. writeControlJson writes the fixed keys and
 * then each attribute as a string-valued key. controlsFromJsonArray checks only that each entry is
 * an object and leaves the record's contents to Control::fromJson.
 */
#include "kivo/protocol/control_record.h"

#include "kivo/protocol/json_read.h"
#include "kivo/protocol/json_writer.h"

namespace kivo {

void writeControlJson(JsonWriter& w, const Control& c) {
    w.beginObject();
    w.key(u"i").string(c.id());
    w.key(u"p").string(c.parentId());
    w.key(u"t").string(c.type());
    w.key(u"n");
    // A control without a name is written as null rather than leaving the key out, so "n" is
    // always present.
    if (c.name())
        w.string(*c.name());
    else
        w.null();
    w.key(u"c").beginArray();
    for (const QString& child : c.childIds()) w.string(child);
    w.endArray();
    // Every attribute value is written as a JSON string, whatever text it holds.
    for (const auto& [name, value] : c.attrs()) w.key(name).string(value);
    w.endObject();
}

QList<Control> controlsFromJsonArray(const QJsonArray& array, QLatin1StringView record) {
    QList<Control> out;
    out.reserve(array.size());
    for (const QJsonValue& v : array) {
        // One non-object entry fails the whole array; no partial list is returned.
        if (!v.isObject()) throw ProtocolError(QStringLiteral("%1: controls must be objects").arg(record));
        out.push_back(Control::fromJson(v.toObject()));
    }
    return out;
}

}  // namespace kivo
