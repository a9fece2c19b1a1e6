// Component defaults of selection controls, indicators, pickers, menus and lists, in both designs.
#include "support/test_main.h"
#include "ui/material/support/defaults_table.h"

using namespace ui;
using namespace ui::material;
using namespace ui::material::defaults_table;

// Each test function is paired with a _data slot of the same name. Qt Test calls the _data slot
// first to build a table, then calls the test function once per row, so every test body here is
// just compare() and all expectations live in the _data slots. To add a case, add a row to the
// matching _data slot; a new group needs both slots declared here.
class TestDefaultsControls : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void selection_data();
    void selection() { compare(); }
    void indicators_data();
    void indicators() { compare(); }
    void pickers_data();
    void pickers() { compare(); }
    void menus_data();
    void menus() { compare(); }
    void lists_data();
    void lists() { compare(); }
};

// Covers checkbox, radio, switch and chip defaults. Each row gives a case name, the value read
// from a defaults function for one theme, and the expected value. Where possible the expected
// value is built from that theme's colour scheme or theme fields, so the rows follow the scheme
// rather than fixed colours.
void TestDefaultsControls::selection_data() {
    // Called first in every _data slot, before any row is added.
    columns();
    // t.m3 and t.m2 are the two designs compared throughout. Other members, such as t.m2dark, are
    // used only in rows whose case name marks a dark, platform or desktop variant.
    const Themes& t = themes();
    // Roles of the m3 scheme are read with *, while the m2 scheme is read through its
    // resolved...() accessors instead.
    const ColorScheme& cs = t.m3.colorScheme;
    const ColorScheme& cs2 = t.m2.colorScheme;
    // These state sets are shared by several rows. A row that needs a single state passes a braced
    // list instead, and {} resolves the value with no state set.
    const WidgetStates selectedPressed{WidgetState::selected, WidgetState::pressed};
    const WidgetStates disabledSelected{WidgetState::disabled, WidgetState::selected};

    // The defaults struct is built once and reused for its rows. Every field read here is
    // dereferenced directly, so the defaults function must set that field for this theme.
    const CheckboxThemeData box3 = checkboxDefaults(t.m3);
    row("m3 checkbox selected press", *box3.overlayColor->resolve(selectedPressed),
        withOpacity(*cs.onSurface, 0.10));
    // The resolved side is itself a std::optional<BorderSide>, so the expected value is wrapped in
    // the same type for the comparison.
    row("m3 checkbox disabled side", *box3.side->resolve({WidgetState::disabled}),
        std::optional<BorderSide>(BorderSide{withOpacity(*cs.onSurface, 0.38), 2.0}));
    row("m3 checkbox check", *box3.checkColor->resolve(kSelected), *cs.onPrimary);
    row("m3 checkbox shape", *box3.shape, rounded(2));
    const CheckboxThemeData box2 = checkboxDefaults(t.m2);
    // In m2 the check mark is a fixed white rather than a scheme role; m3 uses onPrimary above.
    row("m2 checkbox check", *box2.checkColor->resolve(kSelected), QColor(255, 255, 255));
    row("m2 checkbox disabled fill", *box2.fillColor->resolve(disabledSelected), t.m2.disabledColor);
    row("m2 checkbox hover", *box2.overlayColor->resolve({WidgetState::hovered}), t.m2.hoverColor);
    row("m2 checkbox selected press", *box2.overlayColor->resolve(selectedPressed),
        withOpacity(cs2.resolvedSecondary(), 0.12));
    // For m2, selected plus error still resolves to the secondary colour, so the error state
    // leaves the m2 fill unchanged.
    row("m2 checkbox error fill", *box2.fillColor->resolve({WidgetState::selected, WidgetState::error}),
        cs2.resolvedSecondary());
    row("m2 checkbox splash", *box2.splashRadius, 20.0);

    // radioDefaults is called once per row rather than stored, so each row builds a fresh struct
    // from the same theme.
    row("m3 radio fill", *radioDefaults(t.m3).fillColor->resolve({}), *cs.onSurfaceVariant);
    row("m3 radio selected hover",
        *radioDefaults(t.m3).overlayColor->resolve({WidgetState::selected, WidgetState::hovered}),
        withOpacity(*cs.primary, 0.08));
    row("m2 radio fill", *radioDefaults(t.m2).fillColor->resolve({}), t.m2.unselectedWidgetColor);
    row("m2 radio disabled fill", *radioDefaults(t.m2).fillColor->resolve(disabledSelected),
        t.m2.disabledColor);
    row("m2 radio focus", *radioDefaults(t.m2).overlayColor->resolve({WidgetState::focused}),
        t.m2.focusColor);

    const SwitchThemeData sw3 = switchDefaults(t.m3);
    // The outline width differs by design: 2.0 in m3 and 0.0 in m2 below.
    row("m3 switch outline width", *sw3.trackOutlineWidth->resolve({}), 2.0);
    row("m3 switch selected hover thumb",
        *sw3.thumbColor->resolve({WidgetState::selected, WidgetState::hovered}), *cs.primaryContainer);
    row("m3 switch disabled track", *sw3.trackColor->resolve({WidgetState::disabled}),
        withOpacity(*cs.surfaceContainerHighest, 0.12));
    const SwitchThemeData sw2 = switchDefaults(t.m2);
    row("m2 switch outline width", *sw2.trackOutlineWidth->resolve({}), 0.0);
    // withAlpha sets the alpha channel directly to 0x80, which is 128 of 255 or about half
    // opacity. withOpacity elsewhere takes a fraction instead.
    row("m2 switch selected track", *sw2.trackColor->resolve(kSelected),
        withAlpha(cs2.resolvedSecondary(), 0x80));
    // QColor(0, 0, 0, 0x52) is black with alpha 82 of 255, about 32% opacity.
    row("m2 switch track", *sw2.trackColor->resolve({}), QColor(0, 0, 0, 0x52));
    row("m2 switch selected thumb", *sw2.thumbColor->resolve(kSelected), cs2.resolvedSecondary());
    // The dark m2 variant expects fixed colours: a grey thumb, and a white track with alpha 77,
    // about 30%.
    row("m2 dark switch thumb", *switchDefaults(t.m2dark).thumbColor->resolve({}), QColor(0xBD, 0xBD, 0xBD));
    row("m2 dark switch track", *switchDefaults(t.m2dark).trackColor->resolve({}), QColor(255, 255, 255, 77));

    // Chip rows mix plain values, such as elevation, with the selected colour, which is resolved
    // from a state property.
    const ChipThemeData chip3 = chipDefaults(t.m3);
    row("m3 chip press elevation", *chip3.pressElevation, 1.0);
    row("m3 chip side", *chip3.side, BorderSide{*cs.outlineVariant, 1.0});
    row("m3 chip selected colour", *chip3.color->resolve(kSelected), *cs.secondaryContainer);
    row("m3 chip icons", *chip3.iconTheme, material::IconThemeData::of(*cs.primary, 18));
    const ChipThemeData chip2 = chipDefaults(t.m2);
    row("m2 chip press elevation", *chip2.pressElevation, 8.0);
    row("m2 chip shape", *chip2.shape, ShapeBorder::stadium());
    // 0x1F is alpha 31, about 12% black. The label below uses 0xDE, alpha 222, about 87%.
    row("m2 chip background", *chip2.backgroundColor, QColor(0, 0, 0, 0x1F));
    row("m2 chip side", *chip2.side, BorderSide::none());
    row("m2 chip label", *chip2.labelStyle->color, QColor(0, 0, 0, 0xDE));
    // Padding is passed through ltr before it is compared with EdgeInsets, as in every padding row
    // in this file.
    row("m2 chip padding", ltr(*chip2.padding), EdgeInsets::all(8));
    row("m2 dark chip delete icon", *chipDefaults(t.m2dark).deleteIconColor, QColor(255, 255, 255, 0xDE));
}

// Covers sliders, progress indicators, scrollbars and badges. Unlike the state-driven controls
// above, most slider and progress fields are plain values, so they are dereferenced without
// resolve.
void TestDefaultsControls::indicators_data() {
    columns();
    const Themes& t = themes();
    const ColorScheme& cs = t.m3.colorScheme;
    const ColorScheme& cs2 = t.m2.colorScheme;

    const SliderThemeData slider3 = sliderDefaults(t.m3);
    row("m3 slider active tick", *slider3.activeTickMarkColor, withOpacity(*cs.onPrimary, 0.38));
    row("m3 slider inactive tick", *slider3.inactiveTickMarkColor, withOpacity(*cs.onSurfaceVariant, 0.38));
    row("m3 slider value text size", *slider3.valueIndicatorTextStyle->fontSize, 12.0);
    row("m3 slider thumb", *slider3.thumbColor, *cs.primary);
    const SliderThemeData slider2 = sliderDefaults(t.m2);
    row("m2 slider inactive track", *slider2.inactiveTrackColor, withOpacity(cs2.resolvedPrimary(), 0.24));
    row("m2 slider active tick", *slider2.activeTickMarkColor, withOpacity(cs2.resolvedOnPrimary(), 0.54));
    row("m2 slider inactive tick", *slider2.inactiveTickMarkColor, withOpacity(cs2.resolvedPrimary(), 0.54));
    // The expected style is built by an immediately invoked lambda. It copies the m2 bodyLarge
    // style and replaces its colour with onPrimary, so the row checks every text field, not just
    // the colour.
    row("m2 slider value text", *slider2.valueIndicatorTextStyle, [&] {
        TextStyle s = t.m2.textTheme.bodyLarge;
        s.color = cs2.resolvedOnPrimary();
        return s;
    }());
    row("m2 slider overlay", *slider2.overlayColor, withOpacity(cs2.resolvedPrimary(), 0.12));
    row("m2 slider track height", *slider2.trackHeight, 4.0);

    row("m3 progress track", *progressIndicatorDefaults(t.m3).linearTrackColor, *cs.surfaceContainerHighest);
    row("m3 refresh background", *progressIndicatorDefaults(t.m3).refreshBackgroundColor,
        *cs.surfaceContainerLow);
    row("m2 progress track", *progressIndicatorDefaults(t.m2).linearTrackColor,
        withOpacity(cs2.resolvedPrimary(), 0.24));
    row("m2 refresh background", *progressIndicatorDefaults(t.m2).refreshBackgroundColor, t.m2.canvasColor);
    row("m2 progress height", *progressIndicatorDefaults(t.m2).linearMinHeight, 4.0);

    // Scrollbar defaults vary by platform variant as well as by state. From m3 the idle thickness
    // is 4.0 and hovering raises it to 12.0, while the m2desktop theme gives 8.0 idle.
    const ScrollbarThemeData bar = scrollbarDefaults(t.m3);
    row("phone scrollbar thickness", *bar.thickness->resolve({}), 4.0);
    row("hovered scrollbar thickness", *bar.thickness->resolve({WidgetState::hovered}), 12.0);
    // Thumb opacity rises from 0.1 when idle to 0.6 while dragged. The m2desktop thumb below uses
    // 0.3 of its own scheme's onSurface.
    row("phone scrollbar thumb", *bar.thumbColor->resolve({}), withOpacity(*cs.onSurface, 0.1));
    row("dragged scrollbar thumb", *bar.thumbColor->resolve({WidgetState::dragged}),
        withOpacity(*cs.onSurface, 0.6));
    row("desktop scrollbar thickness", *scrollbarDefaults(t.m2desktop).thickness->resolve({}), 8.0);
    row("desktop scrollbar thumb", *scrollbarDefaults(t.m2desktop).thumbColor->resolve({}),
        withOpacity(t.m2desktop.colorScheme.resolvedOnSurface(), 0.3));

    row("m2 badge background", *badgeDefaults(t.m2).backgroundColor, cs2.resolvedError());
    // The offset is compared as a QPointF of 4 in x and -4 in y.
    row("m2 badge offset", *badgeDefaults(t.m2).offset, QPointF(4, -4));
    row("m3 badge small size", *badgeDefaults(t.m3).smallSize, 6.0);
}

