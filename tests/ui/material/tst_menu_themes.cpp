// The popup menu, its button and the segmented button take each value from their own arguments,
// else from the theme's component theme, else from their defaults: one table per widget, each row
// a themed value and where it shows (painted, laid out or handed to the content), and rows where
// the widget's own value wins over the theme's.
#include "support/test_main.h"
#include "ui/material/glyphs.h"
#include "ui/material/popup_menu.h"
#include "ui/material/segmented_button.h"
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

// Four fixed colours; each row passes only when the measured colour name or pixel equals one of
// them exactly, so each must differ from what the light theme would draw without it.
const QColor kRed(255, 0, 0), kGreen(0, 160, 0), kBlue(0, 0, 255), kMagenta(255, 0, 255);
// The icon a theme or widget can set as the selected-segment mark; favouriteMark compares each
// Icon's args against it with ==.
const IconData kFavorite{0xE87D, QStringLiteral("Material Icons"), false};

// `child` at (x, y) on a page of a navigator under `theme`.
WidgetPtr scene(WidgetPtr child, double x, double y, const ThemeData& theme) {
    // The theme is copied into a shared const object for Theme, so later changes to the caller's
    // `theme` do not reach the built scene.
    auto data = std::make_shared<const ThemeData>(theme);
    // The page is painted in the scheme's surface colour; measures that sample the page beside or
    // below a menu compare against this same colour.
    const QColor page = theme.colorScheme.resolvedSurface();
    return make<Theme>(
        {.data = data, .child = make<Navigator>({.initialRoutes = [child, x, y, page] {
                           return std::vector<RoutePtr>{
                               PageRoute::create({.builder = [child, x, y, page](BuildContext&) -> WidgetPtr {
                                   // The expanding Stack fills the page, and Positioned sets only
                                   // left and top, so the child keeps its own size with its
                                   // top-left at (x, y).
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
    // The DefaultTextStyle in scope where the probe is built.
    TextStyle text;
    // The IconTheme in scope where the probe is built.
    ui::IconThemeData icon;
};

// A 40 x 20 box under `key` that records what it sees into `seen`.
WidgetPtr probe(const QString& key, std::shared_ptr<Seen> seen) {
    // The Builder writes into `seen` on every build, so after pumping it holds what the latest
    // build saw; the shared pointer lets the test read it after the widget tree has taken its
    // copy.
    return make<Builder>([key, seen](BuildContext& context) -> WidgetPtr {
        seen->text = DefaultTextStyle::of(context).style;
        seen->icon = IconTheme::of(context);
        // The key lets measures find the probe's box through rectOf and renderBoxByKey.
        return make<SizedBox>({.key = ValueKey(key), .width = 40, .height = 20});
    });
}

QString colourName(const std::optional<QColor>& c) {
    // An unset colour reads "none", which never equals an expected name; HexArgb keeps alpha, so
    // expected values use the same format.
    return c ? c->name(QColor::HexArgb) : QStringLiteral("none");
}

// ---- popup menu ----

// What a popup menu row sees once its menu is open: the enabled and the disabled probe entry.
struct MenuSeen {
    // Each MenuSeen starts with its own Seen objects; copies of a MenuSeen share them, so the
    // probes built from a copy write where the test reads.
    std::shared_ptr<Seen> enabled = std::make_shared<Seen>();
    std::shared_ptr<Seen> disabled = std::make_shared<Seen>();
};

// One row of the popup menu table: `theme` edits the light theme's popup menu theme, `own` edits
// the button's arguments, and `measure` reads the result once the menu is open.
struct PopupMenuThemeCase {
    std::function<void(PopupMenuThemeData&)> theme;
    std::function<void(PopupMenuButton::Args&)> own;
    std::function<QVariant(WidgetTester&, const MenuSeen&)> measure;
};

// The button (40 x 40 with the default icon size) lies at (20, 30); its menu holds a 100 x 20 box
// "a" and the probes "p" (enabled) and "q" (disabled), each in an entry 48 high.
constexpr QPointF kButton(20, 30);

// The returned arguments capture `seen` by value; the shared Seen objects inside let the probes
// report back to the caller's MenuSeen.
PopupMenuButton::Args menuButton(const MenuSeen& seen) {
    return {
        .key = ValueKey("button"), .itemBuilder = [seen] {
            // Three entries: the plain box "a" that positions are measured by, the enabled probe
            // and the disabled probe, whose label styles differ by widget state.
            return std::vector<PopupMenuEntry>{
                {.value = "a", .child = make<SizedBox>({.key = ValueKey("a"), .width = 100, .height = 20})},
                {.value = "p", .child = probe("p", seen.enabled)},
                {.value = "q", .child = probe("q", seen.disabled), .enabled = false}};
        }};
}

// The colour of the menu's surface right of "a".
QVariant surface(WidgetTester& t, const MenuSeen&) {
    // Renders the window first, as every pixel measure here does, so the sample reflects the menu
    // as it now stands.
    t.grab();
    // The sample lies 6 right of the label's right edge and 10 down, halfway down its 20 height,
    // so it falls on the menu's surface beside the label.
    return t.pixel(t.rectOf(ValueKey("a")).topRight() + QPointF(6, 10), false).name();
}

// The label's top; rows expect the button's top plus the menu's top padding plus 14, the label
// centred in its 48-high entry ((48 - 20) / 2).
QVariant labelTop(WidgetTester& t, const MenuSeen&) {
    return t.topLeftOf(ValueKey("a")).y();
}

// Whether the pixel just inside the menu's top-left corner is red (the menu is over the button).
QVariant squareCorner(WidgetTester& t, const MenuSeen&) {
    // By default the menu opens over the button, so its top-left corner sits at kButton and (21,
    // 31) lies just inside it; a rounded corner leaves that pixel off the red surface.
    t.grab();
    return t.pixel(kButton + QPointF(1, 1), false).rgb() == kRed.rgb();
}

// Whether the page just below the menu (default padding, three entries: 160 high) is unshaded.
QVariant noShadowBelow(WidgetTester& t, const MenuSeen&) {
    // The light theme's surface is used because the rows change only the popup menu theme, never
    // the colour scheme.
    t.grab();
    const QColor page = ThemeData::light().colorScheme.resolvedSurface();
    // With padding 8 above and below and three entries of 48 the menu spans 30 to 190; the sample
    // at (80, 194) lies 4 below it, where a shadow would darken the page.
    return t.pixel(kButton + QPointF(60, 160 + 4), false).rgb() == page.rgb();
}

// The icon colour the button's three dots are drawn in.
QVariant buttonIconColour(WidgetTester& t, const MenuSeen&) {
    // Walks every GlyphIcon in the tree and takes the first drawing the moreVert glyph; its colour
    // argument is reported, or "none" when unset.
    for (Element* e : t.findAllByType<GlyphIcon>()) {
        const auto& icon = static_cast<const GlyphIcon&>(e->widget());
        if (icon.args.glyph == Glyph::moreVert) return colourName(icon.args.color);
    }
    // This sentinel matches no expected colour name, so a missing button icon fails the
    // comparison.
    return QStringLiteral("no button icon");
}

}  // namespace

// Registers the row type with Qt's meta-type system so it can sit in a QTest data column.
Q_DECLARE_METATYPE(PopupMenuThemeCase)

namespace {

// ---- segmented button ----

struct SegmentedThemeCase {
    // The theme step gets a fresh ButtonStyle and the segmented button theme; the test installs
    // the style into that theme only when the step changed it.
    std::function<void(ButtonStyle&, SegmentedButtonThemeData&)> theme;
    // Edits the segmented button's own arguments after they are built.
    std::function<void(SegmentedButton::Args&)> own;
    // Reads the result from the tester and from what the probe in the selected segment saw.
    std::function<QVariant(WidgetTester&, const Seen&)> measure;
};

// Segments "day" (a 40 x 20 box "D"), "week" (the probe "W", selected) and "month" (a box "M") at
// (20, 20).
SegmentedButton::Args segmented(std::shared_ptr<Seen> seen) {
    // "week" is selected, so the probe "W" lies in the selected segment and sees the styles
    // resolved for the selected state.
    return {.key = ValueKey("seg"),
            .segments = {{.value = "day",
                          .label = make<SizedBox>({.key = ValueKey("D"), .width = 40, .height = 20})},
                         {.value = "week", .label = probe("W", seen)},
                         {.value = "month",
                          .label = make<SizedBox>({.key = ValueKey("M"), .width = 40, .height = 20})}},
            .selected = {"week"},
            .onSelectionChanged = [](const QStringList&) {}};
}

// The fill of the selected segment, between its check mark and its label.
QVariant selectedFill(WidgetTester& t, const Seen&) {
    // Renders the window before sampling.
    t.grab();
    const QRectF w = t.rectOf(ValueKey("W"));
    // The sample lies 4 left of the label; with a check mark of 18 and a gap of 8 before the label
    // it falls in that gap, on the segment's fill.
    return t.pixel(QPointF(w.left() - 4, w.center().y()), false).name();
}

// The outline at the button's start, halfway down.
QVariant outline(WidgetTester& t, const Seen&) {
    // Renders the window before sampling.
    t.grab();
    const QRectF whole = t.rectOf(ValueKey("seg"));
    // One pixel in from the button's left edge, halfway down, lands on the outline at the start of
    // the first segment.
    return t.pixel(QPointF(whole.left() + 1, whole.center().y()), false).name();
}

// The whole button's width, compared against wide(padding) for the padding rows.
QVariant width(WidgetTester& t, const Seen&) {
    return t.sizeOf(ValueKey("seg")).width();
}

// The height, without what the theme's visual density takes off.
QVariant height(WidgetTester& t, const Seen&) {
    // The light theme's density adjustment is removed so a minimum height of 60 reads as 60; the
    // other tests expect 40 plus that adjustment for the default button.
    return t.sizeOf(ValueKey("seg")).height() - ThemeData::light().visualDensity.baseSizeAdjustment().y();
}

// Whether the selected segment shows the favourite icon and no check mark.
QVariant favouriteMark(WidgetTester& t, const Seen&) {
    // Any Icon showing kFavorite sets the flag; any GlyphIcon left in the tree counts as a check
    // mark and makes the result false.
    bool favourite = false;
    for (Element* e : t.findAllByType<Icon>())
        favourite |= static_cast<const Icon&>(e->widget()).args.icon == kFavorite;
    return favourite && t.findAllByType<GlyphIcon>().empty();
}

}  // namespace

// Registers the row type so it can sit in a QTest data column.
Q_DECLARE_METATYPE(SegmentedThemeCase)

class TestMenuThemes : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each _data slot fills the rows its matching test slot runs once per row.
    void popupMenuTakesItsTheme_data();
    void popupMenuTakesItsTheme();
    void segmentedButtonTakesItsTheme_data();
    void segmentedButtonTakesItsTheme();
};

// Builds the popup menu table: each row is a theme edit, an own-argument edit, a measure and the
// value it must return.
void TestMenuThemes::popupMenuTakesItsTheme_data() {
    // The case itself: how to theme, how to override, what to measure.
    QTest::addColumn<PopupMenuThemeCase>("c");
    // The expected result as a QVariant, compared with QCOMPARE against what the measure returns.
    QTest::addColumn<QVariant>("expected");
    // Adds a named row holding the case and its expected value.
    const auto row = [](const char* name, PopupMenuThemeCase c, QVariant expected) {
        QTest::newRow(name) << c << expected;
    };
    // Leaves the button's own arguments alone, so only the theme or the defaults decide.
    const auto none = [](PopupMenuButton::Args&) {};
    // Default: padding 8, over the button, so "a" lies 8 + 14 below the button's top.
    row("no theme: the defaults", {[](PopupMenuThemeData&) {}, none, labelTop}, kButton.y() + 8 + 14);
    // A theme colour shows on the menu's surface.
    row("colour from the theme", {[](PopupMenuThemeData& m) { m.color = kRed; }, none, surface}, kRed.name());
    // The menu's own colour wins over the theme's red.
    row("own colour over the theme's",
        {[](PopupMenuThemeData& m) { m.color = kRed; },
         [](PopupMenuButton::Args& a) { a.menu.color = kBlue; }, surface},
        kBlue.name());
    // EdgeInsets::symmetric(0, 20) gives 20 above, so the label moves to 30 + 20 + 14 = 64.
    row("menu padding from the theme",
        {[](PopupMenuThemeData& m) { m.menuPadding = EdgeInsets::symmetric(0, 20); }, none, labelTop},
        kButton.y() + 20 + 14);
    // The own padding of 2 wins: 30 + 2 + 14 = 46.
    row("own menu padding over the theme's",
        {[](PopupMenuThemeData& m) { m.menuPadding = EdgeInsets::symmetric(0, 20); },
         [](PopupMenuButton::Args& a) { a.menu.menuPadding = EdgeInsets::symmetric(0, 2); }, labelTop},
        kButton.y() + 2 + 14);
    // Under the button the menu starts below its 40 height: 30 + 40 + 8 + 14 = 92.
    row("position from the theme: under the button",
        {[](PopupMenuThemeData& m) { m.position = PopupMenuPosition::under; }, none, labelTop},
        kButton.y() + 40 + 8 + 14);
    // The own position over wins back the default 52.
    row("own position over the theme's",
        {[](PopupMenuThemeData& m) { m.position = PopupMenuPosition::under; },
         [](PopupMenuButton::Args& a) { a.menu.position = PopupMenuPosition::over; }, labelTop},
        kButton.y() + 8 + 14);
    // A square red menu without elevation: the corner pixel then reads exactly red only if the
    // theme's rectangle shape was used.
    const auto squareRed = [](PopupMenuThemeData& m) {
        m.shape = ShapeBorder::rectangle();
        m.color = kRed;
        m.elevation = 0;
    };
    // The theme's rectangle leaves the corner pixel red.
    row("shape from the theme", {squareRed, none, squareCorner}, true);
    // An own rounding of radius 16 cuts the corner, so the pixel at (21, 31) is off the red
    // surface.
    row("own shape over the theme's",
        {squareRed,
         [](PopupMenuButton::Args& a) {
             // The own shape replaces the theme's rectangle, while the theme's red colour and zero
             // elevation still apply.
             a.menu.shape = ShapeBorder::roundedRectangle(BorderRadius::circular(16));
         },
         squareCorner},
        false);
    // With elevation 0 the page just below the menu keeps its surface colour.
    row("elevation from the theme", {[](PopupMenuThemeData& m) { m.elevation = 0; }, none, noShadowBelow},
        true);
    // The own elevation of 8 wins, and its shadow changes the page below the menu.
    row("own elevation over the theme's",
        {[](PopupMenuThemeData& m) { m.elevation = 0; },
         [](PopupMenuButton::Args& a) { a.menu.elevation = 8; }, noShadowBelow},
        false);
    // The theme's text style reaches the enabled entry's content; an unset font size reads 0.
    row("text style from the theme",
        {[](PopupMenuThemeData& m) { m.textStyle = TextStyle{.fontSize = 30}; }, none,
         [](WidgetTester&, const MenuSeen& s) { return QVariant(s.enabled->text.fontSize.value_or(0)); }},
        30.0);
    // Disabled entries get blue, every other state the green fallback given as the second
    // argument.
    const auto stateStyles = [](PopupMenuThemeData& m) {
        m.labelTextStyle = TextStyleProperty::of({{{WidgetState::disabled}, TextStyle{.color = kBlue}}},
                                                 TextStyle{.color = kGreen});
    };
    // The enabled probe resolves the fallback green.
    row("label style of an enabled entry from the theme",
        {stateStyles, none,
         [](WidgetTester&, const MenuSeen& s) { return QVariant(colourName(s.enabled->text.color)); }},
        kGreen.name(QColor::HexArgb));
    // The disabled probe resolves the disabled blue.
    row("label style of a disabled entry from the theme",
        {stateStyles, none,
         [](WidgetTester&, const MenuSeen& s) { return QVariant(colourName(s.disabled->text.color)); }},
        kBlue.name(QColor::HexArgb));
    // The theme's icon colour and size reach the IconTheme the entry's content sees.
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
    // Hovers the centre of "a" and pumps a frame so the cursor for the hovered entry takes effect,
    // then reads its Qt shape as an int.
    const auto hoverA = [](WidgetTester& t, const MenuSeen&) {
        t.mouseMove(t.rectOf(ValueKey("a")).center());
        t.pump();
        return QVariant(int(t.cursorShape()));
    };
    // The theme's cursor for all states applies to an entry that sets none.
    row("entry cursor from the theme",
        {[](PopupMenuThemeData& m) { m.mouseCursor = CursorProperty::all(SystemMouseCursor::help); }, none,
         hoverA},
        int(qtCursorShape(SystemMouseCursor::help)));
    // Entries setting their own cursor win over the theme's help cursor.
    row("entry's own cursor over the theme's",
        {[](PopupMenuThemeData& m) { m.mouseCursor = CursorProperty::all(SystemMouseCursor::help); },
         [](PopupMenuButton::Args& a) {
             // Wraps the builder from menuButton, captured by copy, so the three entries stay and
             // each gets the precise cursor.
             a.itemBuilder = [build = a.itemBuilder] {
                 std::vector<PopupMenuEntry> entries = build();
                 for (PopupMenuEntry& e : entries) e.mouseCursor = SystemMouseCursor::precise;
                 return entries;
             };
         },
         hoverA},
        int(qtCursorShape(SystemMouseCursor::precise)));
    // The button's laid-out size.
    const auto buttonSize = [](WidgetTester& t, const MenuSeen&) {
        return QVariant(t.sizeOf(ValueKey("button")));
    };
    // The theme's icon size also sizes the button, which is the icon plus 16: 32 + 16 = 48 (the
    // default 40 fits a 24 icon).
    row("button icon size from the theme", {[](PopupMenuThemeData& m) { m.iconSize = 32; }, none, buttonSize},
        QSizeF(48, 48));
    // The own icon size of 16 wins: 16 + 16 = 32.
    row("own button icon size over the theme's",
        {[](PopupMenuThemeData& m) { m.iconSize = 32; }, [](PopupMenuButton::Args& a) { a.iconSize = 16; },
         buttonSize},
        QSizeF(32, 32));
    // The theme's icon colour reaches the button's three dots.
    row("button icon colour from the theme",
        {[](PopupMenuThemeData& m) { m.iconColor = kMagenta; }, none, buttonIconColour},
        kMagenta.name(QColor::HexArgb));
    // The button's own icon colour wins over the theme's magenta.
    row("own button icon colour over the theme's",
        {[](PopupMenuThemeData& m) { m.iconColor = kMagenta; },
         [](PopupMenuButton::Args& a) { a.iconColor = kGreen; }, buttonIconColour},
        kGreen.name(QColor::HexArgb));
}

// Runs one row: themes and builds the button, opens its menu, then measures.
void TestMenuThemes::popupMenuTakesItsTheme() {
    QFETCH(PopupMenuThemeCase, c);
    QFETCH(QVariant, expected);
    ThemeData theme = ThemeData::light();
    // The theme is edited before the scene is built, since scene copies it.
    c.theme(theme.popupMenuTheme);
    // Created before the button's arguments so the probes and the measure share the same Seen
    // objects.
    const MenuSeen seen;
    PopupMenuButton::Args args = menuButton(seen);
    // Applied after menuButton so an override can wrap the default itemBuilder.
    c.own(args);
    WidgetTester t({400, 300});
    // The button sits at kButton, which the position and pixel measures depend on.
    t.pumpWidget(scene(make<PopupMenuButton>(std::move(args)), kButton.x(), kButton.y(), theme));
    t.click(t.rectOf(ValueKey("button")).center());
    // Lets the open animation finish so positions and pixels are final.
    t.pumpAndSettle();
    // Moves the pointer to a corner outside the menu so no entry is hovered while measuring;
    // hoverA moves it back itself.
    t.mouseMove({390, 290});
    t.pumpAndSettle();
    // A rendered "a" shows the menu is open before anything is measured.
    QVERIFY(t.renderBoxByKey(ValueKey("a")));
    QCOMPARE(c.measure(t, seen), expected);
}

// Builds the segmented button table: each row edits a ButtonStyle and the segmented theme,
// optionally overrides, and names a measure.
void TestMenuThemes::segmentedButtonTakesItsTheme_data() {
    QTest::addColumn<SegmentedThemeCase>("c");
    QTest::addColumn<QVariant>("expected");
    const auto row = [](const char* name, SegmentedThemeCase c, QVariant expected) {
        QTest::newRow(name) << c << expected;
    };
    // Leaves the button's own arguments alone.
    const auto none = [](SegmentedButton::Args&) {};
    // Sets a background only for the selected state; other states stay unset.
    const auto redWhenSelected = [](ButtonStyle& s, SegmentedButtonThemeData&) {
        s.backgroundColor = ColorProperty::of({{{WidgetState::selected}, kRed}});
    };
    // The theme's fill shows in the selected segment.
    row("selected fill from the theme", {redWhenSelected, none, selectedFill}, kRed.name());
    // An own style's selected fill wins.
    row("own selected fill over the theme's",
        {redWhenSelected,
         [](SegmentedButton::Args& a) {
             a.style = ButtonStyle{.backgroundColor = ColorProperty::of({{{WidgetState::selected}, kBlue}})};
         },
         selectedFill},
        kBlue.name());
    // The own style sets only a hovered fill, so the selected fill still resolves from the theme's
    // red.
    row("a state the own style leaves out comes from the theme",
        {redWhenSelected,
         [](SegmentedButton::Args& a) {
             // The hovered entry does not apply here because the pointer is never moved onto the
             // button.
             a.style = ButtonStyle{.backgroundColor = ColorProperty::of({{{WidgetState::hovered}, kBlue}})};
         },
         selectedFill},
        kRed.name());
    // A 3-wide blue outline from the theme covers the sample one pixel in.
    row("outline from the theme",
        {[](ButtonStyle& s, SegmentedButtonThemeData&) {
             s.side = BorderSideProperty::all(BorderSide{kBlue, 3});
         },
         none, outline},
        kBlue.name());
    // The own green outline wins over the theme's blue.
    row("own outline over the theme's",
        {[](ButtonStyle& s, SegmentedButtonThemeData&) {
             s.side = BorderSideProperty::all(BorderSide{kBlue, 3});
         },
         [](SegmentedButton::Args& a) {
             // The own style sets only the side, so the other themed values are left for the theme
             // to supply.
             a.style = ButtonStyle{.side = BorderSideProperty::all(BorderSide{kGreen, 3})};
         },
         outline},
        kGreen.name());
    // Three segments as wide as the widest (check mark 18, gap 8, label 40, padding at either
    // side), a line of 1 between neighbours and an outline of 1 at either end.
    const auto wide = [](double padding) { return 3 * (18 + 8 + 40 + 2 * padding) + 2 + 2; };
    // Default padding 12: 3 * (18 + 8 + 40 + 24) + 4 = 274.
    row("no theme: the default padding", {[](ButtonStyle&, SegmentedButtonThemeData&) {}, none, width},
        wide(12));
    // EdgeInsets::symmetric(20, 0) sets 20 at either side: 3 * (66 + 40) + 4 = 322.
    row("padding from the theme",
        {[](ButtonStyle& s, SegmentedButtonThemeData&) {
             s.padding = EdgeInsetsProperty::all(EdgeInsets::symmetric(20, 0));
         },
         none, width},
        wide(20));
    // The own horizontal padding of 4 wins: 3 * (66 + 8) + 4 = 226.
    row("own padding over the theme's",
        {[](ButtonStyle& s, SegmentedButtonThemeData&) {
             s.padding = EdgeInsetsProperty::all(EdgeInsets::symmetric(20, 0));
         },
         [](SegmentedButton::Args& a) {
             a.style = ButtonStyle{.padding = EdgeInsetsProperty::all(EdgeInsets::symmetric(4, 0))};
         },
         width},
        wide(4));
    // A themed minimum height of 60 sets the button's height before density.
    row("height from the theme",
        {[](ButtonStyle& s, SegmentedButtonThemeData&) {
             s.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(0, 60));
         },
         none, height},
        60.0);
    // Reads the font size the probe saw in the selected segment; unset reads 0.
    const auto seenText = [](WidgetTester&, const Seen& s) { return QVariant(s.text.fontSize.value_or(0)); };
    // The theme's text style reaches the segment's label.
    row("text style from the theme",
        {[](ButtonStyle& s, SegmentedButtonThemeData&) {
             s.textStyle = TextStyleProperty::all(TextStyle{.fontSize = 22});
         },
         none, seenText},
        22.0);
    // The own font size wins over the theme's.
    row("own text style over the theme's",
        {[](ButtonStyle& s, SegmentedButtonThemeData&) {
             s.textStyle = TextStyleProperty::all(TextStyle{.fontSize = 22});
         },
         [](SegmentedButton::Args& a) {
             a.style = ButtonStyle{.textStyle = TextStyleProperty::all(TextStyle{.fontSize = 11})};
         },
         seenText},
        11.0);
    // The selected segment's label takes its text colour from the theme's foreground for the
    // selected state.
    row("label colour from the theme's foreground",
        {[](ButtonStyle& s, SegmentedButtonThemeData&) {
             s.foregroundColor = ColorProperty::of({{{WidgetState::selected}, kMagenta}});
         },
         none, [](WidgetTester&, const Seen& s) { return QVariant(colourName(s.text.color)); }},
        kMagenta.name(QColor::HexArgb));
    // The theme's icon colour reaches the IconTheme in the label's scope.
    row("icon colour from the theme",
        {[](ButtonStyle& s, SegmentedButtonThemeData&) { s.iconColor = ColorProperty::all(kGreen); }, none,
         [](WidgetTester&, const Seen& s) { return QVariant(colourName(s.icon.color)); }},
        kGreen.name(QColor::HexArgb));
    // The theme's selected icon replaces the check mark.
    row("selected icon from the theme",
        {[](ButtonStyle&, SegmentedButtonThemeData& d) { d.selectedIcon = kFavorite; }, none, favouriteMark},
        true);
    // An own selected-icon widget wins: it is rendered, and neither the favourite icon nor the
    // check mark shows.
    row("own selected icon over the theme's",
        {[](ButtonStyle&, SegmentedButtonThemeData& d) { d.selectedIcon = kFavorite; },
         [](SegmentedButton::Args& a) {
             // The own mark is an 18 x 18 box keyed "mine", so its presence can be checked by key.
             a.selectedIcon = make<SizedBox>({.key = ValueKey("mine"), .width = 18, .height = 18});
         },
         [](WidgetTester& t, const Seen& s) {
             return QVariant(t.renderBoxByKey(ValueKey("mine")) && !favouriteMark(t, s).toBool());
         }},
        true);
}

// Runs one row: themes, builds and measures the segmented button without any interaction.
void TestMenuThemes::segmentedButtonTakesItsTheme() {
    QFETCH(SegmentedThemeCase, c);
    QFETCH(QVariant, expected);
    ThemeData theme = ThemeData::light();
    ButtonStyle style;
    c.theme(style, theme.segmentedButtonTheme);
    // The style is installed only when the theme step changed it, so rows that edit nothing leave
    // the theme's style untouched.
    if (style != ButtonStyle{}) theme.segmentedButtonTheme.style = style;
    // Shared with the probe inside the selected segment, which fills it during the build.
    auto seen = std::make_shared<Seen>();
    SegmentedButton::Args args = segmented(seen);
    // Applied after segmented so an override replaces the style or selected icon built there.
    c.own(args);
    // A 500 x 120 window leaves room for the widest row, 322 wide from x 20.
    WidgetTester t({500, 120});
    // The button sits at (20, 20) on the page.
    t.pumpWidget(scene(make<SegmentedButton>(std::move(args)), 20, 20, theme));
    QCOMPARE(c.measure(t, *seen), expected);
}

KIVO_TEST_MAIN(TestMenuThemes)
#include "tst_menu_themes.moc"
