#pragma once

#include "kivo/protocol/message.h"

#include <QJsonArray>
#include <QList>

namespace kivo {

// Payload of "pageControlsBatch": whole message envelopes applied in order. Only
// "addPageControls", "updateControlProps", "cleanControl" and "removeControl" take
// effect inside a batch; the reducer skips the others.
struct PageControlsBatchPayload {
    QList<Message> messages;

    // Throws ProtocolError when an entry is not an object or not a valid envelope.
    static PageControlsBatchPayload fromJson(const QJsonArray& json);
    // Whether a message of this action has an effect inside a batch.
    static bool appliesInBatch(MessageAction action);
};

}  // namespace kivo
