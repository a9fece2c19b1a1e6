// SafeArea: pads its child away from the parts of the window the system draws over.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/edge_insets.h"

namespace ui {

// On each enabled side the padding is the larger of the media padding and `minimum`; a disabled
// side gets `minimum` alone. With `maintainBottomViewPadding` the bottom follows the view padding
// (which an on-screen keyboard does not reduce). The child sees the consumed padding removed from
// its media values.
class SafeArea : public StatelessWidget {
  public:
    struct Args {
        Key key;
        bool left = true, top = true, right = true, bottom = true;
        EdgeInsets minimum;
        bool maintainBottomViewPadding = false;
        WidgetPtr child;
    };
    explicit SafeArea(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui
