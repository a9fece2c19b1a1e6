/*
 * Tests the two halves of window updating. readWindowAttributes turns a page control's attributes
 * into a WindowAttributes value, and WindowUpdater calls a WindowOperations object to apply those
 * values. page builds the control from name=value texts, and describe prints back every value that
 * was read, so reading can be checked as a list of strings. The updater tests use a
 * FakeWindowOperations that records each call as text and can be made to fail one named operation.
 * Comparing the calls of two successive updates shows that only changed values are applied.
 * Further tests cover the debug log, icon paths, recovery after a failure, and updates deferred to
 * the event loop.
 */
#include "kivo/models/control.h"
#include "kivo/window/support/fake_window_operations.h"
#include "kivo/window/window_attributes.h"
#include "kivo/window/window_updater.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"

#include <QtTest>

using namespace kivo;
using kivo::test::FakeWindowOperations;

namespace {

// The page control with attributes given as "name=value" entries.
Control page(const QStringList& entries) {
    QList<AttrMap::Entry> attrs;
    for (const QString& e : entries) {
        // Splits at the first '=', so a value may itself contain '='. An entry without '=' has
        // index -1, and left and mid then both return the whole text, which becomes both name and
        // value.
        const qsizetype eq = e.indexOf(u'=');
        attrs.append({e.left(eq), e.mid(eq + 1)});
    }
    return Control(QStringLiteral("page"), QString(), QStringLiteral("page"), std::nullopt, {},
                   AttrMap::fromEntries(attrs));
}

// The values that were read, "name=value" in declaration order, absent ones left out.
QStringList describe(const WindowAttributes& a) {
    QStringList out;
    // add dereferences an optional value before formatting it, while num passes the optional
    // double itself to arg.
    auto add = [&](const char* name, const auto& v) {
        if (v) out << QString::fromLatin1(name) + u'=' + WindowOperations::arg(*v);
    };
    auto num = [&](const char* name, std::optional<double> v) {
        if (v) out << QString::fromLatin1(name) + u'=' + WindowOperations::arg(v);
    };
    // Output follows this fixed order, not the order of the page's entries: the negative position
    // row gives left first yet expects top first.
    add("title", a.title);
    add("bgcolor", a.bgcolor);
    num("width", a.width);
    num("height", a.height);
    num("minWidth", a.minWidth);
    num("minHeight", a.minHeight);
    num("maxWidth", a.maxWidth);
    num("maxHeight", a.maxHeight);
    num("top", a.top);
    num("left", a.left);
    add("center", a.center);
    add("close", a.close);
    add("fullScreen", a.fullScreen);
    add("minimized", a.minimized);
    add("maximized", a.maximized);
    add("alignment", a.alignment);
    add("badgeLabel", a.badgeLabel);
    add("icon", a.icon);
    add("shadow", a.shadow);
    num("opacity", a.opacity);
    add("minimizable", a.minimizable);
    add("maximizable", a.maximizable);
    add("alwaysOnTop", a.alwaysOnTop);
    add("alwaysOnBottom", a.alwaysOnBottom);
    add("resizable", a.resizable);
    add("movable", a.movable);
    add("preventClose", a.preventClose);
    add("titleBarHidden", a.titleBarHidden);
    // Written as fixed text rather than formatted through arg.
    if (a.titleBarButtonsHidden) out << QStringLiteral("titleBarButtonsHidden=true");
    add("visible", a.visible);
    add("focused", a.focused);
    add("destroy", a.destroy);
    add("waitUntilReadyToShow", a.waitUntilReadyToShow);
    add("skipTaskBar", a.skipTaskBar);
    add("frameless", a.frameless);
    num("progressBar", a.progressBar);
    return out;
}

// Captures debug lines for the lifetime of the guard.
struct DebugLines {
    QStringList lines;
    ui::DebugPrinter previous = ui::setDebugPrinter([this](const QString& l) { lines << l; });
    ~DebugLines() { ui::setDebugPrinter(previous); }
};

// A page holding every attribute that leads to an operation (no destroy, no wait).
const QStringList kFullPage = {
    "title=Main",
    "windowbgcolor=#102030",
    "windowwidth=800",
    "windowheight=600",
    "windowminwidth=200",
    "windowminheight=100",
    "windowmaxwidth=1600",
    "windowmaxheight=1200",
    "windowtop=10",
    "windowleft=20",
    "windowopacity=0.9",
    "windowminimizable=false",
    "windowminimized=false",
    "windowmaximizable=true",
    "windowmaximized=false",
    R"(windowalignment={"x":1,"y":-1})",
    "windowbadgelabel=3",
    "windowicon=/icons/app.png",
    "windowshadow=false",
    "windowresizable=false",
    "windowmovable=false",
    "windowfullscreen=false",
    "windowalwaysontop=true",
    "windowalwaysonbottom=false",
    "windowpreventclose=true",
    "windowtitlebarhidden=true",
    "windowtitlebarbuttonshidden=true",
    "windowvisible=true",
    "windowfocused=true",
    "windowframeless=true",
    "windowprogressbar=0.25",
    "windowskiptaskbar=true",
};

}  // namespace

