/*
 * Shared scenery for the Material button tests. theme builds a light or dark ThemeData seeded from
 * one fixed colour, and page wraps a widget in that theme on a surface-coloured Material placed at
 * (20, 20). over computes the expected colour of a translucent layer, and near compares colours
 * with a tolerance. Being inline, these can be included by several test files in one binary.
 */
#pragma once

#include "ui/material/material.h"
#include "ui/material/theme.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/text.h"

#include <QtTest>

// What the button tests draw on: a seeded theme, a page of its surface colour with the button at
// (20, 20), colour blending and a tolerant colour comparison.
namespace ui::material::button_scene {

// Two distinct glyphs, so a test can tell which icon is drawn.
inline const IconData kAdd{0xE145, QStringLiteral("Material Icons"), false};
inline const IconData kFavorite{0xE87D, QStringLiteral("Material Icons"), false};

inline ThemeDataPtr theme(Brightness b, VisualDensity density = VisualDensity::standard()) {
    return std::make_shared<const ThemeData>(ThemeData::create(
        {.brightness = b, .colorSchemeSeed = QColor(0x67, 0x50, 0xA4), .visualDensity = density}));
}

// `child` placed at (20, 20) on a page of the theme's surface colour.
inline WidgetPtr page(ThemeDataPtr data, WidgetPtr child) {
    // Zero animation duration makes the Material show its colour at the first frame, with no
    // transition to pump through.
    const QColor surface = data->colorScheme.resolvedSurface();
    return make<Theme>(
        {.data = data,
         .child = make<Material>({.color = surface,
                                  .animationDuration = Material::Duration(0),
                                  .child = make<Stack>({.children = {make<Positioned>(
                                                            {.left = 20, .top = 20, .child = child})}})})});
}

inline WidgetPtr label(const QString& text) {
    return make<Text>({.data = text});
}

// Source-over blend of the layer onto the base using the layer's alpha; the result is opaque. For
// example, black at alpha 0.4 over white gives 0.6 per channel, about 153.
inline QColor over(const QColor& base, const QColor& layer) {
    const double a = layer.alphaF();
    return QColor::fromRgbF(base.redF() * (1 - a) + layer.redF() * a,
                            base.greenF() * (1 - a) + layer.greenF() * a,
                            base.blueF() * (1 - a) + layer.blueF() * a);
}

inline bool near(const QColor& a, const QColor& b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// On failure, prints both colours with alpha as #AARRGGBB.
#define QVERIFY_COLOR(actual, expected)            \
    QVERIFY2(near(actual, expected),               \
             qPrintable(QStringLiteral("%1 vs %2") \
                            .arg((actual).name(QColor::HexArgb), (expected).name(QColor::HexArgb))))

}  // namespace ui::material::button_scene