// Covers date and time pickers. Several expected values are other defaults or text theme styles
// rather than scheme colours.
void TestDefaultsControls::pickers_data() {
    columns();
    const Themes& t = themes();
    const ColorScheme& cs = t.m3.colorScheme;
    const ColorScheme& cs2 = t.m2.colorScheme;

    const DatePickerThemeData date3 = datePickerDefaults(t.m3);
    row("m3 date shape", *date3.shape, rounded(28));
    row("m3 date today border", *date3.todayBorder, BorderSide{*cs.primary, 1.0});
    row("m3 date selected day", *date3.dayForegroundColor->resolve(kSelected), *cs.onPrimary);
    row("m3 date year", *date3.yearForegroundColor->resolve({}), *cs.onSurfaceVariant);
    // The year overlay is checked against the day overlay of the same defaults, so the two must
    // stay equal rather than match a fixed colour.
    row("m3 date year overlay", *date3.yearOverlayColor, *date3.dayOverlayColor);
    row("m3 date range selection", *date3.rangeSelectionBackgroundColor, *cs.secondaryContainer);
    // dayShape is a state property, and its idle value is a circle.
    row("m3 date day shape", *date3.dayShape->resolve({}), ShapeBorder::circle());
    row("m2 date background is the surface", *datePickerDefaults(t.m2).backgroundColor,
        cs2.resolvedSurface());
    // The m2 range header headline reuses the theme's titleLarge style unchanged.
    row("m2 date range header", *datePickerDefaults(t.m2).rangePickerHeaderHeadlineStyle,
        t.m2.textTheme.titleLarge);

    const TimePickerThemeData time3 = timePickerDefaults(t.m3);
    row("m3 time day period", *time3.dayPeriodColor, *cs.tertiaryContainer);
    row("m3 time hour shape", *time3.hourMinuteShape, rounded(8));
    row("m3 time padding", ltr(*time3.padding), EdgeInsets::all(24));
    row("m3 time dial hand", *time3.dialHandColor, *cs.primary);
    row("m2 time elevation", *timePickerDefaults(t.m2).elevation, 6.0);
    // The separator colour is a state property, although only its idle value is checked.
    row("m2 time separator", *timePickerDefaults(t.m2).timeSelectorSeparatorColor->resolve({}),
        cs2.resolvedOnSurface());
}

