#pragma once

#include "kivo/models/page_args_model.h"
#include "ui/foundation/widget.h"
#include "ui/painting/blend_mode.h"
#include "ui/painting/image_types.h"

#include <QColor>
#include <QString>

#include <optional>

// The image element of image controls: from inline Base64 data, inline SVG markup, a local file
// or a network address, raster or SVG, optionally tinted. What cannot be shown at all becomes an
// ErrorControl with a fixed message; load errors of files and addresses show the caller's error
// content when given.
namespace kivo {

// How the image is drawn. A tint (`color`) applies `colorBlendMode` (source-in when absent).
struct ImageOptions {
    std::optional<QColor> color;
    std::optional<ui::BlendMode> colorBlendMode;
    bool excludeFromSemantics = false;
    ui::FilterQuality filterQuality = ui::FilterQuality::low;
    std::optional<ui::BoxFit> fit;        // SVG pictures: contain when absent
    std::optional<bool> gaplessPlayback;  // when absent: true for Base64 rasters, else false
    std::optional<double> height;
    ui::ImageRepeat repeat = ui::ImageRepeat::noRepeat;
    std::optional<double> width;
};

// The image element:
//   1. a non-empty `srcBase64` is decoded (failure: "Error decoding base64: " and the reason); bytes
//      holding the SVG namespace declaration are a tinted SVG picture, others a raster image; a
//      picture that cannot be decoded gives the same error control;
//   2. without `src` or `srcBase64`: "A valid src or src_base64 must be specified.";
//   3. a `src` holding the SVG namespace declaration is SVG markup, drawn from its UTF-8 bytes;
//   4. otherwise `src` is resolved by getAssetSrc: files and addresses whose path ends with ".svg"
//      (exact letter case) are SVG pictures, all others rasters; raster files and addresses show
//      `errorContent` (when given) in place of an image that fails to load.
ui::WidgetPtr buildImage(ui::WidgetPtr errorContent, const PageArgsModel& pageArgs,
                         const std::optional<QString>& semanticsLabel, const std::optional<QString>& src,
                         const std::optional<QString>& srcBase64, const ImageOptions& options = {});

// An SVG picture read from the local file `path`, tinted with `color` and `blendMode` (source-in
// when absent), inscribed by `fit` (contain when absent).
ui::WidgetPtr getSvgPictureFromFile(std::optional<ui::BlendMode> blendMode, std::optional<QColor> color,
                                    std::optional<ui::BoxFit> fit, std::optional<double> height,
                                    const std::optional<QString>& semanticsLabel, const QString& path,
                                    std::optional<double> width);

}  // namespace kivo
