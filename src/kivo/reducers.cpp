/*
 * Computes the next application state for each action and performs the side effects tied to it.
 * appReducer visits the action with Reduce. Most handlers copy the control map, edit the copy and
 * return a new state. Changes to size, brightness, media, window and route are mirrored into the
 * "page" control's attributes, sent to the server and announced as page events, but size,
 * brightness, media and window changes only once the page exists and loading is over. Removed
 * controls are collected, and their remove callbacks run only after the handler returns. Page
 * methods go to the platform services, control methods to registered handlers, and answers go back
 * as "invoke_method_result" page events.
 */
#include "kivo/reducers.h"

#include "kivo/control_tree_check.h"
#include "kivo/errors.h"
#include "kivo/kivo_server.h"
#include "kivo/protocol/invoke_method_result.h"
#include "kivo/protocol/json_writer.h"
#include "ui/foundation/debug.h"

#include <QPointer>

namespace kivo {

namespace {

// Identifier of the page control; it is also the target of every page event sent from here.
const QString kPage = QStringLiteral("page");

// Formats a size with realText for the debug line of a size change.
QString sizeText(const QSizeF& size) {
    return QStringLiteral("Size(%1, %2)").arg(realText(size.width()), realText(size.height()));
}

QString brightnessText(ui::material::Brightness b) {
    return b == ui::material::Brightness::dark ? QStringLiteral("dark") : QStringLiteral("light");
}

// Applies `props` to a copy of the page's attributes and stores the page.
void setPageAttrs(ControlMap& controls, const PropList& props) {
    // The result of find is dereferenced unchecked, so every caller first tests
    // controls.contains(kPage).
    const Control& page = *controls.find(kPage);
    AttrMap attrs = page.attrs();
    for (const auto& [name, value] : props) attrs.insert(name, value);
    // The page record is replaced, not edited: a copy carrying the new attributes goes back under
    // the same key.
    controls.insert(kPage, page.copyWith(std::move(attrs)));
}

// A null server is allowed: the local state still changes, and nothing is reported.
void updatePageOnServer(KivoServer* server, const PropList& props) {
    if (server) server->updateControlState(kPage, props, {.client = false});
}

void sendPageEvent(KivoServer* server, const QString& name, const QString& data) {
    if (server) server->sendPageEvent(kPage, name, data);
}

// Every caller here passes exactly one of result and error. The pair is wrapped in an
// InvokeMethodResult and sent as a page event.
void sendMethodResult(KivoServer* server, const QString& methodId, std::optional<QString> result,
                      std::optional<QString> error) {
    if (!server) return;
    InvokeMethodResult r{methodId, std::move(result), std::move(error)};
    server->sendPageEvent(kPage, QStringLiteral("invoke_method_result"), r.toJsonText());
}

// Example: arguments url=a and x=1 give "{url: a, x: 1}". Used only for the debug line.
QString argumentsText(const InvokeMethodPayload& p) {
    QStringList parts;
    for (const auto& [k, v] : p.arguments) parts.push_back(k + QStringLiteral(": ") + v);
    return u'{' + parts.join(QStringLiteral(", ")) + u'}';
}

// Example: "640" gives 640. A missing argument or a text such as "wide" gives nullopt, so the
// browser option stays unset.
std::optional<int> optionalInt(const InvokeMethodPayload& p, QStringView name) {
    bool ok = false;
    const int v = p.argument(name).toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Runs page methods by name against the platform services. Failures of closeInAppWebView,
// launchUrl and windowToFront are only logged. canLaunchUrl always answers, and getClipboard
// always answers with the text or an error. setClipboard and the two context-menu methods answer
// only on error. Other names do nothing unless they start with "clientStorage:".
void invokePageMethod(KivoServer* server, const InvokeMethodPayload& p) {
    if (!server) return;
    PlatformServices& platform = server->platformServices();
    const QString& name = p.methodName;
    auto errorText = [](const std::exception& e) { return QString::fromUtf8(e.what()); };
    if (name == u"closeInAppWebView") {
        try {
            platform.closeInAppWebView();
        } catch (const std::exception& e) {
            ui::debugPrint(QStringLiteral("closeInAppWebView failed: ") + errorText(e));
        }
    } else if (name == u"launchUrl") {
        try {
            const QString url = p.argument(u"url");
            // An empty or absent url throws into the catch below, so the failure is logged instead
            // of a browser opening.
            if (url.isEmpty()) throw KivoError(QStringLiteral("launchUrl: missing \"url\""));
            WebBrowserOptions options;
            options.windowName = p.argument(u"web_window_name");
            // Only "true", in any letter case, turns on the popup window; a missing argument means
            // no popup.
            options.popupWindow = p.argument(u"web_popup_window").toLower() == u"true";
            options.windowWidth = optionalInt(p, u"window_width");
            options.windowHeight = optionalInt(p, u"window_height");
            platform.openWebBrowser(QUrl(url), options);
        } catch (const std::exception& e) {
            ui::debugPrint(QStringLiteral("launchUrl failed: ") + errorText(e));
        }
    } else if (name == u"canLaunchUrl") {
        bool can = false;
        try {
            can = platform.canLaunchUrl(QUrl(p.argument(u"url")));
        } catch (const std::exception& e) {
            ui::debugPrint(QStringLiteral("canLaunchUrl failed: ") + errorText(e));
        }
        // A failed check still answers, with "false".
        sendMethodResult(server, p.methodId, can ? QStringLiteral("true") : QStringLiteral("false"),
                         std::nullopt);
    } else if (name == u"setClipboard") {
        // Looked up by name so that a missing "data" argument differs from an empty one: without
        // it, nothing is set and nothing is answered.
        const auto it = std::find_if(p.arguments.begin(), p.arguments.end(),
                                     [](const auto& entry) { return entry.first == u"data"; });
        if (it != p.arguments.end()) {
            try {
                platform.setClipboardText(it->second);
            } catch (const std::exception& e) {
                sendMethodResult(server, p.methodId, std::nullopt, errorText(e));
            }
        }
    } else if (name == u"getClipboard") {
        try {
            sendMethodResult(server, p.methodId, platform.clipboardText(), std::nullopt);
        } catch (const std::exception& e) {
            sendMethodResult(server, p.methodId, std::nullopt, errorText(e));
        }
    } else if (name == u"enableBrowserContextMenu" || name == u"disableBrowserContextMenu") {
        try {
            platform.setBrowserContextMenuEnabled(name == u"enableBrowserContextMenu");
        } catch (const std::exception& e) {
            sendMethodResult(server, p.methodId, std::nullopt, errorText(e));
        }
    } else if (name == u"windowToFront") {
        try {
            platform.windowToFront();
        } catch (const std::exception& e) {
            ui::debugPrint(QStringLiteral("windowToFront failed: ") + errorText(e));
        }
    }
    // This check sits outside the else-if chain. mid(14) strips the 14-character prefix
    // "clientStorage:", so "clientStorage:get" hands "get", the method id and the arguments to the
    // storage handler.
    if (name.startsWith(u"clientStorage:")) {
        QMap<QString, QString> args;
        // Copying into a QMap sorts the arguments by key and keeps only the last value of a
        // repeated key.
        for (const auto& [k, v] : p.arguments) args.insert(k, v);
        if (server->clientStorageHandler())
            server->clientStorageHandler()(name.mid(14), p.methodId, args);
        else
            ui::debugPrint(QStringLiteral("No client storage for ") + name);
    }
}

// Looks up the handler registered for the control. An absent or empty handler is logged as "null",
// and the call gets no answer.
void invokeControlMethod(KivoServer* server, const InvokeMethodPayload& p) {
    if (!server) return;
    const auto it = server->methodHandlers().constFind(p.controlId);
    const bool found = it != server->methodHandlers().constEnd() && *it;
    ui::debugPrint(QStringLiteral("Invoke method handler: ") +
                   (found ? QStringLiteral("handler of ") + p.controlId : QStringLiteral("null")));
    if (!found) return;
    const MethodHandler handler = *it;
    QMap<QString, QString> args;
    for (const auto& [k, v] : p.arguments) args.insert(k, v);
    // The reply may run long after this reducer returns. If the server has been destroyed by then,
    // the QPointer reads null and the answer is dropped.
    QPointer<KivoServer> target(server);
    // All copies of reply share this flag, so only the first call of any copy sends. A later call
    // is ignored, including the catch's call when a handler that already replied then throws.
    auto answered = std::make_shared<bool>(false);
    const QString methodId = p.methodId;
    MethodReply reply = [target, answered, methodId](const MethodOutcome& outcome) {
        if (*answered) return;  // one answer per call
        *answered = true;
        if (!target) return;
        // A success without a result is sent as the text "null".
        if (outcome.error)
            sendMethodResult(target, methodId, std::nullopt, outcome.error);
        else
            sendMethodResult(target, methodId, outcome.result.value_or(QStringLiteral("null")), std::nullopt);
    };
    try {
        handler(p.methodName, args, reply);
    } catch (const std::exception& e) {
        reply(MethodOutcome{std::nullopt, QString::fromUtf8(e.what())});
    }
}

// Visitor over the action variant. It reads the current state and collects the controls that any
// handler removes, so appReducer can notify them afterwards.
struct Reduce {
    const AppState& state;
    QList<Control> removed;  // whose remove callbacks run once the action succeeded

    AppState operator()(const PageLoadAction& a) {
        // Starts loading a new page: the address and assets folder change, and every other field
        // is kept.
        return state.copyWith({.pageUri = a.pageUri, .assetsDir = a.assetsDir, .isLoading = true});
    }

    AppState operator()(const PageReconnectingAction& a) {
        return state.copyWith(
            {.isLoading = true, .reconnectDelayMs = a.reconnectDelayMs, .error = QString()});
    }

    AppState operator()(const RegisterWebClientAction& a) {
        const RegisterWebClientResponse& r = a.payload;
        // On failure, loading stays on only if the app is inactive, the reconnect delay resets and
        // the error is shown. The session is not read here, because a failed response may lack it.
        if (r.failed()) {
            return state.copyWith({.isLoading = r.appInactive, .reconnectDelayMs = 0, .error = *r.error});
        }
        // A response that did not fail always carries a session, because fromJson throws
        // otherwise.
        checkControlTree(r.session->controls);
        // A route set while loading was buffered in deepLinkingRoute. Now that the session exists,
        // it is sent, and it is cleared in the new state.
        if (!state.deepLinkingRoute.isEmpty()) {
            ui::debugPrint(QStringLiteral("Sending buffered deep link route: ") + state.deepLinkingRoute);
            sendRouteChangeEvent(a.server, state.deepLinkingRoute);
        }
        return state.copyWith({.deepLinkingRoute = QString(),
                               .sessionId = r.session->id,
                               .isLoading = false,
                               .reconnectDelayMs = 0,
                               .error = QString(),
                               .controls = r.session->controls});
    }

    AppState operator()(const UpdateControlPropsAction& a) {
        ControlMap controls = state.controls;
        changeProps(controls, a.payload.props);
        return state.copyWith({.controls = std::move(controls)});
    }

    AppState operator()(const AppendControlPropsAction& a) {
        ControlMap controls = state.controls;
        appendProps(controls, a.payload.props);
        return state.copyWith({.controls = std::move(controls)});
    }

    AppState operator()(const AddPageControlsAction& a) {
        ControlMap controls = state.controls;
        addControls(controls, a.payload.controls);
        removeControls(controls, a.payload.trimIds, removed);
        return state.copyWith({.controls = std::move(controls)});
    }

    AppState operator()(const ReplacePageControlsAction& a) {
        ControlMap controls = state.controls;
        // The remove flag chooses between removing the listed controls, which queues their remove
        // callbacks, and only cleaning them. The new controls are added after either.
        if (a.payload.remove)
            removeControls(controls, a.payload.ids, removed);
        else
            cleanControls(controls, a.payload.ids);
        addControls(controls, a.payload.controls);
        return state.copyWith({.controls = std::move(controls)});
    }

    // Each message is decoded here and applied in order to one working copy, so a later message
    // sees the effects of the earlier ones. If any message fails to decode, the exception leaves
    // the reducer. No new state is returned, and no remove callbacks run.
    AppState operator()(const PageControlsBatchAction& a) {
        ControlMap controls = state.controls;
        for (const Message& m : a.payload.messages) {
            const QJsonObject payload = m.payload.toObject();
            switch (m.action) {
                case MessageAction::addPageControls: {
                    const auto p = AddPageControlsPayload::fromJson(payload);
                    addControls(controls, p.controls);
                    removeControls(controls, p.trimIds, removed);
                    break;
                }
                case MessageAction::updateControlProps:
                    changeProps(controls, UpdateControlPropsPayload::fromJson(payload).props);
                    break;
                case MessageAction::cleanControl:
                    cleanControls(controls, CleanControlPayload::fromJson(payload).ids);
                    break;
                case MessageAction::removeControl:
                    removeControls(controls, RemoveControlPayload::fromJson(payload).ids, removed);
                    break;
                default:
                    break;  // no effect inside a batch
            }
        }
        return state.copyWith({.controls = std::move(controls)});
    }

    AppState operator()(const CleanControlAction& a) {
        ControlMap controls = state.controls;
        cleanControls(controls, a.payload.ids);
        return state.copyWith({.controls = std::move(controls)});
    }

    AppState operator()(const RemoveControlAction& a) {
        ControlMap controls = state.controls;
        removeControls(controls, a.payload.ids, removed);
        return state.copyWith({.controls = std::move(controls)});
    }

    AppState operator()(const SessionCrashedAction& a) {
        return state.copyWith({.error = a.payload.message});
    }

    // Invoking is only a side effect, so the state comes back unchanged. An empty control id marks
    // a page method.
    AppState operator()(const InvokeMethodAction& a) {
        const InvokeMethodPayload& p = a.payload;
        ui::debugPrint(QStringLiteral("InvokeMethodAction: %1 (controlId: %2) (%3)")
                           .arg(p.methodName, p.controlId, argumentsText(p)));
        if (p.controlId.isEmpty())
            invokePageMethod(a.server, p);
        else
            invokeControlMethod(a.server, p);
        return state;
    }

    AppState operator()(const AppBecomeActiveAction& a) {
        // Coming back to the foreground registers with the server again and clears any shown
        // error.
        if (a.server) a.server->registerWebClientInternal();
        return state.copyWith({.error = QString()});
    }

    AppState operator()(const AppBecomeInactiveAction&) {
        // Loading stays on from here until the next successful registration clears it.
        return state.copyWith({.isLoading = true, .error = QString()});
    }

    // The new route is always stored in state.route. If the page control exists, it also goes into
    // the page's "route" attribute and takes one of three paths. The first route while loading
    // starts registration. A later route while still loading is buffered as the deep link. A route
    // after loading is sent to the server at once.
    AppState operator()(const SetPageRouteAction& a) {
        ControlMap controls = state.controls;
        QString deepLinkingRoute = state.deepLinkingRoute;
        if (const Control* page = controls.find(kPage)) {
            AttrMap attrs = page->attrs();
            attrs.insert(QStringLiteral("route"), a.route);
            controls.insert(kPage, page->copyWith(std::move(attrs)));
            if (state.route.isEmpty() && state.isLoading) {
                ui::debugPrint(QStringLiteral("Registering web client with route: ") + a.route);
                startRegistration(a);
            } else if (state.isLoading) {
                deepLinkingRoute = a.route;
            } else {
                ui::debugPrint(QStringLiteral("New page route: ") + a.route);
                sendRouteChangeEvent(a.server, a.route);
            }
        }
        return state.copyWith(
            {.route = a.route, .deepLinkingRoute = deepLinkingRoute, .controls = std::move(controls)});
    }

    // Reads the window's state, then hands the registration values to the server and connects.
    void startRegistration(const SetPageRouteAction& a) {
        if (!a.server) return;
        // Every value is copied out of state now. The callback runs later, when the state this
        // reducer points to may no longer exist, and it captures only these copies.
        const QString pageName = pageNameFromUri(state.pageUri);
        const QString route = a.route;
        const QString width = realText(state.size.width());
        const QString height = realText(state.size.height());
        const QString brightness = brightnessText(state.displayBrightness);
        const QString media = state.media.toJsonText();
        const QString address = state.pageUri ? state.pageUri->toString() : QString();
        QPointer<KivoServer> server(a.server);
        a.server->platformServices().readWindowMedia([=](const WindowMediaData& w) {
            // The window media arrive asynchronously. If by then the server was destroyed or is
            // disconnecting, the registration is abandoned.
            if (!server || server->isDisconnecting()) return;
            // A window value that is unknown becomes an empty text.
            auto text = [](const std::optional<double>& v) { return v ? realText(*v) : QString(); };
            server->registerWebClient(pageName, route, width, height, text(w.width), text(w.height),
                                      text(w.top), text(w.left), operatingSystemName(), brightness, media);
            server->connect(address);
        });
    }

    // Every size change marks the client registered and stores the size. Only when the page exists
    // and loading is over are width, height and the window attributes (when given) written to the
    // page and the server. A "resized" event then follows, carrying a JSON object with width and
    // height.
    AppState operator()(const PageSizeChangeAction& a) {
        ui::debugPrint(QStringLiteral("New page size: ") + sizeText(a.size));
        ControlMap controls = state.controls;
        if (controls.contains(kPage) && !state.isLoading) {
            PropList m = {{QStringLiteral("width"), realText(a.size.width())},
                          {QStringLiteral("height"), realText(a.size.height())}};
            if (a.window) m.append(windowMediaEventProps(*a.window));
            setPageAttrs(controls, m);
            updatePageOnServer(a.server, m);
            JsonWriter w;
            w.beginObject()
                .key(u"width")
                .real(a.size.width())
                .key(u"height")
                .real(a.size.height())
                .endObject();
            sendPageEvent(a.server, QStringLiteral("resized"), w.text());
        }
        return state.copyWith({.isRegistered = true, .size = a.size, .controls = std::move(controls)});
    }

    AppState operator()(const PageBrightnessChangeAction& a) {
        // The brightness is stored in every case. As "light" or "dark" it reaches the page
        // attribute, the server and the "platformBrightnessChange" event only once loading is
        // over.
        const QString text = brightnessText(a.brightness);
        ui::debugPrint(QStringLiteral("New platform brightness: ") + text);
        ControlMap controls = state.controls;
        if (controls.contains(kPage) && !state.isLoading) {
            setPageAttrs(controls, {{QStringLiteral("platformBrightness"), text}});
            updatePageOnServer(a.server, {{QStringLiteral("platformBrightness"), text}});
            sendPageEvent(a.server, QStringLiteral("platformBrightnessChange"), text);
        }
        return state.copyWith({.displayBrightness = a.brightness, .controls = std::move(controls)});
    }

    AppState operator()(const PageMediaChangeAction& a) {
        // The media are stored in every case. Their JSON text reaches the page's "media"
        // attribute, the server and the "mediaChange" event only once loading is over.
        const QString json = a.media.toJsonText();
        ui::debugPrint(QStringLiteral("New page media: ") + json);
        ControlMap controls = state.controls;
        if (controls.contains(kPage) && !state.isLoading) {
            setPageAttrs(controls, {{QStringLiteral("media"), json}});
            updatePageOnServer(a.server, {{QStringLiteral("media"), json}});
            sendPageEvent(a.server, QStringLiteral("mediaChange"), json);
        }
        return state.copyWith({.media = a.media, .controls = std::move(controls)});
    }

    AppState operator()(const WindowEventAction& a) {
        ui::debugPrint(QStringLiteral("Window event: ") + a.eventName);
        ControlMap controls = state.controls;
        // A window event changes only the page's window attributes, and the event name is passed
        // on as the event data.
        if (controls.contains(kPage) && !state.isLoading) {
            const PropList m = windowMediaEventProps(a.window);
            setPageAttrs(controls, m);
            updatePageOnServer(a.server, m);
            sendPageEvent(a.server, QStringLiteral("window_event"), a.eventName);
        }
        return state.copyWith({.controls = std::move(controls)});
    }
};

}  // namespace

AppState appReducer(const AppState& state, const Action& action) {
    Reduce reduce{state, {}};
    // std::visit takes the visitor by reference here, so handlers fill reduce.removed, which is
    // read below. A handler that throws skips the callbacks.
    AppState next = std::visit(reduce, action);
    // The action succeeded: now the removed controls may say goodbye.
    for (const Control& c : reduce.removed) c.runRemoveCallbacks();
    return next;
}

// Unknown values become empty texts, and known flags become "true" or "false". For example, an
// unknown top gives windowtop "", and a focused window gives windowfocused "true".
PropList windowMediaEventProps(const WindowMediaData& w) {
    auto real = [](const std::optional<double>& v) { return v ? realText(*v) : QString(); };
    auto flag = [](const std::optional<bool>& v) {
        return v ? (*v ? QStringLiteral("true") : QStringLiteral("false")) : QString();
    };
    return {{QStringLiteral("windowwidth"), real(w.width)},
            {QStringLiteral("windowheight"), real(w.height)},
            {QStringLiteral("windowtop"), real(w.top)},
            {QStringLiteral("windowleft"), real(w.left)},
            {QStringLiteral("windowminimized"), flag(w.isMinimized)},
            {QStringLiteral("windowmaximized"), flag(w.isMaximized)},
            {QStringLiteral("windowfocused"), flag(w.isFocused)},
            {QStringLiteral("windowfullscreen"), flag(w.isFullScreen)}};
}

// Keeps at most the first two path segments, with the outer slashes trimmed. "/app/page/x/" gives
// "app/page", "/solo/" gives "solo", and no address or an empty path gives "".
QString pageNameFromUri(const std::optional<QUrl>& uri) {
    if (!uri) return QString();
    QString path = uri->path();
    if (path.startsWith(u'/')) path.remove(0, 1);
    if (path.endsWith(u'/')) path.chop(1);
    const QStringList segments = path.split(u'/');
    if (!path.isEmpty() && segments.size() > 1) return segments[0] + u'/' + segments[1];
    return path;
}

// Mirrors the route into the page's attributes on the server, then announces it as a
// "route_change" page event.
void sendRouteChangeEvent(KivoServer* server, const QString& route) {
    if (!server) return;
    server->updateControlState(kPage, {{QStringLiteral("route"), route}}, {.client = false});
    server->sendPageEvent(kPage, QStringLiteral("route_change"), route);
}

}  // namespace kivo
