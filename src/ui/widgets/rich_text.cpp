/*
 * Creates and updates the RenderParagraph behind RichText; creation runs the update, so both paths
 * set the same properties.
 */
#include "ui/widgets/rich_text.h"

#include "ui/rendering/paragraph.h"
#include "ui/widgets/directionality.h"

namespace ui {

RenderBox* RichText::createRenderObject(BuildContext& context) const {
    auto* box = new RenderParagraph;
    updateRenderObject(context, *box);
    return box;
}

void RichText::updateRenderObject(BuildContext& context, RenderBox& r) const {
    auto& p = static_cast<RenderParagraph&>(r);
    p.setText(args.text);
    p.setTextAlign(args.textAlign);
    // An explicit textDirection overrides the ambient Directionality; the context is consulted
    // only when it is unset.
    p.setTextDirection(args.textDirection ? *args.textDirection : Directionality::of(context));
    p.setSoftWrap(args.softWrap);
    p.setOverflow(args.overflow);
    p.setMaxLines(args.maxLines);
    p.setTextScaleFactor(args.textScaleFactor);
    p.setStrutStyle(args.strutStyle);
}

}  // namespace ui
