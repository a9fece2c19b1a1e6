#include "kivo/utils/value_readers.h"

#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/colors.h"
#include "ui/material/theme.h"

namespace kivo {

void installValueReaders(ColorSchemeOf schemeOf) {
    if (!schemeOf) {
        schemeOf = [](const ui::BuildContext* context) -> const ui::material::ColorScheme* {
            // Reading the theme registers the dependency, so the context is used as the mutable
            // place in the tree it is.
            const ui::material::ThemeData* theme =
                ui::material::Theme::maybeOf(const_cast<ui::BuildContext&>(*context));
            return theme ? &theme->colorScheme : nullptr;
        };
    }
    setColorReader([schemeOf = std::move(schemeOf)](
                       const QString& text, const ui::BuildContext* context) -> std::optional<QColor> {
        const ui::material::ColorScheme* scheme = context ? schemeOf(context) : nullptr;
        try {
            return parseColor(scheme, text);
        } catch (const ParseError&) {
            return std::nullopt;
        }
    });
}

}  // namespace kivo
