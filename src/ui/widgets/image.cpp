#include "ui/widgets/image.h"

#include "ui/painting/box_decoration.h"
#include "ui/painting/decoration_painter.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/sized_box.h"

#include <QQuickWindow>
#include <cmath>

namespace ui {

std::shared_ptr<const Image> Image::memory(QByteArray bytes, Args a) {
    a.source = ImageSource::fromBytes(std::move(bytes));
    return make<Image>(std::move(a));
}
std::shared_ptr<const Image> Image::file(QString path, Args a) {
    a.source = ImageSource::fromFile(std::move(path));
    return make<Image>(std::move(a));
}
std::shared_ptr<const Image> Image::network(QString url, Args a) {
    a.source = ImageSource::fromNetwork(std::move(url));
    return make<Image>(std::move(a));
}

namespace {

class ImageState : public State<Image> {
  public:
    void initState() override { resolve(); }
    void didUpdateWidget(const Image& old) override {
        if (!(old.args.source == widget().args.source)) resolve();
    }
    void dispose() override { QObject::disconnect(m_connection); }

    WidgetPtr build(BuildContext& context) override {
        const Image::Args& a = widget().args;
        if (m_entry->status() == ImageEntry::Status::error && a.errorBuilder)
            return a.errorBuilder(context, m_entry->error());
        // Without gapless playback a new source shows nothing until it has loaded.
        std::shared_ptr<ImageEntry> shown = m_entry;
        if (!m_entry->isReady() && a.gaplessPlayback && m_previous && m_previous->isReady())
            shown = m_previous;
        const TextDirection dir = Directionality::of(context);
        return make<RawImage>(RenderImage::Config{
            .entry = shown,
            .width = a.width,
            .height = a.height,
            .fit = a.fit,
            .alignment = a.alignment.resolve(dir),
            .repeat = a.repeat,
            .color = a.color,
            .colorBlendMode = a.colorBlendMode,
            .filterQuality = a.filterQuality,
            .scale = a.scale,
            .opacity = a.opacity,
            .flipHorizontally = a.matchTextDirection && dir == TextDirection::rtl,
        });
    }

  private:
    void resolve() {
        QObject::disconnect(m_connection);
        m_previous = m_entry;
        m_entry = ImageCache::obtain(widget().args.source);
        // Loading finishes on a later turn of the event loop: rebuild then.
        m_connection = QObject::connect(m_entry.get(), &ImageEntry::changed, m_entry.get(), [this] {
            if (mounted()) setState();
        });
    }

    std::shared_ptr<ImageEntry> m_entry;
    std::shared_ptr<ImageEntry> m_previous;
    QMetaObject::Connection m_connection;
};

}  // namespace

std::unique_ptr<StateBase> Image::createState() const {
    return std::make_unique<ImageState>();
}

RenderBox* RawImage::createRenderObject(BuildContext& context) const {
    auto* box = new RenderImage;
    updateRenderObject(context, *box);
    return box;
}

void RawImage::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderImage&>(r).setConfig(config);
}

RenderImage::RenderImage() {
    setFlag(ItemHasContents, true);
}
RenderImage::~RenderImage() = default;

void RenderImage::setConfig(Config c) {
    // The same entry may have finished loading since the last layout: compare what was laid out.
    const QSize shown = c.entry && c.entry->isReady() ? c.entry->intrinsicSize() : QSize();
    const bool layoutChanged = c.width != m_config.width || c.height != m_config.height ||
                               c.scale != m_config.scale || shown != m_laidOutImageSize;
    m_laidOutImageSize = shown;
    m_config = std::move(c);
    if (layoutChanged) markNeedsLayout();
    markNeedsPaint();
}

QSizeF RenderImage::logicalImageSize() const {
    if (!hasImage()) return {};
    const double s = m_config.scale > 0 ? m_config.scale : 1.0;
    return QSizeF(m_config.entry->intrinsicSize()) / s;
}

QSizeF RenderImage::sizeFor(const BoxConstraints& constraints) const {
    const BoxConstraints c = constraints.tighten(m_config.width, m_config.height);
    if (!hasImage()) return c.smallest();
    return c.constrainSizeAndAttemptToPreserveAspectRatio(logicalImageSize());
}

void RenderImage::performLayout() {
    setSize(sizeFor(constraints()));
    markNeedsPaint();
}

QSizeF RenderImage::computeDryLayout(const BoxConstraints& c) const {
    return sizeFor(c);
}

double RenderImage::computeMinIntrinsicWidth(double h) const {
    if (!m_config.width && !m_config.height) return 0;
    return sizeFor(BoxConstraints::tightFor(std::nullopt,
                                            std::isfinite(h) ? std::optional<double>(h) : std::nullopt))
        .width();
}
double RenderImage::computeMaxIntrinsicWidth(double h) const {
    return sizeFor(BoxConstraints::tightFor(std::nullopt,
                                            std::isfinite(h) ? std::optional<double>(h) : std::nullopt))
        .width();
}
double RenderImage::computeMinIntrinsicHeight(double w) const {
    if (!m_config.width && !m_config.height) return 0;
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
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    ImageEntry& e = *m_config.entry;
    DecorationImage di;
    di.image = e.source();
    di.fit = m_config.fit;
    di.alignment = m_config.alignment;
    di.repeat = m_config.repeat;
    di.filterQuality = m_config.filterQuality;
    di.opacity = m_config.opacity;
    di.scale = m_config.scale;
    if (m_config.flipHorizontally) di.alignment.x = -di.alignment.x;
    if (m_config.color) di.colorFilter = ColorFilter::mode(*m_config.color, m_config.colorBlendMode);
    QImage pixels;
    if (e.isSvg()) {
        // Vector images are drawn at the size they take on screen (contain by default).
        const FittedSizes fs =
            applyBoxFit(m_config.fit.value_or(BoxFit::contain), QSizeF(e.intrinsicSize()), size());
        const QSize px = (fs.destination * dpr).toSize().expandedTo(QSize(1, 1));
        pixels = e.imageForSize(px);
        di.fit = BoxFit::fill;
        di.scale = 1.0;
        DecorationImage sized = di;
        BoxDecoration d{.image = sized};
        DecorationPaint p;
        const QRectF dest = di.alignment.inscribe(fs.destination, QRectF(QPointF(0, 0), size()));
        p.rect = di.repeat == ImageRepeat::noRepeat ? dest : QRectF(QPointF(0, 0), size());
        d.image->fit = di.repeat == ImageRepeat::noRepeat ? BoxFit::fill : BoxFit::none;
        d.image->scale = pixels.width() / std::max(1.0, fs.destination.width());
        p.decoration = &d;
        p.image = pixels;
        p.devicePixelRatio = dpr;
        return updateDecorationNode(old, this, p);
    }
    pixels = e.imageForSize({});
    // Rasters without a fit keep their own size, shrunk to fit the box.
    if (!di.fit) di.fit = BoxFit::scaleDown;
    BoxDecoration d{.image = di};
    DecorationPaint p;
    p.rect = QRectF(QPointF(0, 0), size());
    p.decoration = &d;
    p.image = pixels;
    p.devicePixelRatio = dpr;
    return updateDecorationNode(old, this, p);
}

}  // namespace ui
