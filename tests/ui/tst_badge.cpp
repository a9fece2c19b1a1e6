// Badges: a dot or a label centred on the child's top-end corner, mirrored under right-to-left
// text, moved by an offset, hidden on request.
#include "support/test_main.h"
#include "ui/rendering/decorated_box.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"

#include <QtTest>

using namespace ui;

// Registers TextDirection so it can be a column in dotOnTheCorner's rows.
Q_DECLARE_METATYPE(ui::TextDirection)

namespace {

// A 40 x 40 child at (100, 100) carrying `badge`.
WidgetPtr scene(Badge::Args badge) {
    // Any child set in badge is replaced by a 40 × 40 grey box. Placed at (100, 100), its top edge
    // lies at y = 100 and its left and right edges at x = 100 and x = 140.
    badge.child = make<SizedBox>({.width = 40, .height = 40, .child = make<ColoredBox>({.color = Qt::gray})});
    return make<Stack>(
        {.children = {make<Positioned>({.left = 100, .top = 100, .child = make<Badge>(std::move(badge))})}});
}

// Returns an empty rect when no decorated box is found, so a missing badge fails the size check
// instead of dereferencing null.
QRectF dotRect(testing::WidgetTester& t) {
    auto* dot = t.renderBoxOfType<RenderDecoratedBox>();
    return dot ? t.rectOf(dot) : QRectF();
}

}  // namespace

class TestBadge : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void dotOnTheCorner_data();
    void dotOnTheCorner();
    void labelledPill();
    void hidden();
};

void TestBadge::dotOnTheCorner_data() {
    QTest::addColumn<TextDirection>("direction");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("top end, left to right") << TextDirection::ltr << QPointF() << QPointF(140, 100);
    // Right-to-left mirrors the top-end corner from x = 140 to the left edge at x = 100.
    QTest::newRow("top end, right to left") << TextDirection::rtl << QPointF() << QPointF(100, 100);
    // The offset (−4, 5) moves the left-to-right centre (140, 100) to (136, 105).
    QTest::newRow("moved by an offset") << TextDirection::ltr << QPointF(-4, 5) << QPointF(136, 105);
}

void TestBadge::dotOnTheCorner() {
    QFETCH(TextDirection, direction);
    QFETCH(QPointF, offset);
    QFETCH(QPointF, centre);
    testing::WidgetTester t({300, 300});
    t.pumpWidget(scene({.offset = offset}), direction);
    const QRectF dot = dotRect(t);
    QCOMPARE(dot.size(), QSizeF(6, 6));
    QVERIFY2((dot.center() - centre).manhattanLength() < 1e-6,
             qPrintable(QString("%1,%2").arg(dot.center().x()).arg(dot.center().y())));
}

void TestBadge::labelledPill() {
    testing::WidgetTester t({300, 300});
    t.pumpWidget(scene({.label = QStringLiteral("12")}));
    const QRectF pill = dotRect(t);
    // A label makes the decoration a pill 16 high whose width may grow with the text, still
    // centred on the left-to-right corner (140, 100).
    QCOMPARE(pill.height(), 16.0);
    QVERIFY(pill.width() >= 16.0);
    QVERIFY((pill.center() - QPointF(140, 100)).manhattanLength() < 1e-6);
    QVERIFY(pill.contains(t.rectOf(t.findByText("12")).center()));
}

void TestBadge::hidden() {
    testing::WidgetTester t({300, 300});
    t.pumpWidget(scene({.label = QStringLiteral("1"), .isLabelVisible = false}));
    // Hiding the label removes both the text and the decorated box.
    QVERIFY(!t.findByText("1"));
    QVERIFY(!t.renderBoxOfType<RenderDecoratedBox>());
}

KIVO_TEST_MAIN(TestBadge)
#include "tst_badge.moc"
