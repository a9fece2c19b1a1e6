// The attributes of the page and its views as a user sees them: backgrounds, themes, directions,
// places, and which malformed values replace a view with an error box and which are left out.
#include "kivo/support/shell_harness.h"
#include "kivo/utils/themes.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"

#include <QtTest>

using namespace kivo;
using namespace kivo::test;

namespace {

// The one child of the view in most rows: a 40 by 20 container keyed "a", which the places rows
// expect to find at the view's padding.
QJsonObject body() {
    return record("a", "view", "container", {}, {{"width", "40"}, {"height", "20"}});
}

// The scaffold background of a light theme built from an empty JSON object; rows with no readable
// background or theme expect this colour.
QColor defaultBackground() {
    return themeFromJson(QJsonObject(), ui::material::Brightness::light).scaffoldBackgroundColor;
}

// The theme's surface and the text colours animate after the first build.
void letThemesSettle(ShellHarness& h) {
    // settle advances time by its argument only on its first pump, so two calls give 600 ms of
    // frames before any pixel or position is read.
    h.settle(300);
    h.settle(300);
}

}  // namespace

class TestPageAttributes : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Replaces the debug printer with an empty one for every test in the class.
    void initTestCase() { ui::setDebugPrinter({}); }
    void malformedValues_data();
    void malformedValues();
    void backgroundsAndThemes_data();
    void backgroundsAndThemes();
    void places_data();
    void places();
};

// Each row gives page attributes, view attributes and the error text expected in place of the
// view. Only the two padding rows expect an error box. Every other malformed value is expected to
// be left out, with the view still drawn.
void TestPageAttributes::malformedValues_data() {
    QTest::addColumn<QJsonObject>("pageAttrs");
    QTest::addColumn<QJsonObject>("viewAttrs");
    QTest::addColumn<QString>("error");  // shown instead of the view; empty: the view is drawn
    using O = QJsonObject;
    // The two padding rows tell apart text that fails to parse as JSON from JSON that parses but
    // has the wrong shape (an array here), which give different messages.
    QTest::newRow("padding not JSON")
        << O() << O{{"padding", "{l: 1"}} << R"(Invalid JSON in attribute "padding")";
    QTest::newRow("padding of the wrong shape")
        << O() << O{{"padding", "[1, 2]"}} << R"(Invalid value in attribute "padding")";
    QTest::newRow("background") << O() << O{{"bgcolor", "#12zz56"}} << "";
    QTest::newRow("decoration") << O() << O{{"decoration", "{"}} << "";
    QTest::newRow("foreground decoration") << O() << O{{"foregrounddecoration", R"("red")"}} << "";
    QTest::newRow("button place") << O() << O{{"floatingactionbuttonlocation", "{"}} << "";
    QTest::newRow("spacing") << O() << O{{"spacing", "wide"}} << "";
    QTest::newRow("alignment") << O() << O{{"verticalalignment", "sideways"}} << "";
    QTest::newRow("fonts") << O{{"fonts", "{"}} << O() << "";
    QTest::newRow("theme") << O{{"theme", "[1"}} << O() << "";
    // thememode is set to dark so that the unreadable darktheme is actually consulted.
    QTest::newRow("dark theme") << O{{"darktheme", R"("dark")"}, {"thememode", "dark"}} << O() << "";
    QTest::newRow("theme mode") << O{{"thememode", "dim"}} << O() << "";
    QTest::newRow("platform") << O{{"platform", "nowhere"}, {"adaptive", "true"}} << O() << "";
}

// With no expected error, view "a" must be present and no error text must be found. Otherwise the
// error text must be shown and "a" must be absent.
void TestPageAttributes::malformedValues() {
    QFETCH(QJsonObject, pageAttrs);
    QFETCH(QJsonObject, viewAttrs);
    QFETCH(QString, error);
    ShellHarness h({400, 300});
    h.start(pageWithView({body()}, pageAttrs, viewAttrs));
    if (error.isEmpty()) {
        QVERIFY(h.tester().findByKey(ui::ValueKey(QStringLiteral("a"))));
        QVERIFY(!h.tester().findByText(QStringLiteral("attribute"), true));
    } else {
        // QVERIFY2 prints the expected message if the lookup fails.
        QVERIFY2(h.tester().findByText(error, true), qPrintable(error));
        QVERIFY(!h.tester().findByKey(ui::ValueKey(QStringLiteral("a"))));
    }
}

