/*
 * Declares a render box that takes all of its image and painting settings as one Config value and
 * overrides the box hooks for layout, dry layout, intrinsic sizes, hit testing and paint-node
 * updates. Config is read back through config(), and hasImage() reports whether the configured
 * entry can be painted yet.
 */
#pragma once

#include "ui/painting/alignment.h"
#include "ui/painting/blend_mode.h"
#include "ui/painting/image_cache.h"
#include "ui/painting/image_types.h"
#include "ui/rendering/render_box.h"

#include <QColor>
#include <memory>
#include <optional>

namespace ui {

// The render box that paints one decoded image with fit, alignment, repeat and a colour filter.
class RenderImage : public RenderBox {
  public:
    RenderImage();
    ~RenderImage() override;
    // Groups every setting in one value. Width, height, fit and color are optional and stay empty
    // when not given. The defaults are no repeat, a srcIn blend, low filter quality, a scale and
    // opacity of 1, and no flip.
    struct Config {
        std::shared_ptr<ImageEntry> entry;
        std::optional<double> width, height;
        std::optional<BoxFit> fit;
        Alignment alignment;
        ImageRepeat repeat = ImageRepeat::noRepeat;
        std::optional<QColor> color;
        BlendMode colorBlendMode = BlendMode::srcIn;
        FilterQuality filterQuality = FilterQuality::low;
        double scale = 1.0;
        double opacity = 1.0;
        bool flipHorizontally = false;
    };
    void setConfig(Config config);
    const Config& config() const { return config_; }
    // False both when no entry is set and when the entry exists but is not ready, so a caller
    // never needs a separate null check.
    bool hasImage() const { return config_.entry && config_.entry->isReady(); }

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    // Every point inside the box counts as a hit, even while no image is ready.
    bool hitTestSelf(const QPointF&) override { return true; }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  private:
    QSizeF sizeFor(const BoxConstraints& c) const;
    QSizeF logicalImageSize() const;
    Config config_;
    QSize laidOutImageSize_;
};

}  // namespace ui
