#pragma once

#include "kivo/models/control.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace kivo {

class JsonWriter;

// Payload of "addPageControls": controls to add or replace (parents before
// children), then identifiers to remove.
struct AddPageControlsPayload {
    QList<Control> controls;
    QStringList trimIds;

    static AddPageControlsPayload fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    friend bool operator==(const AddPageControlsPayload&, const AddPageControlsPayload&) = default;
};

// Payload of "replacePageControls": clear (or remove) "ids" first, then add "controls".
struct ReplacePageControlsPayload {
    QStringList ids;
    QList<Control> controls;
    bool remove = false;

    static ReplacePageControlsPayload fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    friend bool operator==(const ReplacePageControlsPayload&, const ReplacePageControlsPayload&) = default;
};

// Payload of "cleanControl": controls whose descendants and attributes are cleared.
struct CleanControlPayload {
    QStringList ids;

    static CleanControlPayload fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    friend bool operator==(const CleanControlPayload&, const CleanControlPayload&) = default;
};

// Payload of "removeControl": controls removed with their descendants.
struct RemoveControlPayload {
    QStringList ids;

    static RemoveControlPayload fromJson(const QJsonObject& json);
    void writeJson(JsonWriter& writer) const;
    friend bool operator==(const RemoveControlPayload&, const RemoveControlPayload&) = default;
};

}  // namespace kivo
