// Icon names: the Material and iOS-style tables against the fonts themselves (every code point
// reaches the glyph the font's own ligature for that name gives), the lookup order, aliases and
// the glyphs on screen.
#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/icons.h"
#include "support/test_main.h"
#include "ui/testing/widget_tester.h"
#include "ui/text/font_loader.h"
#include "ui/widgets/align.h"
#include "ui/widgets/icon.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtTest>

using namespace kivo;

namespace {

// The glyphs `text` is shaped into with `family` (ligatures applied).
QList<quint32> shape(const QString& text, const QString& family) {
    // Lays `text` out as a single line in `family` at 24 pixels and concatenates the glyph indexes
    // of every run. A name the font turns into a ligature yields exactly one glyph; otherwise
    // there is one glyph per character.
    QFont font(family);
    font.setPixelSize(24);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) glyphs += run.glyphIndexes();
    return glyphs;
}

// The glyph the font of `family` maps the code point `cp` to.
quint32 glyphOf(char32_t cp, const QString& family) {
    // Looks up the code point directly in the font, with no shaping. The result is 0 unless
    // exactly one glyph comes back. The same font and pixel size as shape() keep the two indexes
    // comparable.
    QFont font(family);
    font.setPixelSize(24);
    const QRawFont raw = QRawFont::fromFont(font);
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&cp, 1));
    return glyphs.size() == 1 ? glyphs[0] : 0;
}

// The name an entry of the Material table has in its font: without the style suffix.
QString fontName(const QString& name, const QString& family) {
    // Styled families name their glyphs without the style suffix, so "home_outlined" in the
    // outlined family is shaped as "home". Entries of the plain family keep their full names.
    for (const char* suffix : {"_outlined", "_rounded", "_sharp"})
        if (family != ui::IconFonts::materialIcons && name.endsWith(QLatin1String(suffix)))
            return name.chopped(qsizetype(qstrlen(suffix)));
    return name;
}

// Counts strongly red pixels, with both edges of the rectangle included: QRect(0, 0, 48, 48)
// covers x and y from 0 to 47.
int countRed(const QImage& img, const QRect& rect) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++n;
        }
    return n;
}

}  // namespace

class TestIcons : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QVERIFY(ui::FontLoader::ensureIconFonts()); }

    void lookups_data();
    void lookups();
    void materialTableMatchesFontLigatures();
    void spelledOutNumbers_data();
    void spelledOutNumbers();
    void cupertinoTableMatchesFontLigatures();
    void aliases();
    void namesAndStyles();
    void attributeAndJson();
    void glyphsAreDrawn_data();
    void glyphsAreDrawn();
};

