// Draws the Material 3 colour schemes our toolkit derives from a few seed colours, light and dark
// side by side, with each role's name written in the colour meant to sit on it, and the type
// scale in the scheme's text colour. Usage: theme_swatches [out.png] [#RRGGBB ...]
#include "ui/material/theme_data.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>

using namespace ui::material;

namespace {

// These are pixel sizes shared by the panel size functions and the chip positions in drawPanel.
constexpr int kChipW = 150, kChipH = 44, kGap = 6, kPanelPad = 12;

// The label is the text drawn on the chip, fill is the chip's background role, and text is the
// role used to draw the label and hex on it.
struct Pair {
    const char* label;
    ColorRole fill;
    ColorRole text;
};

// Role on role, as components pair them.
const Pair kRows[][4] = {
    {{"primary", ColorRole::primary, ColorRole::onPrimary},
     {"primaryContainer", ColorRole::primaryContainer, ColorRole::onPrimaryContainer},
     {"primaryFixed", ColorRole::primaryFixed, ColorRole::onPrimaryFixed},
     {"inversePrimary", ColorRole::inversePrimary, ColorRole::inverseSurface}},
    {{"secondary", ColorRole::secondary, ColorRole::onSecondary},
     {"secondaryContainer", ColorRole::secondaryContainer, ColorRole::onSecondaryContainer},
     {"secondaryFixed", ColorRole::secondaryFixed, ColorRole::onSecondaryFixed},
     {"secondaryFixedDim", ColorRole::secondaryFixedDim, ColorRole::onSecondaryFixedVariant}},
    {{"tertiary", ColorRole::tertiary, ColorRole::onTertiary},
     {"tertiaryContainer", ColorRole::tertiaryContainer, ColorRole::onTertiaryContainer},
     {"tertiaryFixed", ColorRole::tertiaryFixed, ColorRole::onTertiaryFixed},
     {"tertiaryFixedDim", ColorRole::tertiaryFixedDim, ColorRole::onTertiaryFixedVariant}},
    {{"error", ColorRole::error, ColorRole::onError},
     {"errorContainer", ColorRole::errorContainer, ColorRole::onErrorContainer},
     {"inverseSurface", ColorRole::inverseSurface, ColorRole::onInverseSurface},
     {"outline", ColorRole::outline, ColorRole::surface}},
    {{"surfaceDim", ColorRole::surfaceDim, ColorRole::onSurface},
     {"surface", ColorRole::surface, ColorRole::onSurface},
     {"surfaceBright", ColorRole::surfaceBright, ColorRole::onSurface},
     {"outlineVariant", ColorRole::outlineVariant, ColorRole::onSurface}},
    {{"containerLowest", ColorRole::surfaceContainerLowest, ColorRole::onSurfaceVariant},
     {"containerLow", ColorRole::surfaceContainerLow, ColorRole::onSurfaceVariant},
     {"container", ColorRole::surfaceContainer, ColorRole::onSurfaceVariant},
     {"containerHighest", ColorRole::surfaceContainerHighest, ColorRole::onSurfaceVariant}},
};
// The count is taken from the array, six rows; each row always has four columns.
constexpr int kRowCount = sizeof(kRows) / sizeof(kRows[0]);

// A missing family, size or weight falls back to Roboto, 14 px or 400. A fractional size is
// truncated to whole pixels.
QFont fontOf(const ui::TextStyle& s) {
    QFont f(s.fontFamily.value_or(QStringLiteral("Roboto")));
    f.setPixelSize(static_cast<int>(s.fontSize.value_or(14)));
    f.setWeight(static_cast<QFont::Weight>(s.fontWeight.value_or(400)));
    return f;
}

// 2·12 + 4·150 + 3·6 = 642 px.
int panelWidth() {
    return 2 * kPanelPad + 4 * kChipW + 3 * kGap;
}
// The 28 covers the title band and 74 the two type-scale lines. With six rows of 50 px pitch: 24 +
// 28 + 300 + 74 = 426 px.
int panelHeight() {
    return 2 * kPanelPad + 28 + kRowCount * (kChipH + kGap) + 74;
}

void drawPanel(QPainter& p, QPoint origin, const QColor& seed, Brightness brightness) {
    // Each panel builds a fresh theme from the seed and brightness, so the light and dark panels
    // of one seed are derived separately.
    const ThemeData theme = ThemeData::create({.brightness = brightness, .colorSchemeSeed = seed});
    const ColorScheme& cs = theme.colorScheme;
    const QRect panel(origin, QSize(panelWidth(), panelHeight()));
    p.fillRect(panel, *cs.surface);

    p.setPen(*cs.onSurface);
    p.setFont(fontOf(theme.textTheme.titleMedium));
    p.drawText(QRect(origin + QPoint(kPanelPad, kPanelPad), QSize(panelWidth(), 24)),
               Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("seed %1 · %2")
                   .arg(seed.name().toUpper(), brightness == Brightness::dark ? "dark" : "light"));
    p.setBrush(seed);
    p.setPen(*cs.outline);
    // The seed swatch is a 22 px circle inside the top-right padding, at x = 642 − 12 − 22 = 608
    // from the panel origin.
    p.drawEllipse(QRect(origin + QPoint(panelWidth() - kPanelPad - 22, kPanelPad + 1), QSize(22, 22)));

    const QFont label = fontOf(theme.textTheme.labelMedium);
    for (int r = 0; r < kRowCount; ++r) {
        for (int c = 0; c < 4; ++c) {
            const Pair& pair = kRows[r][c];
            // The chip origin is (12 + c·156, 44 + r·50). For example, row 1, column 2 lands at
            // (324, 94) within the panel.
            const QRect chip(
                origin + QPoint(kPanelPad + c * (kChipW + kGap), kPanelPad + 32 + r * (kChipH + kGap)),
                QSize(kChipW, kChipH));
            p.setPen(Qt::NoPen);
            p.setBrush(*cs.get(pair.fill));
            p.drawRoundedRect(chip, 8, 8);
            p.setPen(*cs.get(pair.text));
            p.setFont(label);
            // Both texts share the same inset rectangle: the role name sits at its top and the
            // fill colour's hex at its bottom, both in the paired text role.
            p.drawText(chip.adjusted(8, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromLatin1(pair.label));
            p.drawText(chip.adjusted(8, 4, -6, -4), Qt::AlignLeft | Qt::AlignBottom,
                       cs.get(pair.fill)->name().toUpper());
        }
    }
    // A line of the type scale in the scheme's text colour.
    const int textTop = kPanelPad + 32 + kRowCount * (kChipH + kGap) + 4;
    // The text block starts at 12 + 32 + 6·50 + 4 = 348. The headline uses the colour its text
    // style carries rather than a scheme role.
    p.setPen(*theme.textTheme.headlineSmall.color);
    p.setFont(fontOf(theme.textTheme.headlineSmall));
    p.drawText(QRect(origin + QPoint(kPanelPad, textTop), QSize(panelWidth(), 34)),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Headline small 24"));
    p.setPen(*cs.onSurfaceVariant);
    p.setFont(fontOf(theme.textTheme.bodyMedium));
    // The body line spans 382 to 406, which ends inside the 426 px panel height.
    p.drawText(QRect(origin + QPoint(kPanelPad, textTop + 34), QSize(panelWidth(), 24)),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Body medium 14 on surface variant"));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // These are the arguments after the program name. When one is given, the first is taken as the
    // output path.
    QStringList args = app.arguments().mid(1);
    const QString out = args.isEmpty() ? QStringLiteral("theme_swatches.png") : args.takeFirst();
    QList<QColor> seeds;
    // Every remaining argument becomes a seed, read as QColor reads a name.
    for (const QString& a : args) seeds << QColor(a);
    // With no colour arguments, five default seeds are drawn.
    if (seeds.isEmpty()) {
        seeds = {kMaterialBlue, QColor(0x4C, 0xAF, 0x50), QColor(0xFF, 0x57, 0x22), QColor(0x9C, 0x27, 0xB0),
                 QColor(0x80, 0x80, 0x80)};
    }
    const int gap = 10;
    // The width is 2·642 + 30 = 1314 px. Each seed adds 436 px of height, so five seeds give 2190
    // px.
    QImage image(2 * panelWidth() + 3 * gap, seeds.size() * (panelHeight() + gap) + gap,
                 QImage::Format_ARGB32);
    // The dark fill shows in the gaps between panels.
    image.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // For each seed, the light panel sits at x = 10 and the dark one at x = 20 + 642 = 662, on the
    // same top.
    for (int i = 0; i < seeds.size(); ++i) {
        const int top = gap + i * (panelHeight() + gap);
        drawPanel(p, QPoint(gap, top), seeds[i], Brightness::light);
        drawPanel(p, QPoint(2 * gap + panelWidth(), top), seeds[i], Brightness::dark);
    }
    p.end();
    // QImage::save picks the format from the file's extension. A failed write exits with code 1.
    if (!image.save(out)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("wrote %s (%d seeds, light and dark)\n", qPrintable(out), static_cast<int>(seeds.size()));
    return 0;
}
