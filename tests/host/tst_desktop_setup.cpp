// The window at start by the two hide variables: only their presence counts.
#include "host/desktop_setup.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"

#include <QWindow>
#include <QtTest>

using namespace host;

// Lets QTest columns and QFETCH carry optional strings, where an empty optional means the variable
// is absent.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestDesktopSetup : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void visibility_data() {
        using Opt = std::optional<QString>;
        QTest::addColumn<Opt>("hideWindow");
        QTest::addColumn<Opt>("hideApp");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("offTaskbar");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("neither: shown") << Opt() << Opt() << true << false
                                        << QStringList{"hideWindowOnStart: null", "hideAppOnStart: null"};
        // Any present value hides the window, even the text false; only absence shows it.
        QTest::newRow("window, even 'false'")
            << Opt("false") << Opt() << false << false
            << QStringList{"hideWindowOnStart: false", "hideAppOnStart: null"};
        QTest::newRow("window, empty value") << Opt("") << Opt() << false << false
                                             << QStringList{"hideWindowOnStart: ", "hideAppOnStart: null"};
        // Hiding the app also hides the window and sets Qt::Tool, which keeps it off the taskbar.
        QTest::newRow("app: off the taskbar") << Opt() << Opt("1") << false << true
                                              << QStringList{"hideWindowOnStart: null", "hideAppOnStart: 1"};
        QTest::newRow("both") << Opt("") << Opt("") << false << true
                              << QStringList{"hideWindowOnStart: ", "hideAppOnStart: "};
    }
    void visibility() {
        QFETCH(std::optional<QString>, hideWindow);
        QFETCH(std::optional<QString>, hideApp);
        QFETCH(bool, visible);
        QFETCH(bool, offTaskbar);
        QFETCH(QStringList, lines);
        QStringList printed;
        // The printer is swapped in only around setupDesktop and restored before any check. This
        // way only its lines are captured, and a failing QCOMPARE, which returns early, cannot
        // leave the capture installed.
        const ui::DebugPrinter previous = ui::setDebugPrinter([&](const QString& l) { printed << l; });
        QWindow window;
        setupDesktop(window, {hideWindow, hideApp});
        ui::setDebugPrinter(previous);
        QCOMPARE(window.isVisible(), visible);
        QCOMPARE(window.flags().testFlag(Qt::Tool), offTaskbar);
        QCOMPARE(printed, lines);
    }
};

KIVO_TEST_MAIN(TestDesktopSetup)
#include "tst_desktop_setup.moc"
