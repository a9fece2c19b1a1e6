/*
 * Tests the container control inside the shell harness. Each test starts a page holding one
 * container with id "box", drives it with pointer gestures or property updates, and checks what
 * results: events for that box, URLs handed to the harness platform, the cursor shape, sampled
 * pixels, or the widget and render trees. pageWithBox supplies the 100 x 60 blue base that every
 * case overrides, centreOf gives the point that gestures aim at, and boxEvents drops the events of
 * other controls before comparing. The cases cover gestures with and without ink, tap-down
 * positions, URL schemes, the ink splash, cursors, implicit animation, and the blur and
 * colour-filter wrappers.
 */
#include "kivo/support/shell_harness.h"
#include "support/test_main.h"
#include "ui/effects/effect_layer.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/effect_layers.h"

#include <QJsonDocument>
#include <QtTest>

using namespace kivo;
using namespace kivo::test;

// Registers the optional filter types so they can travel as QTest data columns.
Q_DECLARE_METATYPE(std::optional<ui::ImageFilter>)
Q_DECLARE_METATYPE(std::optional<ui::ColorFilter>)

namespace {

using Events = QList<ShellHarness::Event>;

// A 100 x 60 blue container "box" in the page's view; `attrs` add to or override that.
QJsonObject pageWithBox(QJsonObject attrs) {
    // The defaults are inserted first and each key in `attrs` then replaces the default of the
    // same name, so for example {"width": "200"} gives a 200 x 60 blue box.
    QJsonObject all{{"width", "100"}, {"height", "60"}, {"bgcolor", "#0000ff"}};
    for (auto it = attrs.begin(); it != attrs.end(); ++it) all.insert(it.key(), it.value());
    return pageWithView({record("box", "view", "container", {}, all)});
}

QPointF centreOf(ShellHarness& h) {
    return h.tester().rectOf(ui::ValueKey(QStringLiteral("box"))).center();
}

Events boxEvents(const ShellHarness& h) {
    Events out;
    for (const ShellHarness::Event& e : h.events())
        if (e.target == u"box") out.push_back(e);
    return out;
}

// Builds an expected event for "box"; the data defaults to the empty string that data-less events
// carry.
ShellHarness::Event ev(const char* name, const char* data = "") {
    return {QStringLiteral("box"), QString::fromLatin1(name), QString::fromLatin1(data)};
}

}  // namespace

class TestContainerControl : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void gesturesSendTheirEvents_data();
    void gesturesSendTheirEvents();
    void tapDownSendsLocalAndGlobalPositions();
    void urlOpensOnTapAndRefusesOtherSchemes_data();
    void urlOpensOnTapAndRefusesOtherSchemes();
    void inkSplashesWhilePressed();
    void cursorIsTheHandOnlyWhenClickable();
    void animateTweensTheColourAndReportsTheEnd();
    void animateReportsNothingWithoutAChange();
    void blurAndColorFilterWrapTheContainer_data();
    void blurAndColorFilterWrapTheContainer();
};

void TestContainerControl::gesturesSendTheirEvents_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<Events>("expected");
    // Every row runs twice, once with the plain handler and once with ink. This shows that ink
    // changes no event: a long press without "onlongpress" still ends as a click, and "disabled"
    // or "ignoreinteractions" silence everything.
    for (const char* ink : {"false", "true"}) {
        const QString form = QStringLiteral(" (ink %1)").arg(QLatin1String(ink));
        QTest::newRow(qPrintable("click" + form))
            << QJsonObject{{"onclick", "true"}, {"ink", ink}} << "click" << Events{ev("click")};
        QTest::newRow(qPrintable("long press" + form))
            << QJsonObject{{"onlongpress", "true"}, {"ink", ink}} << "longpress" << Events{ev("long_press")};
        QTest::newRow(qPrintable("long press without its flag is a click" + form))
            << QJsonObject{{"onclick", "true"}, {"ink", ink}} << "longpress" << Events{ev("click")};
        QTest::newRow(qPrintable("disabled" + form))
            << QJsonObject{{"onclick", "true"}, {"onhover", "true"}, {"disabled", "true"}, {"ink", ink}}
            << "click" << Events{};
        QTest::newRow(qPrintable("ignoring interactions" + form))
            << QJsonObject{{"onclick", "true"}, {"ignoreinteractions", "true"}, {"ink", ink}} << "click"
            << Events{};
        QTest::newRow(qPrintable("hover in and out" + form))
            << QJsonObject{{"onhover", "true"}, {"onclick", "true"}, {"ink", ink}} << "hover"
            << Events{ev("hover", "true"), ev("hover", "false")};
    }
    // Without any handler flag the container sends nothing, even on a click.
    QTest::newRow("no handler flags: nothing") << QJsonObject{} << "click" << Events{};
}