// sameAs is the table key whose entry the lookup must equal, and family is the font that entry
// must use. Rows with an empty sameAs expect no icon.
void TestIcons::lookups_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sameAs");  // empty: absent
    QTest::addColumn<QString>("family");
    const QString plain = ui::IconFonts::materialIcons;
    QTest::newRow("add") << "add"
                         << "add" << plain;
    // Lookup ignores case: "Add" and "ADD" give the "add" entry.
    QTest::newRow("Add") << "Add"
                         << "add" << plain;
    QTest::newRow("ADD") << "ADD"
                         << "add" << plain;
    QTest::newRow("outlined") << "add_outlined"
                              << "add_outlined" << ui::IconFonts::materialIconsOutlined;
    QTest::newRow("rounded") << "Home_Rounded"
                             << "home_rounded" << ui::IconFonts::materialIconsRound;
    QTest::newRow("sharp") << "home_sharp"
                           << "home_sharp" << ui::IconFonts::materialIconsSharp;
    QTest::newRow("iOS-style only") << "cupertino_share"
                                    << "cupertino_share" << ui::IconFonts::cupertinoIcons;
    QTest::newRow("iOS-style upper case") << "CUPERTINO_ZZZ"
                                          << "cupertino_zzz" << ui::IconFonts::cupertinoIcons;
    // iOS-style names are found only with their "cupertino_" prefix.
    QTest::newRow("iOS-style name without prefix") << "share_solid"
                                                   << ""
                                                   << "";
    // Names starting with a digit are not keys; the table spells numbers out (see
    // spelledOutNumbers).
    QTest::newRow("digits are spelled out") << "10k"
                                            << ""
                                            << "";
    QTest::newRow("unknown") << "no_such_icon"
                             << ""
                             << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestIcons::lookups() {
    QFETCH(QString, name);
    QFETCH(QString, sameAs);
    QFETCH(QString, family);
    const std::optional<ui::IconData> icon = parseIcon(name);
    if (sameAs.isEmpty()) {
        QCOMPARE(icon, std::nullopt);
        return;
    }
    QVERIFY(icon);
    QCOMPARE(icon->fontFamily, family);
    // Chooses the table to compare against by the family the lookup returned.
    const auto& table = family == ui::IconFonts::cupertinoIcons ? cupertinoIcons() : materialIcons();
    QCOMPARE(*icon, table.value(sameAs));
    QCOMPARE(parseIcon(std::nullopt), std::nullopt);
    // The Material table is asked first: "cupertino_share" is not one of its names.
    QVERIFY(!materialIcons().contains(QStringLiteral("cupertino_share")));
}

void TestIcons::materialTableMatchesFontLigatures() {
    // Each entry's code point reaches the glyph its font substitutes for the name's letters.
    int compared = 0;
    QStringList wrong;
    for (auto it = materialIcons().begin(); it != materialIcons().end(); ++it) {
        const QString name = fontName(it.key(), it->fontFamily);
        const QList<quint32> ligature = shape(name, it->fontFamily);
        // A name the font does not shape into one glyph has no ligature to compare against, so it
        // is skipped rather than counted as wrong.
        if (ligature.size() != 1) continue;  // spelled-out numbers: checked below
        ++compared;
        if (glyphOf(it->codePoint, it->fontFamily) != ligature[0]) wrong << it.key();
    }
    // On failure, prints the first ten mismatched keys.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(u' ')));
    // Only the few names with spelled-out numbers are left out.
    QVERIFY2(materialIcons().size() - compared < 300, qPrintable(QString::number(compared)));
    qInfo("Material icon table: %d entries, %d base names", int(materialIcons().size()),
          int(std::count_if(materialIcons().begin(), materialIcons().end(), [](const ui::IconData& d) {
              return d.fontFamily == ui::IconFonts::materialIcons;
          })));
}

void TestIcons::spelledOutNumbers_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inFont");
    QTest::newRow("ten_k") << "ten_k"
                           << "10k";
    QTest::newRow("eleven_mp") << "eleven_mp"
                               << "11mp";
    QTest::newRow("twenty_one_mp") << "twenty_one_mp"
                                   << "21mp";
    QTest::newRow("onetwothree") << "onetwothree"
                                 << "123";
    QTest::newRow("threesixty") << "threesixty"
                                << "360";
    QTest::newRow("three_d_rotation") << "three_d_rotation"
                                      << "3d_rotation";
    QTest::newRow("eighteen_up_rating") << "eighteen_up_rating"
                                        << "18_up_rating";
    QTest::newRow("one_x_mobiledata") << "one_x_mobiledata"
                                      << "1x_mobiledata";
    QTest::newRow("six_ft_apart") << "six_ft_apart"
                                  << "6_ft_apart";
    QTest::newRow("sixty_fps_select") << "sixty_fps_select"
                                      << "60fps_select";
}

