// Colour schemes: seed schemes (the full comparison with the reference implementation is the node
// check tests/node/color_scheme.mjs; here the toolkit's own seed and the colour science's
// invariants), role keys, copyWith, the fallbacks of colour names, swatch schemes, interpolation.
#include "support/test_main.h"
#include "ui/material/color_scheme.h"
#include "ui/material/dynamic_scheme.h"
#include "ui/material/hct.h"
#include "ui/material/material_colors.h"

#include <QtTest>

using namespace ui::material;

// The tests build no widgets and run under a GUI-less main.
class TestColorScheme : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void blueSeed_data();
    void blueSeed();
    void hctRoundTrip_data();
    void hctRoundTrip();
    void solverKeepsToneOutOfGamut();
    void everyRoleSetAndTonesOrdered();
    void roleKeys();
    void copyWithReplacesOnlyGivenRoles();
    void lookupNameFallbacks_data();
    void lookupNameFallbacks();
    void swatchScheme();
    void lerpBlendsRoles();
};

// The default theme's seed, Material blue, against values of the reference implementation.
void TestColorScheme::blueSeed_data() {
    // The role is stored as an int so it can sit in a QTest column and is cast back in blueSeed.
    // Light and dark hold the expected ARGB values, compared against rgba().
    QTest::addColumn<int>("role");
    QTest::addColumn<uint>("light");
    QTest::addColumn<uint>("dark");
    auto row = [](const char* name, ColorRole r, uint l, uint d) {
        QTest::newRow(name) << static_cast<int>(r) << l << d;
    };
    row("primary", ColorRole::primary, 0xFF36618E, 0xFFA0CAFD);
    row("onPrimary", ColorRole::onPrimary, 0xFFFFFFFF, 0xFF003258);
    row("primaryContainer", ColorRole::primaryContainer, 0xFFD1E4FF, 0xFF194975);
    row("secondaryContainer", ColorRole::secondaryContainer, 0xFFD7E3F7, 0xFF3B4858);
    row("surface", ColorRole::surface, 0xFFF8F9FF, 0xFF111418);
    row("surfaceContainerLow", ColorRole::surfaceContainerLow, 0xFFF2F3FA, 0xFF191C20);
    row("surfaceContainerHigh", ColorRole::surfaceContainerHigh, 0xFFE6E8EE, 0xFF272A2F);
    row("onSurface", ColorRole::onSurface, 0xFF191C20, 0xFFE1E2E8);
    row("outlineVariant", ColorRole::outlineVariant, 0xFFC3C7CF, 0xFF43474E);
    row("error", ColorRole::error, 0xFFBA1A1A, 0xFFFFB4AB);
}

void TestColorScheme::blueSeed() {
    QFETCH(int, role);
    QFETCH(uint, light);
    QFETCH(uint, dark);
    const auto r = static_cast<ColorRole>(role);
    // get returns an optional that is dereferenced without a check, so fromSeed must set every
    // role listed in the rows.
    QCOMPARE(ColorScheme::fromSeed(kMaterialBlue, Brightness::light).get(r)->rgba(), light);
    QCOMPARE(ColorScheme::fromSeed(kMaterialBlue, Brightness::dark).get(r)->rgba(), dark);
}

// An in-gamut colour survives ARGB -> HCT -> ARGB.
void TestColorScheme::hctRoundTrip_data() {
    QTest::addColumn<uint>("argb");
    // Each row is named by its value written in lower-case hex.
    for (uint c : {0xFF2196F3u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF123456u, 0xFFFEDCBAu, 0xFF808080u,
                   0xFF010101u, 0xFFFEFEFEu, 0xFF6750A4u})
        QTest::newRow(qPrintable(QString::number(c, 16))) << c;
}

void TestColorScheme::hctRoundTrip() {
    QFETCH(uint, argb);
    const hct::Hct h = hct::Hct::fromArgb(argb);
    // The comparison is exact with no tolerance, so every channel must come back unchanged.
    QCOMPARE(hct::solveToArgb(h.hue(), h.chroma(), h.tone()), static_cast<QRgb>(argb));
}

// Asking for more chroma than sRGB has at a hue and tone gives the most chromatic colour of that
// tone: the tone is kept, the chroma reduced.
void TestColorScheme::solverKeepsToneOutOfGamut() {
    for (double hue : {0.0, 90.0, 200.0, 282.0}) {
        for (double tone : {10.0, 50.0, 95.0}) {
            // Chroma 200 is requested at each hue and tone. The result must keep the tone within
            // 0.5, cut the chroma below 200, yet stay above 5 so the colour does not collapse to
            // grey.
            const hct::Hct h = hct::Hct::from(hue, 200.0, tone);
            QVERIFY2(std::abs(h.tone() - tone) < 0.5,
                     qPrintable(QStringLiteral("hue %1 tone %2 -> %3").arg(hue).arg(tone).arg(h.tone())));
            QVERIFY(h.chroma() < 200.0);
            QVERIFY(h.chroma() > 5.0);
        }
    }
    // Tone 0 and 100 are black and white whatever the chroma.
    QCOMPARE(hct::solveToArgb(120, 80, 0), qRgb(0, 0, 0));
    QCOMPARE(hct::solveToArgb(120, 80, 100), qRgb(255, 255, 255));
}

