/*
 * Derives page-level models and the target platform from AppState; each fromStore reads the
 * store's state and hands it to fromState. RoutesViewModel splits the "page" control's children
 * into visible views and the visible children of its first "offstage" child. The platform comes
 * from the page's "platform" attribute, falling back to windows.
 */
#include "kivo/models/page_view_models.h"

#include "kivo/errors.h"
#include "kivo/store.h"

namespace kivo {

using ui::material::TargetPlatform;

PageArgsModel pageArgsModelFromState(const AppState& state) {
    return state.pageArgs();
}
PageArgsModel pageArgsModelFromStore(const Store& store) {
    return pageArgsModelFromState(store.state());
}

PageSizeViewModel PageSizeViewModel::fromState(const AppState& state) {
    return {state.size, AppState::sizeBreakpoints()};
}
PageSizeViewModel PageSizeViewModel::fromStore(const Store& store) {
    return fromState(store.state());
}

PageMediaViewModel PageMediaViewModel::fromState(const AppState& state, Store* store) {
    return {state.isRegistered, state.size, state.displayBrightness, state.media, store};
}
PageMediaViewModel PageMediaViewModel::fromStore(Store& store) {
    return fromState(store.state(), &store);
}

RoutesViewModel RoutesViewModel::fromState(const AppState& state) {
    // Unlike the control models, every missing identifier here throws, the page itself included.
    const Control* page = state.controls.find(QStringLiteral("page"));
    if (!page) throw KivoError(QStringLiteral("Control \"page\" does not exist"));
    RoutesViewModel vm{*page, state.isLoading, state.error, {}, {}};
    bool offstageFound = false;
    for (const QString& id : page->childIds()) {
        const Control* child = state.controls.find(id);
        if (!child) throw KivoError(QStringLiteral("Control \"%1\" does not exist").arg(id));
        // The type is compared as written, without lowering.
        if (child->type() == u"offstage") {
            // Only the first offstage child contributes overlays; any later one is skipped and
            // never lands in views either, and the offstage child's own visibility is not checked.
            if (offstageFound) continue;
            offstageFound = true;
            for (const QString& overlayId : child->childIds()) {
                const Control* overlay = state.controls.find(overlayId);
                if (!overlay) throw KivoError(QStringLiteral("Control \"%1\" does not exist").arg(overlayId));
                if (overlay->isVisible()) vm.offstageControls.push_back(*overlay);
            }
        } else if (child->isVisible()) {
            vm.views.push_back(*child);
        }
    }
    return vm;
}

RoutesViewModel RoutesViewModel::fromStore(const Store& store) {
    return fromState(store.state());
}

TargetPlatform targetPlatformFromText(const std::optional<QString>& text) {
    // Absent text and any unknown name both give windows: "MacOS" lowers to "macos" and maps to
    // macOS, while "mac" gives windows.
    if (!text) return TargetPlatform::windows;
    static const std::pair<const char*, TargetPlatform> kNames[] = {
        {"android", TargetPlatform::android}, {"fuchsia", TargetPlatform::fuchsia},
        {"ios", TargetPlatform::iOS},         {"linux", TargetPlatform::linuxOS},
        {"macos", TargetPlatform::macOS},     {"windows", TargetPlatform::windows},
    };
    const QString lower = text->toLower();
    for (const auto& [name, platform] : kNames) {
        if (lower == QLatin1StringView(name)) return platform;
    }
    return TargetPlatform::windows;
}

TargetPlatform pagePlatformFromState(const AppState& state) {
    const Control* page = state.controls.find(QStringLiteral("page"));
    // A missing page and a missing attribute both pass nullopt, so both end at windows.
    return targetPlatformFromText(page ? page->attrString(u"platform") : std::nullopt);
}

TargetPlatform pagePlatformFromStore(const Store& store) {
    return pagePlatformFromState(store.state());
}

}  // namespace kivo
