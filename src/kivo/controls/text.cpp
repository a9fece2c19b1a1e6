// Text: a run of text in a style resolved from the theme's named styles and the control's own
// font attributes, with the rich spans of its "textspan" children. Wire type "text".
#include "ui/widgets/text.h"
#include "kivo/controls/control_context.h"
#include "kivo/protocol/json_writer.h"
#include "kivo/utils/keyword_tables.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/text_spans.h"
#include "kivo/utils/text_styles.h"
#include "kivo/widgets/store_bindings.h"
#include "ui/foundation/debug.h"
#include "ui/widgets/selectable_text.h"

#include <QJsonDocument>

namespace kivo::controls {

namespace {

// Parsed text attributes. Text and weight fields default to empty strings, and unset optionals
// leave the base style's values in place.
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
    // Kept as qint64 and narrowed to int by a cast wherever it is used.
    std::optional<qint64> maxLines;
    QString semanticsLabel;
    bool selectable = false;
    bool showSelectionCursor = false;
    // Used only on the selectable path, like the other selection fields below.
    double selectionCursorWidth = 2.0;
    std::optional<double> selectionCursorHeight;
    std::optional<QColor> selectionCursorColor;
    bool enableInteractiveSelection = true;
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
            .semanticsLabel = a.text(u"semanticslabel", QString()),
            .selectable = a.flag(u"selectable", false),
            .showSelectionCursor = a.flag(u"showselectioncursor", false),
            .selectionCursorWidth = a.number(u"selectioncursorwidth", 2.0),
            .selectionCursorHeight = a.number(u"selectioncursorheight"),
            .selectionCursorColor = a.color(u"selectioncursorcolor"),
            .enableInteractiveSelection = a.flag(u"enableinteractiveselection", true)};
}

// "style" names a theme style, else is a text style object; one that is neither is no style.
std::optional<ui::TextStyle> styleOf(const QString& style, const ui::material::ThemeData* theme,
                                     const ui::material::ColorScheme* scheme) {
    // A name that getTextStyle knows wins. Only otherwise is the string parsed as JSON, and
    // invalid text or a non-object such as an array gives no style.
    if (std::optional<ui::TextStyle> named = getTextStyle(theme, style)) return named;
    const QJsonDocument doc = QJsonDocument::fromJson(style.toUtf8());
    if (!doc.isObject()) return std::nullopt;
    try {
        // A ParseError from the style object is printed as a debug message and the style is
        // dropped instead of failing the build.
        return textStyleFromJson(scheme, doc.object());
    } catch (const ParseError& e) {
        ui::debugPrint(QStringLiteral("Text style ignored: ") + e.message());
        return std::nullopt;
    }
}

// The theme's named style of "theme_style" under the one of "style" (the latter's fields win).
std::optional<ui::TextStyle> baseStyle(const TextAttrs& at, const ui::material::ThemeData* theme,
                                       const ui::material::ColorScheme* scheme) {
    // An unset "style" and an unrecognised one both give nullopt here.
    const std::optional<ui::TextStyle> named = at.style ? styleOf(*at.style, theme, scheme) : std::nullopt;
    const std::optional<ui::TextStyle> themed =
        at.themeStyle ? getTextStyle(theme, *at.themeStyle) : std::nullopt;
    // When both exist, the merge lays "style" over "theme_style". When only one exists it is
    // returned, and when neither does the result is nullopt.
    if (themed && named) return themed->merge(*named);
    return themed ? themed : named;
}

ui::TextStyle resolveStyle(const TextAttrs& at, const ui::material::ThemeData* theme,
                           const ui::material::ColorScheme* scheme) {
    // With no base style, an empty TextStyle is the starting point.
    ui::TextStyle style = baseStyle(at, theme, scheme).value_or(ui::TextStyle{});
    if (at.size) style.fontSize = at.size;
    // getFontWeight reads the weight text; if it gives nothing, fontWeight keeps its base value.
    if (const std::optional<int> weight = getFontWeight(at.weight)) style.fontWeight = weight;
    // "w<number>" also sets the variable-font weight axis.
    if (at.weight.startsWith(u'w')) {
        // For "w700" this sets wght to 700, with 0.0 passed to parseDouble as the fallback. The
        // new list replaces any variations the base style had.
        style.fontVariations = QList<ui::FontVariation>{{"wght", parseDouble(at.weight.mid(1), 0.0)}};
    }
    // Italic can only be switched on here: false keeps whatever the base style says.
    if (at.italic) style.italic = true;
    if (at.fontFamily) style.fontFamily = at.fontFamily;
    if (at.color) style.color = at.color;
    if (at.bgcolor) style.backgroundColor = at.bgcolor;
    return style;
}

// Maps each cause to the camelCase name sent in the event.
QString causeName(ui::SelectionChangedCause cause) {
    switch (cause) {
        case ui::SelectionChangedCause::tap:
            return QStringLiteral("tap");
        case ui::SelectionChangedCause::doubleTap:
            return QStringLiteral("doubleTap");
        case ui::SelectionChangedCause::longPress:
            return QStringLiteral("longPress");
        case ui::SelectionChangedCause::drag:
            return QStringLiteral("drag");
        case ui::SelectionChangedCause::keyboard:
            return QStringLiteral("keyboard");
        case ui::SelectionChangedCause::toolbar:
            return QStringLiteral("toolbar");
        case ui::SelectionChangedCause::forcePress:
            return QStringLiteral("forcePress");
        case ui::SelectionChangedCause::scribble:
            return QStringLiteral("scribble");
    }
    // Reached only for a value outside the listed cases.
    return QStringLiteral("unknown");
}

