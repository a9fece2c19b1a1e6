// Menus: a popup menu placed against its button and kept on screen, moved through and chosen from
// with the keyboard; a menu bar whose menus hang below their buttons, whose submenus open beside
// theirs (on the other side at the window's edge) and which is walked with the arrow keys; the
// selection rules and colours of the segmented button.
#include "support/test_main.h"
#include "ui/material/menu_bar.h"
#include "ui/material/menu_item_button.h"
#include "ui/material/popup_menu.h"
#include "ui/material/segmented_button.h"
#include "ui/material/theme.h"
#include "ui/material/theme_data.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/text.h"

#include <QtTest>

using namespace ui;
using namespace ui::material;
using testing::WidgetTester;

namespace {

// `child` at (x, y) on a page of a navigator under `theme`.
WidgetPtr scene(WidgetPtr child, double x, double y, const ThemeData& theme = ThemeData::light()) {
    // The theme is copied into a shared const object for Theme, so later changes to the argument
    // do not reach the scene.
    auto data = std::make_shared<const ThemeData>(theme);
    // Menus are checked against scheme colours, so the page is painted in the surface colour.
    const QColor page = theme.colorScheme.resolvedSurface();
    return make<Theme>(
        {.data = data, .child = make<Navigator>({.initialRoutes = [child, x, y, page] {
                           return std::vector<RoutePtr>{
                               PageRoute::create({.builder = [child, x, y, page](BuildContext&) -> WidgetPtr {
                                   // The expanding Stack fills the page and Positioned sets only
                                   // left and top, so the child keeps its own size.
                                   return make<ColoredBox>(
                                       {.color = page,
                                        .child = make<Stack>({.fit = StackFit::expand,
                                                              .children = {make<Positioned>(
                                                                  {.left = x, .top = y, .child = child})}})});
                               }})};
                       }})});
}

// A keyed box, 100 x 20 unless told otherwise; the popup menu's 160 width is derived from this
// default.
WidgetPtr label(const QString& key, double w = 100, double h = 20) {
    return make<SizedBox>({.key = ValueKey(key), .width = w, .height = h});
}

// The key equals the shown text, so rectOf(key) finds the label by its words.
WidgetPtr text(const QString& key) {
    return make<Text>({.key = ValueKey(key), .data = key});
}

// Clicks and hovers aim at a label's centre.
QPointF centre(WidgetTester& t, const QString& key) {
    return t.rectOf(ValueKey(key)).center();
}

// False when nothing has focus or a scope has it, so being inside a menu does not count as
// focusing an item.
bool focused(WidgetTester& t, const QString& key) {
    // The focused item's label lies inside the focused node's rectangle.
    FocusNode* f = t.primaryFocus();
    // The label's centre must lie inside the primary focus node's rectangle.
    return f && !f->isScope() && f->rect().contains(centre(t, key));
}

// With KIVO_RENDER_DIR set, the window is saved there as `name`.png for a look.
void saveRender(WidgetTester& t, const QString& name) {
    // Writes a PNG only when the variable is set; otherwise the render is skipped.
    if (qEnvironmentVariableIsSet("KIVO_RENDER_DIR"))
        t.grab().save(qEnvironmentVariable("KIVO_RENDER_DIR") + "/" + name + ".png");
}

// Counts what the popup button reports: the values chosen in order, cancels and opens.
struct Picks {
    QStringList selected;
    int canceled = 0;
    int opened = 0;
};

// A 40 x 40 popup menu button with entries "a", "b" (disabled unless `allEnabled`) and "c".
WidgetPtr popupButton(Picks* picks, bool allEnabled = false) {
    // The button gets the default size; the third entry is a divider and "c" is checked, which
    // adds a check column to the menu's width.
    return make<PopupMenuButton>({.key = ValueKey("button"),
                                  .itemBuilder =
                                      [allEnabled] {
                                          // Built each time the menu opens, so `allEnabled` is
                                          // read then.
                                          return std::vector<PopupMenuEntry>{
                                              {.value = "a", .child = label("a")},
                                              {.value = "b", .child = label("b"), .enabled = allEnabled},
                                              PopupMenuEntry::divider(),
                                              {.value = "c", .child = label("c"), .checked = true}};
                                      },
                                  .onSelected = [picks](const QString& v) { picks->selected << v; },
                                  .onOpened = [picks] { ++picks->opened; },
                                  .onCanceled = [picks] { ++picks->canceled; }});
}

}  // namespace

