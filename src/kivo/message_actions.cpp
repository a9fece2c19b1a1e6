/*
 * Turns each received protocol message into its store action, decoding the payload with the
 * payload type's fromJson. Every payload is read as a JSON object except the page controls batch,
 * which is read as an array; the register, invoke and app-active actions also carry the server.
 */
#include "kivo/message_actions.h"

namespace kivo {

std::optional<Action> actionFromMessage(const Message& message, KivoServer* server) {
    const QJsonObject payload = message.payload.toObject();
    switch (message.action) {
        case MessageAction::registerWebClient:
            return RegisterWebClientAction{RegisterWebClientResponse::fromJson(payload), server};
        // Sent only by the client, so a received one yields no action.
        case MessageAction::pageEventFromWeb:
            return std::nullopt;
        case MessageAction::updateControlProps:
            return UpdateControlPropsAction{UpdateControlPropsPayload::fromJson(payload)};
        case MessageAction::appendControlProps:
            return AppendControlPropsAction{AppendControlPropsPayload::fromJson(payload)};
        case MessageAction::addPageControls:
            return AddPageControlsAction{AddPageControlsPayload::fromJson(payload)};
        case MessageAction::replacePageControls:
            return ReplacePageControlsAction{ReplacePageControlsPayload::fromJson(payload)};
        case MessageAction::pageControlsBatch:
            return PageControlsBatchAction{PageControlsBatchPayload::fromJson(message.payload.toArray())};
        case MessageAction::cleanControl:
            return CleanControlAction{CleanControlPayload::fromJson(payload)};
        case MessageAction::removeControl:
            return RemoveControlAction{RemoveControlPayload::fromJson(payload)};
        case MessageAction::sessionCrashed:
            return SessionCrashedAction{SessionCrashedPayload::fromJson(payload)};
        case MessageAction::invokeMethod:
            return InvokeMethodAction{InvokeMethodPayload::fromJson(payload), server};
        case MessageAction::appBecomeActive:
            // The payload is decoded only to check its shape, throwing ProtocolError when wrong;
            // the action needs nothing from it.
            AppBecomeActivePayload::fromJson(payload);
            return AppBecomeActiveAction{server};
        case MessageAction::appBecomeInactive:
            AppBecomeInactivePayload::fromJson(payload);
            return AppBecomeInactiveAction{};
    }
    // Reached only for an action value outside the listed cases.
    return std::nullopt;
}

}  // namespace kivo
