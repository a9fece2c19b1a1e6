// The popup menu and its button take each value from their own arguments, else from the theme's
// popup menu theme, else from their defaults: a table whose rows each set a themed value and look
// where it shows (painted, laid out or handed to the content), and rows where the widget's own
// value wins over the theme's.
#include "support/test_main.h"
#include "ui/material/glyphs.h"
#include "ui/material/popup_menu.h"
#include "ui/material/theme.h"
#include "ui/material/theme_data.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/text.h"

#include <QtTest>

using namespace ui;
using namespace ui::material;
using testing::WidgetTester;

namespace {

const QColor kRed(255, 0, 0), kGreen(0, 160, 0), kBlue(0, 0, 255), kMagenta(255, 0, 255);

// `child` at (x, y) on a page of a navigator under `theme`.
WidgetPtr scene(WidgetPtr child, double x, double y, const ThemeData& theme) {
    auto data = std::make_shared<const ThemeData>(theme);
    const QColor page = theme.colorScheme.resolvedSurface();
    return make<Theme>(
        {.data = data, .child = make<Navigator>({.initialRoutes = [child, x, y, page] {
                           return std::vector<RoutePtr>{
                               PageRoute::create({.builder = [child, x, y, page](BuildContext&) -> WidgetPtr {
                                   return make<ColoredBox>(
                                       {.color = page,
                                        .child = make<Stack>({.fit = StackFit::expand,
                                                              .children = {make<Positioned>(
                                                                  {.left = x, .top = y, .child = child})}})});
                               }})};
                       }})});
}

// What a piece of content finds around it: the text style and icon theme in scope.
struct Seen {
    TextStyle text;
    ui::IconThemeData icon;
};

// A 40 x 20 box under `key` that records what it sees into `seen`.
WidgetPtr probe(const QString& key, std::shared_ptr<Seen> seen) {
    return make<Builder>([key, seen](BuildContext& context) -> WidgetPtr {
        seen->text = DefaultTextStyle::of(context).style;
        seen->icon = IconTheme::of(context);
        return make<SizedBox>({.key = ValueKey(key), .width = 40, .height = 20});
    });
}

QString colourName(const std::optional<QColor>& c) {
    return c ? c->name(QColor::HexArgb) : QStringLiteral("none");
}

// ---- popup menu ----

// What a popup menu row sees once its menu is open: the enabled and the disabled probe entry.
struct MenuSeen {
    std::shared_ptr<Seen> enabled = std::make_shared<Seen>();
    std::shared_ptr<Seen> disabled = std::make_shared<Seen>();
};

struct PopupMenuThemeCase {
    std::function<void(PopupMenuThemeData&)> theme;
    std::function<void(PopupMenuButton::Args&)> own;
    std::function<QVariant(WidgetTester&, const MenuSeen&)> measure;
};

// The button (40 x 40 with the default icon size) lies at (20, 30); its menu holds a 100 x 20 box
// "a" and the probes "p" (enabled) and "q" (disabled), each in an entry 48 high.
constexpr QPointF kButton(20, 30);

PopupMenuButton::Args menuButton(const MenuSeen& seen) {
    return {
        .key = ValueKey("button"), .itemBuilder = [seen] {
            return std::vector<PopupMenuEntry>{
                {.value = "a", .child = make<SizedBox>({.key = ValueKey("a"), .width = 100, .height = 20})},
                {.value = "p", .child = probe("p", seen.enabled)},
                {.value = "q", .child = probe("q", seen.disabled), .enabled = false}};
        }};
}

// The colour of the menu's surface right of "a".
QVariant surface(WidgetTester& t, const MenuSeen&) {
    t.grab();
    return t.pixel(t.rectOf(ValueKey("a")).topRight() + QPointF(6, 10), false).name();
}

QVariant labelTop(WidgetTester& t, const MenuSeen&) {
    return t.topLeftOf(ValueKey("a")).y();
}

// Whether the pixel just inside the menu's top-left corner is red (the menu is over the button).
QVariant squareCorner(WidgetTester& t, const MenuSeen&) {
    t.grab();
    return t.pixel(kButton + QPointF(1, 1), false).rgb() == kRed.rgb();
}

// Whether the page just below the menu (default padding, three entries: 160 high) is unshaded.
QVariant noShadowBelow(WidgetTester& t, const MenuSeen&) {
    t.grab();
    const QColor page = ThemeData::light().colorScheme.resolvedSurface();
    return t.pixel(kButton + QPointF(60, 160 + 4), false).rgb() == page.rgb();
}

// The icon colour the button's three dots are drawn in.
QVariant buttonIconColour(WidgetTester& t, const MenuSeen&) {
    for (Element* e : t.findAllByType<GlyphIcon>()) {
        const auto& icon = static_cast<const GlyphIcon&>(e->widget());
        if (icon.args.glyph == Glyph::moreVert) return colourName(icon.args.color);
    }
    return QStringLiteral("no button icon");
}

}  // namespace

