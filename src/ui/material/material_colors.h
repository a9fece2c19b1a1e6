#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

// The Material Design colour palette: the primary swatches (shades 50 to 900, grey also 350 and
// 850) and the accent swatches (shades 100, 200, 400, 700).
namespace ui::material {

struct MaterialSwatch {
    QString name;        // lower case, "deeppurple"
    QList<int> shades;   // ascending
    QList<QRgb> colors;  // one per shade
    int primaryShade;    // 500 for primary swatches, 200 for accents

    // The colour of `shade`, absent when the swatch has no such shade.
    std::optional<QColor> shade(int shade) const;
    QColor primary() const { return *shade(primaryShade); }
    // The ten shades 50..900 (primary swatches only).
    void tenShades(QColor (&out)[10]) const;

    friend bool operator==(const MaterialSwatch&, const MaterialSwatch&) = default;
};

// The nineteen primary swatches, in the palette's order: red, pink, purple, deeppurple, indigo,
// blue, lightblue, cyan, teal, green, lightgreen, lime, yellow, amber, orange, deeporange, brown,
// bluegrey, grey.
const QList<MaterialSwatch>& materialSwatches();
// The sixteen accent swatches ("redaccent" ... "deeporangeaccent").
const QList<MaterialSwatch>& materialAccentSwatches();

// Look-ups by lower-case name; null when unknown.
const MaterialSwatch* materialSwatch(const QString& lowerName);
const MaterialSwatch* materialAccentSwatch(const QString& lowerName);
// The primary swatch whose shade 500 is `color`; null when none is.
const MaterialSwatch* materialSwatchOfColor(const QColor& color);

namespace colors {
inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};
inline const QColor transparent{0, 0, 0, 0};
// Black or white at an opacity in percent, as the palette names them (blackAt(54) is black54).
QColor blackAt(int percent);
QColor whiteAt(int percent);
}  // namespace colors

// The Material blue swatch's primary colour: the seed of the default theme.
inline const QColor kMaterialBlue{0x21, 0x96, 0xF3};

}  // namespace ui::material