// Covers menu styles, dropdown menus, popup menus, search bars and search views. A MenuStyle holds
// state properties for its fields, so even fixed values such as size and shape are read through
// resolve({}).
void TestDefaultsControls::menus_data() {
    columns();
    const Themes& t = themes();
    const ColorScheme& cs = t.m3.colorScheme;
    const ColorScheme& cs2 = t.m2.colorScheme;

    const MenuStyle menu3 = menuDefaults(t.m3);
    // QSizeF(112, 0) means a minimum width of 112 and no minimum height.
    row("m3 menu minimum size", *menu3.minimumSize->resolve({}), QSizeF(112, 0));
    row("m3 menu shape", *menu3.shape->resolve({}), rounded(4));
    row("m3 menu padding", ltr(*menu3.padding->resolve({})), EdgeInsets::symmetric(0, 8));
    row("m3 menu background", *menu3.backgroundColor->resolve({}), *cs.surfaceContainer);
    row("m2 menu elevation", *menuDefaults(t.m2).elevation->resolve({}), 3.0);
    row("m3 dropdown text", *dropdownMenuDefaults(t.m3).textStyle, t.m3.textTheme.bodyLarge);
    // The dropdown's menu style is nested inside its defaults, so the row reaches through
    // menuStyle before resolving.
    row("m2 dropdown menu background", *dropdownMenuDefaults(t.m2).menuStyle->backgroundColor->resolve({}),
        cs2.resolvedSurface());
    // The m2 dropdown minimum size matches the m3 menu minimum above.
    row("m2 dropdown menu minimum size", *dropdownMenuDefaults(t.m2).menuStyle->minimumSize->resolve({}),
        QSizeF(112, 0));

    const PopupMenuThemeData popup3 = popupMenuDefaults(t.m3);
    row("m3 popup colour", *popup3.color, *cs.surfaceContainer);
    row("m3 popup elevation", *popup3.elevation, 3.0);
    row("m3 popup icon", *popup3.iconColor, *cs.onSurfaceVariant);
    // labelTextStyle resolves to a whole style, and only its colour is compared for the disabled
    // state.
    row("m3 popup disabled label", *popup3.labelTextStyle->resolve({WidgetState::disabled})->color,
        withOpacity(*cs.onSurface, 0.38));
    const PopupMenuThemeData popup2 = popupMenuDefaults(t.m2);
    row("m2 popup colour", *popup2.color, t.m2.cardColor);
    row("m2 popup elevation", *popup2.elevation, 8.0);
    row("m2 popup text", *popup2.textStyle, t.m2.textTheme.titleMedium);
    row("m2 popup disabled label", *popup2.labelTextStyle->resolve({WidgetState::disabled})->color,
        t.m2.disabledColor);
    row("m2 popup padding", ltr(*popup2.menuPadding), EdgeInsets::symmetric(0, 8));
    row("m2 popup icon size", *popup2.iconSize, 24.0);

    row("m3 search bar shape", *searchBarDefaults(t.m3).shape->resolve({}), ShapeBorder::stadium());
    row("m3 search bar hover", *searchBarDefaults(t.m3).overlayColor->resolve({WidgetState::hovered}),
        withOpacity(*cs.onSurface, 0.08));
    row("m2 search bar padding", ltr(*searchBarDefaults(t.m2).padding->resolve({})),
        EdgeInsets::symmetric(8, 0));
    row("m3 search view header", *searchViewDefaults(t.m3).headerHeight, 72.0);
    row("m2 search view divider", *searchViewDefaults(t.m2).dividerColor, cs2.resolvedOutline());
    row("m2 search view constraints", *searchViewDefaults(t.m2).constraints,
        (BoxConstraints{360, kInfinity, 240, kInfinity}));
}

