/*
 * Reads one JSON object of a theme into optional slots, against a base theme whose colour scheme
 * resolves colour texts. The constructor checks that the JSON is an object, so every reader can
 * call json_.value directly. Each read overload fetches the value under its key and hands it to
 * that type's grammar parser. Through assign, the slot is written only when the parser gave a
 * value, so a missing or unreadable key keeps what the slot already held. Per-state readers wrap a
 * single-value parser in getWidgetStateProperty. readColorsWithoutTheme must be called before the
 * reads it should affect.
 */
#include "kivo/utils/theme_reader.h"

#include "kivo/utils/alignment.h"
#include "kivo/utils/animations.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/borders.h"
#include "kivo/utils/box_constraints.h"
#include "kivo/utils/box_decoration.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/edge_insets.h"
#include "kivo/utils/interaction_styles.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/text_styles.h"
#include "kivo/utils/transforms.h"
#include "kivo/utils/widget_state_values.h"

namespace kivo {

using namespace ui::material;

namespace {

// Writes only a present value, so an empty result leaves the previous contents in place; this lets
// a reader lay values over defaults already in the slot.
template <class T>
void assign(std::optional<T>& slot, std::optional<T> value) {
    if (value) slot = std::move(value);
}

// A named function rather than a lambda so it serves both the single-value insets reader and, as
// the per-state parser, the EdgeInsetsProperty reader.
std::optional<ui::EdgeInsetsGeometry> insetsOf(const QJsonValue& v) {
    if (auto insets = edgeInsetsFromJson(v)) return ui::EdgeInsetsGeometry(*insets);
    return std::nullopt;
}

}  // namespace

// theme_ is a reference and scheme_ points into that theme, so the reader must not outlive
// `theme`.
ThemeReader::ThemeReader(const ThemeData& theme, const QJsonValue& json, QStringView what)
    : theme_(theme), scheme_(&theme.colorScheme), json_(requireJsonObject(json, what)) {}

// Relies on isAbsent treating both the Undefined that QJsonObject::value gives for a missing key
// and an explicit null as absent.
bool ThemeReader::has(QStringView key) const {
    return !isAbsent(json_.value(key));
}

std::optional<QString> ThemeReader::text(QStringView key) const {
    return jsonText(json_.value(key), key);
}

void ThemeReader::read(std::optional<QColor>& slot, QStringView key) const {
    assign(slot, colorFromJson(scheme_, json_.value(key), key));
}

void ThemeReader::read(std::optional<double>& slot, QStringView key) const {
    assign(slot, parseDouble(json_.value(key)));
}

void ThemeReader::read(std::optional<bool>& slot, QStringView key) const {
    assign(slot, parseBool(json_.value(key)));
}

void ThemeReader::read(std::optional<ui::TextStyle>& slot, QStringView key) const {
    assign(slot, textStyleFromJson(scheme_, json_.value(key)));
}

void ThemeReader::read(std::optional<ui::ShapeBorder>& slot, QStringView key) const {
    assign(slot, outlinedBorderFromJSON(json_.value(key)));
}

void ThemeReader::read(std::optional<ui::EdgeInsetsGeometry>& slot, QStringView key) const {
    assign(slot, insetsOf(json_.value(key)));
}

// Does not go through assign because the parsed alignment must first be wrapped in
// AlignmentGeometry; the effect is the same, and an unreadable value leaves the slot alone.
void ThemeReader::read(std::optional<ui::AlignmentGeometry>& slot, QStringView key) const {
    if (auto a = alignmentFromJson(json_.value(key))) slot = ui::AlignmentGeometry(*a);
}

// Goes through text(), so a non-text value throws before parseClip sees it, while a text parseClip
// does not recognise leaves the slot unchanged.
void ThemeReader::read(std::optional<ui::Clip>& slot, QStringView key) const {
    assign(slot, parseClip(text(key)));
}

void ThemeReader::read(std::optional<ui::BoxConstraints>& slot, QStringView key) const {
    assign(slot, boxConstraintsFromJSON(json_.value(key)));
}

void ThemeReader::read(std::optional<ui::BoxDecoration>& slot, QStringView key) const {
    assign(slot, boxDecorationFromJSON(scheme_, json_.value(key), nullptr));
}

void ThemeReader::read(std::optional<QPointF>& slot, QStringView key) const {
    assign(slot, offsetFromJSON(json_.value(key)));
}

void ThemeReader::read(std::optional<VisualDensity>& slot, QStringView key) const {
    assign(slot, parseVisualDensity(text(key)));
}

void ThemeReader::read(std::optional<Duration>& slot, QStringView key) const {
    assign(slot, durationFromJSON(json_.value(key)));
}

// The absence check is made here instead of by assign: any present, non-null value is handed to
// buttonStyleFromJSON and its result becomes the slot.
void ThemeReader::read(std::optional<ButtonStyle>& slot, QStringView key) const {
    if (const QJsonValue v = json_.value(key); !isAbsent(v)) slot = buttonStyleFromJSON(scheme_, v);
}

void ThemeReader::read(std::optional<MenuStyle>& slot, QStringView key) const {
    if (const QJsonValue v = json_.value(key); !isAbsent(v)) slot = menuStyleFromJSON(scheme_, v);
}

void ThemeReader::read(std::optional<ui::MainAxisAlignment>& slot, QStringView key) const {
    assign(slot, parseMainAxisAlignment(text(key)));
}

void ThemeReader::read(std::optional<ui::BorderSide>& slot, QStringView key,
                       std::optional<QColor> defaultColor) const {
    assign(slot, borderSideFromJSON(scheme_, json_.value(key), defaultColor));
}

// The scheme pointer is copied into a local so the lambda captures a plain value, not the reader.
// Each state's colour then resolves against the scheme as it stood when this read began.
void ThemeReader::read(std::optional<ColorProperty>& slot, QStringView key) const {
    const ColorScheme* scheme = scheme_;
    assign(slot, getWidgetStateProperty<QColor>(
                     json_.value(key), [scheme](const QJsonValue& v) { return stateColor(scheme, v); }));
}

void ThemeReader::read(std::optional<DoubleProperty>& slot, QStringView key) const {
    assign(slot, getWidgetStateProperty<double>(json_.value(key), stateNumber));
}

void ThemeReader::read(std::optional<BoolProperty>& slot, QStringView key) const {
    // The lambda fixes the call to parseBool with one value; a bare function name could not stand
    // in for it here.
    assign(slot,
           getWidgetStateProperty<bool>(json_.value(key), [](const QJsonValue& v) { return parseBool(v); }));
}

void ThemeReader::read(std::optional<TextStyleProperty>& slot, QStringView key) const {
    const ColorScheme* scheme = scheme_;
    assign(slot, getWidgetStateProperty<ui::TextStyle>(json_.value(key), [scheme](const QJsonValue& v) {
               return textStyleFromJson(scheme, v);
           }));
}

void ThemeReader::read(std::optional<ShapeProperty>& slot, QStringView key) const {
    assign(slot, getWidgetStateProperty<ui::ShapeBorder>(json_.value(key), outlinedBorderFromJSON));
}

void ThemeReader::read(std::optional<EdgeInsetsProperty>& slot, QStringView key) const {
    assign(slot, getWidgetStateProperty<ui::EdgeInsetsGeometry>(json_.value(key), insetsOf));
}

void ThemeReader::read(std::optional<BorderSideProperty>& slot, QStringView key) const {
    assign(slot, widgetStateBorderSideFromJSON(scheme_, json_.value(key)));
}

// The key is copied into an owned QString because the lambda captures by reference and `key` is
// only a view. The lambda runs only inside getWidgetStateProperty, while `name` is alive. Each
// state must hold a text, and an unknown cursor name gives no value for that state.
void ThemeReader::read(std::optional<CursorProperty>& slot, QStringView key) const {
    const QString name = key.toString();
    assign(slot, getWidgetStateProperty<ui::SystemMouseCursor>(
                     json_.value(key), [&name](const QJsonValue& v) -> std::optional<ui::SystemMouseCursor> {
                         return parseMouseCursor(jsonText(v, name));
                     }));
}

// The per-state value is itself optional, so the parser returns an optional of an optional, where
// an empty outer one means the state was not read. Both a missing text and a name themeIcon cannot
// resolve return the empty outer value, so this lambda never produces an empty inner icon. Until
// an icon lookup is installed, every state reads as unread.
void ThemeReader::read(std::optional<IconProperty>& slot, QStringView key) const {
    const QString name = key.toString();
    assign(slot,
           getWidgetStateProperty<std::optional<ui::IconData>>(
               json_.value(key), [&name](const QJsonValue& v) -> std::optional<std::optional<ui::IconData>> {
                   const std::optional<QString> iconName = jsonText(v, name);
                   if (!iconName) return std::nullopt;
                   if (auto icon = themeIcon(*iconName)) return std::optional<ui::IconData>(*icon);
                   return std::nullopt;
               }));
}

}  // namespace kivo
