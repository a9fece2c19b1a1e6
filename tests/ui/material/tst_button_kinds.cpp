// Icon buttons draw each look's container (filled, tonal, outlined; toggled on and off) inside
// their circle and swap in the selected icon; floating action buttons take the size and corner of
// each of their four sizes and press. The gallery draws every kind in the light and the dark theme
// (with KIVO_BUTTON_GALLERY set to a folder, saved there as PNGs).
#include "support/button_scene.h"
#include "support/test_main.h"
#include "ui/material/button_style_button.h"
#include "ui/material/floating_action_button.h"
#include "ui/material/icon_button.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/padding.h"

using namespace ui;
using namespace ui::material;
using namespace ui::material::button_scene;

// Each _data slot fills rows that its matching slot reads with QFETCH, and that slot runs once per
// row.
class TestButtonKinds : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void iconButtonVariants_data();
    void iconButtonVariants();
    void floatingButtonSizes_data();
    void floatingButtonSizes();
    void gallery_data();
    void gallery();
};

// A selected value of −1 leaves isSelected unset. role names the colour-scheme colour expected
// inside the circle, and "none" means no container, so the page surface shows.
void TestButtonKinds::iconButtonVariants_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("selected");  // -1: not toggleable
    QTest::addColumn<QString>("role");  // the expected container's colour-scheme role
    QTest::newRow("standard") << int(IconButtonVariant::standard) << -1 << "none";
    QTest::newRow("filled") << int(IconButtonVariant::filled) << -1 << "primary";
    QTest::newRow("filled off") << int(IconButtonVariant::filled) << 0 << "surfaceContainerHighest";
    QTest::newRow("filled on") << int(IconButtonVariant::filled) << 1 << "primary";
    QTest::newRow("tonal") << int(IconButtonVariant::filledTonal) << -1 << "secondaryContainer";
    QTest::newRow("tonal off") << int(IconButtonVariant::filledTonal) << 0 << "surfaceContainerHighest";
    QTest::newRow("outlined off") << int(IconButtonVariant::outlined) << 0 << "none";
    QTest::newRow("outlined on") << int(IconButtonVariant::outlined) << 1 << "inverseSurface";
}

void TestButtonKinds::iconButtonVariants() {
    QFETCH(int, variant);
    QFETCH(int, selected);
    QFETCH(QString, role);
    const ThemeDataPtr data = theme(Brightness::light);
    const ColorScheme& cs = data->colorScheme;
    testing::WidgetTester t({200, 200});
    // isSelected is nullopt for −1; otherwise it is true only for 1.
    t.pumpWidget(page(data, make<IconButton>({.key = ValueKey("b"),
                                              .icon = make<Icon>({.icon = kFavorite}),
                                              .selectedIcon = make<Icon>({.icon = kAdd}),
                                              .isSelected = selected < 0 ? std::nullopt
                                                                         : std::optional<bool>(selected == 1),
                                              .variant = IconButtonVariant(variant),
                                              .onPressed = [] {}})));
    const QRectF r = t.rectOf(ValueKey("b"));
    // Every variant measures 40 × 40.
    QCOMPARE(r.size(), QSizeF(40, 40));
    // Maps the role name to its resolved colour. Anything unmatched, such as "none", expects the
    // surface.
    const QColor expected = role == u"primary"                   ? cs.resolvedPrimary()
                            : role == u"surfaceContainerHighest" ? cs.resolvedSurfaceContainerHighest()
                            : role == u"secondaryContainer"      ? cs.resolvedSecondaryContainer()
                            : role == u"inverseSurface"          ? cs.resolvedInverseSurface()
                                                                 : cs.resolvedSurface();
    // Just inside the circle, clear of the 24 x 24 icon.
    QVERIFY_COLOR(t.pixel(QPointF(r.center().x(), r.top() + 4)), expected);
    // The outlined button draws its outline only while unselected.
    if (variant == int(IconButtonVariant::outlined)) {
        // Half a pixel inside the top edge samples the ring. A selected outlined button fills it
        // with inverseSurface instead of drawing the outline.
        const QColor edge = t.pixel(QPointF(r.center().x(), r.top() + 0.5));
        if (selected == 1)
            QVERIFY_COLOR(edge, cs.resolvedInverseSurface());
        else
            QVERIFY_COLOR(edge, cs.resolvedOutline());
    }
    // Corners stay outside the circle.
    QVERIFY_COLOR(t.pixel(r.topLeft() + QPointF(2, 2)), cs.resolvedSurface());
    // The selected icon replaces the icon while selected.
    QCOMPARE(t.findElements([](Element* e) {
                  // dynamic_cast skips widgets that are not Icons, and a match needs kAdd, which
                  // only the selected icon uses. So the count is 1 when selected and 0 when
                  // unselected or not toggleable.
                  auto* icon = dynamic_cast<const Icon*>(&e->widget());
                  return icon && icon->args.icon == kAdd;
              }).size(),
             size_t(selected == 1 ? 1 : 0));
}

