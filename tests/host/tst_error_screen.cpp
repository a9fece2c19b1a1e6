// The host's screens: the root by start-up state, the error screen's layout, its Copy button and
// the notice that follows for four seconds.
#include "host/host_root.h"
#include "host/host_screens.h"
#include "kivo/app/kivo_app.h"
#include "support/test_main.h"
#include "ui/testing/widget_tester.h"
#include "ui/text/font_loader.h"
#include "ui/widgets/scroll/single_child_scroll_view.h"

#include <QtTest>

using namespace host;
using ui::testing::WidgetTester;

// Each slot pumps a host widget into a WidgetTester and checks it by finding texts and widget
// types, by their rectangles, and by advancing time with pump(ms).
class TestErrorScreen : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Loaded once before any slot builds a screen.
    void initTestCase() { ui::FontLoader::ensureIconFonts(); }

    void rootByState_data() {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("title");
        // The phase travels through the column as an int and is cast back; an empty title marks
        // the blank case.
        QTest::newRow("preparing: blank") << int(HostView::Phase::preparing) << "";
        QTest::newRow("start failed") << int(HostView::Phase::startFailed) << "Error starting app";
        QTest::newRow("run failed") << int(HostView::Phase::runFailed) << "Error running app";
    }
    void rootByState() {
        QFETCH(int, phase);
        QFETCH(QString, title);
        WidgetTester t({640, 480});
        t.pumpWidget(hostRootWidget({.phase = HostView::Phase(phase), .errorText = "the details"}));
        // Only the preparing phase shows BlankScreen, and no failed phase builds the KivoApp
        // shell.
        QCOMPARE(t.findByType<BlankScreen>() != nullptr, title.isEmpty());
        QCOMPARE(t.findByType<kivo::KivoApp>(), nullptr);
        if (title.isEmpty()) {
            // The blank screen must hide the error text even though errorText is set.
            QCOMPARE(t.findByText("the details"), nullptr);
            return;
        }
        QVERIFY(t.findByText(title));
        QVERIFY(t.findByText("the details"));
    }

    void runningShowsTheShell() {
        WidgetTester t({640, 480});
        // The running phase, given a server URL, builds the KivoApp shell.
        t.pumpWidget(hostRootWidget({.phase = HostView::Phase::running, .serverUrl = "tcp://localhost:1"}));
        QVERIFY(t.findByType<kivo::KivoApp>());
    }

    // Title top left, Copy top right, the text below from the left edge, 8 pixels in.
    void layout() {
        WidgetTester t({640, 480});
        t.pumpWidget(
            applicationFrame(ui::make<ErrorScreen>({.title = "Error running app", .text = "Traceback"})));
        const QRectF title = t.rectOf(t.findByText("Error running app"));
        const QRectF copy = t.rectOf(t.findByText("Copy"));
        const QRectF text = t.rectOf(t.findByText("Traceback"));
        QCOMPARE(title.left(), 8.0);
        QVERIFY(title.top() >= 8.0);
        // On a 640-pixel-wide surface with an 8-pixel margin, Copy's right edge must be at most
        // 632 and within 32 pixels of it.
        QVERIFY(copy.right() <= 632.0 && copy.right() > 600.0);
        QCOMPARE(text.left(), 8.0);
        QVERIFY(text.top() >= title.bottom());
    }

    // A long text is laid out whole inside a vertical scroll view instead of being cut.
    void longTextScrolls() {
        WidgetTester t({400, 200});
        QStringList lines;
        for (int i = 0; i < 100; ++i) lines << QStringLiteral("line %1").arg(i);
        t.pumpWidget(applicationFrame(ui::make<ErrorScreen>({.title = "T", .text = lines.join('\n')})));
        QVERIFY(t.findByType<ui::SingleChildScrollView>());
        // A hundred lines standing taller than 1000 pixels on a 200-pixel surface shows the text
        // was laid out in full, not cut to the viewport.
        QVERIFY(t.rectOf(t.findByText("line 0", true)).height() > 1000.0);
    }

    void copyPutsTheTextAwayAndNotifies() {
        WidgetTester t({640, 480});
        QStringList copied;
        t.pumpWidget(applicationFrame(
            ui::make<ErrorScreen>({.title = "Error running app",
                                   .text = "Traceback: boom",
                                   .copyToClipboard = [&](const QString& s) { copied << s; }})));
        QCOMPARE(t.findByText("Copied to clipboard"), nullptr);
        // A click at the button's centre, then one pump so the notice is built.
        t.click(t.rectOf(t.findByText("Copy")).center());
        t.pump();
        QCOMPARE(copied, QStringList{"Traceback: boom"});
        QVERIFY(t.findByText("Copied to clipboard"));
        // Time is advanced to 100 ms short of kNoticeMs and the notice must remain; 200 ms more
        // ends 100 ms past the limit, and it must be gone.
        t.pump(ErrorScreen::kNoticeMs - 100);
        QVERIFY(t.findByText("Copied to clipboard"));
        t.pump(200);
        QCOMPARE(t.findByText("Copied to clipboard"), nullptr);
    }
};

KIVO_TEST_MAIN(TestErrorScreen)
#include "tst_error_screen.moc"
