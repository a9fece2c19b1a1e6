// Button controls in the shell: every kind's press, long press, hover and focus events with their
// data; disabled buttons (their own flag or the parent's) send nothing; the "focus" attribute moves
// focus once per new value; adaptive buttons become iOS-style on Apple pages; "url" goes through the
// platform's address launcher, which refuses other schemes; configuration errors; the style
// attribute per state; the floating button in the page's corner; the counter's round trip.
#include "kivo/support/shell_harness.h"
#include "support/test_main.h"
#include "ui/ios/cupertino_button.h"
#include "ui/material/button_style_button.h"
#include "ui/rendering/render_box.h"

#include <QtTest>

using namespace kivo;
using namespace kivo::test;
using Event = ShellHarness::Event;

namespace {

// Builds the wire record of a button of kind `type` in the page's view. Every kind except the icon
// button gets the label "Go" unless `attrs` already holds a "text" key, and the icon button gets
// the "add" icon unless one is given. An explicit empty text stays empty, which the
// configuration-error rows depend on.
QJsonObject button(const QString& type, const QString& id, QJsonObject attrs = {}) {
    if (!attrs.contains(u"text") && type != u"iconbutton")
        attrs.insert(QStringLiteral("text"), QStringLiteral("Go"));
    if (type == u"iconbutton" && !attrs.contains(u"icon"))
        attrs.insert(QStringLiteral("icon"), QStringLiteral("add"));
    return record(id, "view", type, {}, attrs);
}

// Finds the control through its id as a value key. A missing control only logs a warning and still
// returns a centre, so the test fails on its event check instead of aborting here.
QPointF centerOf(ShellHarness& h, const QString& id) {
    const QRectF r = h.tester().rectOf(ui::ValueKey(id));
    if (!r.isValid()) qWarning() << "no control" << id;
    return r.center();
}

// The button kinds pressed by the data-driven tests: clickSendsClick makes one row per entry and
// disabledSendsNothing makes two, one for the button's own flag and one for a disabled parent.
const QStringList kPressable = {"elevatedbutton", "filledbutton", "filledtonalbutton",   "outlinedbutton",
                                "textbutton",     "iconbutton",   "floatingactionbutton"};

// Reports whether the record was built as the iOS-style button. The search covers the whole
// element tree, so it is only meaningful on pages holding a single button.
bool hasCupertinoButton(ShellHarness& h) {
    return h.tester().findByType<ui::ios::CupertinoButton>() != nullptr;
}

// The Material counterpart of the check above. Adaptive rows expect exactly one of the two to be
// present, and error rows expect no Material button at all.
bool hasMaterialButton(ShellHarness& h) {
    return h.tester().findByType<ui::material::ButtonStyleButton>() != nullptr;
}

}  // namespace

class TestButtonControls : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void clickSendsClick_data();
    void clickSendsClick();
    void optionalEvents_data();
    void optionalEvents();
    void disabledSendsNothing_data();
    void disabledSendsNothing();
    void focusAttributeMovesFocusOncePerValue_data();
    void focusAttributeMovesFocusOncePerValue();
    void adaptiveFollowsThePagePlatform_data();
    void adaptiveFollowsThePagePlatform();
    void urlOpensThroughTheLauncher_data();
    void urlOpensThroughTheLauncher();
    void configurationErrors_data();
    void configurationErrors();
    void styleAttributeColoursPerState();
    void floatingButtonSitsInThePageCorner();
    void counterRoundTrip();
};

// The floating action button logs its own control name in the debug line, while every other kind
// logs the same generic "Button b clicked!".
void TestButtonControls::clickSendsClick_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("debugLine");
    for (const QString& type : kPressable)
        QTest::newRow(qPrintable(type))
            << type
            << (type == u"floatingactionbutton" ? QStringLiteral("FloatingActionButtonControl b clicked!")
                                                : QStringLiteral("Button b clicked!"));
}