// The expected colour is read below the content, where only the page background or a decoration
// covering the view shows.
void TestPageAttributes::backgroundsAndThemes_data() {
    QTest::addColumn<QJsonObject>("pageAttrs");
    QTest::addColumn<QJsonObject>("viewAttrs");
    QTest::addColumn<QColor>("color");  // below the content
    using O = QJsonObject;
    // Each theme sets only scaffold_bgcolor, so the sampled pixel alone shows which theme was
    // applied.
    const QString light = QStringLiteral(R"({"scaffold_bgcolor": "#ffeedd"})");
    const QString dark = QStringLiteral(R"({"scaffold_bgcolor": "#204060"})");
    QTest::newRow("the theme's background") << O() << O() << defaultBackground();
    QTest::newRow("the view's background") << O() << O{{"bgcolor", "#102030"}} << QColor(0x10, 0x20, 0x30);
    QTest::newRow("a background that is no colour")
        << O() << O{{"bgcolor", "#12zz56"}} << defaultBackground();
    QTest::newRow("foreground decoration over everything")
        << O() << O{{"foregrounddecoration", R"({"color": "#00ff00"})"}} << QColor(0, 255, 0);
    // Each decoration stands alone: one that cannot be read leaves the other in place.
    QTest::newRow("beside an unreadable decoration")
        << O() << O{{"decoration", "[1]"}, {"foregrounddecoration", R"({"color": "#00ff00"})"}}
        << QColor(0, 255, 0);
    QTest::newRow("light mode takes the theme")
        << O{{"theme", light}, {"darktheme", dark}, {"thememode", "light"}} << O()
        << QColor(0xff, 0xee, 0xdd);
    QTest::newRow("dark mode takes the dark theme")
        << O{{"theme", light}, {"darktheme", dark}, {"thememode", "dark"}} << O() << QColor(0x20, 0x40, 0x60);
    // With thememode dark but no darktheme, the light theme's background is still expected.
    QTest::newRow("dark mode without a dark theme")
        << O{{"theme", light}, {"thememode", "dark"}} << O() << QColor(0xff, 0xee, 0xdd);
    QTest::newRow("a theme that is not JSON") << O{{"theme", "{"}} << O() << defaultBackground();
}

// In a 400 x 300 window the container covers (10, 10) to (50, 30) with the default padding, so the
// sample at (200, 250) falls outside it. Only the foreground decoration rows expect a colour that
// is not a background.
void TestPageAttributes::backgroundsAndThemes() {
    QFETCH(QJsonObject, pageAttrs);
    QFETCH(QJsonObject, viewAttrs);
    QFETCH(QColor, color);
    ShellHarness h({400, 300});
    h.start(pageWithView({body()}, pageAttrs, viewAttrs));
    letThemesSettle(h);
    QCOMPARE(h.tester().pixel({200, 250}), color);
}

// Each row names a key and the expected top-left of that element's render box in window
// coordinates.
void TestPageAttributes::places_data() {
    QTest::addColumn<QJsonObject>("pageAttrs");
    QTest::addColumn<QJsonObject>("viewAttrs");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QPointF>("topLeft");  // in a 400 x 300 window
    using O = QJsonObject;
    QTest::newRow("padding 10 by default") << O() << O() << "a" << QPointF(10, 10);
    QTest::newRow("padding") << O() << O{{"padding", R"({"l": 30, "t": 5})"}} << "a" << QPointF(30, 5);
    // Right to left mirrors the container: 400 - 10 padding - 40 width = 350.
    QTest::newRow("right to left") << O{{"rtl", "true"}} << O() << "a" << QPointF(350, 10);
    // An end-placed button 56 wide with a 16 margin: (400 - 16 - 56, 300 - 16 - 56) = (328, 228).
    QTest::newRow("button at the end") << O() << O() << "fab" << QPointF(400 - 16 - 56, 300 - 16 - 56);
    // The mixed-case "STARTfloat" is still read as a start placement, as the expected x of 16
    // shows.
    QTest::newRow("button at the start")
        << O() << O{{"floatingactionbuttonlocation", "STARTfloat"}} << "fab" << QPointF(16, 300 - 16 - 56);
    // An unknown name is expected to fall back to the end placement of row "button at the end".
    QTest::newRow("button place that is no name") << O() << O{{"floatingactionbuttonlocation", "nowhere"}}
                                                  << "fab" << QPointF(400 - 16 - 56, 300 - 16 - 56);
}

// The body container and a floating action button are both view children, so either can be looked
// up by its key. The test compares the top-left of its render box once the theme has settled.
void TestPageAttributes::places() {
    QFETCH(QJsonObject, pageAttrs);
    QFETCH(QJsonObject, viewAttrs);
    QFETCH(QString, key);
    QFETCH(QPointF, topLeft);
    ShellHarness h({400, 300});
    h.start(pageWithView({body(), record("fab", "view", "floatingactionbutton", {}, {{"icon", "add"}})},
                         pageAttrs, viewAttrs));
    letThemesSettle(h);
    ui::Element* e = h.tester().findByKey(ui::ValueKey(key));
    QVERIFY(e);
    QCOMPARE(h.tester().rectOf(e->findRenderBox()).topLeft(), topLeft);
}

KIVO_TEST_MAIN(TestPageAttributes)
#include "tst_page_attributes.moc"
