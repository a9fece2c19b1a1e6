#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/widget.h"
#include "ui/gestures/mouse_cursor.h"
#include "ui/material/component_themes.h"
#include "ui/painting/basic_types.h"
#include "ui/painting/borders.h"

#include <QColor>
#include <functional>
#include <memory>
#include <optional>

// FloatingActionButton: the page's raised primary action.
namespace ui::material {

// A raised button of one of four sizes: small, regular and large hold `child` (an icon) in a
// fixed square; the extended one is a pill of the regular height holding `child` (when given), a
// gap and `label`. Each look value is its argument, else the theme's floating action button
// theme, else the defaults of the size. The elevation follows the state: the hover elevation while
// hovered, the highlight elevation while pressed, the focus elevation while focused, the disabled
// elevation without `onPressed`. Hover, focus and splash colours draw the ink.
class FloatingActionButton : public StatelessWidget {
  public:
    struct Args {
        Key key;
        FloatingActionButtonSize size = FloatingActionButtonSize::regular;
        WidgetPtr child;
        WidgetPtr label;
        std::function<void()> onPressed;
        std::optional<QColor> foregroundColor, backgroundColor, focusColor, hoverColor, splashColor;
        std::optional<double> elevation, focusElevation, hoverElevation, highlightElevation,
            disabledElevation;
        std::optional<ShapeBorder> shape;
        Clip clipBehavior = Clip::none;
        std::optional<SystemMouseCursor> mouseCursor;
        std::shared_ptr<FocusNode> focusNode;
        bool autofocus = false;
    };
    explicit FloatingActionButton(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;

    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui::material
