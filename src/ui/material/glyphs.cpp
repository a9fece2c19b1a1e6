/*
 * Draws a small fixed set of pictograms as filled paths on the 24-unit icon grid, scaled to the
 * requested square. glyphPath builds each shape in grid units. GlyphIcon::build resolves size and
 * colour from its arguments or the surrounding icon theme. It then hands PathPaint a painter that
 * maps the path through a mirror-and-scale transform at paint time.
 */
#include "ui/material/glyphs.h"

#include "ui/widgets/directionality.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/path_paint.h"

#include <QPolygonF>
#include <QTransform>

namespace ui::material {

namespace {

constexpr double kGrid = 24.0;

// Coordinates are grid units from 0 to 24 on both axes; a shape outside that square draws outside
// the widget.
QPainterPath glyphPath(Glyph glyph) {
    QPainterPath p;
    switch (glyph) {
        case Glyph::menu:
            // Three 18-by-2 bars with their tops 5 units apart.
            p.addRect(3, 6, 18, 2);
            p.addRect(3, 11, 18, 2);
            p.addRect(3, 16, 18, 2);
            break;
        case Glyph::arrowBack:
            p.addPolygon(QPolygonF({{20, 11},
                                    {7.83, 11},
                                    {13.42, 5.41},
                                    {12, 4},
                                    {4, 12},
                                    {12, 20},
                                    {13.41, 18.59},
                                    {7.83, 13},
                                    {20, 13},
                                    {20, 11}}));
            p.closeSubpath();
            break;
        case Glyph::close:
            p.addPolygon(QPolygonF({{19, 6.41},
                                    {17.59, 5},
                                    {12, 10.59},
                                    {6.41, 5},
                                    {5, 6.41},
                                    {10.59, 12},
                                    {5, 17.59},
                                    {6.41, 19},
                                    {12, 13.41},
                                    {17.59, 19},
                                    {19, 17.59},
                                    {13.41, 12},
                                    {19, 6.41}}));
            p.closeSubpath();
            break;
        case Glyph::check:
            p.addPolygon(QPolygonF(
                {{9, 16.17}, {4.83, 12}, {3.41, 13.41}, {9, 19}, {21, 7}, {19.59, 5.59}, {9, 16.17}}));
            p.closeSubpath();
            break;
        case Glyph::arrowRight:
            p.addPolygon(QPolygonF({{10, 17}, {15, 12}, {10, 7}, {10, 17}}));
            p.closeSubpath();
            break;
        case Glyph::moreVert:
            // Three dots of radius 2, centred at y 6, 12 and 18.
            p.addEllipse(QPointF(12, 6), 2, 2);
            p.addEllipse(QPointF(12, 12), 2, 2);
            p.addEllipse(QPointF(12, 18), 2, 2);
            break;
    }
    return p;
}

}  // namespace

WidgetPtr GlyphIcon::build(BuildContext& context) const {
    const IconThemeData theme = IconTheme::of(context);
    // With no size in the arguments or the theme, the glyph is drawn at the grid's native 24.
    const double size = args.size.value_or(theme.size.value_or(kGrid));
    QColor color = args.color.value_or(theme.color.value_or(QColor(0, 0, 0)));
    // The theme's opacity multiplies the colour's alpha, even when the colour came from the
    // arguments.
    if (theme.opacity) color.setAlphaF(float(color.alphaF() * *theme.opacity));
    // Only the two arrows are mirrored; every other glyph draws the same under either text
    // direction.
    const bool mirror = (args.glyph == Glyph::arrowBack || args.glyph == Glyph::arrowRight) &&
                        Directionality::of(context) == TextDirection::rtl;
    const Glyph glyph = args.glyph;
    return make<PathPaint>({.size = QSizeF(size, size), .painter = [glyph, color, mirror](const QSizeF& s) {
                                QTransform t;
                                // The later scale is applied to points first, then the flip about
                                // the width. Example: grid x 4 on a 48 square becomes 8, then 48 -
                                // 8 = 40.
                                if (mirror) t.translate(s.width(), 0).scale(-1, 1);
                                t.scale(s.width() / kGrid, s.height() / kGrid);
                                // The path is rebuilt on every paint from the glyph value the
                                // lambda captured.
                                return PathStrokes{{t.map(glyphPath(glyph)), color}};
                            }});
}

}  // namespace ui::material
