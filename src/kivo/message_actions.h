#pragma once

#include "kivo/actions.h"
#include "kivo/protocol/message.h"

#include <optional>

namespace kivo {

// The store action a received message asks for, with `server` as the session to
// answer through (may be null). No action for messages the client only sends.
// Throws ProtocolError when the payload does not have the action's shape.
std::optional<Action> actionFromMessage(const Message& message, KivoServer* server);

}  // namespace kivo
