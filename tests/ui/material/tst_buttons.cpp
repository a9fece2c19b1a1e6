// Material buttons: each variant's surface takes the colour of its state (idle, hovered, pressed,
// keyboard-focused, disabled) with the state layer laid over it; the elevation change of a hover
// animates on the toolkit's clock and the ink grows from the press point; presses by pointer and
// keyboard, long presses, hover and focus reach their callbacks only while enabled; sizes follow
// the density; icon buttons draw their selected look and floating buttons their four sizes.
// With KIVO_BUTTON_GALLERY set to a folder, the light and dark galleries are saved there as PNGs.
#include "ui/material/button_style_button.h"
#include "ui/material/component_defaults.h"
#include "ui/material/floating_action_button.h"
#include "ui/material/icon_button.h"
#include "ui/material/material.h"
#include "ui/material/theme.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/text.h"

#include <QtTest>

using namespace ui;
using namespace ui::material;

namespace {

const IconData kAdd{0xE145, QStringLiteral("Material Icons"), false};
const IconData kFavorite{0xE87D, QStringLiteral("Material Icons"), false};

ThemeDataPtr theme(Brightness b, VisualDensity density = VisualDensity::standard()) {
    return std::make_shared<const ThemeData>(ThemeData::create(
        {.brightness = b, .colorSchemeSeed = QColor(0x67, 0x50, 0xA4), .visualDensity = density}));
}

// `child` placed at (20, 20) on a page of the theme's surface colour.
WidgetPtr page(ThemeDataPtr data, WidgetPtr child) {
    const QColor surface = data->colorScheme.resolvedSurface();
    return make<Theme>(
        {.data = data,
         .child = make<Material>({.color = surface,
                                  .animationDuration = Material::Duration(0),
                                  .child = make<Stack>({.children = {make<Positioned>(
                                                            {.left = 20, .top = 20, .child = child})}})})});
}

WidgetPtr label(const QString& text) {
    return make<Text>({.data = text});
}

QColor over(const QColor& base, const QColor& layer) {
    const double a = layer.alphaF();
    return QColor::fromRgbF(base.redF() * (1 - a) + layer.redF() * a,
                            base.greenF() * (1 - a) + layer.greenF() * a,
                            base.blueF() * (1 - a) + layer.blueF() * a);
}

bool near(const QColor& a, const QColor& b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

#define QVERIFY_COLOR(actual, expected)            \
    QVERIFY2(near(actual, expected),               \
             qPrintable(QStringLiteral("%1 vs %2") \
                            .arg((actual).name(QColor::HexArgb), (expected).name(QColor::HexArgb))))

}  // namespace

class TestButtons : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void stateColors_data();
    void stateColors();
    void hoverElevationAnimates();
    void splashGrowsFromThePressPoint();
    void callbacks_data();
    void callbacks();
    void disabledButtonIgnoresEverything();
    void sizeFollowsDensityAndIcon_data();
    void sizeFollowsDensityAndIcon();
    void styleOverridesPerState();
    void iconButtonVariants_data();
    void iconButtonVariants();
    void floatingButtonSizes_data();
    void floatingButtonSizes();
    void gallery_data();
    void gallery();
};

void TestButtons::stateColors_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("state");
    for (ButtonVariant v : {ButtonVariant::elevated, ButtonVariant::filled, ButtonVariant::filledTonal,
                            ButtonVariant::outlined, ButtonVariant::text})
        for (const char* s : {"idle", "hovered", "pressed", "focused", "disabled"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(int(v)).arg(s))) << int(v) << QString(s);
}