// A width of −1 marks the extended size: its width follows the label, so the test only checks that
// it exceeds 100.
void TestButtonKinds::floatingButtonSizes_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QSizeF>("expected");
    QTest::addColumn<double>("cornerRadius");
    QTest::newRow("small") << int(FloatingActionButtonSize::small) << QSizeF(40, 40) << 12.0;
    QTest::newRow("regular") << int(FloatingActionButtonSize::regular) << QSizeF(56, 56) << 16.0;
    QTest::newRow("large") << int(FloatingActionButtonSize::large) << QSizeF(96, 96) << 28.0;
    QTest::newRow("extended") << int(FloatingActionButtonSize::extended) << QSizeF(-1, 56) << 16.0;
}

void TestButtonKinds::floatingButtonSizes() {
    QFETCH(int, size);
    QFETCH(QSizeF, expected);
    QFETCH(double, cornerRadius);
    const ThemeDataPtr data = theme(Brightness::light);
    testing::WidgetTester t({400, 200});
    int presses = 0;
    // Only the extended size gets a label; the others show the icon alone.
    const bool extended = size == int(FloatingActionButtonSize::extended);
    t.pumpWidget(page(data, make<FloatingActionButton>({.key = ValueKey("fab"),
                                                        .size = FloatingActionButtonSize(size),
                                                        .child = make<Icon>({.icon = kAdd}),
                                                        .label = extended ? label("Create") : nullptr,
                                                        .onPressed = [&presses] { ++presses; }})));
    const QRectF r = t.rectOf(ValueKey("fab"));
    QCOMPARE(r.height(), expected.height());
    if (expected.width() > 0)
        QCOMPARE(r.width(), expected.width());
    else
        QVERIFY(r.width() > 100);
    // Blending a fully clear layer leaves primaryContainer's channels unchanged but opaque, so it
    // compares like a sampled pixel.
    const QColor container = over(data->colorScheme.resolvedPrimaryContainer(), QColor(0, 0, 0, 0));
    // Inside the rounded corner the container; in the corner's cut the page (the shadow darkens it a
    // little, so only its lightness is checked).
    QVERIFY_COLOR(t.pixel(r.topLeft() + QPointF(cornerRadius, 2)), container);
    QVERIFY(t.pixel(r.topLeft() + QPointF(1, 1)).lightness() > container.lightness());
    // The press count is read only after clicking the centre and pumping 300 ms.
    t.click(r.center());
    t.pump(300);
    QCOMPARE(presses, 1);
}

