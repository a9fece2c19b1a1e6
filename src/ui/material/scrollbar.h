// Scrollbar: the Material scrollbar, a RawScrollbar dressed from the theme's scrollbar values
// (and the Material defaults for what the theme leaves open).
#pragma once

#include "ui/foundation/widget.h"
#include "ui/widgets/scroll/raw_scrollbar.h"

#include <optional>

namespace ui::material {

// A thumb in the on-surface colour at low opacity (darker while dragged), rounded, 8 thick on
// desktops. Options left unset come from ScrollbarThemeData in the theme, then the defaults.
class Scrollbar : public StatelessWidget {
  public:
    struct Args {
        Key key;
        std::shared_ptr<ScrollController> controller;
        std::optional<ScrollbarVisibility> visibility;
        std::optional<double> thickness;
        std::optional<double> radius;
        std::optional<bool> trackVisible;
        std::optional<bool> interactive;
        WidgetPtr child;
    };
    explicit Scrollbar(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui::material
