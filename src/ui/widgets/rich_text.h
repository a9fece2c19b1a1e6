#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/text_span.h"

#include <optional>

namespace ui {

// Paints a tree of text spans with a RenderParagraph (ui/rendering/paragraph.h). The root span's
// style should be complete (Text merges the ambient default style in); unset members fall back to
// the toolkit defaults.
class RichText : public LeafRenderObjectWidget {
  public:
    struct Args {
        Key key;
        TextSpan text;
        TextAlign textAlign = TextAlign::start;
        std::optional<TextDirection> textDirection;  // unset: the ambient direction
        bool softWrap = true;
        TextOverflow overflow = TextOverflow::clip;
        std::optional<int> maxLines;
        double textScaleFactor = 1.0;
        std::optional<StrutStyle> strutStyle;
    };
    explicit RichText(Args a) : LeafRenderObjectWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;

    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
