#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace ui {

// How an image is inscribed into a box.
enum class BoxFit { fill, contain, cover, fitWidth, fitHeight, none, scaleDown };

// How an image that is smaller than its box is repeated.
enum class ImageRepeat { repeat, repeatX, repeatY, noRepeat };

// The sampling quality for scaled images: none is nearest-neighbour, the others smooth.
enum class FilterQuality { none, low, medium, high };

// Where an image's bytes come from, and how they are decoded.
struct ImageSource {
    enum class Kind { none, bytes, file, network };
    // detect: SVG when the bytes or the location look like it (looksLikeSvg), else raster;
    // raster: the raster decoders only; svg: the SVG renderer only.
    enum class Format { detect, raster, svg };

    Kind kind = Kind::none;
    QByteArray bytes;  // Kind::bytes: the encoded image (raster or SVG)
    QString location;  // Kind::file: a local path; Kind::network: an http(s) address
    Format format = Format::detect;

    static ImageSource fromBytes(QByteArray bytes, Format format = Format::detect) {
        return {Kind::bytes, std::move(bytes), {}, format};
    }
    static ImageSource fromFile(QString path, Format format = Format::detect) {
        return {Kind::file, {}, std::move(path), format};
    }
    static ImageSource fromNetwork(QString url, Format format = Format::detect) {
        return {Kind::network, {}, std::move(url), format};
    }

    bool isNone() const { return kind == Kind::none; }
    // True when the bytes or the location name an SVG document.
    bool looksLikeSvg() const;
    // A key identifying the source in caches.
    QString cacheKey() const;

    friend bool operator==(const ImageSource& a, const ImageSource& b) {
        return a.kind == b.kind && a.format == b.format && a.location == b.location &&
               (a.bytes.constData() == b.bytes.constData() || a.bytes == b.bytes);
    }
};

// The part of the image that is shown (`source`, in image pixels) and the size it is drawn at
// (`destination`, in logical pixels), for one fit.
struct FittedSizes {
    QSizeF source;
    QSizeF destination;
};

FittedSizes applyBoxFit(BoxFit fit, const QSizeF& inputSize, const QSizeF& outputSize);

}  // namespace ui
