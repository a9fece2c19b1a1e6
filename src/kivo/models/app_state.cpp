/*
 * Builds the initial application state, the shared size breakpoints and changed copies of the
 * state. copyWith copies the whole state and overwrites only the fields present in Changes.
 */
#include "kivo/models/app_state.h"

namespace kivo {

AppState AppState::initial() {
    AppState state;
    // The root control has id and type "page" and an empty parent id, so it exists before any page
    // controls arrive.
    state.controls.insert(QStringLiteral("page"),
                          Control(QStringLiteral("page"), QString(), QStringLiteral("page"), QString()));
    return state;
}

const AppState::Breakpoints& AppState::sizeBreakpoints() {
    // Built once, on first use, and shared by every caller.
    static const Breakpoints breakpoints = {{QStringLiteral("xs"), 0},    {QStringLiteral("sm"), 576},
                                            {QStringLiteral("md"), 768},  {QStringLiteral("lg"), 992},
                                            {QStringLiteral("xl"), 1200}, {QStringLiteral("xxl"), 1400}};
    return breakpoints;
}

AppState AppState::copyWith(Changes c) const {
    AppState s = *this;
    // An engaged pageUri replaces the old one; copyWith cannot set pageUri back to no value.
    if (c.pageUri) s.pageUri = std::move(c.pageUri);
    if (c.assetsDir) s.assetsDir = std::move(*c.assetsDir);
    if (c.route) s.route = std::move(*c.route);
    if (c.deepLinkingRoute) s.deepLinkingRoute = std::move(*c.deepLinkingRoute);
    if (c.sessionId) s.sessionId = std::move(*c.sessionId);
    if (c.isLoading) s.isLoading = *c.isLoading;
    if (c.isRegistered) s.isRegistered = *c.isRegistered;
    if (c.reconnectDelayMs) s.reconnectDelayMs = *c.reconnectDelayMs;
    if (c.error) s.error = std::move(*c.error);
    if (c.size) s.size = *c.size;
    if (c.displayBrightness) s.displayBrightness = *c.displayBrightness;
    if (c.media) s.media = *c.media;
    if (c.controls) s.controls = std::move(*c.controls);
    return s;
}

}  // namespace kivo
