#pragma once

#include "kivo/models/page_args_model.h"
#include "ui/foundation/widget.h"
#include "ui/painting/blend_mode.h"
#include "ui/painting/image_types.h"

#include <QColor>
#include <QString>

#include <optional>

// The image element of image controls: the picture imageElementSource finds (inline Base64 data,
// inline SVG markup, a local file or a network address; raster or SVG), drawn with the caller's
// settings and optionally tinted. What cannot be shown at all becomes an ErrorControl with the
// grammar's message; load errors of files and addresses show the caller's error content when given.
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

// The image element. Every picture takes the size, fit, tint and label of `options`; besides:
//   - Base64 rasters take the repeat and gapless playback; Base64 bytes that do not decode as the
//     picture they claim to be show "Error decoding base64: " and the reason;
//   - raster files and addresses take every setting and show `errorContent` (when given) in place
//     of an image that fails to load;
//   - SVG addresses take the exclusion from semantics.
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
