#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace kivo {

// How a control answers a server's method call: exactly one of the two is set, or
// neither for a call without a result (sent as the text "null").
struct MethodOutcome {
    std::optional<QString> result;
    std::optional<QString> error;
};
using MethodReply = std::function<void(const MethodOutcome& outcome)>;
// Handles one method call for a control; replies once, now or later. A handler
// that throws KivoError (or any std::exception) answers with the error's text.
using MethodHandler = std::function<void(const QString& methodName, const QMap<QString, QString>& arguments,
                                         MethodReply reply)>;
// Handlers by control identifier, shared by the application services and the session client.
using MethodHandlers = QHash<QString, MethodHandler>;

// An ordered list of attribute names and texts.
using PropList = QList<std::pair<QString, QString>>;

// Where updateControlState applies a change.
struct ControlUpdateTargets {
    bool client = true;  // change the local state first
    bool server = true;  // send the change to the server
};

// What every control may do with the session.
class KivoControlBackend {
  public:
    virtual ~KivoControlBackend() = default;

    using UpdateTargets = ControlUpdateTargets;

    // Sends one event of `controlId` to the server.
    virtual void triggerControlEvent(const QString& controlId, const QString& eventName,
                                     const QString& eventData = QString()) = 0;
    // Changes attributes (names lower-cased); the empty text removes an attribute.
    virtual void updateControlState(const QString& controlId, const PropList& props,
                                    UpdateTargets targets = {}) = 0;
    // Registers the handler of method calls for `controlId`, replacing an earlier one.
    virtual void subscribeMethods(const QString& controlId, MethodHandler handler) = 0;
    virtual void unsubscribeMethods(const QString& controlId) = 0;
};

}  // namespace kivo
