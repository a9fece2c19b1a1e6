#pragma once

#include "kivo/models/app_state.h"
#include "kivo/models/control.h"
#include "kivo/models/page_args_model.h"
#include "ui/material/theme_types.h"

#include <QList>
#include <QSizeF>

namespace kivo {

class Store;

// The page arguments (address and assets directory) of the state.
PageArgsModel pageArgsModelFromState(const AppState& state);
PageArgsModel pageArgsModelFromStore(const Store& store);

struct PageSizeViewModel {
    QSizeF size;
    AppState::Breakpoints sizeBreakpoints;

    static PageSizeViewModel fromState(const AppState& state);
    static PageSizeViewModel fromStore(const Store& store);

    friend bool operator==(const PageSizeViewModel&, const PageSizeViewModel&) = default;
};

// What the page's media watcher needs. `media` takes no part in equality: the
// watcher reports media changes, it does not rebuild for them.
struct PageMediaViewModel {
    bool isRegistered = false;
    QSizeF size;
    ui::material::Brightness displayBrightness = ui::material::Brightness::light;
    PageMediaData media;
    Store* store = nullptr;  // the dispatch function

    static PageMediaViewModel fromState(const AppState& state, Store* store = nullptr);
    static PageMediaViewModel fromStore(Store& store);

    friend bool operator==(const PageMediaViewModel& a, const PageMediaViewModel& b) {
        return a.size == b.size && a.displayBrightness == b.displayBrightness && a.store == b.store &&
               a.isRegistered == b.isRegistered;
    }
};

// The page with its views and the overlay controls of its "offstage" child.
struct RoutesViewModel {
    Control page;
    bool isLoading = true;
    QString error;
    QList<Control> offstageControls;  // visible children of the first "offstage" child
    QList<Control> views;             // visible children of the page that are not "offstage"

    // Throws KivoError when the page or one of its children is missing.
    static RoutesViewModel fromState(const AppState& state);
    static RoutesViewModel fromStore(const Store& store);

    friend bool operator==(const RoutesViewModel&, const RoutesViewModel&) = default;
};

// The target platform named by the page's "platform" attribute, compared without regard to case;
// "windows" when missing or unknown.
ui::material::TargetPlatform targetPlatformFromText(const std::optional<QString>& text);
ui::material::TargetPlatform pagePlatformFromState(const AppState& state);
ui::material::TargetPlatform pagePlatformFromStore(const Store& store);

}  // namespace kivo
