#pragma once

#include "ui/foundation/widget.h"

#include <QColor>

// The few pictograms Material bars and menus draw themselves (no icon font needed): the menu, the
// back arrow, the close cross, the check mark, the submenu arrow and the overflow dots, drawn from the
// 24-unit Material icon grid and scaled to `size`.
namespace ui::material {

enum class Glyph { menu, arrowBack, close, check, arrowRight, moreVert };

// A `size` square showing `glyph` in `color` (the IconTheme's colour and size when unset). The back
// arrow points to the start side and the submenu arrow to the end side: mirrored under
// right-to-left text.
class GlyphIcon : public StatelessWidget {
  public:
    struct Args {
        Key key;
        Glyph glyph = Glyph::menu;
        std::optional<QColor> color;
        std::optional<double> size;
    };
    explicit GlyphIcon(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui::material