// The window attributes of the page and the window update that applies them.
class TestWindowUpdater : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Every attribute is read by its lower-case name; unreadable values are left out with a debug
    // line, out-of-range fractions are clamped.
    void readsAttributes_data() {
        QTest::addColumn<QStringList>("attrs");
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QString>("debugLine");  // a part of the one expected line; empty: none
        QTest::newRow("nothing") << QStringList{} << QStringList{} << "";
        // Zero is accepted as a size, and a fractional size is kept as read.
        QTest::newRow("sizes") << QStringList{"windowwidth=800", "windowheight=600.5", "windowmaxwidth=0"}
                               << QStringList{"width=800", "height=600.5", "maxWidth=0"} << "";
        // Both entries are dropped, but only the line for windowwidth is matched, because the row
        // counts only the lines containing its text.
        QTest::newRow("negative size") << QStringList{"windowwidth=-5", "windowminheight=-1"} << QStringList{}
                                       << "\"windowwidth\" ignored (negative size)";
        QTest::newRow("not a number") << QStringList{"windowminwidth=wide"} << QStringList{}
                                      << "\"windowminwidth\" ignored (not a finite number): wide";
        // inf parses as a number but fails the finite check.
        QTest::newRow("infinite size") << QStringList{"windowmaxheight=inf"} << QStringList{}
                                       << "\"windowmaxheight\" ignored (not a finite number)";
        QTest::newRow("negative position")
            << QStringList{"windowleft=-20", "windowtop=-0.5"} << QStringList{"top=-0.5", "left=-20"} << "";
        // Out-of-range fractions are clamped rather than dropped: 1.5 reads as 1, -0.2 as 0 and a
        // progress of 3 as 1.
        QTest::newRow("opacity above 1") << QStringList{"windowopacity=1.5"} << QStringList{"opacity=1"}
                                         << "\"windowopacity\" clamped to 1";
        QTest::newRow("opacity below 0") << QStringList{"windowopacity=-0.2"} << QStringList{"opacity=0"}
                                         << "\"windowopacity\" clamped to 0";
        QTest::newRow("progress above 1")
            << QStringList{"windowprogressbar=3"} << QStringList{"progressBar=1"}
            << "\"windowprogressbar\" clamped to 1";
        QTest::newRow("flags in any case") << QStringList{"windowmaximized=TRUE", "windowvisible=False"}
                                           << QStringList{"maximized=true", "visible=false"} << "";
        QTest::newRow("flag that is no flag")
            << QStringList{"windowmaximized=yes"} << QStringList{} << "\"windowmaximized\" ignored";
        // A colour with alpha keeps its #AARRGGBB form, and a named colour comes back in the same
        // form, white as #ffffffff.
        QTest::newRow("colour") << QStringList{"windowbgcolor=#80ff0000"} << QStringList{"bgcolor=#80ff0000"}
                                << "";
        QTest::newRow("colour by name")
            << QStringList{"windowbgcolor=white"} << QStringList{"bgcolor=#ffffffff"} << "";
        QTest::newRow("malformed colour")
            << QStringList{"windowbgcolor=#zzzzzz"} << QStringList{} << "\"windowbgcolor\" ignored";
        QTest::newRow("unknown colour name")
            << QStringList{"windowbgcolor=nocolour"} << QStringList{} << "\"windowbgcolor\" ignored";
        // Alignment is read from a JSON object with x and y; an array is rejected.
        QTest::newRow("alignment") << QStringList{R"(windowalignment={"x":1,"y":-1})"}
                                   << QStringList{"alignment=Alignment(1, -1)"} << "";
        QTest::newRow("malformed alignment")
            << QStringList{"windowalignment=[1]"} << QStringList{} << "\"windowalignment\" ignored";
        // Text attributes are taken as given and printed in quotes.
        QTest::newRow("texts") << QStringList{"title=Main", "windowcenter=t1", "windowclose=c1",
                                              "windowbadgelabel=9+", "windowicon=a.png"}
                               << QStringList{"title=\"Main\"", "center=\"t1\"", "close=\"c1\"",
                                              "badgeLabel=\"9+\"", "icon=\"a.png\""}
                               << "";
        QTest::newRow("title bar buttons")
            << QStringList{"windowtitlebarhidden=true", "windowtitlebarbuttonshidden=true"}
            << QStringList{"titleBarHidden=true", "titleBarButtonsHidden=true"} << "";
    }
    void readsAttributes() {
        QFETCH(QStringList, attrs);
        QFETCH(QStringList, read);
        QFETCH(QString, debugLine);
        DebugLines log;
        QCOMPARE(describe(readWindowAttributes(page(attrs))), read);
        // With no expected text the log must be completely empty, so any unexpected warning fails
        // the row.
        if (debugLine.isEmpty()) {
            QCOMPARE(log.lines, QStringList{});
        } else {
            QCOMPARE(log.lines.filter(debugLine).size(), 1);
        }
    }

    void readsEveryAttributeOfTheFullPage() {
        const QStringList read = describe(readWindowAttributes(page(kFullPage)));
        // One value per attribute, the flags that are false included.
        QCOMPARE(read.size(), kFullPage.size());
    }

    // Two updates in a row: the operations each one calls. Every value is applied once, when it
    // first differs from the value applied last.
    void appliesOnlyWhatChanged_data() {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("firstCalls");
        QTest::addColumn<QStringList>("secondCalls");
        // An absent title reads as the empty title, which the first update applies once, so most
        // rows begin with this call.
        const QString noTitle = QStringLiteral("setWindowTitle(\"\")");

        // The first update applies every value of the full page and the second applies nothing;
        // windowminimized=false shows up as restoreWindow and windowmaximized=false as
        // unmaximizeWindow.
        QTest::newRow("everything, then the same again")
            << kFullPage << kFullPage
            << QStringList{"setWindowTitle(\"Main\")",
                           "setWindowBackgroundColor(#ff102030)",
                           "setWindowSize(800, 600)",
                           "setWindowMinSize(200, 100)",
                           "setWindowMaxSize(1600, 1200)",
                           "setWindowPosition(10, 20)",
                           "setWindowOpacity(0.9)",
                           "setWindowMinimizability(false)",
                           "restoreWindow()",
                           "setWindowMaximizability(true)",
                           "unmaximizeWindow()",
                           "setWindowAlignment(Alignment(1, -1))",
                           "setWindowBadgeLabel(\"3\")",
                           "setWindowIcon(\"/icons/app.png\")",
                           "setWindowShadow(false)",
                           "setWindowResizability(false)",
                           "setWindowMovability(false)",
                           "setWindowFullScreen(false)",
                           "setWindowAlwaysOnTop(true)",
                           "setWindowAlwaysOnBottom(false)",
                           "setWindowPreventClose(true)",
                           "setWindowTitleBarVisibility(true, true)",
                           "showWindow()",
                           "focusWindow()",
                           "setWindowFrameless()",
                           "setWindowProgressBar(0.25)",
                           "setWindowSkipTaskBar(true)"}
            << QStringList{};
        QTest::newRow("one attribute changes")
            << QStringList{"windowwidth=800", "windowheight=600", "windowopacity=0.5"}
            << QStringList{"windowwidth=800", "windowheight=600", "windowopacity=0.75"}
            << QStringList{noTitle, "setWindowSize(800, 600)", "setWindowOpacity(0.5)"}
            << QStringList{"setWindowOpacity(0.75)"};
        // The size call carries both sides as read, so adding the height sends 800, 500 in one
        // call rather than a height-only call.
        QTest::newRow("width alone keeps the height")
            << QStringList{"windowwidth=800"} << QStringList{"windowwidth=800", "windowheight=500"}
            << QStringList{noTitle, "setWindowSize(800, null)"} << QStringList{"setWindowSize(800, 500)"};
        QTest::newRow("maximum width alone")
            << QStringList{"windowmaxwidth=500"} << QStringList{"windowmaxwidth=500"}
            << QStringList{noTitle, "setWindowMaxSize(500, null)"} << QStringList{};
        QTest::newRow("title removed becomes empty")
            << QStringList{"title=A"} << QStringList{} << QStringList{"setWindowTitle(\"A\")"}
            << QStringList{noTitle};
        // While full screen is on, size, position and centering are held back. On leaving, the
        // size goes before setWindowFullScreen(false) and centering after it, and the top of 10 is
        // not applied because the centering token holds the position.
        QTest::newRow("full screen holds size, position and centering until it ends")
            << QStringList{"windowfullscreen=true", "windowwidth=800", "windowtop=10", "windowcenter=t1"}
            << QStringList{"windowfullscreen=false", "windowwidth=800", "windowtop=10", "windowcenter=t1"}
            << QStringList{noTitle, "setWindowFullScreen(true)"}
            << QStringList{"setWindowSize(800, null)", "setWindowFullScreen(false)", "centerWindow()"};
        // Dropping the token releases the position, which is then applied as (10, 20), top first.
        QTest::newRow("a centering token holds the position")
            << QStringList{"windowtop=10", "windowleft=20", "windowcenter=t1"}
            << QStringList{"windowtop=10", "windowleft=20"} << QStringList{noTitle, "centerWindow()"}
            << QStringList{"setWindowPosition(10, 20)"};
        QTest::newRow("a new centering token centers again")
            << QStringList{"windowcenter=t1"} << QStringList{"windowcenter=t2"}
            << QStringList{noTitle, "centerWindow()"} << QStringList{"centerWindow()"};
        // An emptied token does not count as a new one.
        QTest::newRow("an emptied centering token does nothing")
            << QStringList{"windowcenter=t1"} << QStringList{"windowcenter="}
            << QStringList{noTitle, "centerWindow()"} << QStringList{};
        QTest::newRow("a new closing token closes again")
            << QStringList{"windowclose=c1"} << QStringList{"windowclose=c2"}
            << QStringList{noTitle, "closeWindow()"} << QStringList{"closeWindow()"};
        // Going from minimized true to false calls restoreWindow only when maximized is false;
        // here maximized is unset, so nothing is called.
        QTest::newRow("not minimized restores only when not maximized")
            << QStringList{"windowminimized=true"} << QStringList{"windowminimized=false"}
            << QStringList{noTitle, "minimizeWindow()"} << QStringList{};
        QTest::newRow("not minimized and not maximized restores")
            << QStringList{"windowminimized=true"}
            << QStringList{"windowminimized=false", "windowmaximized=false"}
            << QStringList{noTitle, "minimizeWindow()"}
            << QStringList{"restoreWindow()", "unmaximizeWindow()"};
        // With maximized still true, un-minimizing calls nothing either.
        QTest::newRow("not minimized while maximized stays")
            << QStringList{"windowminimized=true", "windowmaximized=true"}
            << QStringList{"windowminimized=false", "windowmaximized=true"}
            << QStringList{noTitle, "minimizeWindow()", "maximizeWindow()"} << QStringList{};
        QTest::newRow("frameless has no way back")
            << QStringList{"windowframeless=true"} << QStringList{"windowframeless=false"}
            << QStringList{noTitle, "setWindowFrameless()"} << QStringList{};
        // destroy and waitUntilReadyToShow are called again on every update while they stay true,
        // unlike the other flags.
        QTest::newRow("destroy at every update while on")
            << QStringList{"windowdestroy=true"} << QStringList{"windowdestroy=true"}
            << QStringList{noTitle, "destroyWindow()"} << QStringList{"destroyWindow()"};
        QTest::newRow("wait until ready at every update while on")
            << QStringList{"windowwaituntilreadytoshow=true"}
            << QStringList{"windowwaituntilreadytoshow=true"}
            << QStringList{noTitle, "waitUntilReadyToShow()"} << QStringList{"waitUntilReadyToShow()"};
        // The first update sends (true, false); adding buttons-hidden later triggers no further
        // call.
        QTest::newRow("title bar buttons go with the title bar")
            << QStringList{"windowtitlebarhidden=true"}
            << QStringList{"windowtitlebarhidden=true", "windowtitlebarbuttonshidden=true"}
            << QStringList{noTitle, "setWindowTitleBarVisibility(true, false)"} << QStringList{};
        QTest::newRow("visibility and focus") << QStringList{"windowvisible=false", "windowfocused=false"}
                                              << QStringList{"windowvisible=true", "windowfocused=true"}
                                              << QStringList{noTitle, "hideWindow()", "blurWindow()"}
                                              << QStringList{"showWindow()", "focusWindow()"};
        // A flag that disappears leaves the window as it is; only a changed value is applied.
        QTest::newRow("removing a flag applies nothing")
            << QStringList{"windowalwaysontop=true"} << QStringList{}
            << QStringList{noTitle, "setWindowAlwaysOnTop(true)"} << QStringList{};
    }
    void appliesOnlyWhatChanged() {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, firstCalls);
        QFETCH(QStringList, secondCalls);
        DebugLines log;
        // The updater shares the fake, so the test reads the recorded calls after each applyNow
        // and clears them in between.
        auto ops = std::make_shared<FakeWindowOperations>();
        WindowUpdater updater(ops);
        // applyNow returns true when every operation succeeds.
        QVERIFY(updater.applyNow(readWindowAttributes(page(first))));
        QCOMPARE(ops->calls, firstCalls);
        ops->calls.clear();
        QVERIFY(updater.applyNow(readWindowAttributes(page(second))));
        QCOMPARE(ops->calls, secondCalls);
    }

    void logsTheSizeSteps() {
        DebugLines log;
        auto ops = std::make_shared<FakeWindowOperations>();
        WindowUpdater updater(ops);
        updater.applyNow(readWindowAttributes(
            page({"windowwidth=800", "windowminheight=50", "windowmaxwidth=900", "windowleft=5"})));
        // Size and position steps are also logged as name: values, with null for an unset side;
        // position is (top, left), so left=5 logs as null, 5.
        QCOMPARE(log.lines, (QStringList{"setWindowSize: 800, null", "setWindowMinSize: null, 50",
                                         "setWindowMaxSize: 900, null", "setWindowPosition: null, 5"}));
    }

    // Relative icon paths are resolved against the page's assets; addresses and absolute paths stay.
    void resolvesTheIconAgainstThePageArguments() {
        auto ops = std::make_shared<FakeWindowOperations>();
        WindowUpdater updater(ops);
        // The page arguments carry the server address and the assets directory that relative icon
        // paths are joined to.
        const PageArgsModel args{QUrl("tcp://localhost:8550"), QStringLiteral("/srv/app/assets")};
        // icons/app.png becomes /srv/app/assets/icons/app.png.
        updater.applyNow(readWindowAttributes(page({"windowicon=icons/app.png"})), args);
        QCOMPARE(ops->calls.last(), QStringLiteral("setWindowIcon(\"/srv/app/assets/icons/app.png\")"));
        // Without page arguments, a relative path is passed on unchanged.
        updater.applyNow(readWindowAttributes(page({"windowicon=icons/other.png"})));
        QCOMPARE(ops->calls.last(), QStringLiteral("setWindowIcon(\"icons/other.png\")"));
    }

    // A failing operation ends the update; what was not applied is applied by the next one, and
    // what was applied is not repeated.
    void aFailureEndsTheUpdateAndTheRestFollowsLater() {
        DebugLines log;
        auto ops = std::make_shared<FakeWindowOperations>();
        WindowUpdater updater(ops);
        const WindowAttributes a = readWindowAttributes(
            page({"title=T", "windowwidth=800", "windowopacity=0.5", "windowmaximized=true"}));
        // Names the operation the fake should fail.
        ops->failing = QStringLiteral("setWindowOpacity");
        QVERIFY(!updater.applyNow(a));
        // The failing call is recorded and nothing after it runs: maximizeWindow is missing.
        QCOMPARE(ops->calls,
                 (QStringList{"setWindowTitle(\"T\")", "setWindowSize(800, null)", "setWindowOpacity(0.5)"}));
        QCOMPARE(log.lines.filter("ERROR updating window: setWindowOpacity failed").size(), 1);
        // The failed value is not recorded as applied, so the next update tries it again.
        QVERIFY(!updater.applied().opacity.has_value());
        ops->calls.clear();
        ops->failing.clear();
        QVERIFY(updater.applyNow(a));
        // Title and size, already applied, are not repeated; opacity is retried, and the maximize
        // that never ran follows it.
        QCOMPARE(ops->calls, (QStringList{"setWindowOpacity(0.5)", "maximizeWindow()"}));
    }

    // update() returns before touching the window; the update runs at the next event-loop turn,
    // and not at all once the updater is gone.
    void updateRunsOnTheNextTurn() {
        auto ops = std::make_shared<FakeWindowOperations>();
        {
            WindowUpdater updater(ops);
            // The update is queued, and nothing is called until the event loop turns.
            updater.update(readWindowAttributes(page({"title=A"})));
            updater.update(readWindowAttributes(page({"title=A", "windowopacity=0.5"})));
            QCOMPARE(ops->calls, QStringList{});
            QCoreApplication::processEvents();
            // One turn applies the title once and the opacity, matching the latest attributes.
            QCOMPARE(ops->calls, (QStringList{"setWindowTitle(\"A\")", "setWindowOpacity(0.5)"}));
            ops->calls.clear();
            // Queued just before the updater goes out of scope.
            updater.update(readWindowAttributes(page({"title=B"})));
        }
        QCoreApplication::processEvents();
        // The pending update ends with the updater, so processing events calls nothing.
        QCOMPARE(ops->calls, QStringList{});
    }
};

KIVO_TEST_MAIN(TestWindowUpdater)
#include "tst_window_updater.moc"