class TestMenus : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each _data slot fills the rows its matching test slot runs once per row.
    void popupMenuLiesOverItsButtonAndStaysOnScreen_data();
    void popupMenuLiesOverItsButtonAndStaysOnScreen();
    void popupMenuChoiceAndCancel();
    void popupMenuKeyboard();
    void menuBarMenusHangBelowAndSubmenusBeside();
    void submenuAtTheRightEdgeOpensOnTheLeft();
    void menuBarKeyboard();
    void pressOutsideClosesEveryMenu();
    void menusTakeTheSchemeColours();
    void segmentedSelectionRules_data();
    void segmentedSelectionRules();
    void segmentedButtonPressesAndColours();
};

// Rows of button position and expected menu top-left in the 400 x 300 window.
void TestMenus::popupMenuLiesOverItsButtonAndStaysOnScreen_data() {
    QTest::addColumn<QPointF>("button");
    QTest::addColumn<QPointF>("menu");  // top-left of the menu in a 400 x 300 window
    // The menu is 160 x 176 (the checkable entry 12 + 24 + 12 + 100 + 12 wide; entries 48 + 48 +
    // 16 + 48 high, padding 8 above and below), its first
    // label 12 in and 14 below the first entry's top.
    QTest::newRow("over the button") << QPointF(20, 30) << QPointF(20, 30);
    // A menu at x 350 would run to 510, so it is pulled in to end 8 from the edge: 400 - 8 - 160 =
    // 232.
    QTest::newRow("kept off the right edge") << QPointF(350, 30) << QPointF(400 - 8 - 160, 30);
    // A menu from y 240 would run to 416, past the 300 window, so it is placed to end at 280: 280
    // - 176 = 104.
    QTest::newRow("flipped above near the bottom") << QPointF(20, 240) << QPointF(20, 280 - 176);
}

void TestMenus::popupMenuLiesOverItsButtonAndStaysOnScreen() {
    QFETCH(QPointF, button);
    QFETCH(QPointF, menu);
    Picks picks;
    WidgetTester t({400, 300});
    t.pumpWidget(scene(popupButton(&picks), button.x(), button.y()));
    // With the default icon size the button is 40 x 40.
    QCOMPARE(t.sizeOf(ValueKey("button")), QSizeF(40, 40));
    t.click(centre(t, "button"));
    t.pumpAndSettle();
    // Opening from the click reports exactly once.
    QCOMPARE(picks.opened, 1);
    saveRender(t, QStringLiteral("popup_%1_%2").arg(button.x()).arg(button.y()));
    // The first label lies 12 in and 8 + 14 = 22 below the menu's top.
    QCOMPARE(t.topLeftOf(ValueKey("a")), menu + QPointF(12, 8 + 14));
    // "c" is checked, so its label starts after the check column: 12 + 24 + 12 = 48 in, and 8 + 48
    // + 48 + 16 + 14 = 134 down.
    QCOMPARE(t.topLeftOf(ValueKey("c")), menu + QPointF(12 + 24 + 12, 8 + 48 + 48 + 16 + 14));
}

// A disabled entry ignores clicks, a chosen entry reports and closes, and a click outside cancels
// without choosing.
void TestMenus::popupMenuChoiceAndCancel() {
    Picks picks;
    WidgetTester t({400, 300});
    t.pumpWidget(scene(popupButton(&picks), 20, 30));
    t.click(centre(t, "button"));
    t.pumpAndSettle();
    t.click(centre(t, "b"));  // disabled: nothing happens, the menu stays
    t.pumpAndSettle();
    // "b" still rendered shows the menu stayed open after the disabled click.
    QVERIFY(t.renderBoxByKey(ValueKey("b")));
    t.click(centre(t, "c"));
    t.pumpAndSettle();
    QCOMPARE(picks.selected, QStringList{"c"});
    // Choosing closes the menu.
    QVERIFY(!t.renderBoxByKey(ValueKey("c")));
    t.click(centre(t, "button"));
    t.pumpAndSettle();
    // The bottom-right corner lies outside the menu at (20, 30), so this press cancels it.
    t.click({380, 280});
    t.pumpAndSettle();
    QCOMPARE(picks.canceled, 1);
    QCOMPARE(picks.selected, QStringList{"c"});
    // Each open is counted, including the one that ended in a cancel.
    QCOMPARE(picks.opened, 2);
}