void TestButtonControls::clickSendsClick() {
    QFETCH(QString, type);
    QFETCH(QString, debugLine);
    ShellHarness h;
    h.start(pageWithView({button(type, "b")}));
    h.tester().click(centerOf(h, "b"));
    h.settle(300);
    QCOMPARE(h.events(), (QList<Event>{{"b", "click", ""}}));
    QVERIFY(h.tester().debugLines().contains(debugLine));
    // Space and Enter on the focused button press it too.
    QVERIFY(h.tester().sendKeyEvent(Qt::Key_Tab));
    QVERIFY(h.tester().sendKeyEvent(Qt::Key_Space));
    QVERIFY(h.tester().sendKeyEvent(Qt::Key_Return));
    h.settle();
    // One mouse click plus Space plus Return makes 3. The Tab only moves focus to b, the page's
    // single focusable control, and sends no click.
    QCOMPARE(h.events(QStringLiteral("click")).size(), 3);
}

// The four label buttons each get a hover row and a long-press row. The remaining rows pin down
// the exceptions: a missing flag sends nothing, an outlined button with an icon sends no hover
// while a text button with one does, the icon button never hovers, and the floating button sends
// no focus events.
void TestButtonControls::optionalEvents_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QList<Event>>("expected");
    // Entering sends "true" and leaving sends "false", in that order.
    const QList<Event> hovers{{"b", "hover", "true"}, {"b", "hover", "false"}};
    const QList<Event> longPress{{"b", "long_press", ""}};
    for (const char* type : {"elevatedbutton", "filledtonalbutton", "outlinedbutton", "textbutton"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 hover").arg(type)))
            << type << QJsonObject{{"onhover", "true"}} << "hover" << hovers;
        QTest::newRow(qPrintable(QStringLiteral("%1 long press").arg(type)))
            << type << QJsonObject{{"onlongpress", "true"}} << "long" << longPress;
    }
    QTest::newRow("hover not asked for") << "elevatedbutton" << QJsonObject{} << "hover" << QList<Event>{};
    // Held long without a long-press handler, the release still presses the button.
    QTest::newRow("long press not asked for")
        << "textbutton" << QJsonObject{} << "long" << QList<Event>{{"b", "click", ""}};
    QTest::newRow("outlined with an icon: no hover")
        << "outlinedbutton" << QJsonObject{{"onhover", "true"}, {"icon", "add"}} << "hover" << QList<Event>{};
    QTest::newRow("text with an icon hovers")
        << "textbutton" << QJsonObject{{"onhover", "true"}, {"icon", "add"}} << "hover" << hovers;
    QTest::newRow("icon button never hovers")
        << "iconbutton" << QJsonObject{{"onhover", "true"}} << "hover" << QList<Event>{};
    QTest::newRow("focus then blur") << "elevatedbutton" << QJsonObject{} << "tab"
                                     << QList<Event>{{"b", "focus", ""}, {"b", "blur", ""}};
    QTest::newRow("icon button focus then blur")
        << "iconbutton" << QJsonObject{} << "tab" << QList<Event>{{"b", "focus", ""}, {"b", "blur", ""}};
    QTest::newRow("floating button: no focus events")
        << "floatingactionbutton" << QJsonObject{} << "tab" << QList<Event>{};
}

void TestButtonControls::optionalEvents() {
    QFETCH(QString, type);
    QFETCH(QJsonObject, attrs);
    QFETCH(QString, gesture);
    QFETCH(QList<Event>, expected);
    ShellHarness h;
    // A second button after the one under test takes the focus on the second Tab.
    h.start(pageWithView({button(type, "b", attrs), button("textbutton", "other")}));
    ui::testing::WidgetTester& t = h.tester();
    const QPointF at = centerOf(h, "b");
    // Hover moves onto b and then to (790, 590), near the corner of the 800 x 600 page and away
    // from both buttons. Long holds the press for 700 ms before release. The Tab branch focuses b
    // first and then "other", which gives b a focus event followed by a blur event.
    if (gesture == u"hover") {
        t.mouseMove(at);
        h.settle(100);
        t.mouseMove(QPointF(790, 590));
        h.settle(100);
    } else if (gesture == u"long") {
        t.mouseMove(at);
        t.mouseDown(at);
        h.settle(700);
        t.mouseUp(at);
        h.settle();
    } else {
        QVERIFY(t.sendKeyEvent(Qt::Key_Tab));
        h.settle();
        QVERIFY(t.sendKeyEvent(Qt::Key_Tab));
        h.settle();
    }
    // Only b's events are compared, so the focus and blur of "other" do not count.
    QList<Event> got;
    for (const Event& e : h.events())
        if (e.target == u"b") got.append(e);
    QCOMPARE(got, expected);
}