void TestColorScheme::everyRoleSetAndTonesOrdered() {
    // Black, white and grey seeds carry almost no hue, so they test that the scheme still fills
    // every role from them.
    for (QColor seed :
         {QColor(0, 0, 0), QColor(255, 255, 255), QColor(0x80, 0x80, 0x80), QColor(255, 0, 0)}) {
        for (bool dark : {false, true}) {
            const DynamicScheme s(seed, dark);
            const ColorScheme cs = s.toColorScheme();
            // Every one of the kColorRoleCount roles must have a value.
            for (int i = 0; i < kColorRoleCount; ++i) QVERIFY(cs.get(static_cast<ColorRole>(i)).has_value());
            QCOMPARE(cs.brightness, dark ? Brightness::dark : Brightness::light);
            // Text roles keep at least 4.5:1 against the surfaces they sit on.
            QVERIFY(hct::ratioOfTones(s.tone(ColorRole::onSurface), s.tone(ColorRole::surface)) >= 4.5);
            QVERIFY(hct::ratioOfTones(s.tone(ColorRole::onPrimary), s.tone(ColorRole::primary)) >= 4.5);
            // Surface containers step from lowest to highest emphasis.
            const double lowest = s.tone(ColorRole::surfaceContainerLowest);
            const double highest = s.tone(ColorRole::surfaceContainerHighest);
            // In light schemes the lowest container has the higher tone, meaning it is lighter; in
            // dark schemes the order is reversed.
            QVERIFY(dark ? lowest < highest : lowest > highest);
        }
    }
}

void TestColorScheme::roleKeys() {
    // The role count is pinned at 46, so adding or removing a role means updating this test.
    QCOMPARE(kColorRoleCount, 46);
    for (int i = 0; i < kColorRoleCount; ++i) {
        const auto role = static_cast<ColorRole>(i);
        // Every role must survive a round trip from role to key and back.
        QCOMPARE(colorRoleFromKey(colorRoleKey(role)), std::optional<ColorRole>(role));
    }
    QCOMPARE(colorRoleKey(ColorRole::onPrimaryFixedVariant), QStringLiteral("on_primary_fixed_variant"));
    // The older name of the highest surface container.
    QCOMPARE(colorRoleFromKey(u"surface_variant"),
             std::optional<ColorRole>(ColorRole::surfaceContainerHighest));
    // "background" is not a role key, though lookupName below accepts it as a colour name.
    QCOMPARE(colorRoleFromKey(u"background"), std::nullopt);
    // Keys are snake_case only, so the camelCase spelling is rejected.
    QCOMPARE(colorRoleFromKey(u"onPrimary"), std::nullopt);
}

void TestColorScheme::copyWithReplacesOnlyGivenRoles() {
    const ColorScheme base = ColorScheme::fromSeed(kMaterialBlue);
    const ColorScheme changed = base.copyWith({.primary = QColor(1, 2, 3)});
    QCOMPARE(*changed.primary, QColor(1, 2, 3));
    QCOMPARE(changed.brightness, Brightness::light);
    ColorScheme expected = base;
    expected.primary = QColor(1, 2, 3);
    // Comparing with a copy of base that has only primary replaced shows that no other role and no
    // brightness changed.
    QVERIFY(changed == expected);
    // Empty overrides with Brightness::dark switch the brightness.
    QCOMPARE(base.copyWith({}, Brightness::dark).brightness, Brightness::dark);
}

// Colour names read roles with fallbacks when a scheme leaves roles unset.
void TestColorScheme::lookupNameFallbacks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("expected");
    // The six set roles differ in red alone, from 10 to 60, so each expected colour tells which
    // set role a fallback read.
    const QColor primary(10, 0, 0), onPrimary(20, 0, 0), secondary(30, 0, 0), onSecondary(40, 0, 0),
        surface(50, 0, 0), onSurface(60, 0, 0);
    QTest::newRow("primary") << "primary" << primary;
    // Names are lower-case with no separators.
    QTest::newRow("primarycontainer->primary") << "primarycontainer" << primary;
    QTest::newRow("onprimarycontainer->onprimary") << "onprimarycontainer" << onPrimary;
    QTest::newRow("tertiary->secondary") << "tertiary" << secondary;
    QTest::newRow("ontertiary->onsecondary") << "ontertiary" << onSecondary;
    QTest::newRow("tertiarycontainer->secondary") << "tertiarycontainer" << secondary;
    QTest::newRow("ontertiarycontainer->onsecondary") << "ontertiarycontainer" << onSecondary;
    QTest::newRow("outline->onsurface") << "outline" << onSurface;
    QTest::newRow("outlinevariant->onsurface") << "outlinevariant" << onSurface;
    QTest::newRow("background is surface") << "background" << surface;
    QTest::newRow("onbackground is onsurface") << "onbackground" << onSurface;
    QTest::newRow("surfacevariant->surface") << "surfacevariant" << surface;
    QTest::newRow("onsurfacevariant->onsurface") << "onsurfacevariant" << onSurface;
    QTest::newRow("surfacetint->primary") << "surfacetint" << primary;
    QTest::newRow("inversesurface->onsurface") << "inversesurface" << onSurface;
    QTest::newRow("oninversesurface->surface") << "oninversesurface" << surface;
    QTest::newRow("inverseprimary->onprimary") << "inverseprimary" << onPrimary;
    // Shadow and scrim fall back to black no matter which roles are set.
    QTest::newRow("shadow->black") << "shadow" << QColor(0, 0, 0);
    QTest::newRow("scrim->black") << "scrim" << QColor(0, 0, 0);
}

