// The component themes of the theme grammar: a fixture that sets every key of every component
// theme, each key reaching its component, values reaching their slots, and the tab bar's
// indicator.
#include "kivo/utils/attr_json.h"
#include "kivo/utils/themes.h"
#include "support/test_main.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <functional>

// Registers both types so they can serve as QTest data columns in tabBarIndicator_data.
Q_DECLARE_METATYPE(ui::BorderRadius)
Q_DECLARE_METATYPE(ui::EdgeInsets)

using namespace kivo;
using namespace ui::material;

namespace {

// Lets each test write its JSON inputs as literal text.
QJsonValue json(const QString& text) {
    return decodeJsonText(text);
}

// Reads the full theme fixture from the test data directory. A file that cannot be opened aborts
// the whole run through qFatal, since every test here depends on it, while unreadable JSON yields
// an empty object.
QJsonObject fixture() {
    QFile f(QStringLiteral(KIVO_TEST_DATA_DIR "/theme_full.json"));
    if (!f.open(QIODevice::ReadOnly)) qFatal("theme fixture missing");
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Wraps an optional in a QVariant, with an invalid QVariant for nullopt, so an unset member never
// compares equal to a set expected value.
template <class T>
QVariant opt(const std::optional<T>& v) {
    return v ? QVariant::fromValue(*v) : QVariant();
}

// Turns an optional enum into an optional int so it can be compared with the int expected column
// in keywords.
template <class E>
std::optional<int> asInt(const std::optional<E>& v) {
    return v ? std::optional<int>(int(*v)) : std::nullopt;
}

// Same as asInt but yields a QVariant for the fixtureValues rows, where an unset enum is an
// invalid QVariant.
template <class E>
QVariant optEnum(const std::optional<E>& v) {
    return v ? QVariant(int(*v)) : QVariant();
}

// Whether two themes hold the same record of one component, by the component's key.
using SameComponent = std::function<bool(const ThemeData&, const ThemeData&)>;
// Expands to a pair of a top-level theme key and a lambda that compares the matching ThemeData
// member of two themes with ==, so each component theme type needs an equality operator.
#define KIVO_COMPONENT(key, field)                                                                     \
    {                                                                                                  \
        QStringLiteral(key), [](const ThemeData& a, const ThemeData& b) { return a.field == b.field; } \
    }
// Built once, on the first call, as a function-local static. fixtureSetsEveryComponent checks that
// it holds 34 entries, so a new component needs an entry here, a key in the fixture and a new
// count.
const QList<std::pair<QString, SameComponent>>& components() {
    static const QList<std::pair<QString, SameComponent>> list = {
        KIVO_COMPONENT("appbar_theme", appBarTheme),
        KIVO_COMPONENT("tabs_theme", tabBarTheme),
        KIVO_COMPONENT("scrollbar_theme", scrollbarTheme),
        KIVO_COMPONENT("dialog_theme", dialogTheme),
        KIVO_COMPONENT("bottom_sheet_theme", bottomSheetTheme),
        KIVO_COMPONENT("card_theme", cardTheme),
        KIVO_COMPONENT("chip_theme", chipTheme),
        KIVO_COMPONENT("floating_action_button_theme", floatingActionButtonTheme),
        KIVO_COMPONENT("bottom_app_bar_theme", bottomAppBarTheme),
        KIVO_COMPONENT("checkbox_theme", checkboxTheme),
        KIVO_COMPONENT("radio_theme", radioTheme),
        KIVO_COMPONENT("badge_theme", badgeTheme),
        KIVO_COMPONENT("switch_theme", switchTheme),
        KIVO_COMPONENT("divider_theme", dividerTheme),
        KIVO_COMPONENT("snackbar_theme", snackBarTheme),
        KIVO_COMPONENT("banner_theme", bannerTheme),
        KIVO_COMPONENT("date_picker_theme", datePickerTheme),
        KIVO_COMPONENT("time_picker_theme", timePickerTheme),
        KIVO_COMPONENT("navigation_rail_theme", navigationRailTheme),
        KIVO_COMPONENT("navigation_bar_theme", navigationBarTheme),
        KIVO_COMPONENT("navigation_drawer_theme", navigationDrawerTheme),
        KIVO_COMPONENT("dropdown_menu_theme", dropdownMenuTheme),
        KIVO_COMPONENT("list_tile_theme", listTileTheme),
        KIVO_COMPONENT("tooltip_theme", tooltipTheme),
        KIVO_COMPONENT("expansion_tile_theme", expansionTileTheme),
        KIVO_COMPONENT("slider_theme", sliderTheme),
        KIVO_COMPONENT("progress_indicator_theme", progressIndicatorTheme),
        KIVO_COMPONENT("popup_menu_theme", popupMenuTheme),
        KIVO_COMPONENT("search_bar_theme", searchBarTheme),
        KIVO_COMPONENT("search_view_theme", searchViewTheme),
        KIVO_COMPONENT("data_table_theme", dataTableTheme),
        KIVO_COMPONENT("button_theme", buttonTheme),
        KIVO_COMPONENT("segmented_button_theme", segmentedButtonTheme),
        KIVO_COMPONENT("icon_theme", iconTheme),
    };
    return list;
}
#undef KIVO_COMPONENT

// kBlue is the seed whose scheme primary is expected as the default tab indicator colour. kRed and
// kGreen are what "red" and "green" are expected to parse to.
const QColor kBlue(0x21, 0x96, 0xF3);
const QColor kRed(0xF4, 0x43, 0x36);
const QColor kGreen(0x4C, 0xAF, 0x50);

}  // namespace

class TestThemeComponents : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void fixtureSetsEveryComponent();
    void fixtureKeysEachChangeTheirComponent();
    void fixtureValues_data();
    void fixtureValues();
    void tabBarIndicator_data();
    void tabBarIndicator();
    void keywords_data();
    void keywords();

