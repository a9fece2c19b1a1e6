/*
 * Implements the per-control attribute reader. Each method hands the control's attribute to one
 * grammar, together with the colour scheme of the theme in scope and, where images may appear, the
 * page arguments. guard raises grammar errors again with the attribute named. theme works
 * differently: it caches its result per key and parent theme, and never throws, falling back to
 * the theme of an empty object.
 */
#include "kivo/utils/attr_reader.h"

#include "kivo/utils/alignment.h"
#include "kivo/utils/borders.h"
#include "kivo/utils/box_constraints.h"
#include "kivo/utils/box_decoration.h"
#include "kivo/utils/box_shadow.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/edge_insets.h"
#include "kivo/utils/gradients.h"
#include "kivo/utils/images.h"
#include "kivo/utils/theme_cache.h"
#include "kivo/utils/themes.h"
#include "kivo/utils/transforms.h"
#include "kivo/widgets/page_args_scope.h"
#include "ui/foundation/debug.h"
#include "ui/material/theme.h"
#include "ui/widgets/directionality.h"

#include <QJsonObject>

namespace kivo {

// Theme and page arguments are looked up with maybeOf and may be null; the text direction is taken
// with of.
AttrScope AttrScope::of(ui::BuildContext& context) {
    return {.theme = ui::material::Theme::maybeOf(context),
            .textDirection = ui::Directionality::of(context),
            .pageArgs = PageArgsScope::maybeOf(context)};
}

const ui::material::ColorScheme* AttrReader::colorScheme() const {
    // Null when no Material theme is in scope; the grammars then receive no colour scheme.
    return scope_.theme ? &scope_.theme->colorScheme : nullptr;
}

void AttrReader::reportIgnored(QStringView name, const KivoError& e) const {
    // Example line: Control 7: ignoring "border": followed by the error message.
    ui::debugPrint(QStringLiteral("Control %1: ignoring \"%2\": %3").arg(control_.id(), name, e.message()));
}

std::optional<QColor> AttrReader::color(QStringView name) const {
    // Colours are read from the raw attribute text, not decoded as JSON, and resolved with the
    // colour scheme in scope.
    return guard(name, [&] { return parseColor(colorScheme(), control_.attrString(name)); });
}

std::optional<ui::EdgeInsets> AttrReader::insets(QStringView name) const {
    return guard(name, [&] { return parseEdgeInsets(control_, name); });
}

std::optional<ui::BorderRadius> AttrReader::radius(QStringView name) const {
    return guard(name, [&] { return parseBorderRadius(control_, name); });
}

std::optional<ui::Border> AttrReader::border(QStringView name, std::optional<QColor> defaultSideColor) const {
    return guard(name, [&] { return parseBorder(colorScheme(), control_, name, defaultSideColor); });
}

std::optional<ui::BorderSide> AttrReader::borderSide(QStringView name) const {
    return guard(name, [&] { return parseBorderSide(colorScheme(), control_, name); });
}

std::optional<ui::ShapeBorder> AttrReader::outlinedBorder(QStringView name) const {
    return guard(name, [&] { return parseOutlinedBorder(control_, name); });
}

std::optional<ui::BoxShadows> AttrReader::shadows(QStringView name) const {
    return guard(name, [&] { return parseBoxShadow(colorScheme(), control_, name); });
}

std::optional<ui::Gradient> AttrReader::gradient(QStringView name) const {
    return guard(name, [&] { return parseGradient(colorScheme(), control_, name); });
}

std::optional<ui::BoxDecoration> AttrReader::decoration(QStringView name) const {
    return guard(name, [&] { return parseBoxDecoration(colorScheme(), control_, name, scope_.pageArgs); });
}

std::optional<ui::DecorationImage> AttrReader::decorationImage(QStringView name) const {
    // No guard is written here because json already wraps readJson in guard.
    return json(name, [&](const QJsonValue& v) {
        return decorationImageFromJSON(colorScheme(), v, scope_.pageArgs);
    });
}

std::optional<ui::BoxConstraints> AttrReader::constraints(QStringView name) const {
    return guard(name, [&] { return parseBoxConstraints(control_, name); });
}

std::optional<ui::Alignment> AttrReader::alignment(QStringView name) const {
    return guard(name, [&] { return parseAlignment(control_, name); });
}

std::optional<ui::Offset> AttrReader::offset(QStringView name) const {
    return guard(name, [&] { return parseOffset(control_, name); });
}

std::shared_ptr<const ui::material::ThemeData> AttrReader::theme(
    QStringView name, std::optional<ui::material::Brightness> brightness,
    const ui::material::ThemeData* parent) const {
    using ui::material::ThemeData;
    const std::optional<QString> text = control_.attrString(name);
    // has_value keeps a missing attribute apart from an empty one, since both put an empty QString
    // into the key.
    const ThemeCache::Key key{text.value_or(QString()), text.has_value(), brightness};
    // A theme already kept for this key and parent is returned without parsing the attribute
    // again.
    if (auto kept = themeCache().find(key, parent)) return kept;
    std::shared_ptr<const ThemeData> read;
    try {
        // The result is wrapped in optional so that readJson's return type is optional<ThemeData>.
        // A missing attribute gives absent and falls to the empty-object theme below.
        const std::optional<ThemeData> given = json(
            name, [&](const QJsonValue& v) { return std::optional(themeFromJson(v, brightness, parent)); });
        read = std::make_shared<const ThemeData>(given ? *given
                                                       : themeFromJson(QJsonObject(), brightness, parent));
    } catch (const ParseError& e) {
        ui::debugPrint(QStringLiteral("Theme attribute \"%1\" ignored, using the default theme: %2")
                           .arg(name, e.message()));
        read = std::make_shared<const ThemeData>(themeFromJson(QJsonObject(), brightness, parent));
    }
    themeCache().insert(key, parent, read);
    return read;
}

std::optional<ui::ImageSource> AttrReader::image(QStringView srcName, QStringView base64Name) const {
    // Both attribute texts are passed as they are; getImageProvider chooses between them and
    // resolves the source with the page arguments.
    return getImageProvider(control_.attrString(srcName), control_.attrString(base64Name), scope_.pageArgs);
}

}  // namespace kivo