// Keyboard walk: Down and Up move among enabled entries only and wrap at either end, Return
// chooses, Escape cancels.
void TestMenus::popupMenuKeyboard() {
    Picks picks;
    WidgetTester t({400, 300});
    t.pumpWidget(scene(popupButton(&picks), 20, 30));
    t.click(centre(t, "button"));
    t.pumpAndSettle();
    QVERIFY(!focused(t, "a"));  // opened by the pointer: no entry has the focus yet
    t.sendKeyEvent(Qt::Key_Down);
    QVERIFY(focused(t, "a"));
    t.sendKeyEvent(Qt::Key_Down);  // past the disabled entry and the divider
    QVERIFY(focused(t, "c"));
    t.sendKeyEvent(Qt::Key_Down);  // wraps around
    QVERIFY(focused(t, "a"));
    // Up from the first entry wraps to the last enabled one.
    t.sendKeyEvent(Qt::Key_Up);
    QVERIFY(focused(t, "c"));
    t.sendKeyEvent(Qt::Key_Return);
    t.pumpAndSettle();
    QCOMPARE(picks.selected, QStringList{"c"});
    t.click(centre(t, "button"));
    t.pumpAndSettle();
    t.sendKeyEvent(Qt::Key_Escape);
    t.pumpAndSettle();
    QCOMPARE(picks.canceled, 1);
    // After Escape the menu is gone.
    QVERIFY(!t.renderBoxByKey(ValueKey("a")));
}

namespace {

// `pressed` collects item keys in press order; `events` records each submenu's opens and closes in
// order.
struct BarLog {
    QStringList pressed;
    QStringList events;
};

// The Text child is keyed by `key`, so rectOf(key) gives the item's label; an empty shortcut is
// passed on unchanged.
WidgetPtr item(const QString& key, BarLog* log, QString shortcut = {}) {
    return make<MenuItemButton>({.onPressed = [log, key] { log->pressed << key; },
                                 .child = text(key),
                                 .shortcut = std::move(shortcut)});
}

// Each open and close appends "<key> open" or "<key> close" to the log.
WidgetPtr submenu(const QString& key, WidgetList children, BarLog* log) {
    return make<SubmenuButton>({.menuChildren = std::move(children),
                                .onOpen = [log, key] { log->events << key + " open"; },
                                .onClose = [log, key] { log->events << key + " close"; },
                                .child = text(key)});
}

// File (New, Recent > (One, Two), Quit) and Edit (Copy, Paste).
WidgetPtr bar(BarLog* log) {
    // The bar is keyed so its rectangle can be compared with its menus'.
    return make<MenuBar>({.key = ValueKey("bar"),
                          .children = {submenu("File",
                                               {item("New", log, "Ctrl+N"),
                                                submenu("Recent", {item("One", log), item("Two", log)}, log),
                                                item("Quit", log)},
                                               log),
                                       submenu("Edit", {item("Copy", log), item("Paste", log)}, log)}});
}

}  // namespace

// Clicking a bar button opens its menu below the bar; hovering a submenu button opens its submenu
// beside; hovering elsewhere closes or switches menus.
void TestMenus::menuBarMenusHangBelowAndSubmenusBeside() {
    BarLog log;
    WidgetTester t({600, 400});
    t.pumpWidget(scene(bar(&log), 10, 10));
    const QRectF file = t.rectOf(ValueKey("File"));
    t.click(file.center());
    t.pumpAndSettle();
    QCOMPARE(log.events, QStringList{"File open"});
    saveRender(t, "menubar_file");
    const QRectF barRect = t.rectOf(ValueKey("bar"));
    // Below the bar, its items' labels starting 12 in from the menu's start (under File's button).
    QVERIFY2(t.rectOf(ValueKey("New")).top() > barRect.bottom(), "below the bar");
    const QRectF recent = t.rectOf(ValueKey("Recent"));
    // Labels in one menu share their left edge.
    QCOMPARE(t.rectOf(ValueKey("New")).left(), recent.left());
    // The submenu stays shut until its button is hovered.
    QVERIFY(!t.renderBoxByKey(ValueKey("One")));
    // Hovering a submenu button in a menu opens its submenu beside the menu, its first item level
    // with the button.
    t.mouseMove(recent.center());
    t.pumpAndSettle();
    QCOMPARE(log.events, (QStringList{"File open", "Recent open"}));
    saveRender(t, "menubar");
    const QRectF one = t.rectOf(ValueKey("One"));
    QVERIFY2(one.left() > t.rectOf(ValueKey("Quit")).right(), "beside the menu");
    // The submenu's first item is centred on the same line as its button.
    QCOMPARE(one.center().y(), recent.center().y());
    // Hovering a plain item closes the submenu; hovering Edit moves to its menu.
    t.mouseMove(centre(t, "Quit"));
    t.pumpAndSettle();
    // Hovering a plain item in the same menu closes the open submenu.
    QVERIFY(!t.renderBoxByKey(ValueKey("One")));
    t.mouseMove(centre(t, "Edit"));
    t.pumpAndSettle();
    QVERIFY(!t.renderBoxByKey(ValueKey("New")));
    QVERIFY(t.renderBoxByKey(ValueKey("Copy")));
    // The inner submenu closes before File's menu, then Edit's opens.
    QCOMPARE(log.events,
             (QStringList{"File open", "Recent open", "Recent close", "File close", "Edit open"}));
    t.click(centre(t, "Paste"));
    t.pumpAndSettle();
    QCOMPARE(log.pressed, QStringList{"Paste"});
    QVERIFY(!t.renderBoxByKey(ValueKey("Copy")));
    // Pressing an item closes its menu and reports the close.
    QCOMPARE(log.events.last(), QString("Edit close"));
}

