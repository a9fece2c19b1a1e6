#pragma once

#include "kivo/models/control.h"
#include "kivo/models/page_args_model.h"
#include "kivo/models/page_media_data.h"
#include "kivo/models/persistent_map.h"
#include "ui/material/color_scheme.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace kivo {

// All controls by identifier. Copies are cheap and a change copies only a few small nodes.
using ControlMap = PersistentMap<QString, Control>;

// The single immutable state of the application.
class AppState {
  public:
    // "xs" 0, "sm" 576, "md" 768, "lg" 992, "xl" 1200, "xxl" 1400, in this order.
    using Breakpoints = QList<std::pair<QString, double>>;

    // Loading, no session, and a control map holding only the page control.
    static AppState initial();

    std::optional<QUrl> pageUri;
    QString assetsDir;
    QString route;
    QString deepLinkingRoute;
    QString sessionId;
    bool isLoading = true;
    bool isRegistered = false;
    int reconnectDelayMs = 0;
    QString error;
    QSizeF size{0, 0};
    ui::material::Brightness displayBrightness = ui::material::Brightness::light;
    PageMediaData media;
    ControlMap controls;

    static const Breakpoints& sizeBreakpoints();

    struct Changes {
        std::optional<QUrl> pageUri;
        std::optional<QString> assetsDir;
        std::optional<QString> route;
        std::optional<QString> deepLinkingRoute;
        std::optional<QString> sessionId;
        std::optional<bool> isLoading;
        std::optional<bool> isRegistered;
        std::optional<int> reconnectDelayMs;
        std::optional<QString> error;
        std::optional<QSizeF> size;
        std::optional<ui::material::Brightness> displayBrightness;
        std::optional<PageMediaData> media;
        std::optional<ControlMap> controls;
    };
    // A copy with the given fields changed; an absent field keeps its value.
    AppState copyWith(Changes changes) const;

    PageArgsModel pageArgs() const { return {pageUri, assetsDir}; }

    // Equality over isLoading, error, sessionId and controls only.
    friend bool operator==(const AppState& a, const AppState& b) {
        return a.isLoading == b.isLoading && a.error == b.error && a.sessionId == b.sessionId &&
               a.controls == b.controls;
    }
    friend bool operator!=(const AppState& a, const AppState& b) { return !(a == b); }
};

}  // namespace kivo