void TestColorScheme::lookupNameFallbacks() {
    QFETCH(QString, name);
    QFETCH(QColor, expected);
    // A default ColorScheme with only these six roles set leaves every other role empty, so its
    // name must resolve through a fallback.
    ColorScheme s;
    s.primary = QColor(10, 0, 0);
    s.onPrimary = QColor(20, 0, 0);
    s.secondary = QColor(30, 0, 0);
    s.onSecondary = QColor(40, 0, 0);
    s.surface = QColor(50, 0, 0);
    s.onSurface = QColor(60, 0, 0);
    QCOMPARE(s.lookupName(name), std::optional<QColor>(expected));
    // With the role itself set, the role wins.
    const ColorScheme full = ColorScheme::fromSeed(QColor(0x33, 0x99, 0x66));
    // For a scheme built from a seed, every name in the table must yield some colour.
    QVERIFY(full.lookupName(name).has_value());
    // An unknown name yields no colour.
    QVERIFY(!s.lookupName(QStringLiteral("nosuchrole")).has_value());
}

void TestColorScheme::swatchScheme() {
    QColor shades[10];
    materialSwatch(QStringLiteral("green"))->tenShades(shades);
    const ColorScheme light = ColorScheme::fromSwatch(shades);
    QCOMPARE(*light.primary, QColor(0x4C, 0xAF, 0x50));
    // In the light swatch scheme, primary and secondary are the same colour.
    QCOMPARE(*light.secondary, QColor(0x4C, 0xAF, 0x50));
    QCOMPARE(*light.onPrimary, QColor(255, 255, 255));  // green 500 counts as dark
    QCOMPARE(*light.surface, QColor(255, 255, 255));
    QCOMPARE(*light.error, QColor(0xD3, 0x2F, 0x2F));
    // fromSwatch leaves the container roles unset, so names that ask for them rely on the
    // lookupName fallbacks.
    QVERIFY(!light.primaryContainer.has_value());
    materialSwatch(QStringLiteral("amber"))->tenShades(shades);
    QCOMPARE(*ColorScheme::fromSwatch(shades).onPrimary, QColor(0, 0, 0));  // amber 500 is light
    materialSwatch(QStringLiteral("indigo"))->tenShades(shades);
    // The second argument is left empty and the brightness is dark.
    const ColorScheme dark = ColorScheme::fromSwatch(shades, std::nullopt, Brightness::dark);
    QCOMPARE(*dark.onPrimary, QColor(255, 255, 255));     // indigo 500 is dark
    QCOMPARE(*dark.secondary, QColor(0x64, 0xFF, 0xDA));  // teal accent 200
    QCOMPARE(*dark.surface, QColor(0x42, 0x42, 0x42));    // grey 800
    QCOMPARE(dark.brightness, Brightness::dark);
}

void TestColorScheme::lerpBlendsRoles() {
    const ColorScheme a = ColorScheme::fromSeed(kMaterialBlue, Brightness::light);
    const ColorScheme b = ColorScheme::fromSeed(kMaterialBlue, Brightness::dark);
    // Interpolating at t = 0 and t = 1 must return the end schemes exactly.
    QVERIFY(ColorScheme::lerp(a, b, 0.0) == a);
    QVERIFY(ColorScheme::lerp(a, b, 1.0) == b);
    const ColorScheme mid = ColorScheme::lerp(a, b, 0.5);
    const QColor s = *mid.surface, sa = *a.surface, sb = *b.surface;
    // Each midpoint channel may be within 1 of the integer average to allow for rounding. For
    // example, channels 200 and 20 average to 110, and 109 to 111 pass.
    QVERIFY(std::abs(s.red() - (sa.red() + sb.red()) / 2) <= 1);
    QVERIFY(std::abs(s.blue() - (sa.blue() + sb.blue()) / 2) <= 1);
    QCOMPARE(mid.brightness, Brightness::dark);
    // Brightness switches to the second scheme's value at t = 0.5: 0.5 gives dark, while 0.49
    // still gives light.
    QCOMPARE(ColorScheme::lerp(a, b, 0.49).brightness, Brightness::light);
}

KIVO_TEST_GUILESS_MAIN(TestColorScheme)
#include "tst_color_scheme.moc"