// Near the right edge there is no room for the submenu to the right of File's menu, so it opens to
// the left.
void TestMenus::submenuAtTheRightEdgeOpensOnTheLeft() {
    BarLog log;
    WidgetTester t({600, 400});
    // The bar starts at x 470 in a 600 window.
    t.pumpWidget(scene(bar(&log), 470, 10));
    t.click(centre(t, "Edit"));
    t.pumpAndSettle();
    // With Edit's menu open, hovering File switches to File's menu without a click.
    t.mouseMove(centre(t, "File"));  // hovering the bar moves to File's menu
    t.pumpAndSettle();
    t.mouseMove(centre(t, "Recent"));
    t.pumpAndSettle();
    const QRectF one = t.rectOf(ValueKey("One"));
    saveRender(t, "menubar_edge");
    QVERIFY2(one.right() < t.rectOf(ValueKey("Quit")).left(), "on the start side of the menu");
    // Even on the left it keeps at least 8 from the window's edge.
    QVERIFY(one.left() >= 8);
}

// Walks the bar with the arrow keys: Down enters a menu, Right opens a submenu or moves to the
// next bar button, Left closes a submenu, Return presses, Escape closes.
void TestMenus::menuBarKeyboard() {
    BarLog log;
    WidgetTester t({600, 400});
    t.pumpWidget(scene(bar(&log), 10, 10));
    t.click(centre(t, "File"));
    t.pumpAndSettle();
    // Clicking a bar button also gives it the focus.
    QVERIFY(focused(t, "File"));
    t.sendKeyEvent(Qt::Key_Down);  // into the open menu: its first item
    t.pumpAndSettle();
    QVERIFY(focused(t, "New"));
    t.sendKeyEvent(Qt::Key_Down);
    QVERIFY(focused(t, "Recent"));
    t.sendKeyEvent(Qt::Key_Right);  // opens the submenu and moves into it
    t.pumpAndSettle();
    QVERIFY(focused(t, "One"));
    t.sendKeyEvent(Qt::Key_Down);
    QVERIFY(focused(t, "Two"));
    t.sendKeyEvent(Qt::Key_Left);  // closes it, back on its button
    t.pumpAndSettle();
    QVERIFY(!t.renderBoxByKey(ValueKey("One")));
    QVERIFY(focused(t, "Recent"));
    t.sendKeyEvent(Qt::Key_Up);
    QVERIFY(focused(t, "New"));
    // Right on a plain item of a bar's menu closes that menu and opens the next bar button's.
    t.sendKeyEvent(Qt::Key_Right);  // from a plain item of a bar's menu: the next bar button
    t.pumpAndSettle();
    QVERIFY(focused(t, "Edit"));
    QVERIFY(t.renderBoxByKey(ValueKey("Copy")));
    QVERIFY(!t.renderBoxByKey(ValueKey("New")));
    t.sendKeyEvent(Qt::Key_Down);
    t.pumpAndSettle();
    t.sendKeyEvent(Qt::Key_Down);
    QVERIFY(focused(t, "Paste"));
    t.sendKeyEvent(Qt::Key_Return);
    t.pumpAndSettle();
    QCOMPARE(log.pressed, QStringList{"Paste"});
    // Return pressed the item and closed its menu.
    QVERIFY(!t.renderBoxByKey(ValueKey("Copy")));
    // On the bar itself the arrows move between its buttons; Escape in a menu closes it.
    t.sendKeyEvent(Qt::Key_Left);
    QVERIFY(focused(t, "File"));
    t.sendKeyEvent(Qt::Key_Down);
    t.pumpAndSettle();
    QVERIFY(focused(t, "New"));
    t.sendKeyEvent(Qt::Key_Escape);
    t.pumpAndSettle();
    QVERIFY(!t.renderBoxByKey(ValueKey("New")));
    // Escape returns the focus to the bar button that opened the menu.
    QVERIFY(focused(t, "File"));
}

