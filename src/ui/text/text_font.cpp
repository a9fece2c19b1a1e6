/*
 * Turns a text style into the toolkit's default style and into the QFont text is shaped with.
 * Families are resolved through the font loader, with fallbacks after the primary family and the
 * loader's default family when the style names none. Size and both spacings are multiplied by the
 * scale.
 */
#include "ui/text/text_font.h"

#include "ui/text/font_loader.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace ui {

TextStyle defaultTextStyle() {
    TextStyle s;
    s.inherit = false;
    s.color = QColor(0, 0, 0);
    s.fontFamily = FontLoader::defaultFamily();
    s.fontSize = 14.0;
    s.fontWeight = FontWeight::normal;
    s.italic = false;
    s.decoration = TextDecoration::none;
    return s;
}

QFont fontForStyle(const TextStyle& style, double scale) {
    QFont f;
    QStringList families;
    if (style.fontFamily) families << FontLoader::resolveFamily(*style.fontFamily);
    if (style.fontFamilyFallback)
        for (const QString& fb : *style.fontFamilyFallback) families << FontLoader::resolveFamily(fb);
    if (families.isEmpty()) families << FontLoader::defaultFamily();
    f.setFamilies(families);
    const double size = style.fontSize.value_or(14.0) * scale;
    // Rounds to whole pixels and never goes below 1: a 14 px style at scale 0.03 gives 0.42, which
    // rounds to 0 and becomes 1.
    f.setPixelSize(std::max(1, int(std::lround(size))));
    int weight = style.fontWeight.value_or(FontWeight::normal);
    // Qt 6.4 has no variable-axis API: the "wght" axis selects the nearest weight instead.
    if (const auto w = style.variation(QStringLiteral("wght"))) weight = int(std::lround(*w));
    // Clamped into 1 to 1000 before the cast, so an out-of-range weight or axis value still gives
    // a weight QFont accepts.
    f.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    f.setItalic(style.italic.value_or(false));
    if (style.letterSpacing) f.setLetterSpacing(QFont::AbsoluteSpacing, *style.letterSpacing * scale);
    if (style.wordSpacing) f.setWordSpacing(*style.wordSpacing * scale);
    f.setKerning(true);
    return f;
}

}  // namespace ui