void TestButtonControls::disabledSendsNothing_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("viaParent");
    for (const QString& type : kPressable)
        for (bool viaParent : {false, true})
            QTest::newRow(qPrintable(type + (viaParent ? " in a disabled column" : " disabled")))
                << type << viaParent;
}

void TestButtonControls::disabledSendsNothing() {
    QFETCH(QString, type);
    QFETCH(bool, viaParent);
    // Every optional event is switched on and "focus" asks for initial focus. Any event leaking
    // past the disabled state would therefore show up in the final comparison.
    const QJsonObject attrs{{"onhover", "true"}, {"onlongpress", "true"}, {"focus", "1"}};
    QJsonObject b = button(type, "b", attrs);
    QList<QJsonObject> content;
    if (viaParent) {
        // The button is re-parented by setting its "p" key to the column, which lists b as its
        // only child.
        b.insert(QStringLiteral("p"), QStringLiteral("col"));
        content = {record("col", "view", "column", {"b"}, {{"disabled", "true"}}), b};
    } else {
        b.insert(QStringLiteral("disabled"), QStringLiteral("true"));
        content = {b};
    }
    ShellHarness h;
    h.start(pageWithView(content));
    ui::testing::WidgetTester& t = h.tester();
    const QPointF at = centerOf(h, "b");
    t.mouseMove(at);
    t.mouseDown(at);
    h.settle(700);
    t.mouseUp(at);
    // After the long hold, a plain click, leaving, Tab and Space follow. That covers every gesture
    // an enabled button answers.
    t.click(at);
    t.mouseMove(QPointF(790, 590));
    t.sendKeyEvent(Qt::Key_Tab);
    t.sendKeyEvent(Qt::Key_Space);
    h.settle(300);
    QCOMPARE(h.events(), QList<Event>{});
}

void TestButtonControls::focusAttributeMovesFocusOncePerValue_data() {
    QTest::addColumn<QString>("type");
    QTest::newRow("elevated") << "elevatedbutton";
    QTest::newRow("outlined") << "outlinedbutton";
    QTest::newRow("text") << "textbutton";
    QTest::newRow("icon") << "iconbutton";
}

void TestButtonControls::focusAttributeMovesFocusOncePerValue() {
    QFETCH(QString, type);
    ShellHarness h;
    // Asked for focus in its first build: it takes focus once it is in the focus tree.
    h.start(pageWithView({button("textbutton", "a"), button(type, "b", {{"focus", "1"}})}));
    h.settle();
    QCOMPARE(h.events(), (QList<Event>{{"b", "focus", ""}}));
    // The keyboard moves focus away (Tab wraps to the first button).
    QVERIFY(h.tester().sendKeyEvent(Qt::Key_Tab));
    h.settle();
    QCOMPARE(h.events().mid(1), (QList<Event>{{"b", "blur", ""}, {"a", "focus", ""}}));
    // The same value again leaves focus where it is, even when another attribute changes.
    h.updateProps("b", {{"focus", "1"}, {"text", "Again"}});
    h.settle();
    // Still only the three earlier events: b focus, b blur, a focus.
    QCOMPARE(h.events().size(), 3);
    // A new value moves it.
    h.updateProps("b", {{"focus", "2"}});
    h.settle();
    // a blurs before b takes focus, making events 4 and 5.
    QCOMPARE(h.events().mid(3), (QList<Event>{{"a", "blur", ""}, {"b", "focus", ""}}));
}

// Each label kind switches to the iOS style on iOS but not on Windows. macOS switches too, the
// parent column's flag carries over to its child, no flag keeps Material on iOS, and the floating
// button stays Material even when marked adaptive.
void TestButtonControls::adaptiveFollowsThePagePlatform_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("adaptive");  // "own", "parent" or "none"
    QTest::addColumn<bool>("cupertino");
    for (const char* type :
         {"elevatedbutton", "filledbutton", "outlinedbutton", "textbutton", "iconbutton"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 ios").arg(type))) << type << "ios"
                                                                      << "own" << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 windows").arg(type))) << type << "windows"
                                                                          << "own" << false;
    }
    QTest::newRow("macos") << "elevatedbutton"
                           << "macos"
                           << "own" << true;
    QTest::newRow("from the parent") << "textbutton"
                                     << "ios"
                                     << "parent" << true;
    QTest::newRow("not adaptive on ios") << "elevatedbutton"
                                         << "ios"
                                         << "none" << false;
    QTest::newRow("floating button never switches") << "floatingactionbutton"
                                                    << "ios"
                                                    << "own" << false;
}

