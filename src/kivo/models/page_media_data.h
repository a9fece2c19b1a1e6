#pragma once

#include <QJsonObject>

namespace kivo {

class JsonWriter;

// Insets of one side set, in logical pixels.
struct PaddingData {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    // Reads "top", "right", "bottom", "left"; each must be a number. Throws ProtocolError.
    static PaddingData fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;

    friend bool operator==(const PaddingData&, const PaddingData&) = default;
};

// The page's display padding, view padding and view insets.
struct PageMediaData {
    PaddingData padding;
    PaddingData viewPadding;
    PaddingData viewInsets;

    static PageMediaData fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    // The compact JSON text sent in "media" fields and events.
    QString toJsonText() const;

    friend bool operator==(const PageMediaData&, const PageMediaData&) = default;
};

}  // namespace kivo
