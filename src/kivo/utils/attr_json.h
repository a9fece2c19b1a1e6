#pragma once

#include "kivo/errors.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <utility>

namespace kivo {

class Control;

// Reading structured attributes: the attribute text is JSON, and the value grammars work on the
// decoded value. An absent value (missing key, JSON null) is `isAbsent`; everything else has a
// shape the grammar checks, raising a ParseError of kind `type` that names what was expected.

// True for a missing key and for JSON null.
inline bool isAbsent(const QJsonValue& v) {
    return v.isUndefined() || v.isNull();
}

// Decodes a JSON text of any kind (object, list, number, text, true/false, null).
// Throws ParseError(format) with the reader's explanation and the offset of the fault.
QJsonValue decodeJsonText(const QString& text);

// The attribute `name` of `control` decoded as JSON; absent when the attribute is missing.
// Text that is not JSON throws ParseError(format): Invalid JSON in attribute "border": ...
std::optional<QJsonValue> attrJson(const Control& control, QStringView name);

// A short description of a JSON value's kind for messages ("an object", "a list", "the text \"abc\"").
QString describeJson(const QJsonValue& v);

// `v` as an object; anything else throws ParseError(type): `<what> must be a JSON object, got ...`.
QJsonObject requireJsonObject(const QJsonValue& v, QStringView what);

// A keyword or colour text inside JSON: absent for a missing key or null, the text for a JSON
// text; any other kind throws ParseError(type): `"<key>" must be a text, got ...`.
std::optional<QString> jsonText(const QJsonValue& v, QStringView key);

// `e` naming the attribute `name`, so a Python author sees which attribute to fix: unchanged when
// it names that attribute already, else with `Invalid value in attribute "<name>": ` in front of
// its message.
ParseError namingAttribute(QStringView name, const ParseError& e);

// Runs `read` on the decoded attribute `name` and returns its result; absent when the attribute is
// missing. A ParseError raised by the grammar is raised again naming the attribute.
template <class F>
auto readJsonAttr(const Control& control, QStringView name, F&& read)
    -> std::optional<std::decay_t<decltype(*read(std::declval<const QJsonValue&>()))>> {
    const std::optional<QJsonValue> json = attrJson(control, name);
    if (!json) return std::nullopt;
    try {
        return read(*json);
    } catch (const ParseError& e) {
        throw namingAttribute(name, e);
    }
}

}  // namespace kivo
