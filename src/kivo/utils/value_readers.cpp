#include "kivo/utils/value_readers.h"

#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/colors.h"

namespace kivo {

void installValueReaders(ColorSchemeOf schemeOf) {
    setColorReader([schemeOf = std::move(schemeOf)](
                       const QString& text, const ui::BuildContext* context) -> std::optional<QColor> {
        const ui::material::ColorScheme* scheme = context && schemeOf ? schemeOf(context) : nullptr;
        try {
            return parseColor(scheme, text);
        } catch (const ParseError&) {
            return std::nullopt;
        }
    });
}

}  // namespace kivo