// The surface near the button's right end (away from the label and the press point), compared
// with the variant's defaults resolved for the state and laid over the page.
void TestButtons::stateColors() {
    QFETCH(int, variant);
    QFETCH(QString, state);
    const ThemeDataPtr data = theme(Brightness::light);
    const ButtonStyle d = buttonDefaults(*data, ButtonVariant(variant));
    testing::WidgetTester t({400, 200});
    const bool disabled = state == u"disabled";
    t.pumpWidget(
        page(data, make<ButtonStyleButton>({.key = ValueKey("b"),
                                            .onPressed = disabled ? nullptr : std::function<void()>([] {}),
                                            .variant = ButtonVariant(variant),
                                            .child = label("Button label")})));
    const QRectF r = t.rectOf(ValueKey("b"));
    QVERIFY(r.width() > 100);
    const QPointF probe(r.right() - 12, r.center().y());
    WidgetStates states;
    if (state == u"hovered") {
        t.mouseMove(r.center());
        t.pump(300);
        states = {WidgetState::hovered};
    } else if (state == u"pressed") {
        // Pressed at the far left: the probe sees the pressed highlight before the splash comes.
        t.mouseMove(QPointF(r.left() + 2, r.center().y()));
        t.pump(300);
        t.mouseDown(QPointF(r.left() + 2, r.center().y()));
        t.pump(100);
        t.pump(100);
        states = {WidgetState::hovered, WidgetState::pressed};
    } else if (state == u"focused") {
        QVERIFY(t.sendKeyEvent(Qt::Key_Tab));
        t.pump(300);
        states = {WidgetState::focused};
    } else if (disabled) {
        states = {WidgetState::disabled};
    }
    const QColor page = data->colorScheme.resolvedSurface();
    QColor expected = over(page, *d.backgroundColor->resolve(states));
    // The highlights of the hovered, focused and pressed states are laid one over the other.
    for (WidgetState s : {WidgetState::hovered, WidgetState::focused, WidgetState::pressed})
        if (states.contains(s)) expected = over(expected, *d.overlayColor->resolve({s}));
    QVERIFY_COLOR(t.pixel(probe), expected);
    if (state == u"pressed") t.mouseUp(QPointF(r.left() + 2, r.center().y()));
}

void TestButtons::hoverElevationAnimates() {
    const ThemeDataPtr data = theme(Brightness::light);
    testing::WidgetTester t({400, 200});
    t.pumpWidget(page(data, make<ButtonStyleButton>(
                                {.key = ValueKey("b"),
                                 .onPressed = [] {},
                                 .style = ButtonStyle{.overlayColor = ColorProperty::all(QColor(0, 0, 0, 0))},
                                 .child = label("Elevated")})));
    const QRectF r = t.rectOf(ValueKey("b"));
    // The shadow a few pixels below the bottom edge deepens as the elevation goes from 1 to 3.
    const QPointF below(r.center().x(), r.bottom() + 3);
    const int idle = t.pixel(below).lightness();
    t.mouseMove(r.center());
    t.pump();
    QCOMPARE(t.pixel(below).lightness(), idle);
    t.pump(100);
    const int midway = t.pixel(below).lightness();
    t.pump(150);
    const int hovered = t.pixel(below).lightness();
    QVERIFY2(midway < idle && hovered < midway,
             qPrintable(QStringLiteral("%1 %2 %3").arg(idle).arg(midway).arg(hovered)));
    t.pump(300);
    QCOMPARE(t.pixel(below).lightness(), hovered);
    // Leaving runs back to the resting shadow.
    t.mouseMove(QPointF(380, 180));
    t.pumpAndSettle();
    QVERIFY(std::abs(t.pixel(below).lightness() - idle) <= 1);
}

void TestButtons::splashGrowsFromThePressPoint() {
    const ThemeDataPtr data = theme(Brightness::light);
    testing::WidgetTester t({400, 200});
    const QColor splash(255, 0, 0, 255);
    ButtonStyle style;
    style.overlayColor = ColorProperty::of({{{WidgetState::pressed}, splash}}, QColor(0, 0, 0, 0));
    style.backgroundColor = ColorProperty::all(QColor(255, 255, 255));
    style.elevation = DoubleProperty::all(0);
    style.fixedSize = WidgetStateProperty<QSizeF>::all(QSizeF(300, 60));
    t.pumpWidget(
        page(data, make<ButtonStyleButton>(
                       {.key = ValueKey("b"), .onPressed = [] {}, .style = style, .child = label("")})));
    const QRectF r = t.rectOf(ValueKey("b"));
    QCOMPARE(r.size(), QSizeF(300, 60));
    const QPointF press(r.left() + 40, r.center().y());
    t.mouseDown(press);
    // The pressed highlight is transparent-free here (same colour), so probe the splash's reach
    // on a white surface by its edge: near the press point first, far away only later.
    t.pump(16);
    const QColor nearEarly = t.pixel(press + QPointF(3, 0));
    const QColor farEarly = t.pixel(QPointF(r.right() - 10, r.center().y()));
    QVERIFY2(nearEarly.green() < farEarly.green(), qPrintable(nearEarly.name() + farEarly.name()));
    t.pump(1000);
    QVERIFY_COLOR(t.pixel(QPointF(r.right() - 10, r.center().y())), splash);
    // The ink stays inside the stadium: the corner outside the rounded end shows the page.
    QVERIFY_COLOR(t.pixel(QPointF(r.right() - 2, r.top() + 2)), data->colorScheme.resolvedSurface());
    t.mouseUp(press);
    t.pump(400);
    t.pump();
    QVERIFY_COLOR(t.pixel(QPointF(r.right() - 10, r.center().y())), QColor(255, 255, 255));
}

