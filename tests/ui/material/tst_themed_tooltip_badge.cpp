// Tooltips and badges under a Material theme take its look (inverse-surface bubble with small body
// text, error-coloured badges) unless they set their own; outside a theme they keep the toolkit's.
#include "support/test_main.h"
#include "ui/material/theme.h"
#include "ui/rendering/decorated_box.h"
#include "ui/rendering/paragraph.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/overlay.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/tooltip.h"

#include <QtTest>

using namespace ui;
using namespace ui::material;

namespace {

// A null theme returns the child without a Theme wrapper. The "no theme" rows use this to test the
// toolkit's own defaults.
WidgetPtr themed(const ThemeDataPtr& theme, WidgetPtr child) {
    return theme ? make<Theme>({.data = theme, .child = std::move(child)}) : child;
}

// A tooltip "Save" over a 80 x 40 box at (100, 100), in an overlay.
WidgetPtr tooltipScene(const ThemeDataPtr& theme, Tooltip::Args args = {}) {
    // The message and child are always overwritten, so callers pass only styling such as
    // decoration.
    args.message = QStringLiteral("Save");
    args.child = make<ColoredBox>({.color = Qt::gray});
    WidgetPtr page = make<Stack>({.children = {make<Positioned>({.left = 100,
                                                                 .top = 100,
                                                                 .width = 80,
                                                                 .height = 40,
                                                                 .child = make<Tooltip>(std::move(args))})}});
    // The page is built once and the overlay entry's builder returns that same widget on every
    // build.
    return themed(theme, make<Overlay>({.initialEntries = {OverlayEntry::create(
                                            {.builder = [page](BuildContext&) { return page; }})}}));
}

// The bubble's decoration: the decorated box around the message.
const BoxDecoration* bubbleDecoration(testing::WidgetTester& t) {
    // The search walks up the parents from the message's render box, so it finds the nearest
    // decorated box around the text. The grey child box is not an ancestor of the text, so it is
    // never matched. Returns null if the walk ends without a match.
    RenderBox* text = t.findByText(QStringLiteral("Save"));
    for (RenderBox* b = text; b; b = b->parentBox())
        if (auto* d = dynamic_cast<RenderDecoratedBox*>(b)) return &d->decoration();
    return nullptr;
}

QColor badgeColor(testing::WidgetTester& t) {
    // Returns an invalid QColor when there is no decorated box or it has no colour, so a missing
    // badge fails the comparison rather than dereferencing null.
    auto* box = t.renderBoxOfType<RenderDecoratedBox>();
    return box && box->decoration().color ? *box->decoration().color : QColor();
}

WidgetPtr badgeScene(const ThemeDataPtr& theme, Badge::Args args) {
    // The caller's child is always replaced by a 40 × 40 box, so only badge styling varies between
    // rows.
    args.child = make<SizedBox>({.width = 40, .height = 40});
    return themed(theme, make<Stack>({.children = {make<Positioned>(
                                          {.left = 50, .top = 50, .child = make<Badge>(std::move(args))})}}));
}

}  // namespace

class TestThemedTooltipBadge : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void tooltipTakesTheTheme_data();
    void tooltipTakesTheTheme();
    void badgeTakesTheTheme_data();
    void badgeTakesTheTheme();
};

void TestThemedTooltipBadge::tooltipTakesTheTheme_data() {
    QTest::addColumn<ThemeDataPtr>("theme");
    QTest::addColumn<std::optional<QColor>>("own");
    QTest::addColumn<QColor>("expected");
    const auto light = std::make_shared<const ThemeData>(ThemeData::light());
    const auto dark = std::make_shared<const ThemeData>(ThemeData::dark());
    QTest::newRow("light theme") << ThemeDataPtr(light) << std::optional<QColor>()
                                 << light->colorScheme.resolvedInverseSurface();
    QTest::newRow("dark theme") << ThemeDataPtr(dark) << std::optional<QColor>()
                                << dark->colorScheme.resolvedInverseSurface();
    QTest::newRow("own decoration wins")
        << ThemeDataPtr(light) << std::optional<QColor>(QColor(1, 2, 3)) << QColor(1, 2, 3);
    // Outside any theme, the tooltip keeps the toolkit's own bubble colour, with alpha below
    // opaque.
    QTest::newRow("no theme") << ThemeDataPtr() << std::optional<QColor>() << QColor(0x61, 0x61, 0x61, 0xE6);
}