Q_DECLARE_METATYPE(PopupMenuThemeCase)

class TestMenuThemes : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void popupMenuTakesItsTheme_data();
    void popupMenuTakesItsTheme();
};

void TestMenuThemes::popupMenuTakesItsTheme_data() {
    QTest::addColumn<PopupMenuThemeCase>("c");
    QTest::addColumn<QVariant>("expected");
    const auto row = [](const char* name, PopupMenuThemeCase c, QVariant expected) {
        QTest::newRow(name) << c << expected;
    };
    const auto none = [](PopupMenuButton::Args&) {};
    // Default: padding 8, over the button, so "a" lies 8 + 14 below the button's top.
    row("no theme: the defaults", {[](PopupMenuThemeData&) {}, none, labelTop}, kButton.y() + 8 + 14);
    row("colour from the theme", {[](PopupMenuThemeData& m) { m.color = kRed; }, none, surface}, kRed.name());
    row("own colour over the theme's",
        {[](PopupMenuThemeData& m) { m.color = kRed; },
         [](PopupMenuButton::Args& a) { a.menu.color = kBlue; }, surface},
        kBlue.name());
    row("menu padding from the theme",
        {[](PopupMenuThemeData& m) { m.menuPadding = EdgeInsets::symmetric(0, 20); }, none, labelTop},
        kButton.y() + 20 + 14);
    row("own menu padding over the theme's",
        {[](PopupMenuThemeData& m) { m.menuPadding = EdgeInsets::symmetric(0, 20); },
         [](PopupMenuButton::Args& a) { a.menu.menuPadding = EdgeInsets::symmetric(0, 2); }, labelTop},
        kButton.y() + 2 + 14);
    row("position from the theme: under the button",
        {[](PopupMenuThemeData& m) { m.position = PopupMenuPosition::under; }, none, labelTop},
        kButton.y() + 40 + 8 + 14);
    row("own position over the theme's",
        {[](PopupMenuThemeData& m) { m.position = PopupMenuPosition::under; },
         [](PopupMenuButton::Args& a) { a.menu.position = PopupMenuPosition::over; }, labelTop},
        kButton.y() + 8 + 14);
    const auto squareRed = [](PopupMenuThemeData& m) {
        m.shape = ShapeBorder::rectangle();
        m.color = kRed;
        m.elevation = 0;
    };
    row("shape from the theme", {squareRed, none, squareCorner}, true);
    row("own shape over the theme's",
        {squareRed,
         [](PopupMenuButton::Args& a) {
             a.menu.shape = ShapeBorder::roundedRectangle(BorderRadius::circular(16));
         },
         squareCorner},
        false);
    row("elevation from the theme", {[](PopupMenuThemeData& m) { m.elevation = 0; }, none, noShadowBelow},
        true);
    row("own elevation over the theme's",
        {[](PopupMenuThemeData& m) { m.elevation = 0; },
         [](PopupMenuButton::Args& a) { a.menu.elevation = 8; }, noShadowBelow},
        false);
    row("text style from the theme",
        {[](PopupMenuThemeData& m) { m.textStyle = TextStyle{.fontSize = 30}; }, none,
         [](WidgetTester&, const MenuSeen& s) { return QVariant(s.enabled->text.fontSize.value_or(0)); }},
        30.0);
    const auto stateStyles = [](PopupMenuThemeData& m) {
        m.labelTextStyle = TextStyleProperty::of({{{WidgetState::disabled}, TextStyle{.color = kBlue}}},
                                                 TextStyle{.color = kGreen});
    };
    row("label style of an enabled entry from the theme",
        {stateStyles, none,
         [](WidgetTester&, const MenuSeen& s) { return QVariant(colourName(s.enabled->text.color)); }},
        kGreen.name(QColor::HexArgb));
    row("label style of a disabled entry from the theme",
        {stateStyles, none,
         [](WidgetTester&, const MenuSeen& s) { return QVariant(colourName(s.disabled->text.color)); }},
        kBlue.name(QColor::HexArgb));
    row("entry icons from the theme",
        {[](PopupMenuThemeData& m) {
             m.iconColor = kMagenta;
             m.iconSize = 30;
         },
         none,
         [](WidgetTester&, const MenuSeen& s) {
             return QVariant(colourName(s.enabled->icon.color) + " " +
                             QString::number(s.enabled->icon.size.value_or(0)));
         }},
        kMagenta.name(QColor::HexArgb) + " 30");
    const auto hoverA = [](WidgetTester& t, const MenuSeen&) {
        t.mouseMove(t.rectOf(ValueKey("a")).center());
        t.pump();
        return QVariant(int(t.cursorShape()));
    };
    row("entry cursor from the theme",
        {[](PopupMenuThemeData& m) { m.mouseCursor = CursorProperty::all(SystemMouseCursor::help); }, none,
         hoverA},
        int(qtCursorShape(SystemMouseCursor::help)));
    row("entry's own cursor over the theme's",
        {[](PopupMenuThemeData& m) { m.mouseCursor = CursorProperty::all(SystemMouseCursor::help); },
         [](PopupMenuButton::Args& a) {
             a.itemBuilder = [build = a.itemBuilder] {
                 std::vector<PopupMenuEntry> entries = build();
                 for (PopupMenuEntry& e : entries) e.mouseCursor = SystemMouseCursor::precise;
                 return entries;
             };
         },
         hoverA},
        int(qtCursorShape(SystemMouseCursor::precise)));
    const auto buttonSize = [](WidgetTester& t, const MenuSeen&) {
        return QVariant(t.sizeOf(ValueKey("button")));
    };
    row("button icon size from the theme", {[](PopupMenuThemeData& m) { m.iconSize = 32; }, none, buttonSize},
        QSizeF(48, 48));
    row("own button icon size over the theme's",
        {[](PopupMenuThemeData& m) { m.iconSize = 32; }, [](PopupMenuButton::Args& a) { a.iconSize = 16; },
         buttonSize},
        QSizeF(32, 32));
    row("button icon colour from the theme",
        {[](PopupMenuThemeData& m) { m.iconColor = kMagenta; }, none, buttonIconColour},
        kMagenta.name(QColor::HexArgb));
    row("own button icon colour over the theme's",
        {[](PopupMenuThemeData& m) { m.iconColor = kMagenta; },
         [](PopupMenuButton::Args& a) { a.iconColor = kGreen; }, buttonIconColour},
        kGreen.name(QColor::HexArgb));
}

void TestMenuThemes::popupMenuTakesItsTheme() {
    QFETCH(PopupMenuThemeCase, c);
    QFETCH(QVariant, expected);
    ThemeData theme = ThemeData::light();
    c.theme(theme.popupMenuTheme);
    const MenuSeen seen;
    PopupMenuButton::Args args = menuButton(seen);
    c.own(args);
    WidgetTester t({400, 300});
    t.pumpWidget(scene(make<PopupMenuButton>(std::move(args)), kButton.x(), kButton.y(), theme));
    t.click(t.rectOf(ValueKey("button")).center());
    t.pumpAndSettle();
    t.mouseMove({390, 290});
    t.pumpAndSettle();
    QVERIFY(t.renderBoxByKey(ValueKey("a")));
    QCOMPARE(c.measure(t, seen), expected);
}

KIVO_TEST_MAIN(TestMenuThemes)
#include "tst_menu_themes.moc"