void TestButtons::callbacks_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("expected");
    QTest::newRow("click") << "click"
                           << "hover:1 press";
    QTest::newRow("long press") << "long"
                                << "hover:1 long";
    QTest::newRow("space on the focused button") << "space"
                                                 << "focus:1 press";
    QTest::newRow("enter on the focused button") << "enter"
                                                 << "focus:1 press";
    QTest::newRow("hover in and out") << "hover"
                                      << "hover:1 hover:0";
    QTest::newRow("focus moves on") << "blur"
                                    << "focus:1 focus:0";
}

void TestButtons::callbacks() {
    QFETCH(QString, gesture);
    QFETCH(QString, expected);
    QStringList log;
    testing::WidgetTester t({400, 200});
    auto button = [&log](const char* key, bool withLog) {
        return make<ButtonStyleButton>({.key = ValueKey(key),
                                        .onPressed =
                                            [&log, withLog] {
                                                if (withLog) log << "press";
                                            },
                                        .onLongPress =
                                            [&log, withLog] {
                                                if (withLog) log << "long";
                                            },
                                        .onHover =
                                            [&log, withLog](bool on) {
                                                if (withLog) log << QStringLiteral("hover:%1").arg(int(on));
                                            },
                                        .onFocusChange =
                                            [&log, withLog](bool on) {
                                                if (withLog) log << QStringLiteral("focus:%1").arg(int(on));
                                            },
                                        .variant = ButtonVariant::text,
                                        .child = label(key)});
    };
    t.pumpWidget(page(theme(Brightness::light),
                      make<Row>({.settings = {.mainAxisSize = MainAxisSize::min},
                                 .children = {button("first", true), button("second", false)}})));
    const QPointF at = t.rectOf(ValueKey("first")).center();
    if (gesture == u"click") {
        t.mouseMove(at);
        t.click(at);
        t.pump(400);
    } else if (gesture == u"long") {
        t.mouseMove(at);
        t.mouseDown(at);
        t.pump(700);
        t.mouseUp(at);
        t.pump();
    } else if (gesture == u"space" || gesture == u"enter") {
        QVERIFY(t.sendKeyEvent(Qt::Key_Tab));
        QVERIFY(t.sendKeyEvent(gesture == u"space" ? Qt::Key_Space : Qt::Key_Return));
        t.pump(300);
    } else if (gesture == u"hover") {
        t.mouseMove(at);
        t.pump(100);
        t.mouseMove(QPointF(390, 190));
        t.pump(100);
    } else {
        QVERIFY(t.sendKeyEvent(Qt::Key_Tab));
        QVERIFY(t.sendKeyEvent(Qt::Key_Tab));
        t.pump();
    }
    QCOMPARE(log.join(' '), expected);
}

void TestButtons::disabledButtonIgnoresEverything() {
    QStringList log;
    testing::WidgetTester t({400, 200});
    const ThemeDataPtr data = theme(Brightness::light);
    t.pumpWidget(page(data, make<ButtonStyleButton>({.key = ValueKey("b"),
                                                     .onHover = [&log](bool) { log << "hover"; },
                                                     .onFocusChange = [&log](bool) { log << "focus"; },
                                                     .variant = ButtonVariant::filled,
                                                     .child = label("Disabled")})));
    const QRectF r = t.rectOf(ValueKey("b"));
    const QPointF probe(r.right() - 10, r.center().y());
    const QColor idle = t.pixel(probe);
    t.mouseMove(r.center());
    t.pump(300);
    QCOMPARE(t.cursorShape(), Qt::ArrowCursor);
    t.mouseDown(r.center());
    t.pump(300);
    QVERIFY_COLOR(t.pixel(probe), idle);
    t.mouseUp(r.center());
    t.sendKeyEvent(Qt::Key_Tab);
    t.sendKeyEvent(Qt::Key_Space);
    t.pump(300);
    QVERIFY(log.isEmpty());
    QVERIFY_COLOR(idle, over(data->colorScheme.resolvedSurface(),
                             withOpacity(data->colorScheme.resolvedOnSurface(), 0.12)));
}

void TestButtons::sizeFollowsDensityAndIcon_data() {
    QTest::addColumn<double>("density");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("leftPadding");
    QTest::newRow("standard") << 0.0 << false << 40.0 << 24.0;
    QTest::newRow("compact") << -2.0 << false << 32.0 << 24.0;
    QTest::newRow("comfortable") << -1.0 << false << 36.0 << 24.0;
    QTest::newRow("standard with icon") << 0.0 << true << 40.0 << 16.0;
}

