/*
 * Builds the inherited default text settings and turns a Text widget into a RichText.
 * DefaultTextStyle::of reads the nearest DefaultTextStyle, registering a dependency, or falls back
 * to built-in values. Text::build resolves each setting in a fixed order: its own argument first,
 * then the inherited value, then a constant.
 */
#include "ui/widgets/text.h"

#include "ui/text/text_font.h"
#include "ui/widgets/rich_text.h"

namespace ui {

// Dependents rebuild only when one of the five inherited values differs; a change to the child
// alone does not notify them.
bool DefaultTextStyle::updateShouldNotify(const InheritedWidget& o) const {
    const auto& old = static_cast<const DefaultTextStyle&>(o);
    return old.style != style || old.textAlign != textAlign || old.softWrap != softWrap ||
           old.overflow != overflow || old.maxLines != maxLines;
}

DefaultTextStyle::Values DefaultTextStyle::of(BuildContext& context) {
    // Merging the found style onto defaultTextStyle() means fields the nearest style leaves unset
    // still come from the toolkit default.
    if (auto* d = context.dependOnInheritedWidgetOfExactType<DefaultTextStyle>())
        return {defaultTextStyle().merge(d->style), d->textAlign, d->softWrap, d->overflow, d->maxLines};
    // With no DefaultTextStyle in scope, the values match the Args defaults: wrap on, clip
    // overflow, and no alignment or line limit.
    return {defaultTextStyle(), std::nullopt, true, TextOverflow::clip, std::nullopt};
}

WidgetPtr DefaultTextStyle::merge(BuildContext& context, const TextStyle& style, WidgetPtr child) {
    // Reading through of() registers a dependency on `context`, so the merged widget is rebuilt
    // when the enclosing default changes.
    const Values v = of(context);
    return make<DefaultTextStyle>({.style = v.style.merge(style),
                                   .textAlign = v.textAlign,
                                   .softWrap = v.softWrap,
                                   .overflow = v.overflow,
                                   .maxLines = v.maxLines,
                                   .child = std::move(child)});
}

WidgetPtr Text::build(BuildContext& context) const {
    const DefaultTextStyle::Values d = DefaultTextStyle::of(context);
    TextStyle style = d.style;
    // The ambient style is merged with args.style, and the span's own style is then merged onto
    // that result.
    if (args.style) style = style.merge(*args.style);
    TextSpan root;
    if (args.span) {
        root = *args.span;
        // Non-empty `data` replaces the root span's text; empty `data` keeps the span's own text.
        if (!args.data.isEmpty()) root.text = args.data;
        // A span without a style takes the merged style as it is.
        root.style = root.style ? style.merge(*root.style) : style;
    } else {
        root.text = args.data;
        root.style = style;
    }
    root.semanticsLabel = args.semanticsLabel;
    // A style's own overflow wins over the default's.
    const TextOverflow overflow = args.overflow.value_or(style.overflow.value_or(d.overflow));
    return make<RichText>({.text = std::move(root),
                           .textAlign = args.textAlign.value_or(d.textAlign.value_or(TextAlign::start)),
                           .textDirection = args.textDirection,
                           .softWrap = args.softWrap.value_or(d.softWrap),
                           .overflow = overflow,
                           .maxLines = args.maxLines ? args.maxLines : d.maxLines,
                           .textScaleFactor = args.textScaleFactor,
                           .strutStyle = args.strutStyle});
}

}  // namespace ui