// One press outside closes the submenu and its parent menu together, and the bar still opens
// afterwards.
void TestMenus::pressOutsideClosesEveryMenu() {
    BarLog log;
    WidgetTester t({600, 400});
    t.pumpWidget(scene(bar(&log), 10, 10));
    t.click(centre(t, "File"));
    t.pumpAndSettle();
    t.mouseMove(centre(t, "Recent"));
    t.pumpAndSettle();
    // (500, 350) lies outside the bar and every open menu.
    t.click({500, 350});
    t.pumpAndSettle();
    QVERIFY(!t.renderBoxByKey(ValueKey("One")));
    QVERIFY(!t.renderBoxByKey(ValueKey("New")));
    // The inner submenu closes before its parent.
    QCOMPARE(log.events, (QStringList{"File open", "Recent open", "Recent close", "File close"}));
    t.click(centre(t, "File"));  // and the bar opens again
    t.pumpAndSettle();
    QVERIFY(t.renderBoxByKey(ValueKey("New")));
}

// In both the light and dark scheme, the bar's menus, a submenu and a popup menu are painted in
// the surface container colour.
void TestMenus::menusTakeTheSchemeColours() {
    for (const ThemeData& theme : {ThemeData::light(), ThemeData::dark()}) {
        const QString mode = theme.colorScheme.brightness == Brightness::dark ? "dark" : "light";
        // The expected fill of every menu surface checked below.
        const QColor surface = theme.colorScheme.resolvedSurfaceContainer(ColorRole::surfaceContainer);
        BarLog log;
        WidgetTester t({600, 400});
        t.pumpWidget(scene(bar(&log), 10, 10, theme));
        t.click(centre(t, "File"));
        t.pumpAndSettle();
        // Hovering Recent opens the submenu so its surface can be sampled too.
        t.mouseMove(centre(t, "Recent"));
        t.pumpAndSettle();
        saveRender(t, "menubar_" + mode);
        // Renders the window before sampling.
        t.grab();
        // The menu's surface after a short label (away from the submenu's shadow), the submenu's
        // below its last item.
        QCOMPARE(t.pixel(t.rectOf(ValueKey("Quit")).topLeft() + QPointF(60, 10), false).rgb(), surface.rgb());
        // 12 below the last submenu item's bottom still lies on the submenu's surface.
        QCOMPARE(t.pixel(t.rectOf(ValueKey("Two")).bottomLeft() + QPointF(0, 12), false).rgb(),
                 surface.rgb());

        // A second tester for the popup menu, so the bar's open menus do not overlap it.
        Picks picks;
        WidgetTester p({400, 300});
        // The button sits at (340, 20), near the right edge, with entries of each kind: plain,
        // disabled, divider, checked and unchecked.
        p.pumpWidget(scene(make<PopupMenuButton>(
                               {.key = ValueKey("button"),
                                .itemBuilder =
                                    [] {
                                        return std::vector<PopupMenuEntry>{
                                            {.value = "a", .child = text("Refresh")},
                                            {.value = "b", .child = text("Settings"), .enabled = false},
                                            PopupMenuEntry::divider(),
                                            {.value = "c", .child = text("Show grid"), .checked = true},
                                            {.value = "d", .child = text("Show rulers"), .checked = false}};
                                    }}),
                           340, 20, theme));
        p.click(centre(p, "button"));
        p.pumpAndSettle();
        // Moves the pointer off the menu so no entry shows a hover effect.
        p.mouseMove({0, 0});
        p.pumpAndSettle();
        saveRender(p, "popup_" + mode);
        // Renders the window before sampling.
        p.grab();
        // 4 right of the first label's top-right lies on the popup's surface.
        QCOMPARE(p.pixel(p.rectOf(ValueKey("Refresh")).topRight() + QPointF(4, 0), false).rgb(),
                 surface.rgb());
    }
}