void TestButtons::sizeFollowsDensityAndIcon() {
    QFETCH(double, density);
    QFETCH(bool, withIcon);
    QFETCH(double, height);
    QFETCH(double, leftPadding);
    testing::WidgetTester t({400, 200});
    WidgetPtr face = make<SizedBox>({.key = ValueKey("face"), .width = 100, .height = 10});
    if (withIcon)
        face = ButtonStyleButton::iconAndLabel(make<Icon>({.key = ValueKey("icon"), .icon = kAdd}), face);
    t.pumpWidget(page(theme(Brightness::light, {density, density}),
                      make<ButtonStyleButton>({.key = ValueKey("b"),
                                               .onPressed = [] {},
                                               .variant = ButtonVariant::filled,
                                               .withIcon = withIcon,
                                               .child = face})));
    const QRectF r = t.rectOf(ValueKey("b"));
    QCOMPARE(r.height(), height);
    const QRectF first = t.rectOf(ValueKey(withIcon ? "icon" : "face"));
    QCOMPARE(first.left() - r.left(), leftPadding);
    QCOMPARE(first.center().y(), r.center().y());
    if (withIcon) {
        QCOMPARE(first.size(), QSizeF(18, 18));
        QCOMPARE(t.rectOf(ValueKey("face")).left() - first.right(), 8.0);
    }
}

void TestButtons::styleOverridesPerState() {
    // The widget's style wins per member and per state; what it leaves out comes from the defaults.
    const ThemeDataPtr data = theme(Brightness::light);
    testing::WidgetTester t({400, 200});
    ButtonStyle style;
    style.backgroundColor =
        ColorProperty::of({{{WidgetState::hovered}, QColor(0, 200, 0)}}, QColor(0, 0, 200));
    style.overlayColor = ColorProperty::all(QColor(0, 0, 0, 0));
    style.shape = ShapeProperty::all(ShapeBorder::rectangle());
    style.side = BorderSideProperty::all(BorderSide{QColor(255, 0, 0), 3.0});
    t.pumpWidget(page(data, make<ButtonStyleButton>({.key = ValueKey("b"),
                                                     .onPressed = [] {},
                                                     .style = style,
                                                     .variant = ButtonVariant::filled,
                                                     .child = label("Styled")})));
    const QRectF r = t.rectOf(ValueKey("b"));
    QVERIFY_COLOR(t.pixel(QPointF(r.right() - 8, r.center().y())), QColor(0, 0, 200));
    // Square corners with the red side drawn inside.
    QVERIFY_COLOR(t.pixel(r.topLeft() + QPointF(1, 1)), QColor(255, 0, 0));
    t.mouseMove(r.center());
    t.pumpAndSettle();
    QVERIFY_COLOR(t.pixel(QPointF(r.right() - 8, r.center().y())), QColor(0, 200, 0));
}

void TestButtons::iconButtonVariants_data() {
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

void TestButtons::iconButtonVariants() {
    QFETCH(int, variant);
    QFETCH(int, selected);
    QFETCH(QString, role);
    const ThemeDataPtr data = theme(Brightness::light);
    const ColorScheme& cs = data->colorScheme;
    testing::WidgetTester t({200, 200});
    t.pumpWidget(page(data, make<IconButton>({.key = ValueKey("b"),
                                              .icon = make<Icon>({.icon = kFavorite}),
                                              .selectedIcon = make<Icon>({.icon = kAdd}),
                                              .isSelected = selected < 0 ? std::nullopt
                                                                         : std::optional<bool>(selected == 1),
                                              .variant = IconButtonVariant(variant),
                                              .onPressed = [] {}})));
    const QRectF r = t.rectOf(ValueKey("b"));
    QCOMPARE(r.size(), QSizeF(40, 40));
    const QColor expected = role == u"primary"                   ? cs.resolvedPrimary()
                            : role == u"surfaceContainerHighest" ? cs.resolvedSurfaceContainerHighest()
                            : role == u"secondaryContainer"      ? cs.resolvedSecondaryContainer()
                            : role == u"inverseSurface"          ? cs.resolvedInverseSurface()
                                                                 : cs.resolvedSurface();
    // Just inside the circle, clear of the 24 x 24 icon.
    QVERIFY_COLOR(t.pixel(QPointF(r.center().x(), r.top() + 4)), expected);
    // The outlined button draws its outline only while unselected.
    if (variant == int(IconButtonVariant::outlined)) {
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
                  auto* icon = dynamic_cast<const Icon*>(&e->widget());
                  return icon && icon->args.icon == kAdd;
              }).size(),
             size_t(selected == 1 ? 1 : 0));
}