// The data of "selection_change": the whole text and the selection, keys in a fixed order.
QString selectionEventData(const QString& text, const ui::TextSelection& s, ui::SelectionChangedCause cause) {
    // The keys are written in call order, so the event text always has the same key order.
    JsonWriter w;
    w.beginObject()
        .key(u"text")
        .string(text)
        .key(u"start")
        .integer(s.start())
        .key(u"end")
        .integer(s.end())
        .key(u"base_offset")
        .integer(s.baseOffset)
        .key(u"extent_offset")
        .integer(s.extentOffset)
        .key(u"affinity")
        .string(s.affinity == ui::TextAffinity::upstream ? u"upstream" : u"downstream")
        .key(u"directional")
        .boolean(s.isDirectional)
        .key(u"collapsed")
        .boolean(s.isCollapsed())
        .key(u"valid")
        .boolean(s.isValid())
        .key(u"normalized")
        .boolean(s.baseOffset <= s.extentOffset)
        .key(u"cause")
        .string(causeName(cause))
        .endObject();
    return w.text();
}

// Selectable text: no overflow and no "noWrap"; every selection change and every tap are reported.
ui::WidgetPtr selectableText(const ControlContext& c, const TextAttrs& at, const ui::TextStyle& style) {
    // overflow, noWrap and semanticsLabel are not passed here; bgcolor still applies through the
    // style.
    ui::SelectableText::Args args{
        .data = at.value,
        .style = style,
        .textAlign = at.textAlign,
        .maxLines = at.maxLines ? std::optional<int>(int(*at.maxLines)) : std::nullopt,
        .showCursor = at.showSelectionCursor,
        .cursorWidth = at.selectionCursorWidth,
        .cursorHeight = at.selectionCursorHeight,
        .enableInteractiveSelection = at.enableInteractiveSelection,
        .onSelectionChanged =
            [backend = c.backend(), id = c.id(), text = at.value](const ui::TextSelection& s,
                                                                  ui::SelectionChangedCause cause) {
                // The text reported is the value captured when the widget was built.
                if (backend)
                    backend->triggerControlEvent(id, QStringLiteral("selection_change"),
                                                 selectionEventData(text, s, cause));
            },
        .onTap = c.eventSender(QStringLiteral("selection_change"))};
    // Without "selectioncursorcolor" the toolkit's own cursor colour applies.
    if (at.selectionCursorColor) args.cursorColor = *at.selectionCursorColor;
    return ui::make<ui::SelectableText>(std::move(args));
}

// The text with its spans as they are in the store now.
ui::WidgetPtr richText(const ControlContext& c, const TextAttrs& at, const ui::TextStyle& style) {
    const ui::material::ColorScheme* scheme = c.attrs().colorScheme();
    SpanActions actions{.send =
                            [backend = c.backend()](const QString& spanId, const QString& name) {
                                // Span events go to the span's id, not to the text control's id.
                                if (backend) backend->triggerControlEvent(spanId, name);
                            },
                        .open = c.urlLauncher()};
    // withControlTree calls the lambda with the current tree, so spans follow store changes.
    // Everything it needs is captured by value.
    return withControlTree(c.control(), [at, style, scheme, actions, disabled = c.disabled()](
                                            ui::BuildContext& context, const ControlTreeViewModel& tree) {
        std::vector<ui::TextSpan> spans = parseTextSpans(scheme, tree, disabled, actions);
        ui::TextStyle rootStyle = style;
        // The root span carries the colour the text would have had, so spans inherit it.
        if (!at.color && !spans.empty()) rootStyle.color = ui::DefaultTextStyle::of(context).style.color;
        return ui::make<ui::Text>(
            {.data = at.value,
             .span = spans.empty() ? std::nullopt
                                   : std::optional<ui::TextSpan>(ui::TextSpan{.children = std::move(spans)}),
             .style = rootStyle,
             .textAlign = at.textAlign,
             .softWrap = !at.noWrap,
             .overflow = at.overflow,
             .maxLines = at.maxLines ? std::optional<int>(int(*at.maxLines)) : std::nullopt,
             .semanticsLabel = at.semanticsLabel});
    });
}

}  // namespace

ui::WidgetPtr buildText(const ControlContext& c) {
    const TextAttrs at = read(c.attrs());
    // The style is resolved once and shared by all three paths.
    const ui::TextStyle style = resolveStyle(at, c.attrs().scope().theme, c.attrs().colorScheme());
    // "selectable" is checked before children, so a selectable text with textspan children does
    // not draw its spans.
    if (at.selectable) return c.constrained(selectableText(c, at, style));
    if (!c.children().isEmpty()) return c.constrained(richText(c, at, style));
    return c.constrained(
        ui::make<ui::Text>({.data = at.value,
                            .style = style,
                            .textAlign = at.textAlign,
                            .softWrap = !at.noWrap,
                            .overflow = at.overflow,
                            .maxLines = at.maxLines ? std::optional<int>(int(*at.maxLines)) : std::nullopt,
                            .semanticsLabel = at.semanticsLabel}));
}

}  // namespace kivo::controls
