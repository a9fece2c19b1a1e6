/*
 * Converts interaction states to their names and back; the reverse lookup reuses the forward
 * names, so the two always agree.
 */
#include "ui/material/widget_state.h"

namespace ui::material {

QString widgetStateName(WidgetState state) {
    switch (state) {
        case WidgetState::hovered:
            return QStringLiteral("hovered");
        case WidgetState::focused:
            return QStringLiteral("focused");
        case WidgetState::pressed:
            return QStringLiteral("pressed");
        case WidgetState::dragged:
            return QStringLiteral("dragged");
        case WidgetState::selected:
            return QStringLiteral("selected");
        case WidgetState::scrolledUnder:
            return QStringLiteral("scrolledUnder");
        case WidgetState::disabled:
            return QStringLiteral("disabled");
        case WidgetState::error:
            return QStringLiteral("error");
    }
    // Reached only for a value outside the enumerators, giving an empty name.
    return {};
}

std::optional<WidgetState> widgetStateFromName(const QString& name) {
    // Linear scan comparing each state's name case-insensitively, so "ScrolledUnder" yields
    // scrolledUnder; no match gives std::nullopt.
    for (WidgetState s : kAllWidgetStates)
        if (widgetStateName(s).compare(name, Qt::CaseInsensitive) == 0) return s;
    return std::nullopt;
}

}  // namespace ui::material