void TestButtons::floatingButtonSizes_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QSizeF>("expected");
    QTest::addColumn<double>("cornerRadius");
    QTest::newRow("small") << int(FloatingActionButtonSize::small) << QSizeF(40, 40) << 12.0;
    QTest::newRow("regular") << int(FloatingActionButtonSize::regular) << QSizeF(56, 56) << 16.0;
    QTest::newRow("large") << int(FloatingActionButtonSize::large) << QSizeF(96, 96) << 28.0;
    QTest::newRow("extended") << int(FloatingActionButtonSize::extended) << QSizeF(-1, 56) << 16.0;
}

void TestButtons::floatingButtonSizes() {
    QFETCH(int, size);
    QFETCH(QSizeF, expected);
    QFETCH(double, cornerRadius);
    const ThemeDataPtr data = theme(Brightness::light);
    testing::WidgetTester t({400, 200});
    int presses = 0;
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
    const QColor container = over(data->colorScheme.resolvedPrimaryContainer(), QColor(0, 0, 0, 0));
    // Inside the rounded corner the container; in the corner's cut the page (the shadow darkens it a
    // little, so only its lightness is checked).
    QVERIFY_COLOR(t.pixel(r.topLeft() + QPointF(cornerRadius, 2)), container);
    QVERIFY(t.pixel(r.topLeft() + QPointF(1, 1)).lightness() > container.lightness());
    t.click(r.center());
    t.pump(300);
    QCOMPARE(presses, 1);
}

void TestButtons::gallery_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Every kind side by side; the filled button's container is the scheme's primary in both.
void TestButtons::gallery() {
    QFETCH(bool, dark);
    const ThemeDataPtr data = theme(dark ? Brightness::dark : Brightness::light);
    testing::WidgetTester t({760, 260});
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
    auto row = [](WidgetList children) {
        return make<Row>({.settings = {.mainAxisSize = MainAxisSize::min}, .children = std::move(children)});
    };
    WidgetList labelled, disabled, icons;
    const std::pair<ButtonVariant, const char*> kinds[] = {{ButtonVariant::elevated, "Elevated"},
                                                           {ButtonVariant::filled, "Filled"},
                                                           {ButtonVariant::filledTonal, "Tonal"},
                                                           {ButtonVariant::outlined, "Outlined"},
                                                           {ButtonVariant::text, "Text"}};
    for (const auto& [v, name] : kinds) {
        labelled.push_back(button(v, name, true));
        disabled.push_back(button(v, name, false, true));
    }
    for (IconButtonVariant v : {IconButtonVariant::standard, IconButtonVariant::filled,
                                IconButtonVariant::filledTonal, IconButtonVariant::outlined})
        for (bool on : {false, true})
            icons.push_back(make<Padding>({.padding = EdgeInsets::all(4),
                                           .child = make<IconButton>({.icon = make<Icon>({.icon = kFavorite}),
                                                                      .isSelected = on,
                                                                      .variant = v,
                                                                      .onPressed = [] {}})}));
    WidgetList fabs;
    for (FloatingActionButtonSize s : {FloatingActionButtonSize::small, FloatingActionButtonSize::regular,
                                       FloatingActionButtonSize::large, FloatingActionButtonSize::extended})
        fabs.push_back(
            make<Padding>({.padding = EdgeInsets::all(8),
                           .child = make<FloatingActionButton>(
                               {.size = s,
                                .child = make<Icon>({.icon = kAdd}),
                                .label = s == FloatingActionButtonSize::extended ? label("Compose") : nullptr,
                                .onPressed = [] {}})}));
    t.pumpWidget(
        page(data, make<Column>({.settings = {.mainAxisSize = MainAxisSize::min,
                                              .crossAxisAlignment = CrossAxisAlignment::start},
                                 .children = {row(labelled), row(disabled), row(icons), row(fabs)}})));
    const QImage image = t.grab();
    if (const QByteArray dir = qgetenv("KIVO_BUTTON_GALLERY"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + (dark ? "/buttons_dark.png" : "/buttons_light.png"));
    const QRectF filled = t.rectOf(ValueKey("filled"));
    QVERIFY_COLOR(t.pixel(QPointF(filled.left() + 8, filled.center().y()), false),
                  data->colorScheme.resolvedPrimary());
}

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
