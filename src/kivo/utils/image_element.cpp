/*
 * Turns an image control's sources and options into an image widget, or into an error control when
 * no usable source is given. buildImage picks its path in a fixed order: non-empty Base64 first,
 * then inline SVG text, then a resolved file or network address, where an .svg ending chooses
 * vector over raster. All helpers share baseArgs for size, fit, tint and label. Raster images add
 * repeat and gapless playback, and only file and network rasters add filter quality, semantics
 * exclusion and the caller's error content.
 */
#include "kivo/utils/image_element.h"

#include "kivo/controls/error_control.h"
#include "kivo/utils/images.h"
#include "ui/widgets/image.h"

namespace kivo {

namespace {

using Format = ui::ImageSource::Format;

const QString base64ErrorPrefix = QStringLiteral("Error decoding base64: ");

// The settings every element shares: size, tint and label.
ui::Image::Args baseArgs(const ImageOptions& o, const std::optional<QString>& semanticsLabel) {
    ui::Image::Args a;
    a.width = o.width;
    a.height = o.height;
    a.fit = o.fit;
    a.color = o.color;
    // Without a blend mode the tint uses srcIn, and an absent label becomes an empty text.
    a.colorBlendMode = o.colorBlendMode.value_or(ui::BlendMode::srcIn);
    a.semanticsLabel = semanticsLabel.value_or(QString());
    return a;
}

ui::WidgetPtr svgPicture(ui::ImageSource source, const ImageOptions& o,
                         const std::optional<QString>& semanticsLabel) {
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
    // Gapless playback defaults to off here, unlike Base64 rasters, where it defaults to on.
    a.gaplessPlayback = o.gaplessPlayback.value_or(false);
    // Every failed load returns the same errorContent widget. When none is given, no error builder
    // is set.
    if (errorContent)
        a.errorBuilder = [errorContent](ui::BuildContext&, const QString&) { return errorContent; };
    return ui::make<ui::Image>(std::move(a));
}

ui::WidgetPtr base64Image(const QString& srcBase64, const ImageOptions& o,
                          const std::optional<QString>& semanticsLabel) {
    QString error;
    const std::optional<QByteArray> bytes = decodeBase64(srcBase64, &error);
    // Base64 that cannot be decoded yields an error control, not an image.
    if (!bytes) return ui::make<ErrorControl>(base64ErrorPrefix + error);
    ui::Image::Args a = baseArgs(o, semanticsLabel);
    // Decoded bytes that contain the SVG namespace declaration are drawn as SVG; all other bytes
    // are drawn as raster.
    if (bytes->contains(svgNamespaceDeclaration)) {
        a.source = ui::ImageSource::fromBytes(*bytes, Format::svg);
    } else {
        a.source = ui::ImageSource::fromBytes(*bytes, Format::raster);
        a.repeat = o.repeat;
        a.gaplessPlayback = o.gaplessPlayback.value_or(true);
    }
    // Bytes that do not decode as the picture they claim to be are reported like bad Base64.
    a.errorBuilder = [](ui::BuildContext&, const QString& error) {
        return ui::make<ErrorControl>(base64ErrorPrefix + error);
    };
    return ui::make<ui::Image>(std::move(a));
}

}  // namespace

ui::WidgetPtr buildImage(ui::WidgetPtr errorContent, const PageArgsModel& pageArgs,
                         const std::optional<QString>& semanticsLabel, const std::optional<QString>& src,
                         const std::optional<QString>& srcBase64, const ImageOptions& options) {
    // A non-empty Base64 source wins even when src is also set, and an empty one is treated as
    // missing.
    if (srcBase64 && !srcBase64->isEmpty()) return base64Image(*srcBase64, options, semanticsLabel);
    if (!src || src->isEmpty())
        return ui::make<ErrorControl>(QStringLiteral("A valid src or src_base64 must be specified."));
    // A src that itself holds SVG markup is drawn straight from its UTF-8 bytes, without being
    // resolved as a path.
    if (src->contains(QLatin1String(svgNamespaceDeclaration)))
        return svgPicture(ui::ImageSource::fromBytes(src->toUtf8(), Format::svg), options, semanticsLabel);

    const AssetSrc asset = getAssetSrc(*src, pageArgs.pageUri, pageArgs.assetsDir);
    // The extension test is case-sensitive, so a path ending in ".SVG" is treated as raster.
    const bool svg = asset.path.endsWith(QLatin1String(".svg"));
    if (asset.isFile) {
        if (svg)
            return getSvgPictureFromFile(options.colorBlendMode, options.color, options.fit, options.height,
                                         semanticsLabel, asset.path, options.width);
        return rasterImage(ui::ImageSource::fromFile(asset.path, Format::raster), options, semanticsLabel,
                           std::move(errorContent));
    }
    if (svg) {
        // Network SVG takes the base settings plus semantics exclusion, whereas file SVG built
        // through getSvgPictureFromFile does not set exclusion.
        ui::Image::Args a = baseArgs(options, semanticsLabel);
        a.source = ui::ImageSource::fromNetwork(asset.path, Format::svg);
        a.excludeFromSemantics = options.excludeFromSemantics;
        return ui::make<ui::Image>(std::move(a));
    }
    return rasterImage(ui::ImageSource::fromNetwork(asset.path, Format::raster), options, semanticsLabel,
                       std::move(errorContent));
}

ui::WidgetPtr getSvgPictureFromFile(std::optional<ui::BlendMode> blendMode, std::optional<QColor> color,
                                    std::optional<ui::BoxFit> fit, std::optional<double> height,
                                    const std::optional<QString>& semanticsLabel, const QString& path,
                                    std::optional<double> width) {
    // Only tint, blend mode, fit and size are set here; every other option keeps its default.
    const ImageOptions o{
        .color = color, .colorBlendMode = blendMode, .fit = fit, .height = height, .width = width};
    return svgPicture(ui::ImageSource::fromFile(path, Format::svg), o, semanticsLabel);
}

}  // namespace kivo
