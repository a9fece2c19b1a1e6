/*
 * Resolves icon settings against the inherited IconTheme and builds the icon as one character of
 * rich text inside a square box. IconTheme::of merges the nearest theme over a fallback, and
 * Icon::build prefers its own arguments, then theme values, then fixed defaults.
 */
#include "ui/widgets/icon.h"

#include "ui/text/font_loader.h"
#include "ui/widgets/align.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/rich_text.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/transform.h"

namespace ui {

// Each member of `o` that is set replaces this theme's value, and unset members keep this theme's
// value, so a merge never clears a field.
IconThemeData IconThemeData::merge(const IconThemeData& o) const {
    IconThemeData r = *this;
    auto take = [](auto& dst, const auto& src) {
        if (src) dst = src;
    };
    take(r.color, o.color);
    take(r.size, o.size);
    take(r.opacity, o.opacity);
    take(r.fill, o.fill);
    take(r.weight, o.weight);
    take(r.grade, o.grade);
    take(r.opticalSize, o.opticalSize);
    take(r.shadows, o.shadows);
    return r;
}

IconThemeData IconTheme::of(BuildContext& context) {
    IconThemeData fallback;
    fallback.color = QColor(0, 0, 0);
    fallback.size = 24.0;
    fallback.opacity = 1.0;
    // For example, a theme that sets only size 32 resolves to black, size 32 and opacity 1.
    if (auto* t = context.dependOnInheritedWidgetOfExactType<IconTheme>()) return fallback.merge(t->data);
    return fallback;
}

WidgetPtr Icon::build(BuildContext& context) const {
    const IconThemeData theme = IconTheme::of(context);
    const double size = args.size.value_or(theme.size.value_or(24.0));
    // Without a glyph, the result is an empty square of the same size, so the space taken matches
    // a drawn icon.
    if (!args.icon) return make<SizedBox>({.width = size, .height = size});
    FontLoader::ensureIconFonts();
    QColor color = args.color.value_or(theme.color.value_or(QColor(0, 0, 0)));
    // Opacity scales the colour's own alpha: alpha 0.8 with theme opacity 0.5 gives 0.4. An
    // opacity of 1 or more leaves the colour as is.
    if (theme.opacity && *theme.opacity < 1.0) color.setAlphaF(float(color.alphaF() * *theme.opacity));
    TextStyle style;
    style.inherit = false;
    style.color = color;
    style.fontFamily = args.icon->fontFamily;
    style.fontSize = size;
    style.height = 1.0;
    QList<FontVariation> variations;
    // For each axis the icon's own value beats the theme's, and an axis set in neither is left out
    // of the variation list.
    auto axis = [&](const char* name, std::optional<double> own, std::optional<double> themed) {
        if (auto v = own ? own : themed) variations.append({QString::fromLatin1(name), *v});
    };
    axis("FILL", args.fill, theme.fill);
    axis("wght", args.weight, theme.weight);
    axis("GRAD", args.grade, theme.grade);
    axis("opsz", args.opticalSize, theme.opticalSize);
    if (!variations.isEmpty()) style.fontVariations = variations;
    if (args.shadows)
        style.shadows = args.shadows;
    else if (theme.shadows)
        style.shadows = theme.shadows;
    const char32_t cp = args.icon->codePoint;
    TextSpan span{.text = QString::fromUcs4(&cp, 1), .style = style};
    span.semanticsLabel = args.semanticsLabel;
    WidgetPtr glyph = make<RichText>({.text = std::move(span),
                                      .textAlign = TextAlign::center,
                                      .textDirection = TextDirection::ltr,
                                      .overflow = TextOverflow::visible});
    // Only icons marked matchTextDirection are mirrored, by a horizontal scale of -1, and only
    // under a right-to-left Directionality.
    if (args.icon->matchTextDirection && Directionality::of(context) == TextDirection::rtl)
        glyph = make<Transform>({.scaleX = -1.0, .child = glyph});
    return make<SizedBox>({.width = size, .height = size, .child = make<Center>({.child = glyph})});
}

}  // namespace ui