void TestContainerControl::gesturesSendTheirEvents() {
    QFETCH(QJsonObject, attrs);
    QFETCH(QString, gesture);
    QFETCH(Events, expected);
    ShellHarness h;
    h.start(pageWithBox(attrs));
    const QPointF at = centreOf(h);
    auto& t = h.tester();
    // The hover branch starts 200 px down and right of the centre, outside the 100 x 60 box, moves
    // in, settles, and moves back out. The long press holds for 700 ms.
    if (gesture == u"click") {
        t.click(at);
    } else if (gesture == u"longpress") {
        t.mouseDown(at);
        h.settle(700);
        t.mouseUp(at);
    } else {
        t.mouseMove(at + QPointF(200, 200));
        t.mouseMove(at);
        h.settle();
        t.mouseMove(at + QPointF(200, 200));
    }
    // The same settle follows every gesture, so a late hover-out or click still arrives before the
    // comparison.
    h.settle(400);
    QCOMPARE(boxEvents(h), expected);
}

// Clicking 7 right of and 9 below the box's top-left corner must report lx 7 and ly 9 relative to
// the box, and gx and gy as the same offset added to the box's page position. The event data is a
// JSON object text.
void TestContainerControl::tapDownSendsLocalAndGlobalPositions() {
    ShellHarness h;
    h.start(pageWithBox({{"ontapdown", "true"}}));
    const QRectF rect = h.tester().rectOf(ui::ValueKey(QStringLiteral("box")));
    h.tester().click(rect.topLeft() + QPointF(7, 9));
    h.settle();
    const Events events = boxEvents(h);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].name, QStringLiteral("tap_down"));
    const QJsonObject data = QJsonDocument::fromJson(events[0].data.toUtf8()).object();
    QCOMPARE(data.value("lx").toDouble(), 7.0);
    QCOMPARE(data.value("ly").toDouble(), 9.0);
    QCOMPARE(data.value("gx").toDouble(), rect.left() + 7);
    QCOMPARE(data.value("gy").toDouble(), rect.top() + 9);
}

void TestContainerControl::urlOpensOnTapAndRefusesOtherSchemes_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::addColumn<Events>("expected");
    // A URL alone opens without sending a click. With "onclick" both happen. A file URL is
    // refused, but the click is still sent.
    QTest::newRow("url without onclick: opened, no event")
        << QJsonObject{{"url", "https://example.com/a"}} << QList<QUrl>{QUrl("https://example.com/a")}
        << Events{};
    QTest::newRow("url with onclick: opened and clicked")
        << QJsonObject{{"url", "mailto:a@example.com"}, {"onclick", "true"}, {"ink", "true"}}
        << QList<QUrl>{QUrl("mailto:a@example.com")} << Events{ev("click")};
    QTest::newRow("a local file is not handed on")
        << QJsonObject{{"url", "file:///etc/passwd"}, {"onclick", "true"}} << QList<QUrl>{}
        << Events{ev("click")};
}

void TestContainerControl::urlOpensOnTapAndRefusesOtherSchemes() {
    QFETCH(QJsonObject, attrs);
    QFETCH(QList<QUrl>, opened);
    QFETCH(Events, expected);
    ShellHarness h;
    h.start(pageWithBox(attrs));
    h.tester().click(centreOf(h));
    h.settle(400);
    QCOMPARE(h.platform().opened, opened);
    QCOMPARE(boxEvents(h), expected);
}

