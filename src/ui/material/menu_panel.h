#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/widget.h"
#include "ui/material/theme_types.h"
#include "ui/rendering/box_constraints.h"

#include <QRectF>

#include <chrono>
#include <memory>

// MenuPanel: the surface of an open menu and the keys that move between its items.
namespace ui::material {

// The items of a menu in a column as wide as the widest of them (at least the style's minimum
// width, at most `maxWidth`), on a Material surface of the style's colour, elevation, shadow and
// shape, inside the style's padding; `style` is laid over the theme's menu defaults. The panel is
// a focus scope (`focusScope` when given): Up and Down move the focus to the previous and next
// item, wrapping around, Home and End to the first and last; other keys go to `onKeyEvent`.
// Over `duration` it unfolds downwards from its top edge while it fades in.
class MenuPanel : public StatefulWidget {
  public:
    struct Args {
        Key key;
        std::optional<MenuStyle> style;
        WidgetList children;
        std::shared_ptr<FocusScopeNode> focusScope;
        FocusNode::KeyHandler onKeyEvent;
        bool autofocus = false;
        double maxWidth = kInfinity;
        std::chrono::milliseconds duration{150};
    };
    explicit MenuPanel(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

// Moves the focus within `scope` by `step` items of its reading order from `from` (the primary
// focus when null), wrapping around; to the first item (the last for a negative step) when `from`
// is not in it. Returns whether there was an
// item to move to.
bool moveMenuFocus(FocusNode& scope, int step, const FocusNode* from = nullptr);

// The window rectangle of the render box at `context`, where a menu opened from it anchors; empty
// when it has none.
QRectF menuAnchorRect(const BuildContext& context);

}  // namespace ui::material