  private:
    // Holds the icon lookup in force before initTestCase; cleanupTestCase puts it back, so the
    // global hook is left as it was found.
    ThemeIconLookup previousLookup_;
};

void TestThemeComponents::initTestCase() {
    // Installs a stub that knows only two icon names and returns nullopt for every other name.
    // setThemeIconLookup hands back the lookup it replaces, and the segmented button row relies on
    // the code point returned for "check".
    previousLookup_ = setThemeIconLookup([](const QString& name) -> std::optional<ui::IconData> {
        if (name == u"check") return ui::IconData{0xe5ca, QStringLiteral("MaterialIcons")};
        if (name == u"close") return ui::IconData{0xe5cd, QStringLiteral("MaterialIcons")};
        return std::nullopt;
    });
}

void TestThemeComponents::cleanupTestCase() {
    setThemeIconLookup(previousLookup_);
}

void TestThemeComponents::fixtureSetsEveryComponent() {
    const QJsonObject full = fixture();
    // Parses the full fixture and an empty theme with the same brightness, so any difference in a
    // component must come from the fixture's members.
    const ThemeData theme = themeFromJson(full, Brightness::light);
    const ThemeData plain = themeFromJson(QJsonObject(), Brightness::light);
    QCOMPARE(components().size(), 34);
    for (const auto& [key, same] : components()) {
        QVERIFY2(full.contains(key), qPrintable(key));
        // Fails both for a component key missing from the fixture and for one the parser reads
        // into nothing.
        QVERIFY2(!same(theme, plain), qPrintable(key + " did not reach the theme"));
    }
}

void TestThemeComponents::fixtureKeysEachChangeTheirComponent() {
    // Each key of each component alone, against the same component object without it: a key the
    // parser does not read (or reads into nothing) leaves the component theme unchanged.
    const QJsonObject full = fixture();
    // Both sides of every comparison are built on this same base with no brightness, so the single
    // key under test is their only difference.
    const ThemeData base = ThemeData::light();
    QStringList unread;
    int keys = 0;
    for (const auto& [component, same] : components()) {
        const QJsonObject members = full.value(component).toObject();
        QJsonObject emptyTheme;
        // The reference theme holds the component as an empty object, so the mere presence of the
        // component key cannot count as a change.
        emptyTheme.insert(component, QJsonObject());
        const ThemeData without = themeFromJson(emptyTheme, std::nullopt, &base);
        // keys counts every member tried across all components; it is advanced together with the
        // iterator.
        for (auto it = members.begin(); it != members.end(); ++it, ++keys) {
            QJsonObject one;
            one.insert(it.key(), it.value());
            QJsonObject themeJson;
            themeJson.insert(component, one);
            // An unchanged component means the key was ignored, so it is recorded as
            // "component.key" for the failure message.
            if (same(themeFromJson(themeJson, std::nullopt, &base), without))
                unread << component + "." + it.key();
        }
    }
    QVERIFY2(unread.isEmpty(), qPrintable(unread.join(", ")));
    // The lower bound catches a fixture that has lost most of its members. Without it, such a
    // fixture would pass with an empty unread list.
    QVERIFY(keys > 350);
}

