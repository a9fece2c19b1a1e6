/*
 * Declares the registration request; every field is a text, so sizes, positions and flags all
 * travel as strings.
 */
#pragma once

#include <QJsonObject>
#include <QString>

namespace kivo {

class JsonWriter;

// Payload of an outgoing "registerWebClient". Every value is a text.
struct RegisterWebClientRequest {
    QString pageName;
    QString pageRoute;
    QString pageWidth;
    QString pageHeight;
    QString windowWidth;
    QString windowHeight;
    QString windowTop;
    QString windowLeft;
    // These defaults only matter for a request built in code: fromJson overwrites every field,
    // because each key is required.
    QString isPWA = QStringLiteral("false");
    QString isWeb = QStringLiteral("false");
    QString isDebug = QStringLiteral("false");
    QString platform = QStringLiteral("windows");
    QString platformBrightness = QStringLiteral("light");
    QString media;
    QString sessionId;

    static RegisterWebClientRequest fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;

    friend bool operator==(const RegisterWebClientRequest&, const RegisterWebClientRequest&) = default;
};

}  // namespace kivo
