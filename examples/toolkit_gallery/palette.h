// The gallery's colours, text styles and elevations, shared by its rows.
#pragma once

#include "ui/painting/box_shadow.h"
#include "ui/painting/text_style.h"
#include "ui/widgets/text.h"

#include <QColor>

namespace gallery {

inline const QColor kPrimary(0x67, 0x50, 0xa4);
inline const QColor kOnPrimary(0xff, 0xff, 0xff);
inline const QColor kSurface(0xff, 0xff, 0xff);
inline const QColor kOnSurface(0x1d, 0x1b, 0x20);
inline const QColor kSurfaceContainer(0xf3, 0xed, 0xf7);
inline const QColor kTertiary(0x7d, 0x52, 0x60);
inline const QColor kSecondaryContainer(0xe8, 0xde, 0xf8);
inline const QColor kTertiaryContainer(0xff, 0xd8, 0xe4);
inline const QColor kOutline(0x79, 0x74, 0x7e);

inline ui::TextStyle textStyle(double size, QColor color = kOnSurface, int weight = 400) {
    ui::TextStyle s;
    s.fontSize = size;
    s.color = color;
    s.fontWeight = weight;
    return s;
}

inline ui::WidgetPtr label(const QString& text, ui::TextStyle style = textStyle(14)) {
    return ui::make<ui::Text>(ui::Text::Args{.data = text, .style = style});
}

// Two shadows, as Material elevations are drawn: a tight key shadow and a soft ambient one.
inline ui::BoxShadows elevation(double level) {
    return {ui::BoxShadow{QColor(0, 0, 0, 60), {0, level / 2}, level, 0},
            ui::BoxShadow{QColor(0, 0, 0, 30), {0, level}, level * 2.5, level / 4}};
}

}  // namespace gallery