// Every row reads one member of a theme parsed once from the fixture, and most rows take their
// expected value back from the fixture itself, so changing a fixture value does not break the
// test. Using QVariant lets values of different types share the two columns.
void TestThemeComponents::fixtureValues_data() {
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
    const QJsonObject full = fixture();
    const ThemeData t = themeFromJson(full, Brightness::light);
    // Builds the expected colour from the fixture's string for that component and key. Several
    // rows pair a fixture key with a member of another name ("check_color" goes to checkmarkColor,
    // "click_elevation" to pressElevation), which shows how the parser's keys map onto the fields.
    const auto color = [&full](const char* component, const char* key) {
        return QVariant(QColor(
            full.value(QLatin1StringView(component)).toObject().value(QLatin1StringView(key)).toString()));
    };
    // Reads a fixture number as a double; a missing or non-numeric value becomes 0.
    const auto number = [&full](const char* component, const char* key) {
        return QVariant(
            full.value(QLatin1StringView(component)).toObject().value(QLatin1StringView(key)).toDouble());
    };
    const WidgetStates hovered{WidgetState::hovered}, pressed{WidgetState::pressed};
    QTest::newRow("theme seed") << opt(t.colorSchemeSeed) << QVariant(QColor(0x67, 0x50, 0xA4));
    // Expects no primary swatch to be held after the full fixture is parsed.
    QTest::newRow("theme swatch dropped") << QVariant(t.primarySwatch.has_value()) << QVariant(false);
    QTest::newRow("theme font") << opt(t.fontFamily) << QVariant("Inter");
    QTest::newRow("theme density") << QVariant(t.visualDensity.vertical) << QVariant(-1.0);
    // Enums are compared as ints because they are not registered as QVariant types.
    QTest::newRow("theme macos transition")
        << QVariant(int(t.pageTransitionsTheme.transitionFor(TargetPlatform::macOS)))
        << QVariant(int(PageTransition::predictive));
    QTest::newRow("theme scheme primary") << opt(t.colorScheme.primary) << QVariant(QColor(0x11, 0x22, 0x33));
    QTest::newRow("theme hint colour")
        << QVariant(t.hintColor) << QVariant(QColor(full["hint_color"].toString()));
    QTest::newRow("theme overlay") << opt(t.systemUiOverlayStyleTheme->systemUiOverlayStyle->statusBarColor)
                                   << QVariant(QColor::fromRgba(0x80000000));
    QTest::newRow("appbar") << opt(t.appBarTheme.shadowColor) << color("appbar_theme", "shadow_color");
    QTest::newRow("appbar height") << opt(t.appBarTheme.toolbarHeight)
                                   << number("appbar_theme", "toolbar_height");
    QTest::newRow("tabs") << opt(t.tabBarTheme.unselectedLabelColor)
                          << color("tabs_theme", "unselected_label_color");
    // Per-state members are resolved with a state set; here hovered is expected to pick the
    // fixture's nested "hovered" entry.
    QTest::newRow("scrollbar") << opt(t.scrollbarTheme.thumbColor->resolve(hovered))
                               << QVariant(
                                      QColor(full["scrollbar_theme"]["thumb_color"]["hovered"].toString()));
    QTest::newRow("dialog") << opt(t.dialogTheme.barrierColor) << color("dialog_theme", "barrier_color");
    QTest::newRow("bottom sheet") << opt(t.bottomSheetTheme.modalBarrierColor)
                                  << color("bottom_sheet_theme", "modal_barrier_color");
    QTest::newRow("card") << opt(t.cardTheme.surfaceTintColor) << color("card_theme", "surface_tint_color");
    QTest::newRow("chip") << opt(t.chipTheme.checkmarkColor) << color("chip_theme", "check_color");
    QTest::newRow("chip pressed") << opt(t.chipTheme.pressElevation)
                                  << number("chip_theme", "click_elevation");
    QTest::newRow("fab") << opt(t.floatingActionButtonTheme.highlightElevation)
                         << number("floating_action_button_theme", "highlight_elevation");
    QTest::newRow("bottom app bar") << opt(t.bottomAppBarTheme.height)
                                    << number("bottom_app_bar_theme", "height");
    QTest::newRow("checkbox") << opt(t.checkboxTheme.splashRadius)
                              << number("checkbox_theme", "splash_radius");
    // Dereferences the resolved cursor, so this row needs a value for the disabled state.
    QTest::newRow("radio") << QVariant(int(*t.radioTheme.mouseCursor->resolve({WidgetState::disabled})))
                           << QVariant(int(ui::SystemMouseCursor::forbidden));
    QTest::newRow("badge") << opt(t.badgeTheme.offset) << QVariant(QPointF(3, -4));
    // Checks that the selected state resolves to a set icon value, not only to a state entry.
    QTest::newRow("switch") << QVariant(
                                   t.switchTheme.thumbIcon->resolve({WidgetState::selected})->has_value())
                            << QVariant(true);
    QTest::newRow("divider") << opt(t.dividerTheme.endIndent) << number("divider_theme", "trailing_indent");
    QTest::newRow("snackbar") << opt(t.snackBarTheme.disabledActionBackgroundColor)
                              << color("snackbar_theme", "disabled_action_bgcolor");
    QTest::newRow("snackbar dismiss")
        << optEnum(t.snackBarTheme.dismissDirection) << QVariant(int(DismissDirection::up));
    QTest::newRow("banner") << opt(t.bannerTheme.dividerColor) << color("banner_theme", "divider_color");
    QTest::newRow("date picker") << opt(t.datePickerTheme.rangePickerHeaderForegroundColor)
                                 << color("date_picker_theme", "range_picker_header_foreground_color");
    QTest::newRow("date picker locale") << opt(t.datePickerTheme.locale->countryCode) << QVariant("CA");
    QTest::newRow("time picker") << opt(t.timePickerTheme.entryModeIconColor)
                                 << color("time_picker_theme", "entry_mode_icon_color");
    QTest::newRow("navigation rail") << opt(t.navigationRailTheme.groupAlignment)
                                     << number("navigation_rail_theme", "group_alignment");
    QTest::newRow("navigation bar") << optEnum(t.navigationBarTheme.labelBehavior)
                                    << QVariant(int(NavigationDestinationLabelBehavior::alwaysHide));
    QTest::newRow("navigation drawer")
        << opt(t.navigationDrawerTheme.tileHeight) << number("navigation_drawer_theme", "tile_height");
    QTest::newRow("dropdown menu") << QVariant(t.dropdownMenuTheme.menuStyle->backgroundColor.has_value())
                                   << QVariant(true);
    QTest::newRow("list tile") << opt(t.listTileTheme.horizontalTitleGap)
                               << number("list_tile_theme", "horizontal_spacing");
    // The parsed duration's count is expected to be 1000 times the fixture's number; a fixture
    // value of 2, for instance, gives 2000.
    QTest::newRow("tooltip") << QVariant(qlonglong(t.tooltipTheme.showDuration->count()))
                             << QVariant(qlonglong(full["tooltip_theme"]["show_duration"].toInt() * 1000));
    QTest::newRow("expansion tile") << opt(t.expansionTileTheme.collapsedTextColor)
                                    << color("expansion_tile_theme", "collapsed_text_color");
    QTest::newRow("slider") << opt(t.sliderTheme.overlappingShapeStrokeColor)
                            << color("slider_theme", "overlapping_shape_stroke_color");
    QTest::newRow("progress") << opt(t.progressIndicatorTheme.refreshBackgroundColor)
                              << color("progress_indicator_theme", "refresh_bgcolor");
    QTest::newRow("popup menu") << optEnum(t.popupMenuTheme.position)
                                << QVariant(int(PopupMenuPosition::under));
    // The pressed state is expected to pick the fixture's nested "pressed" elevation.
    QTest::newRow("search bar") << opt(t.searchBarTheme.elevation->resolve(pressed))
                                << QVariant(full["search_bar_theme"]["elevation"]["pressed"].toDouble());
    QTest::newRow("search view") << opt(t.searchViewTheme.headerHeight)
                                 << number("search_view_theme", "header_height");
    QTest::newRow("data table") << optEnum(t.dataTableTheme.headingRowAlignment)
                                << QVariant(int(ui::MainAxisAlignment::spaceBetween));
    QTest::newRow("button") << opt(t.buttonTheme.highlightColor) << color("button_theme", "highlight_color");
    // The selected icon must carry the code point the stub lookup gives for "check", which shows
    // that icon names in the theme go through the installed lookup.
    QTest::newRow("segmented button")
        << QVariant(t.segmentedButtonTheme.selectedIcon->codePoint == 0xe5ca) << QVariant(true);
    QTest::newRow("icon") << opt(t.iconTheme.opticalSize) << number("icon_theme", "optical_size");
}

