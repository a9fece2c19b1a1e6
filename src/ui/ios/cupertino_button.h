#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/widget.h"
#include "ui/painting/alignment.h"
#include "ui/painting/borders.h"
#include "ui/painting/edge_insets.h"

#include <QColor>
#include <functional>
#include <memory>
#include <optional>

// CupertinoButton: the iOS-style button, the counterpart of the Material buttons on Apple platforms.
namespace ui::ios {

// `child` in the theme's action text style (the primary colour; white on a filled button; grey
// while disabled), at least `minSize` square, padded and placed by `alignment`. With `color` the
// button is a rounded fill of that colour (`disabledColor` while disabled, the quaternary system
// fill by default). A press fades the button to `pressedOpacity` and back on release. Space and
// Enter press a focused button. Without `onPressed` the button is disabled.
class CupertinoButton : public StatefulWidget {
  public:
    static constexpr double kMinSize = 44.0;
    static constexpr double kPressedOpacity = 0.4;
    static constexpr double kBorderRadius = 8.0;

    struct Args {
        Key key;
        WidgetPtr child;
        std::function<void()> onPressed;
        std::function<void(bool)> onFocusChange;
        std::optional<EdgeInsetsGeometry> padding;  // 16 around, 14 by 64 on a filled button
        std::optional<QColor> color;
        std::optional<QColor> disabledColor;
        std::optional<QColor> foregroundColor;  // the text colour
        double minSize = kMinSize;
        double pressedOpacity = kPressedOpacity;
        BorderRadius borderRadius = BorderRadius::circular(kBorderRadius);
        AlignmentGeometry alignment = Alignment::center;
        std::shared_ptr<FocusNode> focusNode;
        bool autofocus = false;
    };
    explicit CupertinoButton(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;

    bool enabled() const { return bool(args.onPressed); }

    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui::ios
