/*
 * Reads and writes the page's media record: three padding sets, each with four numeric sides.
 * fromJson checks every key through the two helpers, which throw ProtocolError naming the record
 * and the key, and writeJson emits the same keys through a JsonWriter in the order they are read.
 */
#include "kivo/models/page_media_data.h"

#include "kivo/errors.h"
#include "kivo/protocol/json_writer.h"

namespace kivo {

namespace {

// isDouble holds for any JSON number, so 8 and 8.5 both pass; a missing key gives an undefined
// value and throws like a wrong type.
double requiredNumber(const QJsonObject& json, QLatin1StringView key, QLatin1StringView record) {
    const QJsonValue v = json.value(key);
    if (!v.isDouble()) throw ProtocolError(QStringLiteral("%1: \"%2\" must be a number").arg(record, key));
    return v.toDouble();
}

QJsonObject requiredObject(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue v = json.value(key);
    // The message always names PageMediaData, since only that record reads nested objects.
    if (!v.isObject())
        throw ProtocolError(QStringLiteral("PageMediaData: \"%1\" must be an object").arg(key));
    return v.toObject();
}

}  // namespace

PaddingData PaddingData::fromJson(const QJsonObject& json) {
    const QLatin1StringView record("PaddingData");
    // Braced initialization runs left to right, so with several sides missing the error reports
    // the first in top, right, bottom, left order.
    return {requiredNumber(json, QLatin1StringView("top"), record),
            requiredNumber(json, QLatin1StringView("right"), record),
            requiredNumber(json, QLatin1StringView("bottom"), record),
            requiredNumber(json, QLatin1StringView("left"), record)};
}

void PaddingData::writeJson(JsonWriter& w) const {
    w.beginObject();
    w.key(u"top").real(top);
    w.key(u"right").real(right);
    w.key(u"bottom").real(bottom);
    w.key(u"left").real(left);
    w.endObject();
}

PageMediaData PageMediaData::fromJson(const QJsonObject& json) {
    return {PaddingData::fromJson(requiredObject(json, QLatin1StringView("padding"))),
            PaddingData::fromJson(requiredObject(json, QLatin1StringView("view_padding"))),
            PaddingData::fromJson(requiredObject(json, QLatin1StringView("view_insets")))};
}

void PageMediaData::writeJson(JsonWriter& w) const {
    w.beginObject();
    w.key(u"padding");
    padding.writeJson(w);
    w.key(u"view_padding");
    viewPadding.writeJson(w);
    w.key(u"view_insets");
    viewInsets.writeJson(w);
    w.endObject();
}

QString PageMediaData::toJsonText() const {
    JsonWriter w;
    writeJson(w);
    return w.text();
}

}  // namespace kivo