// One row per brightness; each saves its own picture.
void TestButtonKinds::gallery_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Every kind side by side; the filled button's container is the scheme's primary in both.
void TestButtonKinds::gallery() {
    QFETCH(bool, dark);
    const ThemeDataPtr data = theme(dark ? Brightness::dark : Brightness::light);
    testing::WidgetTester t({760, 260});
    // Builds one padded ButtonStyleButton. Only the enabled, label-only filled button gets the key
    // "filled", so rectOf finds exactly one. A null onPressed disables the button, and icon adds
    // kAdd before the label through iconAndLabel.
    auto button = [](ButtonVariant v, const QString& text, bool enabled, bool icon = false) {
        WidgetPtr face = label(text);
        if (icon) face = ButtonStyleButton::iconAndLabel(make<Icon>({.icon = kAdd}), face);
        return make<Padding>(
            {.padding = EdgeInsets::all(6),
             .child = make<ButtonStyleButton>(
                 {.key = v == ButtonVariant::filled && enabled && !icon ? ValueKey("filled") : Key(),
                  .onPressed = enabled ? std::function<void()>([] {}) : nullptr,
                  .variant = v,
                  .withIcon = icon,
                  .child = face})});
    };
    // Each row takes only the width its children need.
    auto row = [](WidgetList children) {
        return make<Row>({.settings = {.mainAxisSize = MainAxisSize::min}, .children = std::move(children)});
    };
    WidgetList labelled, disabled, icons;
    // Each of the five kinds adds an enabled labelled button to the first row and a disabled
    // button with an icon to the second.
    const std::pair<ButtonVariant, const char*> kinds[] = {{ButtonVariant::elevated, "Elevated"},
                                                           {ButtonVariant::filled, "Filled"},
                                                           {ButtonVariant::filledTonal, "Tonal"},
                                                           {ButtonVariant::outlined, "Outlined"},
                                                           {ButtonVariant::text, "Text"}};
    for (const auto& [v, name] : kinds) {
        labelled.push_back(button(v, name, true));
        disabled.push_back(button(v, name, false, true));
    }
    // Four icon-button looks, each unselected and then selected, make eight buttons in the third
    // row.
    for (IconButtonVariant v : {IconButtonVariant::standard, IconButtonVariant::filled,
                                IconButtonVariant::filledTonal, IconButtonVariant::outlined})
        for (bool on : {false, true})
            icons.push_back(make<Padding>({.padding = EdgeInsets::all(4),
                                           .child = make<IconButton>({.icon = make<Icon>({.icon = kFavorite}),
                                                                      .isSelected = on,
                                                                      .variant = v,
                                                                      .onPressed = [] {}})}));
    WidgetList fabs;
    // Four floating action buttons make the last row; only the extended one carries a label.
    for (FloatingActionButtonSize s : {FloatingActionButtonSize::small, FloatingActionButtonSize::regular,
                                       FloatingActionButtonSize::large, FloatingActionButtonSize::extended})
        fabs.push_back(
            make<Padding>({.padding = EdgeInsets::all(8),
                           .child = make<FloatingActionButton>(
                               {.size = s,
                                .child = make<Icon>({.icon = kAdd}),
                                .label = s == FloatingActionButtonSize::extended ? label("Compose") : nullptr,
                                .onPressed = [] {}})}));
    // The four rows stack top to bottom, aligned to the start.
    t.pumpWidget(
        page(data, make<Column>({.settings = {.mainAxisSize = MainAxisSize::min,
                                              .crossAxisAlignment = CrossAxisAlignment::start},
                                 .children = {row(labelled), row(disabled), row(icons), row(fabs)}})));
    const QImage image = t.grab();
    // Saved as buttons_light.png or buttons_dark.png, depending on the row.
    if (const QByteArray dir = qgetenv("KIVO_BUTTON_GALLERY"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + (dark ? "/buttons_dark.png" : "/buttons_light.png"));
    // Eight pixels inside the filled button's left edge at mid-height lands on its container,
    // clear of the label, and must match primary in both themes.
    const QRectF filled = t.rectOf(ValueKey("filled"));
    QVERIFY_COLOR(t.pixel(QPointF(filled.left() + 8, filled.center().y()), false),
                  data->colorScheme.resolvedPrimary());
}
KIVO_TEST_MAIN(TestButtonKinds)
#include "tst_button_kinds.moc"
