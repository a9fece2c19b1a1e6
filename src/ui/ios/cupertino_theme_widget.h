#pragma once

#include "ui/foundation/widget.h"
#include "ui/ios/cupertino_theme.h"

namespace ui::ios {

// The iOS-style theme of a subtree. Where none is in scope, iOS-style widgets follow the Material
// theme in scope (its iOS-style override theme, else the theme derived from it).
class CupertinoTheme : public InheritedWidget {
  public:
    struct Args {
        Key key;
        CupertinoThemeData data;
        WidgetPtr child;
    };
    explicit CupertinoTheme(Args a)
        : InheritedWidget(std::move(a.key), std::move(a.child)), data(std::move(a.data)) {}

    const CupertinoThemeData data;

    bool updateShouldNotify(const InheritedWidget& oldWidget) const override {
        return !(static_cast<const CupertinoTheme&>(oldWidget).data == data);
    }

    // The iOS-style theme in scope. Registers a dependency (on the Material theme when no
    // iOS-style theme is in scope).
    static CupertinoThemeData of(BuildContext& context);
    static Brightness brightnessOf(BuildContext& context);
};

}  // namespace ui::ios
