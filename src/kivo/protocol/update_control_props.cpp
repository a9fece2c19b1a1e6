/*
 * Gives the three props payloads one wire form: an object holding a "props" array of
 * property-change records. Each fromJson reads that array and passes its own record name for error
 * texts. Each writeJson goes through the shared writeProps template.
 */
#include "kivo/protocol/update_control_props.h"

#include "kivo/protocol/json_writer.h"

namespace kivo {

namespace {

// Works for any record with a props list, since the three payload types share that single member.
template <typename Record>
void writeProps(JsonWriter& w, const Record& r) {
    w.beginObject();
    w.key(u"props");
    writePropertyChanges(w, r.props);
    w.endObject();
}

}  // namespace

UpdateControlPropsRequest UpdateControlPropsRequest::fromJson(const QJsonObject& json) {
    return {propertyChangesFromJson(json, QLatin1StringView("UpdateControlPropsRequest"))};
}
void UpdateControlPropsRequest::writeJson(JsonWriter& w) const {
    writeProps(w, *this);
}

UpdateControlPropsPayload UpdateControlPropsPayload::fromJson(const QJsonObject& json) {
    return {propertyChangesFromJson(json, QLatin1StringView("UpdateControlPropsPayload"))};
}
void UpdateControlPropsPayload::writeJson(JsonWriter& w) const {
    writeProps(w, *this);
}

AppendControlPropsPayload AppendControlPropsPayload::fromJson(const QJsonObject& json) {
    return {propertyChangesFromJson(json, QLatin1StringView("AppendControlPropsPayload"))};
}
void AppendControlPropsPayload::writeJson(JsonWriter& w) const {
    writeProps(w, *this);
}

}  // namespace kivo
