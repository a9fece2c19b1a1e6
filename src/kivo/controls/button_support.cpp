/*
 * Gives the pressable controls three shared pieces: style defaults for a button family built from
 * the theme's colour scheme, a press callback, and an adaptive switch to iOS-style builders.
 * pressHandler captures the debug line, the URL opener and the click sender by value when it is
 * created. adaptiveButton postpones the platform choice to build time by wrapping the builder in
 * withPagePlatform, which rebuilds a ControlContext from copied args for each build.
 */
#include "kivo/controls/button_support.h"

#include "kivo/controls/registry.h"
#include "kivo/widgets/store_bindings.h"
#include "ui/foundation/debug.h"
#include "ui/material/theme_data.h"

namespace kivo::controls {

using ui::material::TargetPlatform;

// Only the elevated family keeps a surface background, a shadow, a tint, elevation 1.0 and
// symmetric(8, 0) padding. The others get transparent colours, elevation 0 and padding 8 on every
// side, and only the outlined family also gets a 1-wide outline-coloured side.
ButtonStyleDefaults buttonStyleDefaults(const ui::material::ThemeData& theme, ButtonFamily family) {
    const ui::material::ColorScheme& cs = theme.colorScheme;
    const QColor transparent(0, 0, 0, 0);
    ButtonStyleDefaults d;
    d.foregroundColor = cs.resolvedPrimary();
    d.shape = theme.useMaterial3 ? ui::ShapeBorder::stadium()
                                 : ui::ShapeBorder::roundedRectangle(ui::BorderRadius::circular(4));
    if (family == ButtonFamily::elevated) {
        d.backgroundColor = cs.resolvedSurface();
        d.overlayColor = ui::material::withOpacity(cs.resolvedPrimary(), 0.08);
        d.shadowColor = cs.resolvedShadow();
        d.surfaceTintColor = cs.resolvedSurfaceTint();
        d.elevation = 1.0;
        d.padding = ui::EdgeInsets::symmetric(8, 0);
        return d;
    }
    // The chained assignment sets all four colours to fully transparent.
    d.backgroundColor = d.overlayColor = d.shadowColor = d.surfaceTintColor = transparent;
    d.elevation = 0.0;
    d.padding = ui::EdgeInsets::all(8);
    if (family == ButtonFamily::outlined)
        d.borderSide = ui::BorderSide{.color = cs.resolvedOutline(), .width = 1.0};
    return d;
}

std::function<void()> pressHandler(const ControlContext& c, const QString& debugPrefix, const QString& url,
                                   const std::optional<QString>& urlTarget, const QString& debugSuffix) {
    // A press runs its steps in a fixed order: it writes the debug line, opens the URL when one
    // was given, then sends "click". An empty URL leaves `open` null, so that step is skipped.
    return [line = debugPrefix + c.id() + debugSuffix,
            open = url.isEmpty() ? nullptr : c.urlOpener(url, urlTarget.value_or(QString())),
            click = c.eventSender(QStringLiteral("click"))] {
        ui::debugPrint(line);
        if (open) open();
        click();
    };
}

namespace {

bool isDialogAction(const ControlContext& c) {
    const std::optional<QString> name = c.control().name();
    // A control counts as a dialog action only when it is named "action" and has a parent. The
    // parent's type is compared in lower case.
    if (!name || *name != u"action" || !c.parent()) return false;
    const QString parentType = c.parent()->type().toLower();
    return parentType == u"alertdialog" || parentType == u"cupertinoalertdialog";
}

}  // namespace

ui::WidgetPtr adaptiveButton(const ControlContext& c, ui::WidgetPtr (*material)(const ControlContext&),
                             bool dialogActionCase) {
    // Unless the adaptive flag is set to true, the material builder is called directly with no
    // platform wrapper.
    if (!c.adaptive().value_or(false)) return material(c);
    return withPagePlatform([args = c.args(), material, dialogActionCase](ui::BuildContext& context,
                                                                          const TargetPlatform& platform) {
        const ControlContext inner(context, args);
        if (platform != TargetPlatform::iOS && platform != TargetPlatform::macOS) return material(inner);
        if (dialogActionCase && isDialogAction(inner)) {
            // If "cupertinodialogaction" is not registered or has no build function, the control
            // falls through to the plain iOS-style button.
            const ControlType* action = findControlType(u"cupertinodialogaction");
            if (action && action->build) return buildAs(*action, inner);
        }
        return buildAs(*findControlType(u"cupertinobutton"), inner);
    });
}

}  // namespace kivo::controls
