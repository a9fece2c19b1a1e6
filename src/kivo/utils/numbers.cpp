#include "kivo/utils/numbers.h"

#include "kivo/models/control.h"
#include "kivo/protocol/json_writer.h"

#include <QVariant>

namespace kivo {

namespace {

bool isAbsentValue(const QJsonValue& v) {
    return v.isUndefined() || v.isNull();
}

// The JSON reader keeps integers written without fraction or exponent as integers; the
// variant form tells them apart from reals that happen to be whole.
bool isJsonInteger(const QJsonValue& v) {
    return v.isDouble() && v.toVariant().typeId() == QMetaType::LongLong;
}

}  // namespace

std::optional<QString> jsonScalarText(const QJsonValue& v) {
    switch (v.type()) {
        case QJsonValue::String:
            return v.toString();
        case QJsonValue::Bool:
            return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double:
            if (isJsonInteger(v)) return QString::number(v.toInteger());
            return realText(v.toDouble());
        default:
            return std::nullopt;
    }
}

// ---- real numbers ----

std::optional<double> parseDouble(const std::optional<QString>& text, std::optional<double> def) {
    if (!text) return def;
    const auto value = parseDoubleText(*text);
    return value ? value : def;
}

double parseDouble(const std::optional<QString>& text, double def) {
    return *parseDouble(text, std::optional<double>(def));
}

std::optional<double> parseDouble(const QJsonValue& value, std::optional<double> def) {
    if (isAbsentValue(value)) return def;
    if (value.isDouble()) return value.toDouble();
    if (value.isString()) return parseDouble(std::optional<QString>(value.toString()), def);
    // Flags, lists and objects read as text are never numbers.
    return def;
}

double parseDouble(const QJsonValue& value, double def) {
    return *parseDouble(value, std::optional<double>(def));
}

// ---- integers ----

std::optional<qint64> parseInt(const std::optional<QString>& text, std::optional<qint64> def) {
    if (!text) return def;
    const auto value = parseIntText(*text);
    return value ? value : def;
}

qint64 parseInt(const std::optional<QString>& text, qint64 def) {
    return *parseInt(text, std::optional<qint64>(def));
}

std::optional<qint64> parseInt(const QJsonValue& value, std::optional<qint64> def) {
    if (isAbsentValue(value)) return def;
    if (isJsonInteger(value)) return value.toInteger();
    if (value.isString()) return parseInt(std::optional<QString>(value.toString()), def);
    // A real JSON number turns into text with a fraction ("5.0"), which is no integer.
    return def;
}

qint64 parseInt(const QJsonValue& value, qint64 def) {
    return *parseInt(value, std::optional<qint64>(def));
}

// ---- flags ----

std::optional<bool> parseBool(const std::optional<QString>& text, std::optional<bool> def) {
    if (!text) return def;
    return text->compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0;
}

bool parseBool(const std::optional<QString>& text, bool def) {
    return *parseBool(text, std::optional<bool>(def));
}

std::optional<bool> parseBool(const QJsonValue& value, std::optional<bool> def) {
    if (isAbsentValue(value)) return def;
    if (value.isBool()) return value.toBool();
    const std::optional<QString> text = jsonScalarText(value);
    // A list or an object is not the text "true".
    return text ? parseBool(text, def) : std::optional<bool>(false);
}

bool parseBool(const QJsonValue& value, bool def) {
    return *parseBool(value, std::optional<bool>(def));
}

}  // namespace kivo
