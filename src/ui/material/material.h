#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/basic_types.h"
#include "ui/painting/borders.h"
#include "ui/painting/text_style.h"

#include <QColor>
#include <chrono>
#include <optional>

// Material: the surface Material components stand on.
namespace ui::material {

// canvas: a coloured surface; transparency: no fill and no shadow (ink and clip only).
enum class MaterialType { canvas, transparency };

// A surface of `color` (the theme's surface colour when unset) with the outline `shape` (a
// rectangle, or rounded by `borderRadius` when only that is given), raised by `elevation`: it
// casts the Material 3 key and ambient shadows in `shadowColor` (the scheme's shadow) and, in
// Material 3 themes, takes the `surfaceTintColor` (the scheme's surface tint) at the tonal
// elevation's opacity. A change of colour or elevation animates over `animationDuration`.
// `clipBehavior` other than none clips the child to the shape. The surface takes pointers inside
// its shape, so what lies below does not see them.
class Material : public StatefulWidget {
  public:
    using Duration = std::chrono::milliseconds;
    static constexpr Duration kDefaultAnimationDuration{200};

    struct Args {
        Key key;
        MaterialType type = MaterialType::canvas;
        std::optional<QColor> color;
        double elevation = 0.0;
        std::optional<QColor> shadowColor;
        std::optional<QColor> surfaceTintColor;
        std::optional<ShapeBorder> shape;
        std::optional<BorderRadius> borderRadius;
        Clip clipBehavior = Clip::none;
        Duration animationDuration = kDefaultAnimationDuration;
        // The text style of the text below: the theme's body-medium style when absent.
        std::optional<TextStyle> textStyle;
        WidgetPtr child;
    };
    explicit Material(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;

    // The outline the surface takes: `shape`, else a rectangle rounded by `borderRadius`.
    ShapeBorder resolvedShape() const;

    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui::material