void TestThemedTooltipBadge::tooltipTakesTheTheme() {
    QFETCH(ThemeDataPtr, theme);
    QFETCH(std::optional<QColor>, own);
    QFETCH(QColor, expected);
    testing::WidgetTester t({400, 300});
    Tooltip::Args args;
    // A decoration is set only when the row gives its own colour; otherwise the theme or the
    // toolkit default decides.
    if (own) args.decoration = BoxDecoration{.color = *own};
    t.pumpWidget(tooltipScene(theme, std::move(args)));
    // (120, 110) lies inside the 80 × 40 box at (100, 100). The 200 ms pump lets the bubble appear
    // before it is inspected.
    t.mouseMove({120, 110});
    t.pump(200);
    const BoxDecoration* d = bubbleDecoration(t);
    QVERIFY(d);
    QCOMPARE(d->color.value_or(QColor()), expected);
    // Radius and text style are checked only when a theme styles the bubble. Rows with their own
    // decoration or no theme skip these checks.
    if (theme && !own) {
        QCOMPARE(d->borderRadius.value_or(BorderRadius()), BorderRadius::circular(4));
        // Small body text in the colour on the inverse surface.
        auto* text = dynamic_cast<RenderParagraph*>(t.findByText(QStringLiteral("Save")));
        QVERIFY(text);
        const TextStyle& style = text->textPainter().text().style.value();
        QCOMPARE(style.color.value_or(QColor()), theme->colorScheme.resolvedOnInverseSurface());
        QCOMPARE(style.fontSize.value_or(0), 12.0);  // the desktop size
    }
}

void TestThemedTooltipBadge::badgeTakesTheTheme_data() {
    QTest::addColumn<ThemeDataPtr>("theme");
    QTest::addColumn<std::optional<QColor>>("own");
    QTest::addColumn<QColor>("expected");
    const auto light = std::make_shared<const ThemeData>(ThemeData::light());
    const auto seeded =
        std::make_shared<const ThemeData>(ThemeData::create({.colorSchemeSeed = QColor(0x00, 0x80, 0x00)}));
    ThemeData custom = ThemeData::light();
    // A colour set in the badge theme takes precedence over the scheme's error colour.
    custom.badgeTheme.backgroundColor = QColor(0, 100, 200);
    QTest::newRow("light theme: error colour")
        << ThemeDataPtr(light) << std::optional<QColor>() << light->colorScheme.resolvedError();
    QTest::newRow("seeded theme") << ThemeDataPtr(seeded) << std::optional<QColor>()
                                  << seeded->colorScheme.resolvedError();
    QTest::newRow("badge theme") << ThemeDataPtr(std::make_shared<const ThemeData>(custom))
                                 << std::optional<QColor>() << QColor(0, 100, 200);
    QTest::newRow("own colour wins") << ThemeDataPtr(light) << std::optional<QColor>(QColor(9, 9, 9))
                                     << QColor(9, 9, 9);
    // With no theme, the badge keeps the toolkit's own fixed colour.
    QTest::newRow("no theme") << ThemeDataPtr() << std::optional<QColor>() << QColor(0xB3, 0x26, 0x1E);
}

void TestThemedTooltipBadge::badgeTakesTheTheme() {
    QFETCH(ThemeDataPtr, theme);
    QFETCH(std::optional<QColor>, own);
    QFETCH(QColor, expected);
    testing::WidgetTester t({200, 200});
    // A nullopt backgroundColor means no own colour, so the theme or the toolkit default applies.
    t.pumpWidget(badgeScene(theme, {.backgroundColor = own}));
    QCOMPARE(badgeColor(t), expected);
    // Without a label the badge is a 6 × 6 dot.
    QCOMPARE(t.rectOf(t.renderBoxOfType<RenderDecoratedBox>()).size(), QSizeF(6, 6));
    // A labelled badge: 16 high.
    t.pumpWidget(badgeScene(theme, {.label = QStringLiteral("3"), .backgroundColor = own}));
    QCOMPARE(badgeColor(t), expected);
    QCOMPARE(t.rectOf(t.renderBoxOfType<RenderDecoratedBox>()).height(), 16.0);
}

KIVO_TEST_MAIN(TestThemedTooltipBadge)
#include "tst_themed_tooltip_badge.moc"