// White ink over the blue box: 200 ms into the press, the pixel 10 px right of the press point has
// red and green above 40. After release, moving away and 1.5 s of settling, it is pure blue again
// and exactly one click was sent.
void TestContainerControl::inkSplashesWhilePressed() {
    ShellHarness h;
    h.start(pageWithBox({{"onclick", "true"}, {"ink", "true"}, {"inkcolor", "#ffffff"}}));
    const QPointF at = centreOf(h);
    const QColor before = h.tester().pixel(at + QPointF(10, 0));
    QCOMPARE(before, QColor(0, 0, 255));
    h.tester().mouseDown(at);
    h.settle(200);
    const QColor pressed = h.tester().pixel(at + QPointF(10, 0));
    QVERIFY2(pressed.red() > 40 && pressed.green() > 40, qPrintable(pressed.name()));
    h.tester().mouseUp(at);
    h.tester().mouseMove(at + QPointF(300, 300));
    h.settle(1500);
    QCOMPARE(h.tester().pixel(at + QPointF(10, 0)), before);
    QCOMPARE(boxEvents(h), Events{ev("click")});
}

void TestContainerControl::cursorIsTheHandOnlyWhenClickable() {
    // Only a click handler or a URL makes the pointing hand. A hover handler alone, or a disabled
    // click handler, keeps the arrow.
    const struct {
        QJsonObject attrs;
        Qt::CursorShape shape;
    } cases[] = {
        {{{"onclick", "true"}}, Qt::PointingHandCursor},
        {{{"url", "https://example.com"}}, Qt::PointingHandCursor},
        {{{"onhover", "true"}}, Qt::ArrowCursor},
        {{{"onclick", "true"}, {"disabled", "true"}}, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        // A fresh harness for each case, so the hover state of one case cannot carry into the
        // next.
        ShellHarness h;
        h.start(pageWithBox(c.attrs));
        h.tester().mouseMove(centreOf(h));
        h.settle();
        QCOMPARE(h.tester().cursorShape(), c.shape);
    }
}

void TestContainerControl::animateTweensTheColourAndReportsTheEnd() {
    ShellHarness h;
    // "animate" is 400 ms. Changing the colour from blue to red and the width from 100 to 200 must
    // tween: at 200 ms, red and blue both lie between 60 and 200 and the width between 120 and
    // 180, with no event yet. At 500 ms the final values hold and one "animation_end" event
    // carries "container".
    h.start(pageWithBox({{"animate", "400"}, {"onanimationend", "true"}}));
    const QPointF at = centreOf(h);
    h.updateProps("box", {{"bgcolor", "#ff0000"}, {"width", "200"}});
    h.settle(200);
    const QColor mid = h.tester().pixel(at);
    QVERIFY2(mid.red() > 60 && mid.red() < 200 && mid.blue() > 60 && mid.blue() < 200,
             qPrintable(mid.name()));
    const double midWidth = h.tester().rectOf(ui::ValueKey(QStringLiteral("box"))).width();
    QVERIFY2(midWidth > 120 && midWidth < 180, qPrintable(QString::number(midWidth)));
    QCOMPARE(boxEvents(h), Events{});
    h.settle(300);
    QCOMPARE(h.tester().pixel(at), QColor(255, 0, 0));
    QCOMPARE(h.tester().rectOf(ui::ValueKey(QStringLiteral("box"))).width(), 200.0);
    QCOMPARE(boxEvents(h), Events{ev("animation_end", "container")});
}

// Blur "6" means sigma 6 on both axes, and a [0, 0] blur builds no filter. The only row with a
// border radius also expects a rounded clip, and the colour filter's hex colour carries its alpha
// first.
void TestContainerControl::blurAndColorFilterWrapTheContainer_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<std::optional<ui::ImageFilter>>("blur");
    QTest::addColumn<bool>("roundClip");
    QTest::addColumn<std::optional<ui::ColorFilter>>("filter");
    using Blur = std::optional<ui::ImageFilter>;
    using Filter = std::optional<ui::ColorFilter>;
    QTest::newRow("neither") << QJsonObject{} << Blur{} << false << Filter{};
    QTest::newRow("blur of both axes")
        << QJsonObject{{"blur", "6"}} << Blur{ui::ImageFilter::blur(6, 6)} << false << Filter{};
    QTest::newRow("blur with a tile mode, clipped to the radius")
        << QJsonObject{{"blur", R"({"sigma_x": 3, "sigma_y": 8, "tile_mode": "mirror"})"},
                       {"borderradius", "12"}}
        << Blur{ui::ImageFilter::blur(3, 8, ui::TileMode::mirror)} << true << Filter{};
    QTest::newRow("a zero blur is no blur") << QJsonObject{{"blur", "[0, 0]"}} << Blur{} << false << Filter{};
    QTest::newRow("colour filter")
        << QJsonObject{{"colorfilter", R"({"color": "#80ff0000", "blend_mode": "multiply"})"}} << Blur{}
        << false << Filter{ui::ColorFilter::mode(QColor(255, 0, 0, 0x80), ui::BlendMode::multiply)};
    QTest::newRow("both") << QJsonObject{{"blur", "2"},
                                         {"colorfilter", R"({"color": "#ff0000", "blend_mode": "srcIn"})"}}
                          << Blur{ui::ImageFilter::blur(2, 2)} << false
                          << Filter{ui::ColorFilter::mode(QColor(255, 0, 0), ui::BlendMode::srcIn)};
}

void TestContainerControl::blurAndColorFilterWrapTheContainer() {
    QFETCH(QJsonObject, attrs);
    QFETCH(std::optional<ui::ImageFilter>, blur);
    QFETCH(bool, roundClip);
    QFETCH(std::optional<ui::ColorFilter>, filter);
    ShellHarness h;
    h.start(pageWithBox(attrs));
    auto& t = h.tester();
    // The widget tree must hold a backdrop filter only when a blur is expected, and it must equal
    // the expected blur.
    ui::Element* backdrop = t.findByType<ui::BackdropFilter>();
    QCOMPARE(backdrop != nullptr, blur.has_value());
    if (blur) QCOMPARE(static_cast<const ui::BackdropFilter&>(backdrop->widget()).filter, *blur);
    QCOMPARE(t.findByType<ui::ClipRRect>() != nullptr, roundClip);
    ui::Element* filtered = t.findByType<ui::ColorFiltered>();
    QCOMPARE(filtered != nullptr, filter.has_value());
    if (filter) QCOMPARE(static_cast<const ui::ColorFiltered&>(filtered->widget()).colorFilter, *filter);
    // One layered render box per effect; the software renderer keeps the content out of layers.
    const std::vector<ui::RenderLayeredBox*> layered = t.renderBoxesOfType<ui::RenderLayeredBox>();
    // One layered render box per effect, none without effects. For example, the "both" row expects
    // 2 and the "neither" row expects 0.
    QCOMPARE(int(layered.size()), int(blur.has_value()) + int(filter.has_value()));
    for (const ui::RenderLayeredBox* b : layered) QVERIFY(!b->drawsThroughLayer());
    // The software renderer draws the container without the effects.
    QCOMPARE(t.pixel(centreOf(h)), QColor(0, 0, 255));
}

void TestContainerControl::animateReportsNothingWithoutAChange() {
    ShellHarness h;
    // A light theme built from a seed colour, so the "tertiary" background is a scheme colour
    // resolved through the theme.
    const QJsonObject page{{"thememode", "light"}, {"theme", R"({"color_scheme_seed": "#4a5fc1"})"}};
    QJsonObject controls = pageWithView({record("box", "view", "container", {},
                                                {{"width", "80"},
                                                 {"height", "40"},
                                                 {"bgcolor", "tertiary"},
                                                 {"animate", "400"},
                                                 {"onanimationend", "true"}})},
                                        page);
    h.start(controls);
    h.settle(1000);
    // The first build animates nothing, so no end event is sent.
    QCOMPARE(boxEvents(h), Events{});
    // the page rebuilds (another page attribute changes): the box's values stay, nothing animates
    h.updateProps("page", {{"title", "Other"}});
    h.settle(1000);
    // A padding change on the view rebuilds the box as well; its values are unchanged, so still no
    // "animation_end" may appear.
    h.updateProps("view", {{"padding", "8"}});
    h.settle(1000);
    QCOMPARE(boxEvents(h), Events{});
}

KIVO_TEST_MAIN(TestContainerControl)
#include "tst_container_control.moc"
