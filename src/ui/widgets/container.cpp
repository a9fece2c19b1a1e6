/*
 * Expands a Container into a chain of simpler widgets. The child is wrapped from the inside out,
 * so the last wrapper added is the outermost. The order is: a filler or an Align around the child,
 * inner Padding, a clip following the decoration, the background and then the foreground
 * DecoratedBox, a ConstrainedBox, the margin Padding and finally a Transform. Each wrapper is
 * added only when its option is set.
 */
#include "ui/widgets/container.h"

#include "ui/widgets/align.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/limited_box.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/transform.h"

namespace ui {

namespace {

// The clip that follows the decoration's outline: an oval for circles, the rounded rectangle of
// its corner radii, else the box.
WidgetPtr clipToDecoration(const BoxDecoration& decoration, Clip clip, WidgetPtr child) {
    if (decoration.shape == BoxShape::circle) {
        return make<ClipOval>({.clipBehavior = clip, .child = std::move(child)});
    }
    if (decoration.borderRadius && !decoration.borderRadius->isZero()) {
        return make<ClipRRect>(
            {.borderRadius = *decoration.borderRadius, .clipBehavior = clip, .child = std::move(child)});
    }
    return make<ClipRect>({.clipBehavior = clip, .child = std::move(child)});
}

}  // namespace

WidgetPtr Container::build(BuildContext&) const {
    const Args& a = args;
    std::optional<BoxDecoration> decoration = a.decoration;
    // A colour alone becomes a decoration holding just that colour. An explicit decoration takes
    // precedence over color.
    if (!decoration && a.color) decoration = BoxDecoration{.color = a.color};

    std::optional<BoxConstraints> constraints = a.constraints;
    // A width or height given together with constraints tightens those constraints. When no
    // constraints are given, tightFor builds them from the width and height alone.
    if (a.width || a.height) {
        const BoxConstraints tight = BoxConstraints::tightFor(a.width, a.height);
        constraints = constraints ? constraints->tighten(a.width, a.height) : tight;
    }

    WidgetPtr current = a.child;
    // When there is no child and the constraints are not tight, this expanding filler is used.
    // Following the header, it fills bounded space and takes none under unbounded constraints.
    // Alignment is applied only in the other case.
    if (!current && (!constraints || !constraints->isTight())) {
        current =
            make<LimitedBox>({.maxWidth = 0,
                              .maxHeight = 0,
                              .child = make<ConstrainedBox>({.constraints = BoxConstraints::expand()})});
    } else if (a.alignment) {
        current = make<Align>({.alignment = *a.alignment, .child = std::move(current)});
    }

    EdgeInsetsGeometry padding = a.padding.value_or(EdgeInsetsGeometry{});
    // The decoration's padding is added to the absolute part of the padding, so the child sits
    // inside the border.
    if (decoration) padding.absolute = padding.absolute + decoration->padding();
    // A Padding widget is added only when the summed insets differ from the empty default.
    if (padding != EdgeInsetsGeometry{})
        current = make<Padding>({.padding = padding, .child = std::move(current)});

    // The clip sits inside the DecoratedBox, so it cuts what lies within the decoration and not
    // the painted decoration itself.
    if (decoration && a.clipBehavior != Clip::none) {
        current = clipToDecoration(*decoration, a.clipBehavior, std::move(current));
    }
    if (decoration) current = make<DecoratedBox>({.decoration = *decoration, .child = std::move(current)});
    if (a.foregroundDecoration) {
        current = make<DecoratedBox>({.decoration = *a.foregroundDecoration,
                                      .position = DecorationPosition::foreground,
                                      .child = std::move(current)});
    }
    // The constraints wrap the decorations, so the decorations fill the constrained size. The
    // margin is added outside them, so it is not part of the width and height.
    if (constraints)
        current = make<ConstrainedBox>({.constraints = *constraints, .child = std::move(current)});
    if (a.margin) current = make<Padding>({.padding = *a.margin, .child = std::move(current)});
    if (a.transform) {
        // A transform without a transformAlignment turns about the top-left corner.
        current = make<Transform>({.matrix = *a.transform,
                                   .alignment = a.transformAlignment.value_or(Alignment::topLeft),
                                   .child = std::move(current)});
    }
    return current;
}

}  // namespace ui
