/*
 * Reads and writes the control-tree payloads. Control lists go through controlsFromJsonArray and
 * writeControlJson, and identifier lists go through requireStringList and the local writeStrings.
 * Each writeJson emits its keys in a fixed order, so an encoded payload parses back to an equal
 * value. Every reader passes its record name, so a ProtocolError names both the payload and the
 * key.
 */
#include "kivo/protocol/control_payloads.h"

#include "kivo/protocol/control_record.h"
#include "kivo/protocol/json_read.h"
#include "kivo/protocol/json_writer.h"

namespace kivo {

namespace {

// Writes a JSON array of strings; an empty list gives "[]".
void writeStrings(JsonWriter& w, const QStringList& list) {
    w.beginArray();
    for (const QString& s : list) w.string(s);
    w.endArray();
}

void writeControls(JsonWriter& w, const QList<Control>& controls) {
    w.beginArray();
    for (const Control& c : controls) writeControlJson(w, c);
    w.endArray();
}

}  // namespace

// The fields are read in braced-initializer order, which is left to right, so "controls" is
// checked before "trimIDs". Note that the wire key is spelled "trimIDs" while the member is
// trimIds.
AddPageControlsPayload AddPageControlsPayload::fromJson(const QJsonObject& json) {
    const QLatin1StringView record("AddPageControlsPayload");
    return {controlsFromJsonArray(json::requireArray(json, QLatin1StringView("controls"), record), record),
            json::requireStringList(json, QLatin1StringView("trimIDs"), record)};
}

void AddPageControlsPayload::writeJson(JsonWriter& w) const {
    w.beginObject();
    w.key(u"controls");
    writeControls(w, controls);
    w.key(u"trimIDs");
    writeStrings(w, trimIds);
    w.endObject();
}

// The keys are read one at a time, and the first missing or mistyped key throws. "remove" is
// required on the wire; the member's default of false only applies to values built in code.
ReplacePageControlsPayload ReplacePageControlsPayload::fromJson(const QJsonObject& json) {
    const QLatin1StringView record("ReplacePageControlsPayload");
    ReplacePageControlsPayload p;
    p.ids = json::requireStringList(json, QLatin1StringView("ids"), record);
    p.controls =
        controlsFromJsonArray(json::requireArray(json, QLatin1StringView("controls"), record), record);
    p.remove = json::requireBool(json, QLatin1StringView("remove"), record);
    return p;
}

void ReplacePageControlsPayload::writeJson(JsonWriter& w) const {
    w.beginObject();
    w.key(u"ids");
    writeStrings(w, ids);
    w.key(u"controls");
    writeControls(w, controls);
    w.key(u"remove").boolean(remove);
    w.endObject();
}

CleanControlPayload CleanControlPayload::fromJson(const QJsonObject& json) {
    return {
        json::requireStringList(json, QLatin1StringView("ids"), QLatin1StringView("CleanControlPayload"))};
}

void CleanControlPayload::writeJson(JsonWriter& w) const {
    // key returns the writer, so the array that follows becomes that key's value with no comma in
    // between.
    w.beginObject().key(u"ids");
    writeStrings(w, ids);
    w.endObject();
}

// Same wire shape as CleanControlPayload: a required "ids" array of strings.
RemoveControlPayload RemoveControlPayload::fromJson(const QJsonObject& json) {
    return {
        json::requireStringList(json, QLatin1StringView("ids"), QLatin1StringView("RemoveControlPayload"))};
}

void RemoveControlPayload::writeJson(JsonWriter& w) const {
    w.beginObject().key(u"ids");
    writeStrings(w, ids);
    w.endObject();
}

}  // namespace kivo