void TestButtonControls::adaptiveFollowsThePagePlatform() {
    QFETCH(QString, type);
    QFETCH(QString, platform);
    QFETCH(QString, adaptive);
    QFETCH(bool, cupertino);
    // "own" puts the adaptive flag on the button, "parent" puts it on the column holding the
    // button, and "none" puts it on neither.
    QJsonObject b = button(type, "b", adaptive == u"own" ? QJsonObject{{"adaptive", "true"}} : QJsonObject{});
    b.insert(QStringLiteral("p"), QStringLiteral("col"));
    const QJsonObject column =
        record("col", "view", "column", {"b"},
               adaptive == u"parent" ? QJsonObject{{"adaptive", "true"}} : QJsonObject{});
    ShellHarness h;
    // The second argument of pageWithView carries the page's own attributes, here its platform.
    h.start(pageWithView({column, b}, {{"platform", platform}}));
    QCOMPARE(hasCupertinoButton(h), cupertino);
    QCOMPARE(hasMaterialButton(h), !cupertino);
    h.tester().click(centerOf(h, "b"));
    h.settle(300);
    QCOMPARE(h.events(), (QList<Event>{{"b", "click", ""}}));
    if (cupertino) QVERIFY(h.tester().debugLines().contains(QStringLiteral("CupertinoButton b clicked!")));
    // The page moving to another platform switches the button back.
    if (cupertino) {
        // The page record's id is "page". Moving it to Windows must rebuild b as a Material
        // button.
        h.updateProps("page", {{"platform", "windows"}});
        h.settle();
        QVERIFY(!hasCupertinoButton(h));
        QVERIFY(hasMaterialButton(h));
    }
}

// https and mailto addresses are handed to the launcher, while file and custom schemes are
// refused. The web and file rows run for three kinds, and each of the last two rows covers one
// more kind.
void TestButtonControls::urlOpensThroughTheLauncher_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    for (const char* type : {"elevatedbutton", "iconbutton", "floatingactionbutton"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 web").arg(type)))
            << type << "https://example.com/a" << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 file refused").arg(type)))
            << type << "file:///etc/passwd" << false;
    }
    QTest::newRow("mail") << "textbutton"
                          << "mailto:someone@example.com" << true;
    QTest::newRow("custom scheme refused") << "outlinedbutton"
                                           << "vscode://open" << false;
}