void TestThemeComponents::fixtureValues() {
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);
    QCOMPARE(actual, expected);
}

// With only padding set, the indicator keeps its default radius, a side of width 2 and the primary
// of the kBlue scheme. indicator_color becomes the side's colour, a side without its own "c"
// inherits that colour, and a side with "c" keeps its own. A numeric indicator_border_radius gives
// a circular radius of that size.
void TestThemeComponents::tabBarIndicator_data() {
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<ui::BorderRadius>("radius");
    QTest::addColumn<QColor>("sideColor");
    QTest::addColumn<double>("sideWidth");
    QTest::addColumn<ui::EdgeInsets>("insets");
    const ui::BorderRadius top2 = ui::BorderRadius::only(ui::Radius::circular(2), ui::Radius::circular(2));
    const QColor primary = *ColorScheme::fromSeed(kBlue).primary;
    QTest::newRow("padding only: defaults")
        << R"({"indicator_padding": 4})" << top2 << primary << 2.0 << ui::EdgeInsets::all(4);
    QTest::newRow("indicator colour is the side's")
        << R"({"indicator_color": "red", "indicator_border_radius": 6})" << ui::BorderRadius::circular(6)
        << kRed << 2.0 << ui::EdgeInsets();
    QTest::newRow("side without colour takes the indicator colour")
        << R"({"indicator_color": "red", "indicator_border_side": {"w": 5}})" << top2 << kRed << 5.0
        << ui::EdgeInsets();
    QTest::newRow("side with its own colour")
        << R"({"indicator_color": "red", "indicator_border_side": {"w": 1, "c": "green"}})" << top2 << kGreen
        << 1.0 << ui::EdgeInsets();
}

