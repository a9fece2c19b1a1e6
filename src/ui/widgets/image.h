#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/alignment.h"
#include "ui/painting/blend_mode.h"
#include "ui/painting/image_cache.h"
#include "ui/painting/image_types.h"
#include "ui/rendering/image.h"

#include <QColor>
#include <functional>
#include <memory>
#include <optional>

namespace ui {

// Shows an image from bytes, a file or an http(s) address, raster or SVG. Network images load
// asynchronously through the per-process image cache; until then the widget is empty (sized by
// `width`/`height` when given). When loading fails, `errorBuilder` (if any) is shown instead.
class Image : public StatefulWidget {
  public:
    using ErrorBuilder = std::function<WidgetPtr(BuildContext&, const QString& error)>;
    struct Args {
        Key key;
        ImageSource source;
        std::optional<double> width;
        std::optional<double> height;
        std::optional<BoxFit> fit;  // unset: contain for SVG, scaleDown-like raw size for rasters
        AlignmentGeometry alignment = Alignment::center;
        ImageRepeat repeat = ImageRepeat::noRepeat;
        std::optional<QColor> color;
        BlendMode colorBlendMode = BlendMode::srcIn;
        FilterQuality filterQuality = FilterQuality::low;
        double scale = 1.0;
        double opacity = 1.0;
        bool matchTextDirection = false;
        bool gaplessPlayback = false;
        ErrorBuilder errorBuilder;
        QString semanticsLabel;
        bool excludeFromSemantics = false;
    };
    explicit Image(Args a) : StatefulWidget(std::move(a.key)), args(std::move(a)) {}
    // Shorthands that set `source` in `a`.
    static std::shared_ptr<const Image> memory(QByteArray bytes, Args a);
    static std::shared_ptr<const Image> file(QString path, Args a);
    static std::shared_ptr<const Image> network(QString url, Args a);

    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

// A leaf widget around RenderImage for an already obtained cache entry.
class RawImage : public LeafRenderObjectWidget {
  public:
    explicit RawImage(RenderImage::Config config, Key key = {})
        : LeafRenderObjectWidget(std::move(key)), config(std::move(config)) {}
    const RenderImage::Config config;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
