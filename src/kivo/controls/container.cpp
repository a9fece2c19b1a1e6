// Container: a decorated box around its content child, with padding, margin, alignment and size.
// Wire type "container".
#include "ui/widgets/container.h"
#include "kivo/controls/control_context.h"
#include "kivo/utils/box_decoration.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/foundation/debug.h"

namespace kivo::controls {

namespace {

struct ContainerAttrs {
    std::optional<ui::EdgeInsets> padding, margin;
    std::optional<ui::Alignment> alignment;
    std::optional<double> width, height;
    BoxDecorationDetails decoration;
    std::optional<ui::BoxDecoration> foregroundDecoration;
    ui::Clip clipBehavior = ui::Clip::none;
};

ContainerAttrs read(const AttrReader& a) {
    const std::optional<ui::BorderRadius> borderRadius = a.radius(u"borderradius");
    // "image" wins; else an image from "imagesrcbase64" or "imagesrc" with fit, repeat and opacity.
    std::optional<ui::DecorationImage> image = a.decorationImage(u"image");
    if (!image) {
        if (const std::optional<ui::ImageSource> src = a.image(u"imagesrc", u"imagesrcbase64")) {
            image = ui::DecorationImage{.image = *src,
                                        .fit = a.keyword<ui::BoxFit>(u"imagefit"),
                                        .repeat = a.keyword(u"imagerepeat", ui::ImageRepeat::noRepeat),
                                        .opacity = a.number(u"imageopacity", 1.0)};
        }
    }
    const ui::material::ColorScheme* scheme = a.colorScheme();
    return {.padding = a.insets(u"padding"),
            .margin = a.insets(u"margin"),
            .alignment = a.alignment(u"alignment"),
            .width = a.number(u"width"),
            .height = a.number(u"height"),
            .decoration = {.blendMode = a.keyword<ui::BlendMode>(u"blendmode"),
                           .border = a.border(u"border", scheme ? scheme->primary : std::nullopt),
                           .borderRadius = borderRadius,
                           .shadows = a.shadows(u"shadow"),
                           .color = a.color(u"bgcolor"),
                           .gradient = a.gradient(u"gradient"),
                           .image = image,
                           .shape = a.keyword<ui::BoxShape>(u"shape")},
            .foregroundDecoration = a.decoration(u"foregrounddecoration"),
            .clipBehavior = a.keyword(u"clipbehavior", borderRadius ? ui::Clip::antiAlias : ui::Clip::none)};
}

}  // namespace

ui::WidgetPtr buildContainer(const ControlContext& c) {
    ui::debugPrint(QStringLiteral("Container build: ") + c.id());
    const ContainerAttrs at = read(c.attrs());
    return c.constrained(ui::make<ui::Container>({.alignment = at.alignment,
                                                  .padding = at.padding,
                                                  .decoration = boxDecorationFromDetails(at.decoration),
                                                  .foregroundDecoration = at.foregroundDecoration,
                                                  .width = at.width,
                                                  .height = at.height,
                                                  .margin = at.margin,
                                                  .clipBehavior = at.clipBehavior,
                                                  .child = c.buildChildNamed(u"content")}));
}

}  // namespace kivo::controls