void TestIcons::spelledOutNumbers() {
    QFETCH(QString, name);
    QFETCH(QString, inFont);
    const auto icon = parseIcon(name);
    QVERIFY(icon);
    // The font's own ligature uses digits, for example "10k" for the "ten_k" entry.
    const QList<quint32> ligature = shape(inFont, ui::IconFonts::materialIcons);
    QCOMPARE(ligature.size(), 1);
    QCOMPARE(glyphOf(icon->codePoint, ui::IconFonts::materialIcons), ligature[0]);
    // The spelled-out name also exists in the outlined style.
    QVERIFY(parseIcon(name + QStringLiteral("_outlined")));
}

void TestIcons::cupertinoTableMatchesFontLigatures() {
    // Alias keys have no ligature of their own in the font, so they are collected here and left
    // out of the comparison below.
    const QSet<QString> aliasNames = [] {
        QSet<QString> s;
        for (const IconAlias& a : cupertinoIconAliases())
            s << QStringLiteral("cupertino_") + QLatin1String(a.name);
        return s;
    }();
    QStringList wrong;
    for (auto it = cupertinoIcons().begin(); it != cupertinoIcons().end(); ++it) {
        QVERIFY(it.key().startsWith(QStringLiteral("cupertino_")));
        if (aliasNames.contains(it.key())) continue;
        // mid(10) strips the ten-character "cupertino_" prefix to get the name the font knows.
        const QList<quint32> ligature = shape(it.key().mid(10), ui::IconFonts::cupertinoIcons);
        // Unlike the Material check, a name without a one-glyph ligature counts as wrong here.
        if (ligature.size() != 1 || glyphOf(it->codePoint, ui::IconFonts::cupertinoIcons) != ligature[0])
            wrong << it.key();
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(u' ')));
    qInfo("iOS-style icon table: %d entries (%d aliases)", int(cupertinoIcons().size()),
          int(cupertinoIconAliases().size()));
}

void TestIcons::aliases() {
    QVERIFY(!cupertinoIconAliases().empty());
    for (const IconAlias& a : cupertinoIconAliases()) {
        const QString alias = QStringLiteral("cupertino_") + QLatin1String(a.name);
        const QString glyph = QStringLiteral("cupertino_") + QLatin1String(a.glyph);
        QVERIFY2(cupertinoIcons().contains(glyph), qPrintable(glyph));
        // An alias resolves to exactly the entry of the glyph name it points to.
        QCOMPARE(cupertinoIcons().value(alias), cupertinoIcons().value(glyph));
        // An alias is only needed where the font has no ligature of that name.
        QVERIFY2(shape(QLatin1String(a.name), ui::IconFonts::cupertinoIcons).size() > 1, a.name);
    }
    // Looking up an alias gives the same icon as looking up its target name.
    QCOMPARE(parseIcon(QStringLiteral("cupertino_left_chevron")),
             parseIcon(QStringLiteral("cupertino_chevron_left")));
}

void TestIcons::namesAndStyles() {
    // Keys are lower case and must start with a letter, which is why leading numbers are spelled
    // out.
    static const QRegularExpression shape(QStringLiteral("^[a-z][a-z0-9_]*$"));
    const QHash<QString, QString> families = {
        {QStringLiteral("_outlined"), ui::IconFonts::materialIconsOutlined},
        {QStringLiteral("_rounded"), ui::IconFonts::materialIconsRound},
        {QStringLiteral("_sharp"), ui::IconFonts::materialIconsSharp}};
    int plain = 0, allFour = 0;
    for (auto it = materialIcons().begin(); it != materialIcons().end(); ++it) {
        QVERIFY2(shape.match(it.key()).hasMatch(), qPrintable(it.key()));
        if (it->fontFamily != ui::IconFonts::materialIcons) {
            // A styled entry is named after its style.
            const QString suffix = families.key(it->fontFamily);
            QVERIFY2(it.key().endsWith(suffix), qPrintable(it.key()));
            continue;
        }
        ++plain;
        bool four = true;
        // A base name counts as complete only if all three styled keys exist, each in its own
        // family.
        for (auto f = families.begin(); f != families.end(); ++f) {
            const auto styled = materialIcons().constFind(it.key() + f.key());
            if (styled == materialIcons().constEnd() || styled->fontFamily != f.value()) four = false;
        }
        if (four) ++allFour;
    }
    // Nearly every icon comes in all four styles.
    QVERIFY2(allFour > plain * 95 / 100, qPrintable(QStringLiteral("%1 of %2").arg(allFour).arg(plain)));
    qInfo("Material base names: %d, in all four styles: %d", plain, allFour);
}

