#pragma once

#include "ui/painting/alignment.h"
#include "ui/painting/color_filter.h"
#include "ui/painting/image_types.h"

#include <QRectF>
#include <optional>

namespace ui {

// An image painted as part of a box decoration, above the fill and gradient and below the border.
struct DecorationImage {
    ImageSource image;
    std::optional<ColorFilter> colorFilter;
    std::optional<BoxFit> fit;  // unset: scaleDown without a centre slice, fill with one
    Alignment alignment = Alignment::center;
    std::optional<QRectF> centerSlice;  // nine-patch centre, in image pixels
    ImageRepeat repeat = ImageRepeat::noRepeat;
    bool matchTextDirection = false;
    double scale = 1.0;  // image pixels per logical pixel
    double opacity = 1.0;
    FilterQuality filterQuality = FilterQuality::medium;
    bool invertColors = false;
    bool isAntiAlias = false;

    friend bool operator==(const DecorationImage&, const DecorationImage&) = default;
};

}  // namespace ui
