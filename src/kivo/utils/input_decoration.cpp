/*
 * Reads a text field's decoration attributes into the toolkit's decoration record plus the values
 * the field resolves itself (label, icons, counter text, background colours). parseInputDecoration
 * reads the attributes group by group, then gathers the border kind and its five related
 * attributes into one BorderAttrs, so normalBorder and focusedBorder decide from the same values.
 * The focused border copies the normal border's shape and is therefore computed after it.
 * inputCounterText works apart from this and fills the counter text's placeholders once the field
 * knows its current length.
 */
#include "kivo/utils/input_decoration.h"

#include "kivo/models/control.h"
#include "kivo/utils/animations.h"
#include "kivo/utils/borders.h"
#include "kivo/utils/box_constraints.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/edge_insets.h"
#include "kivo/utils/icons.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/text_styles.h"
#include "ui/material/theme.h"

namespace kivo {

using ui::material::InputBorder;

namespace {

// attrInt's value is narrowed with int(); a missing attribute stays absent, which leaves the
// matching max-lines field unset.
std::optional<int> intAttr(const Control& control, QStringView name) {
    if (const auto value = control.attrInt(name)) return int(*value);
    return std::nullopt;
}

// The existing alpha is scaled rather than replaced: an opaque colour at 0.38 ends with alpha
// 0.38, one at alpha 0.5 with 0.19.
QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

// The raw border attributes, read once in parseInputDecoration and shared by the normal and
// focused border builders.
struct BorderAttrs {
    FormFieldInputBorder kind;
    std::optional<QColor> color;
    std::optional<double> width;
    std::optional<QColor> focusedColor;
    std::optional<double> focusedWidth;
    std::optional<ui::BorderRadius> radius;
};

// The normal border. The side given by "borderColor"/"borderWidth" applies to an underline as it
// does to an outline: a field asked for a red underline draws one.
std::optional<InputBorder> normalBorder(const ui::material::ColorScheme& scheme, const BorderAttrs& a) {
    InputBorder border;
    // Kind none returns at once, so colour, width and radius are ignored for it.
    switch (a.kind) {
        case FormFieldInputBorder::none:
            return InputBorder::none();
        case FormFieldInputBorder::underline:
            border = InputBorder::underline();
            break;
        case FormFieldInputBorder::outline:
            // The radius is used only by an outline; an underline has no corners to replace.
            border = a.radius ? InputBorder::outline({}, *a.radius) : InputBorder::outline();
            break;
    }
    // With neither colour nor width the side from the underline or outline factory is kept.
    // Example: only borderColor red gives red at width 1; only borderWidth 3 gives on-surface at
    // 38 % alpha and width 3.
    if (a.color || a.width) {
        // Width 0 removes the side whatever colour is given.
        if (a.width && *a.width == 0.0) {
            border.borderSide = ui::BorderSide::none();
        } else {
            border.borderSide =
                ui::BorderSide{.color = a.color.value_or(withOpacity(scheme.resolvedOnSurface(), 0.38)),
                               .width = a.width.value_or(1.0)};
        }
    }
    return border;
}

// Set only when one of the four border attributes is given; it keeps the normal border's shape.
std::optional<InputBorder> focusedBorder(const ui::material::ColorScheme& scheme, const BorderAttrs& a,
                                         const InputBorder& normal) {
    // Without any of the four attributes the focused border is left unset.
    if (!a.color && !a.width && !a.focusedColor && !a.focusedWidth) return std::nullopt;
    if (a.kind == FormFieldInputBorder::none) return InputBorder::none();
    // Tested before the focused width, so borderWidth 0 with focusedBorderWidth 4 still gives a
    // focused border without a side.
    if (a.width && *a.width == 0.0) return normal.withSide(ui::BorderSide::none());
    // Example: only focusedBorderColor blue gives blue at width 2; borderColor red with
    // borderWidth 3 gives red at width 3.
    return normal.withSide(
        ui::BorderSide{.color = a.focusedColor.value_or(a.color.value_or(scheme.resolvedPrimary())),
                       .width = a.focusedWidth.value_or(a.width.value_or(2.0))});
}

}  // namespace

// Example: "{value_length}/{max_length}" with length 5 and maximum 10 gives "5/10", and
// "{symbols_left}" gives "5"; without a maximum "5/None".
QString inputCounterText(const QString& text, int valueLength, std::optional<int> maxLength) {
    const QString none = QStringLiteral("None");
    QString result = text;
    result.replace(QStringLiteral("{value_length}"), QString::number(valueLength));
    result.replace(QStringLiteral("{max_length}"), maxLength ? QString::number(*maxLength) : none);
    // The difference is not clamped: length 12 with maximum 10 gives "-2".
    result.replace(QStringLiteral("{symbols_left}"),
                   maxLength ? QString::number(*maxLength - valueLength) : none);
    return result;
}

InputDecorationAttrs parseInputDecoration(const ui::material::ColorScheme* scheme, const Control& control) {
    // Keeps the colour parsers and border builders supplied with a scheme even when the caller has
    // none.
    const ui::material::ColorScheme& colors = scheme ? *scheme : ui::material::Theme::fallback().colorScheme;
    InputDecorationAttrs at;
    ui::material::InputDecoration& d = at.decoration;

    at.icon = parseIcon(control, u"icon");
    // label and counterText default to an empty string rather than being absent.
    at.label = control.attrString(u"label", QString());
    d.labelStyle = parseTextStyle(&colors, control, u"labelstyle");
    d.alignLabelWithHint = control.attrBool(u"alignlabelwithhint");

    d.hintText = control.attrString(u"hinttext");
    d.hintStyle = parseTextStyle(&colors, control, u"hintstyle");
    d.hintMaxLines = intAttr(control, u"hintmaxlines");
    // duration_cast truncates to whole milliseconds, dropping any finer part of the parsed
    // duration.
    if (const auto fade = parseDuration(control, u"hintfadeduration"))
        d.hintFadeDuration = std::chrono::duration_cast<std::chrono::milliseconds>(*fade);

    d.helperText = control.attrString(u"helpertext");
    d.helperStyle = parseTextStyle(&colors, control, u"helperstyle");
    d.helperMaxLines = intAttr(control, u"helpermaxlines");

    d.errorText = control.attrString(u"errortext");
    d.errorStyle = parseTextStyle(&colors, control, u"errorstyle");
    d.errorMaxLines = intAttr(control, u"errormaxlines");

    d.prefixText = control.attrString(u"prefixtext");
    d.prefixStyle = parseTextStyle(&colors, control, u"prefixstyle");
    at.prefixIcon = parseIcon(control, u"prefixicon");
    d.prefixIconConstraints = parseBoxConstraints(control, u"prefixiconconstraints");

    d.suffixText = control.attrString(u"suffixtext");
    d.suffixStyle = parseTextStyle(&colors, control, u"suffixstyle");
    at.suffixIcon = parseIcon(control, u"suffixicon");
    d.suffixIconConstraints = parseBoxConstraints(control, u"suffixiconconstraints");

    at.counterText = control.attrString(u"countertext", QString());
    d.counterStyle = parseTextStyle(&colors, control, u"counterstyle");

    d.isDense = control.attrBool(u"dense");
    d.isCollapsed = control.attrBool(u"collapsed");
    d.contentPadding = parseEdgeInsets(control, u"contentpadding");
    d.constraints = parseBoxConstraints(control, u"sizeconstraints");

    // "filled" is false when the attribute is missing.
    d.filled = control.attrBool(u"filled", false);
    at.bgcolor = parseColor(&colors, control.attrString(u"bgcolor"));
    at.focusedBgcolor = parseColor(&colors, control.attrString(u"focusedbgcolor"));
    d.fillColor = parseColor(&colors, control.attrString(u"fillcolor"));
    d.hoverColor = parseColor(&colors, control.attrString(u"hovercolor"));
    d.focusColor = parseColor(&colors, control.attrString(u"focuscolor"));

    const BorderAttrs borders{parseFormFieldInputBorder(control.attrString(u"border")),
                              parseColor(&colors, control.attrString(u"bordercolor")),
                              control.attrDouble(u"borderwidth"),
                              parseColor(&colors, control.attrString(u"focusedbordercolor")),
                              control.attrDouble(u"focusedborderwidth"),
                              parseBorderRadius(control, u"borderradius")};
    d.border = normalBorder(colors, borders);
    // The enabled border is a copy of the normal border, so an enabled field draws the same edge.
    d.enabledBorder = d.border;
    // normalBorder returns a value on every path, and the focused border reuses that border's
    // shape, so it must be built first.
    d.focusedBorder = focusedBorder(colors, borders, *d.border);
    return at;
}

}  // namespace kivo