void TestIcons::attributeAndJson() {
    const Control c("i1", "page", "icon", std::nullopt, {},
                    AttrMap::fromEntries({{"icon", "Favorite_Outlined"}, {"bad", "nope"}}));
    // The attribute value is looked up case-insensitively, like a direct name.
    QCOMPARE(parseIcon(c, u"icon"), parseIcon(QStringLiteral("favorite_outlined")));
    // An unknown name gives nullopt rather than an error; only a non-text JSON value raises.
    QCOMPARE(parseIcon(c, u"bad"), std::nullopt);
    QCOMPARE(parseIcon(c, u"missing"), std::nullopt);
    QCOMPARE(iconFromJson(QJsonValue(QStringLiteral("cupertino_share")), u"icon"),
             parseIcon(QStringLiteral("cupertino_share")));
    QCOMPARE(iconFromJson(QJsonValue(), u"icon"), std::nullopt);
    QVERIFY_THROWS_EXCEPTION(ParseError, iconFromJson(QJsonValue(3), u"icon"));
}

void TestIcons::glyphsAreDrawn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lighter");  // an icon of the same shape with less ink, or empty
    QTest::newRow("home, outlined has less ink") << "home"
                                                 << "home_outlined";
    QTest::newRow("favorite, border has less ink") << "favorite"
                                                   << "favorite_border";
    QTest::newRow("rounded") << "delete_rounded"
                             << "";
    QTest::newRow("sharp") << "delete_sharp"
                           << "";
    QTest::newRow("spelled out") << "ten_k"
                                 << "";
    QTest::newRow("iOS-style") << "cupertino_house_fill"
                               << "cupertino_house";
    QTest::newRow("iOS-style alias") << "cupertino_share_solid"
                                     << "cupertino_share";
    QTest::newRow("iOS-style chevron") << "cupertino_left_chevron"
                                       << "";
}

void TestIcons::glyphsAreDrawn() {
    QFETCH(QString, name);
    QFETCH(QString, lighter);
    auto ink = [](const QString& iconName) {
        // The icon is 48 pixels and red, in the top-left of a 120 by 60 surface. Any red in the
        // band from x = 50 to 119 returns -1, which then fails the check on dark.
        ui::testing::WidgetTester t({120, 60});
        t.pumpWidget(ui::make<ui::Align>(
            {.alignment = ui::Alignment::topLeft,
             .child =
                 ui::make<ui::Icon>({.icon = parseIcon(iconName), .size = 48, .color = QColor(Qt::red)})}));
        const QImage img = t.grab();
        // Nothing outside the icon's square.
        if (countRed(img, QRect(50, 0, 70, 60)) != 0) return -1;
        return countRed(img, QRect(0, 0, 48, 48));
    };
    const int dark = ink(name);
    // A glyph covers a fair part of its square (a missing one draws nothing or a thin box).
    QVERIFY2(dark > 150, qPrintable(QString::number(dark)));
    if (!lighter.isEmpty()) {
        const int light = ink(lighter);
        // The lighter icon must still draw something, yet use less than 90% of the ink. For
        // example, with dark at 1000, light must lie between 61 and 899.
        QVERIFY2(light > 60 && light < dark * 9 / 10,
                 qPrintable(QStringLiteral("%1 vs %2").arg(light).arg(dark)));
    }
}

KIVO_TEST_MAIN(TestIcons)
#include "tst_icons.moc"
