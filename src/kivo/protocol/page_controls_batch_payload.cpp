/*
 * Reads the array payload of "pageControlsBatch" into a list of nested messages, each one checked
 * by Message::fromJson as a full envelope. appliesInBatch is a fixed set of four actions. fromJson
 * does not filter by it, so entries with other actions still parse.
 */
#include "kivo/protocol/page_controls_batch_payload.h"

#include "kivo/errors.h"

namespace kivo {

PageControlsBatchPayload PageControlsBatchPayload::fromJson(const QJsonArray& json) {
    PageControlsBatchPayload batch;
    batch.messages.reserve(json.size());
    for (const QJsonValue& v : json) {
        // Any non-object entry fails the whole batch.
        if (!v.isObject())
            throw ProtocolError(QStringLiteral("PageControlsBatchPayload: entries must be messages"));
        // A nested "pageControlsBatch" entry must itself carry an array payload, as for a
        // top-level message.
        batch.messages.push_back(Message::fromJson(v.toObject()));
    }
    return batch;
}

bool PageControlsBatchPayload::appliesInBatch(MessageAction action) {
    switch (action) {
        case MessageAction::addPageControls:
        case MessageAction::updateControlProps:
        case MessageAction::cleanControl:
        case MessageAction::removeControl:
            return true;
        // Every other action gives false, including pageControlsBatch itself.
        default:
            return false;
    }
}

}  // namespace kivo
