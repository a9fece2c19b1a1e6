// Text: a run of text in a style resolved from the theme's named styles and the control's own
// font attributes. Wire type "text".
#include "ui/widgets/text.h"
#include "kivo/controls/control_context.h"
#include "kivo/utils/keyword_tables.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/text_styles.h"
#include "ui/foundation/debug.h"

namespace kivo::controls {

namespace {

struct TextAttrs {
    QString value;
    std::optional<QString> style, themeStyle;
    std::optional<double> size;
    QString weight;
    bool italic = false;
    std::optional<QString> fontFamily;
    std::optional<QColor> color, bgcolor;
    ui::TextAlign textAlign = ui::TextAlign::start;
    ui::TextOverflow overflow = ui::TextOverflow::clip;
    bool noWrap = false;
    std::optional<qint64> maxLines;
    QString semanticsLabel;
};

TextAttrs read(const AttrReader& a) {
    return {.value = a.text(u"value", QString()),
            .style = a.text(u"style"),
            .themeStyle = a.text(u"theme_style"),
            .size = a.number(u"size"),
            .weight = a.text(u"weight", QString()),
            .italic = a.flag(u"italic", false),
            .fontFamily = a.text(u"fontfamily"),
            .color = a.color(u"color"),
            .bgcolor = a.color(u"bgcolor"),
            .textAlign = a.keyword(u"textalign", ui::TextAlign::start),
            .overflow = a.keyword(u"overflow", ui::TextOverflow::clip),
            .noWrap = a.flag(u"nowrap", false),
            .maxLines = a.integer(u"maxlines"),
            .semanticsLabel = a.text(u"semanticslabel", QString())};
}

// The theme's named style of "theme_style" under the one of "style" (the latter's fields win).
std::optional<ui::TextStyle> baseStyle(const TextAttrs& at, const ui::material::ThemeData* theme) {
    const std::optional<ui::TextStyle> named = at.style ? getTextStyle(theme, *at.style) : std::nullopt;
    const std::optional<ui::TextStyle> themed =
        at.themeStyle ? getTextStyle(theme, *at.themeStyle) : std::nullopt;
    if (themed && named) return themed->merge(*named);
    return themed ? themed : named;
}

ui::TextStyle resolveStyle(const TextAttrs& at, const ui::material::ThemeData* theme) {
    ui::TextStyle style = baseStyle(at, theme).value_or(ui::TextStyle{});
    if (at.size) style.fontSize = at.size;
    if (const std::optional<int> weight = getFontWeight(at.weight)) style.fontWeight = weight;
    // "w<number>" also sets the variable-font weight axis.
    if (at.weight.startsWith(u'w')) {
        style.fontVariations = QList<ui::FontVariation>{{"wght", parseDouble(at.weight.mid(1), 0.0)}};
    }
    if (at.italic) style.italic = true;
    if (at.fontFamily) style.fontFamily = at.fontFamily;
    if (at.color) style.color = at.color;
    if (at.bgcolor) style.backgroundColor = at.bgcolor;
    return style;
}

}  // namespace

ui::WidgetPtr buildText(const ControlContext& c) {
    ui::debugPrint(QStringLiteral("Text build: ") + c.id());
    const TextAttrs at = read(c.attrs());
    return c.constrained(
        ui::make<ui::Text>({.data = at.value,
                            .style = resolveStyle(at, c.attrs().scope().theme),
                            .textAlign = at.textAlign,
                            .softWrap = !at.noWrap,
                            .overflow = at.overflow,
                            .maxLines = at.maxLines ? std::optional<int>(int(*at.maxLines)) : std::nullopt,
                            .semanticsLabel = at.semanticsLabel}));
}

}  // namespace kivo::controls