void TestThemeComponents::tabBarIndicator() {
    QFETCH(QString, tabs);
    QFETCH(ui::BorderRadius, radius);
    QFETCH(QColor, sideColor);
    QFETCH(double, sideWidth);
    QFETCH(ui::EdgeInsets, insets);
    // Places the row's JSON text as the value of tabs_theme through the %1 placeholder.
    const ThemeData theme =
        themeFromJson(json(QStringLiteral(R"({"tabs_theme": %1})").arg(tabs)), Brightness::light);
    const auto& indicator = theme.tabBarTheme.indicator;
    QVERIFY(indicator);
    QCOMPARE(indicator->borderRadius, radius);
    QCOMPARE(indicator->borderSide.color, sideColor);
    QCOMPARE(indicator->borderSide.width, sideWidth);
    // The indicator stores the geometry type, so the expected insets are converted before
    // comparing.
    QCOMPARE(indicator->insets, ui::EdgeInsetsGeometry(insets));
    // Without indicator_tab_size the indicator size is label; the theme below sets it true to get
    // tab.
    QCOMPARE(theme.tabBarTheme.indicatorSize, std::optional(TabBarIndicatorSize::label));
    const ThemeData tab =
        themeFromJson(json(R"({"tabs_theme": {"indicator_tab_size": true}})"), Brightness::light);
    QCOMPARE(tab.tabBarTheme.indicatorSize, std::optional(TabBarIndicatorSize::tab));
}

