/*
 * Decodes attribute text as JSON of any kind and provides the checks and error messages that the
 * value grammars share. decodeJsonText wraps the text in a list so that plain numbers, texts and
 * literals parse. attrJson adds the attribute name to format errors. describeJson,
 * requireJsonObject and jsonText build ParseError messages that say what was found, and
 * namingAttribute attaches the attribute name.
 */
#include "kivo/utils/attr_json.h"

#include "kivo/models/control.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace kivo {

QJsonValue decodeJsonText(const QString& text) {
    // The JSON reader only takes objects and lists at the top level; a one-element list
    // accepts every kind of value and the element is the value.
    QJsonParseError error{};
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray("[") + text.toUtf8() + QByteArray("]"), &error);
    if (error.error != QJsonParseError::NoError) {
        // The reader's offset counts the added "[", so one is taken off to point into the caller's
        // text, never below zero. Example: reported offset 5 becomes 4.
        const int offset = std::max(0, error.offset - 1);
        throw ParseError(ParseError::Kind::format,
                         QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(offset));
    }
    const QJsonArray array = doc.array();
    // Text such as "1, 2" parses as a two-element list, and empty text parses as an empty list;
    // both are rejected here.
    if (array.size() != 1) {
        throw ParseError(ParseError::Kind::format,
                         QStringLiteral("expected one JSON value, got %1").arg(array.size()));
    }
    return array.at(0);
}

std::optional<QJsonValue> attrJson(const Control& control, QStringView name) {
    const std::optional<QString> text = control.attrString(name);
    if (!text) return std::nullopt;
    try {
        return decodeJsonText(*text);
    } catch (const ParseError& e) {
        // The attribute name is attached to the new error, so namingAttribute later returns it
        // unchanged instead of adding a second prefix.
        throw ParseError(ParseError::Kind::format,
                         QStringLiteral("Invalid JSON in attribute \"%1\": %2").arg(name, e.message()),
                         name.toString());
    }
}

ParseError namingAttribute(QStringView name, const ParseError& e) {
    // The names are compared without regard to case, so an error that names "Border" already
    // counts as naming "border".
    if (e.attribute() && QStringView(*e.attribute()).compare(name, Qt::CaseInsensitive) == 0) return e;
    return ParseError(e.kind(),
                      QStringLiteral("Invalid value in attribute \"%1\": %2").arg(name, e.message()),
                      name.toString());
}

QString describeJson(const QJsonValue& v) {
    switch (v.type()) {
        case QJsonValue::Null:
            return QStringLiteral("null");
        case QJsonValue::Bool:
            return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double:
            return QStringLiteral("the number %1").arg(v.toDouble());
        case QJsonValue::String: {
            QString s = v.toString();
            // Texts longer than 40 characters are cut to their first 40 plus "..." to keep
            // messages short.
            if (s.size() > 40) s = s.left(40) + QStringLiteral("...");
            return QStringLiteral("the text \"%1\"").arg(s);
        }
        case QJsonValue::Array:
            return QStringLiteral("a list");
        case QJsonValue::Object:
            return QStringLiteral("an object");
        case QJsonValue::Undefined:
            break;
    }
    // Undefined, as for a missing key, falls through to "nothing".
    return QStringLiteral("nothing");
}

QJsonObject requireJsonObject(const QJsonValue& v, QStringView what) {
    if (!v.isObject()) {
        throw ParseError(ParseError::Kind::type,
                         QStringLiteral("%1 must be a JSON object, got %2").arg(what, describeJson(v)));
    }
    return v.toObject();
}

std::optional<QString> jsonText(const QJsonValue& v, QStringView key) {
    if (isAbsent(v)) return std::nullopt;
    if (!v.isString()) {
        throw ParseError(ParseError::Kind::type,
                         QStringLiteral("\"%1\" must be a text, got %2").arg(key, describeJson(v)));
    }
    return v.toString();
}

}  // namespace kivo
