#pragma once

#include "ui/foundation/widget.h"

#include <QColor>
#include <optional>

// CupertinoPageScaffold: the frame of an iOS-style page.
namespace ui::ios {

// `navigationBar` (any widget, at its own height) across the top and `child` in the space below
// it, on `backgroundColor` (the iOS-style theme's scaffold background). Text below takes the
// theme's body text style.
class CupertinoPageScaffold : public StatelessWidget {
  public:
    struct Args {
        Key key;
        WidgetPtr navigationBar;
        std::optional<QColor> backgroundColor;
        WidgetPtr child;
    };
    explicit CupertinoPageScaffold(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui::ios