// Covers list tiles, expansion tiles and data tables. The m2 rows mostly expect fixed alpha
// colours or theme fields, while the m3 rows expect scheme roles.
void TestDefaultsControls::lists_data() {
    columns();
    const Themes& t = themes();
    const ColorScheme& cs = t.m3.colorScheme;
    const ColorScheme& cs2 = t.m2.colorScheme;

    const ListTileThemeData tile3 = listTileDefaults(t.m3);
    // fromLTRB(16, 0, 24, 0) puts more padding at the end than at the start. The m2 tile below
    // pads 16 on both sides.
    row("m3 tile padding", ltr(*tile3.contentPadding), EdgeInsets::fromLTRB(16, 0, 24, 0));
    row("m3 tile leading width", *tile3.minLeadingWidth, 24.0);
    row("m3 tile vertical padding", *tile3.minVerticalPadding, 8.0);
    row("m3 tile subtitle", *tile3.subtitleTextStyle->color, *cs.onSurfaceVariant);
    row("m3 tile height", *tile3.minTileHeight, 56.0);
    const ListTileThemeData tile2 = listTileDefaults(t.m2);
    row("m2 tile padding", ltr(*tile2.contentPadding), EdgeInsets::symmetric(16, 0));
    row("m2 tile leading width", *tile2.minLeadingWidth, 40.0);
    row("m2 tile vertical padding", *tile2.minVerticalPadding, 4.0);
    // 0x73 is alpha 115, about 45% black. The m2dark variant switches to opaque white.
    row("m2 tile icon", *tile2.iconColor, QColor(0, 0, 0, 0x73));
    row("m2 tile title", *tile2.titleTextStyle, t.m2.textTheme.titleMedium);
    row("m2 tile selected", *tile2.selectedColor, cs2.resolvedPrimary());
    row("m2 dark tile icon", *listTileDefaults(t.m2dark).iconColor, QColor(255, 255, 255));

    row("m3 expansion text", *expansionTileDefaults(t.m3).textColor, *cs.onSurface);
    row("m3 expansion collapsed icon", *expansionTileDefaults(t.m3).collapsedIconColor, *cs.onSurfaceVariant);
    row("m2 expansion text", *expansionTileDefaults(t.m2).textColor, cs2.resolvedPrimary());
    row("m2 expansion collapsed icon", *expansionTileDefaults(t.m2).collapsedIconColor,
        t.m2.unselectedWidgetColor);
    row("m2 expansion padding", ltr(*expansionTileDefaults(t.m2).tilePadding), EdgeInsets::symmetric(16, 0));

    // Both designs take table headings from titleSmall of their own text theme.
    row("m3 table heading", *dataTableDefaults(t.m3).headingTextStyle, t.m3.textTheme.titleSmall);
    row("m2 table heading", *dataTableDefaults(t.m2).headingTextStyle, t.m2.textTheme.titleSmall);
    row("m3 table selected row", *dataTableDefaults(t.m3).dataRowColor->resolve(kSelected),
        withOpacity(*cs.primary, 0.08));
    row("m2 table column spacing", *dataTableDefaults(t.m2).columnSpacing, 56.0);
}

// Q_OBJECT is declared in this source file, so the moc output included below has to be compiled as
// part of it.
KIVO_TEST_MAIN(TestDefaultsControls)
#include "tst_defaults_controls.moc"
