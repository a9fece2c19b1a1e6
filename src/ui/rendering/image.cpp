/*
 * Sizes an image box and paints it. The size comes from the configured width and height and from
 * the entry's intrinsic size divided by the scale, keeping the aspect ratio where the constraints
 * allow. setConfig relayouts only when something that affects size changed, but it always
 * repaints. Painting fills a DecorationImage from the config and passes it to
 * updateDecorationNode. An SVG entry is first rasterised at the size it takes on screen, while a
 * raster entry is drawn from its full image with scaleDown by default. Without a ready image the
 * box takes the smallest allowed size and paints nothing.
 */
#include "ui/rendering/image.h"

#include "ui/painting/box_decoration.h"
#include "ui/painting/decoration_painter.h"

#include <QQuickWindow>
#include <cmath>

namespace ui {

RenderImage::RenderImage() {
    setFlag(ItemHasContents, true);
}
RenderImage::~RenderImage() = default;

void RenderImage::setConfig(Config c) {
    // The same entry may have finished loading since the last layout: compare what was laid out.
    const QSize shown = c.entry && c.entry->isReady() ? c.entry->intrinsicSize() : QSize();
    const bool layoutChanged = c.width != config_.width || c.height != config_.height ||
                               c.scale != config_.scale || shown != laidOutImageSize_;
    laidOutImageSize_ = shown;
    config_ = std::move(c);
    if (layoutChanged) markNeedsLayout();
    markNeedsPaint();
}

QSizeF RenderImage::logicalImageSize() const {
    if (!hasImage()) return {};
    // A scale of 0 or less is treated as 1. At scale 2, a 200x100 image is 100x50 logical units.
    const double s = config_.scale > 0 ? config_.scale : 1.0;
    return QSizeF(config_.entry->intrinsicSize()) / s;
}

QSizeF RenderImage::sizeFor(const BoxConstraints& constraints) const {
    // A configured width or height tightens the constraints first. Without an image the box then
    // takes the smallest size those constraints allow.
    const BoxConstraints c = constraints.tighten(config_.width, config_.height);
    if (!hasImage()) return c.smallest();
    return c.constrainSizeAndAttemptToPreserveAspectRatio(logicalImageSize());
}

void RenderImage::performLayout() {
    const QSizeF before = size();
    setSize(sizeFor(constraints()));
    // A size change needs a repaint because the painted node depends on the size.
    if (size() != before) markNeedsPaint();
}

QSizeF RenderImage::computeDryLayout(const BoxConstraints& c) const {
    return sizeFor(c);
}

double RenderImage::computeMinIntrinsicWidth(double h) const {
    // With neither width nor height configured the image can shrink to nothing, so its minimum is
    // 0.
    if (!config_.width && !config_.height) return 0;
    return sizeFor(BoxConstraints::tightFor(std::nullopt,
                                            std::isfinite(h) ? std::optional<double>(h) : std::nullopt))
        .width();
}
double RenderImage::computeMaxIntrinsicWidth(double h) const {
    // A finite height becomes a tight height, and the aspect ratio then gives the width. An
    // infinite height leaves the height free.
    return sizeFor(BoxConstraints::tightFor(std::nullopt,
                                            std::isfinite(h) ? std::optional<double>(h) : std::nullopt))
        .width();
}
double RenderImage::computeMinIntrinsicHeight(double w) const {
    if (!config_.width && !config_.height) return 0;
    return sizeFor(BoxConstraints::tightFor(std::isfinite(w) ? std::optional<double>(w) : std::nullopt))
        .height();
}
double RenderImage::computeMaxIntrinsicHeight(double w) const {
    return sizeFor(BoxConstraints::tightFor(std::isfinite(w) ? std::optional<double>(w) : std::nullopt))
        .height();
}

QSGNode* RenderImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!hasImage() || size().isEmpty()) {
        delete old;
        return nullptr;
    }
    // Without a window a ratio of 1 is assumed.
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    ImageEntry& e = *config_.entry;
    DecorationImage di;
    di.image = e.source();
    di.fit = config_.fit;
    di.alignment = config_.alignment;
    di.repeat = config_.repeat;
    di.filterQuality = config_.filterQuality;
    di.opacity = config_.opacity;
    di.scale = config_.scale;
    // A horizontal flip mirrors the alignment, so the image is placed on the opposite side.
    if (config_.flipHorizontally) di.alignment.x = -di.alignment.x;
    if (config_.color) di.colorFilter = ColorFilter::mode(*config_.color, config_.colorBlendMode);
    QImage pixels;
    if (e.isSvg()) {
        // Vector images are drawn at the size they take on screen (contain by default).
        const FittedSizes fs =
            applyBoxFit(config_.fit.value_or(BoxFit::contain), QSizeF(e.intrinsicSize()), size());
        // The raster size is the destination in device pixels, at least 1x1. A 50x25 destination
        // at ratio 2 gives 100x50.
        const QSize px = (fs.destination * dpr).toSize().expandedTo(QSize(1, 1));
        pixels = e.imageForSize(px);
        di.fit = BoxFit::fill;
        di.scale = 1.0;
        DecorationImage sized = di;
        BoxDecoration d{.image = sized};
        DecorationPaint p;
        const QRectF dest = di.alignment.inscribe(fs.destination, QRectF(QPointF(0, 0), size()));
        // Without repeat, the raster fills the aligned destination rectangle. With repeat, it is
        // tiled over the whole box at its natural size.
        p.rect = di.repeat == ImageRepeat::noRepeat ? dest : QRectF(QPointF(0, 0), size());
        d.image->fit = di.repeat == ImageRepeat::noRepeat ? BoxFit::fill : BoxFit::none;
        // The scale is device pixels per logical unit of the destination: 100 pixels for 50 units
        // gives 2. Each tile then measures the destination size on screen.
        d.image->scale = pixels.width() / std::max(1.0, fs.destination.width());
        p.decoration = &d;
        p.image = pixels;
        p.devicePixelRatio = dpr;
        return updateDecorationNode(old, this, p);
    }
    pixels = e.imageForSize({});
    // Rasters without a fit keep their own size, shrunk to fit the box.
    if (!di.fit) di.fit = BoxFit::scaleDown;
    // The decoration paints over the whole box, and the fit and alignment from the config place
    // the image inside it.
    BoxDecoration d{.image = di};
    DecorationPaint p;
    p.rect = QRectF(QPointF(0, 0), size());
    p.decoration = &d;
    p.image = pixels;
    p.devicePixelRatio = dpr;
    return updateDecorationNode(old, this, p);
}

}  // namespace ui
