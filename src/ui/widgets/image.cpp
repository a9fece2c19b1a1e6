/*
 * Turns an Image widget's arguments into a RawImage bound to an image cache entry. The three
 * factory functions only set the source and build the widget. ImageState obtains an entry from
 * ImageCache when it starts and again whenever the source changes, and rebuilds when that entry
 * signals a change. build() shows the error builder after a failed load; otherwise it picks the
 * current entry, or the previous one under gapless playback, and resolves alignment and flipping
 * against the text direction in scope.
 */
#include "ui/widgets/image.h"

#include "ui/widgets/directionality.h"
#include "ui/widgets/sized_box.h"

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
        // Only a different source needs a new cache entry; other argument changes keep the current
        // entry.
        if (!(old.args.source == widget().args.source)) resolve();
    }
    void dispose() override { QObject::disconnect(connection_); }

    WidgetPtr build(BuildContext& context) override {
        const Image::Args& a = widget().args;
        if (entry_->status() == ImageEntry::Status::error && a.errorBuilder)
            return a.errorBuilder(context, entry_->error());
        // Without gapless playback a new source shows nothing until it has loaded.
        std::shared_ptr<ImageEntry> shown = entry_;
        // Example: the source changes from A to B with gapless playback on. While B loads, A (now
        // in previous_) stays drawn, as long as A was ready.
        if (!entry_->isReady() && a.gaplessPlayback && previous_ && previous_->isReady()) shown = previous_;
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
        // The old entry is cut off first, so a late change signal from it can no longer cause a
        // rebuild.
        QObject::disconnect(connection_);
        // The outgoing entry becomes previous_ so build() can keep drawing it; this state's hold
        // on the entry before that is dropped.
        previous_ = entry_;
        entry_ = ImageCache::obtain(widget().args.source);
        // Loading finishes on a later turn of the event loop: rebuild then.
        connection_ = QObject::connect(entry_.get(), &ImageEntry::changed, entry_.get(), [this] {
            // The entry may signal after this state has left the tree; mounted() keeps setState
            // from running then.
            if (mounted()) setState();
        });
    }

    std::shared_ptr<ImageEntry> entry_;
    std::shared_ptr<ImageEntry> previous_;
    // The lambda captures a raw this, which is why both resolve() and dispose() disconnect it.
    QMetaObject::Connection connection_;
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
    // The cast relies on createRenderObject having made a RenderImage for this widget type.
    static_cast<RenderImage&>(r).setConfig(config);
}

}  // namespace ui
