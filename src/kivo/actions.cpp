/*
 * Maps an action to the name of the struct it holds, for debug lines.
 */
#include "kivo/actions.h"

namespace kivo {

QString actionName(const Action& action) {
    // Listed in the same order as the alternatives of the `Action` variant, because the variant's
    // index picks the name.
    static const char* const kNames[] = {
        "PageLoadAction",
        "PageReconnectingAction",
        "RegisterWebClientAction",
        "UpdateControlPropsAction",
        "AppendControlPropsAction",
        "AddPageControlsAction",
        "ReplacePageControlsAction",
        "PageControlsBatchAction",
        "CleanControlAction",
        "RemoveControlAction",
        "SessionCrashedAction",
        "InvokeMethodAction",
        "AppBecomeActiveAction",
        "AppBecomeInactiveAction",
        "SetPageRouteAction",
        "PageSizeChangeAction",
        "PageBrightnessChangeAction",
        "PageMediaChangeAction",
        "WindowEventAction",
    };
    // This catches a missing or extra name, but not two names in the wrong order.
    static_assert(std::size(kNames) == std::variant_size_v<Action>);
    // `index()` is the zero-based position of the held alternative; for example, a
    // `SetPageRouteAction` gives index 14, "SetPageRouteAction".
    return QString::fromLatin1(kNames[action.index()]);
}

}  // namespace kivo