void TestButtonControls::urlOpensThroughTheLauncher() {
    QFETCH(QString, type);
    QFETCH(QString, url);
    QFETCH(bool, opened);
    ShellHarness h;
    h.start(pageWithView({button(type, "b", {{"url", url}, {"urltarget", "_blank"}})}));
    h.tester().click(centerOf(h, "b"));
    h.settle(300);
    // The harness platform records every URL handed to the launcher. A refused scheme leaves that
    // list empty.
    QCOMPARE(h.platform().opened, opened ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
    // The click is sent either way.
    QCOMPARE(h.events(), (QList<Event>{{"b", "click", ""}}));
}

// A non-empty error means the text must appear on screen and no Material button may be built. An
// empty error means the button must build and send one click. The filled button reports its error
// under the ElevatedButton name.
void TestButtonControls::configurationErrors_data() {
    QTest::addColumn<QJsonObject>("control");
    QTest::addColumn<QString>("error");  // empty: a working button
    QTest::newRow("elevated: icon without text")
        << button("elevatedbutton", "b", {{"icon", "add"}, {"text", ""}})
        << "Error displaying ElevatedButton";
    QTest::newRow("filled: icon without text")
        << button("filledbutton", "b", {{"icon", "add"}, {"text", ""}}) << "Error displaying ElevatedButton";
    QTest::newRow("text button: icon with an empty label")
        << button("textbutton", "b", {{"icon", "add"}, {"text", ""}}) << "";
    // A bare record bypasses button(), so no icon or text is filled in.
    QTest::newRow("icon button without icon")
        << record("b", "view", "iconbutton")
        << "IconButton must have either icon or a visible content specified.";
    QTest::newRow("floating button with nothing") << record("b", "view", "floatingactionbutton")
                                                  << "FloatingActionButton has nothing to display. Provide "
                                                     "at minimum one of these: text, icon, content";
    QTest::newRow("floating button with a text")
        << record("b", "view", "floatingactionbutton", {}, {{"text", "Add"}}) << "";
}

void TestButtonControls::configurationErrors() {
    QFETCH(QJsonObject, control);
    QFETCH(QString, error);
    ShellHarness h;
    h.start(pageWithView({control}));
    if (error.isEmpty()) {
        QVERIFY(hasMaterialButton(h));
        h.tester().click(centerOf(h, "b"));
        h.settle(300);
        QCOMPARE(h.events(QStringLiteral("click")).size(), 1);
    } else {
        QVERIFY2(h.tester().findByText(error, true), qPrintable(error));
        QVERIFY(!hasMaterialButton(h));
    }
}

void TestButtonControls::styleAttributeColoursPerState() {
    ShellHarness h;
    h.start(pageWithView(
        {button("filledbutton", "all", {{"style", R"({"bgcolor": {"hovered": "#00ff00", "": "#0000ff"}})"}}),
         button("filledbutton", "some",
                {{"style", R"({"bgcolor": {"hovered": "#00ff00"}, "overlay_color": "#00000000"})"}})}));
    ui::testing::WidgetTester& t = h.tester();
    // Samples the pixel 8 px in from the button's right edge at mid height, on the background
    // rather than at the centre.
    auto probe = [&](const QString& id) {
        const QRectF r = t.rectOf(ui::ValueKey(id));
        return t.pixel(QPointF(r.right() - 8, r.center().y()));
    };
    // With an explicit default entry "", the unhovered "all" button is pure blue.
    QCOMPARE(probe("all"), QColor(0, 0, 255));
    // Only "hovered" given: the other states take the style default, the scheme's surface.
    const QColor surface = probe("some");
    QVERIFY2(surface.lightness() > 200, qPrintable(surface.name()));
    t.mouseMove(centerOf(h, "some"));
    h.settle(50);
    h.settle(300);
    QCOMPARE(probe("some"), QColor(0, 255, 0));
}

void TestButtonControls::floatingButtonSitsInThePageCorner() {
    ShellHarness h;
    h.start(pageWithView({record("fab", "view", "floatingactionbutton", {}, {{"icon", "add"}})}));
    const QRectF r = h.tester().rectOf(ui::ValueKey("fab"));
    // A 56 x 56 button inset 16 from the edges of the 800 x 600 page ends at x 784 and y 584.
    QCOMPARE(r.size(), QSizeF(56, 56));
    // The end-float place: 16 from the right and bottom edges.
    QCOMPARE(r.right(), 800.0 - 16);
    QCOMPARE(r.bottom(), 600.0 - 16);
    h.tester().click(r.center());
    h.settle(300);
    QCOMPARE(h.events(), (QList<Event>{{"fab", "click", ""}}));
}

// The counter's page: a number and a button; the server answers a click with the next number.
void TestButtonControls::counterRoundTrip() {
    ShellHarness h;
    h.start(pageWithView({record("count", "view", "text", {}, {{"value", "0"}, {"size", "48"}}),
                          record("plus", "view", "filledbutton", {}, {{"text", "+1"}})}));
    QVERIFY(h.tester().findByText("0"));
    // Two rounds: the click count grows to 1 and then 2, and each time the test plays the server
    // by writing the new number into the text's "value".
    for (int expected = 1; expected <= 2; ++expected) {
        h.tester().click(centerOf(h, "plus"));
        h.settle(300);
        QCOMPARE(h.events().size(), expected);
        QCOMPARE(h.events().last(), (Event{"plus", "click", ""}));
        h.updateProps("count", {{"value", QString::number(expected)}});
        h.settle();
        QVERIFY(h.tester().findByText(QString::number(expected)));
    }
}

KIVO_TEST_MAIN(TestButtonControls)
#include "tst_button_controls.moc"
