// Image: a picture from an address, a file of the assets, inline SVG markup or Base64 data, with
// the "error_content" child in place of a picture that fails to load. Wire type "image".
#include "kivo/controls/control_context.h"
#include "kivo/controls/error_control.h"
#include "kivo/controls/image_element.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/widgets/clip.h"

namespace kivo::controls {

namespace {

// src and srcBase64 are empty strings when absent. The drawing settings are grouped as
// ImageOptions for kivo::buildImage.
struct ImageAttrs {
    QString src, srcBase64;
    std::optional<QString> semanticsLabel;
    ImageOptions options;
    std::optional<ui::BorderRadius> borderRadius;
};

// filterquality defaults to low and repeat to no repeat. gaplessPlayback stays empty so that the
// image element can choose its default by the kind of source.
ImageAttrs read(const AttrReader& a) {
    return {.src = a.text(u"src", QString()),
            .srcBase64 = a.text(u"srcbase64", QString()),
            .semanticsLabel = a.text(u"semanticslabel"),
            .options = {.color = a.color(u"color"),
                        .colorBlendMode = a.keyword<ui::BlendMode>(u"colorblendmode"),
                        .excludeFromSemantics = a.flag(u"excludefromsemantics", false),
                        .filterQuality = a.keyword(u"filterquality", ui::FilterQuality::low),
                        .fit = a.keyword<ui::BoxFit>(u"fit"),
                        .gaplessPlayback = a.flag(u"gaplessplayback"),
                        .height = a.number(u"height"),
                        .repeat = a.keyword(u"repeat", ui::ImageRepeat::noRepeat),
                        .width = a.number(u"width")},
            .borderRadius = a.radius(u"borderradius")};
}

}  // namespace

ui::WidgetPtr buildImage(const ControlContext& c) {
    const ImageAttrs at = read(c.attrs());
    // Neither source is given, so the error is shown before any loading starts.
    if (at.src.isEmpty() && at.srcBase64.isEmpty())
        return ui::make<ErrorControl>(
            QStringLiteral("Image must have either \"src\" or \"src_base64\" specified."));
    // The scope may have no page arguments; a default PageArgsModel is passed in that case.
    const PageArgsModel* pageArgs = c.attrs().scope().pageArgs;
    ui::WidgetPtr image =
        kivo::buildImage(c.buildChildNamed(u"error_content"), pageArgs ? *pageArgs : PageArgsModel{},
                         at.semanticsLabel, at.src, at.srcBase64, at.options);
    // The clip wraps the whole element, so the error content shown in place of a failed picture is
    // clipped too.
    if (at.borderRadius) image = ui::make<ui::ClipRRect>({.borderRadius = *at.borderRadius, .child = image});
    return c.constrained(image);
}

}  // namespace kivo::controls