// Rows for SegmentedButton::pressed: the current selection, the segment pressed, whether many may
// be selected, whether none may be, and the selection that must follow.
void TestMenus::segmentedSelectionRules_data() {
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QStringList>("after");  // {"-"}: no change
    // The marker for "no change", expected as an empty optional.
    const QStringList none{"-"};
    // Single select: pressing another segment replaces the selection.
    QTest::newRow("single: another replaces")
        << QStringList{"a"} << "b" << false << false << QStringList{"b"};
    // Single select without empty allowed: pressing the selected segment changes nothing.
    QTest::newRow("single: the selected one stays") << QStringList{"a"} << "a" << false << false << none;
    QTest::newRow("single, empty allowed: unselects")
        << QStringList{"a"} << "a" << false << true << QStringList{};
    QTest::newRow("single from nothing") << QStringList{} << "c" << false << true << QStringList{"c"};
    // Multi select appends a newly pressed segment at the end.
    QTest::newRow("multi: adds at the end")
        << QStringList{"b"} << "a" << true << false << QStringList{"b", "a"};
    QTest::newRow("multi: removes") << QStringList{"a", "b"} << "a" << true << false << QStringList{"b"};
    // Multi select without empty allowed keeps the last selected segment.
    QTest::newRow("multi: keeps the last one") << QStringList{"a"} << "a" << true << false << none;
    QTest::newRow("multi, empty allowed: removes the last")
        << QStringList{"a"} << "a" << true << true << QStringList{};
}

// Checks the static selection rule without building a widget.
void TestMenus::segmentedSelectionRules() {
    QFETCH(QStringList, selected);
    QFETCH(QString, pressed);
    QFETCH(bool, multi);
    QFETCH(bool, empty);
    QFETCH(QStringList, after);
    // An empty optional means the press leaves the selection as it is.
    const std::optional<QStringList> next = SegmentedButton::pressed(selected, pressed, multi, empty);
    // The "-" marker expects no result.
    if (after == QStringList{"-"})
        QVERIFY(!next);
    else
        QCOMPARE(next.value_or(QStringList{"-"}), after);
}

// In both schemes: density-adjusted height, equal segment widths, selected and unselected fills,
// and presses reported only by enabled segments.
void TestMenus::segmentedButtonPressesAndColours() {
    for (const ThemeData& theme : {ThemeData::light(), ThemeData::dark()}) {
        QStringList reported;
        WidgetTester t({400, 120});
        // Rebuilds the scene for a given selection; the callback writes into `reported` by
        // reference.
        const auto build = [&](const QStringList& selected) {
            return scene(make<SegmentedButton>(
                             {.key = ValueKey("seg"),
                              .segments = {{.value = "day", .label = text("Day")},
                                           {.value = "week", .label = text("Week")},
                                           {.value = "month", .label = text("Month"), .enabled = false}},
                              .selected = selected,
                              .onSelectionChanged = [&](const QStringList& s) { reported = s; }}),
                         20, 20, theme);
        };
        t.pumpWidget(build({"week"}));
        saveRender(t,
                   theme.colorScheme.brightness == Brightness::dark ? "segmented_dark" : "segmented_light");
        const QRectF day = t.rectOf(ValueKey("Day")), week = t.rectOf(ValueKey("Week"));
        const QRectF month = t.rectOf(ValueKey("Month"));
        const QRectF whole = t.rectOf(ValueKey("seg"));
        // The default height is 40 plus the theme's density adjustment.
        QCOMPARE(whole.height(), 40.0 + theme.visualDensity.baseSizeAdjustment().y());
        // Equal widths: the centres of the first and last labels are two thirds of it apart.
        QVERIFY(std::abs((month.center().x() - day.center().x()) - whole.width() * 2 / 3) < 2);
        // Renders the window before sampling.
        t.grab();
        // 4 left of the selected label lies on the selected segment's fill.
        const QColor selectedFill = t.pixel(QPointF(week.left() - 4, whole.center().y()), false);
        QCOMPARE(selectedFill.rgb(), theme.colorScheme.resolvedSecondaryContainer().rgb());
        // 4 right of "Day" lies on an unselected segment, which shows the page surface.
        QCOMPARE(t.pixel(QPointF(day.right() + 4, whole.center().y()), false).rgb(),
                 theme.colorScheme.resolvedSurface().rgb());
        t.click(day.center());
        // The callback reports right away with the single-select result: "day" replaces "week".
        QCOMPARE(reported, QStringList{"day"});
        reported.clear();
        // A disabled segment reports nothing.
        t.click(centre(t, "Month"));  // disabled
        QVERIFY(reported.isEmpty());
    }
}

KIVO_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
