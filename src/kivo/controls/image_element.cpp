/*
 * Turns image attributes into one image widget. imageElementSource resolves the address or the
 * Base64 data into a source with a kind and a format, and buildImage chooses a builder by those
 * two. Base64 data is tried first. Files and network addresses are then split into SVG or raster,
 * and every other kind ends as an inline SVG picture. baseArgs gives every branch the same size,
 * fit, tint and label, and each builder adds only the settings its kind takes.
 */
#include "kivo/controls/image_element.h"

#include "kivo/controls/error_control.h"
#include "kivo/utils/images.h"
#include "ui/widgets/image.h"

namespace kivo {

namespace {

using Format = ui::ImageSource::Format;
using Kind = ui::ImageSource::Kind;

// The settings every element shares: size, tint and label.
ui::Image::Args baseArgs(const ImageOptions& o, const std::optional<QString>& semanticsLabel) {
    // Both the SVG and the raster builders start from this.
    ui::Image::Args a;
    a.width = o.width;
    a.height = o.height;
    a.fit = o.fit;
    a.color = o.color;
    // Without a blend mode, a tint uses source-in. The colour then paints only where the picture
    // has pixels.
    a.colorBlendMode = o.colorBlendMode.value_or(ui::BlendMode::srcIn);
    a.semanticsLabel = semanticsLabel.value_or(QString());
    return a;
}

ui::WidgetPtr svgPicture(ui::ImageSource source, const ImageOptions& o,
                         const std::optional<QString>& semanticsLabel) {
    // Repeat, filter quality, exclusion from semantics and gapless playback stay at the defaults
    // of ui::Image::Args.
    ui::Image::Args a = baseArgs(o, semanticsLabel);
    a.source = std::move(source);
    return ui::make<ui::Image>(std::move(a));
}

// A raster file or network image with every setting of `o`.
ui::WidgetPtr rasterImage(ui::ImageSource source, const ImageOptions& o,
                          const std::optional<QString>& semanticsLabel, ui::WidgetPtr errorContent) {
    ui::Image::Args a = baseArgs(o, semanticsLabel);
    a.source = std::move(source);
    a.repeat = o.repeat;
    a.filterQuality = o.filterQuality;
    a.excludeFromSemantics = o.excludeFromSemantics;
    // Files and addresses default to false. Base64 rasters default to true in base64Image.
    a.gaplessPlayback = o.gaplessPlayback.value_or(false);
    if (errorContent)
        a.errorBuilder = [errorContent](ui::BuildContext&, const QString&) { return errorContent; };
    return ui::make<ui::Image>(std::move(a));
}

// Decoded Base64 bytes, SVG or raster.
ui::WidgetPtr base64Image(ui::ImageSource source, const ImageOptions& o,
                          const std::optional<QString>& semanticsLabel) {
    ui::Image::Args a = baseArgs(o, semanticsLabel);
    // Only Base64 rasters take repeat and gapless playback. Base64 SVG keeps just the base
    // settings.
    if (source.format == Format::raster) {
        a.repeat = o.repeat;
        a.gaplessPlayback = o.gaplessPlayback.value_or(true);
    }
    a.source = std::move(source);
    // Bytes that do not decode as the picture they claim to be are reported like bad Base64.
    a.errorBuilder = [](ui::BuildContext&, const QString& error) {
        return ui::make<ErrorControl>(QStringLiteral("Error decoding base64: ") + error);
    };
    return ui::make<ui::Image>(std::move(a));
}

}  // namespace

ui::WidgetPtr buildImage(ui::WidgetPtr errorContent, const PageArgsModel& pageArgs,
                         const std::optional<QString>& semanticsLabel, const std::optional<QString>& src,
                         const std::optional<QString>& srcBase64, const ImageOptions& options) {
    // imageElementSource fills `error` when it cannot resolve a source.
    QString error;
    std::optional<ui::ImageSource> source = imageElementSource(src, srcBase64, pageArgs, &error);
    if (!source) return ui::make<ErrorControl>(error);
    // Non-empty Base64 data takes precedence over `src`, even when both are given.
    if (srcBase64 && !srcBase64->isEmpty()) return base64Image(std::move(*source), options, semanticsLabel);
    const bool svg = source->format == Format::svg;
    switch (source->kind) {
        case Kind::file:
            // A local SVG file goes through the same path as direct callers of
            // getSvgPictureFromFile, which receive only the base settings.
            if (svg)
                return getSvgPictureFromFile(options.colorBlendMode, options.color, options.fit,
                                             options.height, semanticsLabel, source->location, options.width);
            return rasterImage(std::move(*source), options, semanticsLabel, std::move(errorContent));
        case Kind::network:
            if (svg) {
                // A network SVG gets the base settings and the semantics exclusion, but no error
                // content.
                ui::Image::Args a = baseArgs(options, semanticsLabel);
                a.source = std::move(*source);
                a.excludeFromSemantics = options.excludeFromSemantics;
                return ui::make<ui::Image>(std::move(a));
            }
            return rasterImage(std::move(*source), options, semanticsLabel, std::move(errorContent));
        // Byte and empty kinds leave the switch and are drawn as inline SVG below.
        case Kind::bytes:
        case Kind::none:
            break;
    }
    // Inline SVG markup.
    return svgPicture(std::move(*source), options, semanticsLabel);
}

ui::WidgetPtr getSvgPictureFromFile(std::optional<ui::BlendMode> blendMode, std::optional<QColor> color,
                                    std::optional<ui::BoxFit> fit, std::optional<double> height,
                                    const std::optional<QString>& semanticsLabel, const QString& path,
                                    std::optional<double> width) {
    // Rebuilds ImageOptions from the separate arguments. Repeat, filter quality and the flags keep
    // their defaults, which svgPicture does not read anyway.
    const ImageOptions o{
        .color = color, .colorBlendMode = blendMode, .fit = fit, .height = height, .width = width};
    return svgPicture(ui::ImageSource::fromFile(path, Format::svg), o, semanticsLabel);
}

}  // namespace kivo
