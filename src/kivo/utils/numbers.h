#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// The scalar rules every grammar shares. A value that already has the wanted kind is taken as it
// is; an absent value (missing, JSON null) gives the default; anything else is turned into text
// and read with the same number and flag readings as the control's attribute getters.
namespace kivo {

// A real number: JSON numbers as they are (5 gives 5.0); "inf" in any letter case is infinity;
// other texts are decimal numbers ("1", "-2.5", ".5", "1e3"), surrounding white space allowed.
std::optional<double> parseDouble(const QJsonValue& value, std::optional<double> def = std::nullopt);
double parseDouble(const QJsonValue& value, double def);
std::optional<double> parseDouble(const std::optional<QString>& text,
                                  std::optional<double> def = std::nullopt);
double parseDouble(const std::optional<QString>& text, double def);
inline std::optional<double> parseDouble(const QString& text, std::optional<double> def = std::nullopt) {
    return parseDouble(std::optional<QString>(text), def);
}
inline double parseDouble(const QString& text, double def) {
    return parseDouble(std::optional<QString>(text), def);
}
inline std::optional<double> parseDouble(const char* text, std::optional<double> def = std::nullopt) {
    return parseDouble(std::optional<QString>(QString::fromUtf8(text)), def);
}
inline double parseDouble(const char* text, double def) {
    return parseDouble(std::optional<QString>(QString::fromUtf8(text)), def);
}

// An integer: a JSON integer as it is; anything else read as integer text ("7"; "7.0" and the
// JSON number 7.5 are no integers and give the default). The JSON reader keeps a whole real such
// as 7.0 as the integer 7, so inside JSON it reads as 7.
std::optional<qint64> parseInt(const QJsonValue& value, std::optional<qint64> def = std::nullopt);
qint64 parseInt(const QJsonValue& value, qint64 def);
std::optional<qint64> parseInt(const std::optional<QString>& text, std::optional<qint64> def = std::nullopt);
qint64 parseInt(const std::optional<QString>& text, qint64 def);
inline std::optional<qint64> parseInt(const QString& text, std::optional<qint64> def = std::nullopt) {
    return parseInt(std::optional<QString>(text), def);
}
inline qint64 parseInt(const QString& text, qint64 def) {
    return parseInt(std::optional<QString>(text), def);
}
inline std::optional<qint64> parseInt(const char* text, std::optional<qint64> def = std::nullopt) {
    return parseInt(std::optional<QString>(QString::fromUtf8(text)), def);
}
inline qint64 parseInt(const char* text, qint64 def) {
    return parseInt(std::optional<QString>(QString::fromUtf8(text)), def);
}

// A flag: a JSON boolean as it is; anything else is true exactly when its text, lower-cased, is
// "true" ("True" is true, "yes" and 1 are false).
std::optional<bool> parseBool(const QJsonValue& value, std::optional<bool> def = std::nullopt);
bool parseBool(const QJsonValue& value, bool def);
std::optional<bool> parseBool(const std::optional<QString>& text, std::optional<bool> def = std::nullopt);
bool parseBool(const std::optional<QString>& text, bool def);
inline std::optional<bool> parseBool(const QString& text, std::optional<bool> def = std::nullopt) {
    return parseBool(std::optional<QString>(text), def);
}
inline bool parseBool(const QString& text, bool def) {
    return parseBool(std::optional<QString>(text), def);
}
inline std::optional<bool> parseBool(const char* text, std::optional<bool> def = std::nullopt) {
    return parseBool(std::optional<QString>(QString::fromUtf8(text)), def);
}
inline bool parseBool(const char* text, bool def) {
    return parseBool(std::optional<QString>(QString::fromUtf8(text)), def);
}

// The text a non-text JSON scalar turns into when a grammar reads it as text: integers without a
// fraction ("5"), other numbers with one ("5.0", "2.5"), "true"/"false". Lists and objects have no
// such text (absent).
std::optional<QString> jsonScalarText(const QJsonValue& value);

}  // namespace kivo
