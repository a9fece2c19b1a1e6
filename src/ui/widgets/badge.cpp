/*
 * Builds a Badge. The mark (a round dot, or a pill around the label) takes its colours and text
 * style from its own arguments, then from the nearest BadgeStyle, then from fixed defaults. It is
 * laid in a Stack over the child and shifted so its centre sits on the alignment point plus
 * offset.
 */
#include "ui/widgets/badge.h"

#include "ui/widgets/align.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/fractional_translation.h"
#include "ui/widgets/listener.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/text.h"
#include "ui/widgets/transform.h"

namespace ui {

namespace {
const QColor kBackground(0xB3, 0x26, 0x1E);
const QColor kText(0xFF, 0xFF, 0xFF);
}  // namespace

WidgetPtr Badge::build(BuildContext& context) const {
    const Args& a = args;
    // A hidden badge returns the child itself, which may be null, with no Stack around it.
    if (!a.isLabelVisible) return a.child;
    const auto* themed = context.dependOnInheritedWidgetOfExactType<BadgeStyle>();
    const QColor background = a.backgroundColor.value_or(
        themed && themed->backgroundColor ? *themed->backgroundColor : kBackground);
    const QColor textColor = a.textColor.value_or(themed && themed->textColor ? *themed->textColor : kText);
    WidgetPtr mark;
    if (!a.label) {
        mark = make<DecoratedBox>(
            {.decoration = {.color = background, .borderRadius = BorderRadius::circular(a.smallSize / 2)},
             .child = make<SizedBox>({.width = a.smallSize, .height = a.smallSize})});
    } else {
        TextStyle style = a.textStyle                   ? *a.textStyle
                          : themed && themed->textStyle ? *themed->textStyle
                                                        : TextStyle{};
        if (!style.fontSize) style.fontSize = 11;
        if (!style.fontWeight) style.fontWeight = 500;
        // The text colour replaces the style's unless the badge's own textStyle sets one, so a
        // themed style's colour is always overridden.
        if (!a.textStyle || !style.color) style.color = textColor;
        mark = make<DecoratedBox>(
            {.decoration = {.color = background, .borderRadius = BorderRadius::circular(a.largeSize / 2)},
             .child = make<ConstrainedBox>(
                 {.constraints = BoxConstraints(a.largeSize, kInfinity, a.largeSize, a.largeSize),
                  .child = make<Padding>(
                      {.padding = a.padding,
                       .child = make<Center>(
                           {.widthFactor = 1.0,
                            .child = make<Text>(Text::Args{.data = *a.label, .style = style})})})})});
    }
    // Centred on the alignment point: Align puts the badge's own alignment point there, so half its
    // size further out along the alignment puts its centre there.
    const Alignment at = a.alignment.resolve(Directionality::of(context));
    // For an alignment resolving to (1, -1), the translation is (0.5, -0.5) of the badge's size:
    // half its width right and half its height up, putting its centre on the point. The offset is
    // then added in pixels.
    QMatrix4x4 shift;
    shift.translate(a.offset.x(), a.offset.y());
    WidgetPtr placed = make<Align>(
        {.alignment = a.alignment,
         .child = make<Transform>(
             {.matrix = shift,
              .child = make<FractionalTranslation>(
                  {.translation = {at.x / 2, at.y / 2}, .child = make<IgnorePointer>({.child = mark})})})});
    // A null child becomes an empty SizedBox so the Stack keeps a base. Positioned::fill gives the
    // Align the child's whole area, and Clip::none lets the badge overflow it.
    return make<Stack>({.clipBehavior = Clip::none,
                        .children = {a.child ? a.child : make<SizedBox>({}), Positioned::fill(placed)}});
}

}  // namespace ui
