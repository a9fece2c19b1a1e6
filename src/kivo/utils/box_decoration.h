#pragma once

#include "kivo/models/page_args_model.h"
#include "ui/material/color_scheme.h"
#include "ui/painting/box_decoration.h"

#include <QJsonValue>
#include <QStringView>

#include <optional>

namespace kivo {

class Control;

// A box decoration: {"shape": box-shape keyword (rectangle), "border_radius": corner radii,
// "color": colour text, "gradient": gradient, "blend_mode": blend-mode keyword, "border": border
// (black sides by default), "shadow": shadows, "image": decoration image}. A circle drops the
// corner radii; without a colour and a gradient the blend mode is dropped.
std::optional<ui::BoxDecoration> boxDecorationFromJSON(const ui::material::ColorScheme* theme,
                                                       const QJsonValue& json, const PageArgsModel* pageArgs);
std::optional<ui::BoxDecoration> parseBoxDecoration(const ui::material::ColorScheme* theme,
                                                    const Control& control, QStringView name,
                                                    const PageArgsModel* pageArgs);

// The parts of a decoration that a control read from separate attributes.
struct BoxDecorationDetails {
    std::optional<ui::BlendMode> blendMode;
    std::optional<ui::Border> border;
    std::optional<ui::BorderRadius> borderRadius;
    std::optional<ui::BoxShadows> shadows;
    std::optional<QColor> color;
    std::optional<ui::Gradient> gradient;
    std::optional<ui::DecorationImage> image;
    std::optional<ui::BoxShape> shape;
};

// No decoration when border, corner radii, shadows, colour, gradient, image and shape are all
// absent; otherwise the decoration of the parts with the same two drops as above (an absent shape
// is a rectangle).
std::optional<ui::BoxDecoration> boxDecorationFromDetails(const BoxDecorationDetails& details);

}  // namespace kivo
