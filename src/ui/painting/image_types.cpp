/*
 * Implements ImageSource's SVG sniffing and cache keys, and the box-fit arithmetic. looksLikeSvg
 * checks the start of the bytes or the location's suffix; cacheKey gives a string that separates
 * sources by kind, content or location and by a forced format. applyBoxFit computes, for each
 * BoxFit, how much of the image is shown and at what size it is drawn.
 */
#include "ui/painting/image_types.h"

#include <QCryptographicHash>
#include <algorithm>

namespace ui {

bool ImageSource::looksLikeSvg() const {
    switch (kind) {
        case Kind::bytes: {
            // Only the first 4096 bytes are searched, so an `<svg` tag further in is not seen.
            const QByteArray head = bytes.left(4096);
            return head.contains("<svg") || head.contains("xmlns=\"http://www.w3.org/2000/svg\"");
        }
        case Kind::file:
        case Kind::network: {
            QString path = location;
            const qsizetype q = path.indexOf(QLatin1Char('?'));
            // Only network addresses lose their query, e.g. "a.svg?v=2" becomes "a.svg"; file
            // paths keep any '?'. The suffix match is case-sensitive.
            if (kind == Kind::network && q >= 0) path.truncate(q);
            return path.endsWith(QLatin1String(".svg")) || path.endsWith(QLatin1String(".svgz"));
        }
        case Kind::none:
            return false;
    }
    return false;
}

QString ImageSource::cacheKey() const {
    // A forced format prefixes the detect-format key, so the same bytes detected and forced to SVG
    // get separate entries; the recursion stops after one level because the copy's format is
    // detect.
    if (format != Format::detect) {
        ImageSource detected = *this;
        detected.format = Format::detect;
        return (format == Format::svg ? QStringLiteral("svg:") : QStringLiteral("raster:")) +
               detected.cacheKey();
    }
    switch (kind) {
        case Kind::bytes:
            // Bytes are keyed by the SHA-1 of their content, so equal contents in different
            // buffers share one key.
            return QStringLiteral("bytes:") +
                   QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
        case Kind::file:
            return QStringLiteral("file:") + location;
        case Kind::network:
            return QStringLiteral("net:") + location;
        case Kind::none:
            return {};
    }
    return {};
}

FittedSizes applyBoxFit(BoxFit fit, const QSizeF& input, const QSizeF& output) {
    // Any non-positive dimension returns default-constructed sizes, i.e. nothing to draw.
    if (input.height() <= 0 || input.width() <= 0 || output.height() <= 0 || output.width() <= 0) return {};
    QSizeF src, dst;
    // outAspect > inAspect means the box is relatively wider than the image.
    const double inAspect = input.width() / input.height();
    const double outAspect = output.width() / output.height();
    switch (fit) {
        case BoxFit::fill:
            src = input;
            dst = output;
            break;
        // The whole image, scaled to touch the box on one axis: 200×100 into 100×100 gives a
        // 100×50 destination.
        case BoxFit::contain:
            src = input;
            dst = outAspect > inAspect ? QSizeF(src.width() * output.height() / src.height(), output.height())
                                       : QSizeF(output.width(), src.height() * output.width() / src.width());
            break;
        // The source is cropped to the box's aspect and drawn over the whole box: 200×100 into
        // 100×100 shows a 100×100 source.
        case BoxFit::cover:
            src = outAspect > inAspect
                      ? QSizeF(input.width(), input.width() * output.height() / output.width())
                      : QSizeF(input.height() * output.width() / output.height(), input.height());
            dst = output;
            break;
        // The destination is always as wide as the box; when the box is relatively wider, the
        // source is cropped in height instead.
        case BoxFit::fitWidth:
            if (outAspect > inAspect) {
                src = QSizeF(input.width(), input.width() * output.height() / output.width());
                dst = output;
            } else {
                src = input;
                dst = QSizeF(output.width(), input.height() * output.width() / input.width());
            }
            break;
        // The mirror case: the destination is always as tall as the box, and a relatively narrower
        // box crops the source's width.
        case BoxFit::fitHeight:
            if (outAspect > inAspect) {
                src = input;
                dst = QSizeF(input.width() * output.height() / input.height(), output.height());
            } else {
                src = QSizeF(input.height() * output.width() / output.height(), input.height());
                dst = output;
            }
            break;
        // No scaling: source and destination are the overlap of the two sizes.
        case BoxFit::none:
            src = QSizeF(std::min(input.width(), output.width()), std::min(input.height(), output.height()));
            dst = src;
            break;
        // Natural size unless the image exceeds the box on either axis, in which case it behaves
        // as contain.
        case BoxFit::scaleDown:
            src = input;
            dst = input;
            if (dst.width() > output.width() || dst.height() > output.height()) {
                dst = outAspect > inAspect
                          ? QSizeF(src.width() * output.height() / src.height(), output.height())
                          : QSizeF(output.width(), src.height() * output.width() / src.width());
            }
            break;
    }
    return {src, dst};
}

}  // namespace ui
