/*
 * Inline helpers that pull typed values out of a received JSON object and throw ProtocolError on
 * any mismatch. Each helper takes the key and a record name used only for the error text. For
 * example, a missing "methodId" in "InvokeMethodPayload" gives: InvokeMethodPayload: missing
 * "methodId". required tells an absent key apart from a present null. A null therefore passes
 * required but then fails the type checks of the require* helpers, while optionalString accepts
 * it.
 */
#pragma once

#include "kivo/errors.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <optional>
#include <utility>

// Strict readers for received records: a missing required key or a value of
// another JSON type is a ProtocolError naming the record and the key.
namespace kivo::json {

// QJsonObject::value returns Undefined only for a missing key. An explicit null is a Null value
// and passes this check.
inline QJsonValue required(const QJsonObject& o, QLatin1StringView key, QLatin1StringView record) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) throw ProtocolError(QStringLiteral("%1: missing \"%2\"").arg(record, key));
    return v;
}

// Marked noreturn so callers can use it in a branch without returning a value afterwards.
[[noreturn]] inline void wrongType(QLatin1StringView key, QLatin1StringView record, const char* expected) {
    throw ProtocolError(
        QStringLiteral("%1: \"%2\" must be %3").arg(record, key, QLatin1StringView(expected)));
}

inline QString requireString(const QJsonObject& o, QLatin1StringView key, QLatin1StringView record) {
    const QJsonValue v = required(o, key, record);
    // A present null or number reports "must be a string", not "missing".
    if (!v.isString()) wrongType(key, record, "a string");
    return v.toString();
}

inline bool requireBool(const QJsonObject& o, QLatin1StringView key, QLatin1StringView record) {
    const QJsonValue v = required(o, key, record);
    if (!v.isBool()) wrongType(key, record, "a boolean");
    return v.toBool();
}

inline QJsonObject requireObject(const QJsonObject& o, QLatin1StringView key, QLatin1StringView record) {
    const QJsonValue v = required(o, key, record);
    if (!v.isObject()) wrongType(key, record, "an object");
    return v.toObject();
}

inline QJsonArray requireArray(const QJsonObject& o, QLatin1StringView key, QLatin1StringView record) {
    const QJsonValue v = required(o, key, record);
    if (!v.isArray()) wrongType(key, record, "an array");
    return v.toArray();
}

// A string, or absent/null.
inline std::optional<QString> optionalString(const QJsonObject& o, QLatin1StringView key,
                                             QLatin1StringView record) {
    const QJsonValue v = o.value(key);
    // Absent and null both give nullopt, so a caller cannot tell them apart.
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    // Any other type throws. For example, a number reports "must be a string or null".
    if (!v.isString()) wrongType(key, record, "a string or null");
    return v.toString();
}

// An empty array gives an empty list. For ["a", 1] the loop throws at the 1, reporting the whole
// key as "an array of strings".
inline QStringList requireStringList(const QJsonObject& o, QLatin1StringView key, QLatin1StringView record) {
    const QJsonArray array = requireArray(o, key, record);
    QStringList out;
    out.reserve(array.size());
    for (const QJsonValue& v : array) {
        if (!v.isString()) wrongType(key, record, "an array of strings");
        out.push_back(v.toString());
    }
    return out;
}

// An object of string to string, in key order.
inline QList<std::pair<QString, QString>> stringMap(const QJsonObject& o, QLatin1StringView what,
                                                    QLatin1StringView record) {
    QList<std::pair<QString, QString>> out;
    out.reserve(o.size());
    // Stops at the first non-string value. The error names that key, for example:
    // InvokeMethodPayload: argument "x" must be a string.
    for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
        if (!it.value().isString())
            throw ProtocolError(QStringLiteral("%1: %2 \"%3\" must be a string").arg(record, what, it.key()));
        out.push_back({it.key(), it.value().toString()});
    }
    return out;
}

}  // namespace kivo::json