void TestThemeComponents::keywords_data() {
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // Adds one data row per keyword, named "component.key text", all sharing the component and
    // key.
    const auto rows = [](const char* component, const char* key,
                         std::initializer_list<std::pair<const char*, int>> values) {
        for (const auto& [text, value] : values)
            QTest::addRow("%s.%s %s", component, key, text) << component << key << text << value;
    };
    using SB = SnackBarBehavior;
    using DD = DismissDirection;
    using TM = ui::TooltipTrigger;
    using LB = NavigationDestinationLabelBehavior;
    using SI = SliderInteraction;
    using PP = PopupMenuPosition;
    using TC = ui::TextCapitalization;
    rows("snackbar_theme", "behavior", {{"fixed", int(SB::fixed)}, {"floating", int(SB::floating)}});
    rows("snackbar_theme", "dismiss_direction",
         {{"vertical", int(DD::vertical)},
          {"horizontal", int(DD::horizontal)},
          {"endToStart", int(DD::endToStart)},
          {"startToEnd", int(DD::startToEnd)},
          {"up", int(DD::up)},
          {"down", int(DD::down)},
          {"none", int(DD::none)}});
    rows("tooltip_theme", "trigger_mode",
         {{"manual", int(TM::manual)}, {"longPress", int(TM::longPress)}, {"tap", int(TM::tap)}});
    rows("navigation_bar_theme", "label_behavior",
         {{"alwaysShow", int(LB::alwaysShow)},
          {"alwaysHide", int(LB::alwaysHide)},
          {"onlyShowSelected", int(LB::onlyShowSelected)}});
    rows("slider_theme", "interaction",
         {{"tapAndSlide", int(SI::tapAndSlide)},
          {"tapOnly", int(SI::tapOnly)},
          {"slideOnly", int(SI::slideOnly)},
          {"slideThumb", int(SI::slideThumb)}});
    rows("popup_menu_theme", "menu_position", {{"over", int(PP::over)}, {"under", int(PP::under)}});
    rows("search_bar_theme", "text_capitalization",
         {{"words", int(TC::words)},
          {"sentences", int(TC::sentences)},
          {"characters", int(TC::characters)},
          {"none", int(TC::none)}});
    // "LIGHT" checks that keyword matching ignores case.
    rows("chip_theme", "brightness", {{"dark", int(Brightness::dark)}, {"LIGHT", int(Brightness::light)}});
    rows("navigation_rail_theme", "label_type",
         {{"none", int(NavigationRailLabelType::none)},
          {"selected", int(NavigationRailLabelType::selected)},
          {"all", int(NavigationRailLabelType::all)}});
}

void TestThemeComponents::keywords() {
    QFETCH(QString, component);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, expected);
    // Maps "component.key" to a reader for the matching member, converted to optional<int>. Every
    // component and key pair used in keywords_data needs an entry here, because a missing one
    // gives an empty function.
    static const QMap<QString, std::function<std::optional<int>(const ThemeData&)>> read = {
        {"snackbar_theme.behavior", [](const ThemeData& t) { return asInt(t.snackBarTheme.behavior); }},
        {"snackbar_theme.dismiss_direction",
         [](const ThemeData& t) { return asInt(t.snackBarTheme.dismissDirection); }},
        {"tooltip_theme.trigger_mode", [](const ThemeData& t) { return asInt(t.tooltipTheme.triggerMode); }},
        {"navigation_bar_theme.label_behavior",
         [](const ThemeData& t) { return asInt(t.navigationBarTheme.labelBehavior); }},
        {"slider_theme.interaction",
         [](const ThemeData& t) { return asInt(t.sliderTheme.allowedInteraction); }},
        {"popup_menu_theme.menu_position",
         [](const ThemeData& t) { return asInt(t.popupMenuTheme.position); }},
        {"search_bar_theme.text_capitalization",
         [](const ThemeData& t) { return asInt(t.searchBarTheme.textCapitalization); }},
        {"chip_theme.brightness", [](const ThemeData& t) { return asInt(t.chipTheme.brightness); }},
        {"navigation_rail_theme.label_type",
         [](const ThemeData& t) { return asInt(t.navigationRailTheme.labelType); }},
    };
    // Builds a theme holding only {component: {key: text}}, so the keyword under test is its only
    // input.
    QJsonObject one;
    one.insert(key, text);
    QJsonObject themeJson;
    themeJson.insert(component, one);
    const ThemeData theme = themeFromJson(themeJson, Brightness::light);
    QCOMPARE(read[component + "." + key](theme), std::optional<int>(expected));
}

// Uses the GUI-less entry point, unlike the other two test files.
KIVO_TEST_GUILESS_MAIN(TestThemeComponents)
#include "tst_theme_components.moc"
