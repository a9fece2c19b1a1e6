/*
 * Checks that MediaQuery::of gives a builder the window's size and a brightness read from the
 * application palette. Both values refresh after a resize or a palette change once the tester
 * pumps. Setting a palette equal to the current one causes no rebuild.
 */
#include "support/test_main.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/media_query.h"
#include "ui/widgets/sized_box.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

using namespace ui;

class TestMediaQuery : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void followsTheWindowAndThePalette();
};

void TestMediaQuery::followsTheWindowAndThePalette() {
    testing::WidgetTester t({300, 200});
    MediaQueryData seen;
    int builds = 0;
    t.pumpWidget(make<Builder>([&](BuildContext& context) -> WidgetPtr {
        seen = MediaQuery::of(context);
        ++builds;
        return make<SizedBox>({});
    }));
    QCOMPARE(seen.size, QSizeF(300, 200));

    t.setWindowSize({420, 250});
    t.pump();
    QCOMPARE(seen.size, QSizeF(420, 250));

    const QPalette original = QGuiApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
    QGuiApplication::setPalette(dark);
    // Qt delivers a palette change as an event, so processEvents runs before pump(). The test
    // expects the dark Window colour to be read as PlatformBrightness::dark.
    QCoreApplication::processEvents();
    t.pump();
    QCOMPARE(seen.platformBrightness, PlatformBrightness::dark);

    const int before = builds;
    QGuiApplication::setPalette(dark);  // no change: no rebuild
    QCoreApplication::processEvents();
    t.pump();
    QCOMPARE(builds, before);
    QGuiApplication::setPalette(original);
    QCoreApplication::processEvents();
    t.pump();
    QCOMPARE(seen.platformBrightness, PlatformBrightness::light);
}

KIVO_TEST_MAIN(TestMediaQuery)
#include "tst_media_query.moc"
