// A tour of the toolkit: styled and rich texts, rows under each main-axis alignment, decorated
// boxes (gradients, borders, radii, shadows, shapes), an icon font glyph, images (raster and SVG),
// scrolling views (a lazy list with a scrollbar, a lazy grid) and a row that answers the pointer
// (hover, press, drag, implicit animation), and buttons that open routes (dialog, menu, sheet, page,
// Material page).
// Usage: toolkit_gallery [--screenshot out.png [--interact | --press | --route NAME]] [--rtl]
//   --interact  before the screenshot: open the panel, drag the box, hover the card
//   --press     before the screenshot: open the panel, drag the box, hold the button down
//   --route     before the screenshot: open the dialog, menu, sheet, page or Material page
//               (material)
#include "interaction.h"
#include "routes.h"
#include "ui/foundation/widget_root.h"
#include "ui/text/font_loader.h"
#include "ui/widgets/align.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/image.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/scroll/grid_view.h"
#include "ui/widgets/scroll/list_view.h"
#include "ui/widgets/scroll/raw_scrollbar.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

#include <QBuffer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <numbers>

using namespace ui;

namespace {

// Returns a TextStyle with only the size and colour set. Callers change other fields on their own
// copy.
TextStyle style(double size, QColor color = QColor(0x1d, 0x1b, 0x20)) {
    TextStyle s;
    s.fontSize = size;
    s.color = color;
    return s;
}

// Wraps plain text in a Text widget with the given style.
WidgetPtr label(const QString& text, TextStyle s) {
    return make<Text>(Text::Args{.data = text, .style = s});
}

// Builds one label for each TextStyle feature shown (bold title, italic, wavy underline,
// line-through with letter spacing, background highlight, shadow), then a rich span and a clipped
// paragraph.
WidgetPtr styledTexts() {
    TextStyle title = style(24);
    title.fontWeight = FontWeight::bold;
    TextStyle italic = style(15, QColor(0x67, 0x50, 0xa4));
    italic.italic = true;
    TextStyle wavy = style(15);
    wavy.decoration = TextDecoration::underline;
    wavy.decorationStyle = TextDecorationStyle::wavy;
    wavy.decorationColor = QColor(0xb3, 0x26, 0x1e);
    TextStyle struck = style(15, QColor(0x60, 0x60, 0x60));
    // Decorations are flags: lineThrough alone here, while overline | underline below draws both
    // lines.
    struck.decoration = TextDecoration(TextDecoration::lineThrough);
    struck.letterSpacing = 2;
    TextStyle marked = style(15);
    marked.backgroundColor = QColor(0xff, 0xe0, 0x82);
    marked.fontWeight = 500;
    TextStyle shadowed = style(18, QColor(0x1e, 0x88, 0xe5));
    shadowed.fontWeight = FontWeight::bold;
    shadowed.shadows = BoxShadows{BoxShadow{QColor(0, 0, 0, 90), {2, 2}, 0, 0}};

    // The children render after the root text in the order they are pushed, giving "Rich text:
    // bold, a link, dotted over and under".
    TextSpan rich{.text = QStringLiteral("Rich text: ")};
    TextStyle bold = style(15);
    bold.fontWeight = FontWeight::bold;
    TextStyle link = style(15, QColor(0x0b, 0x57, 0xd0));
    link.decoration = TextDecoration::underline;
    TextStyle dotted = style(15, QColor(0x38, 0x6a, 0x20));
    dotted.decoration = TextDecoration(TextDecoration::overline | TextDecoration::underline);
    dotted.decorationStyle = TextDecorationStyle::dotted;
    rich.children.push_back(TextSpan{.text = QStringLiteral("bold, "), .style = bold});
    // The link span has a tap handler, but tapping it does nothing.
    rich.children.push_back(TextSpan{.text = QStringLiteral("a link"), .style = link, .onTap = [] {}});
    rich.children.push_back(TextSpan{.text = QStringLiteral(", "), .style = {}});
    rich.children.push_back(TextSpan{.text = QStringLiteral("dotted over and under"), .style = dotted});

    // The 330-px SizedBox makes the long paragraph wrap. maxLines 2 with TextOverflow::ellipsis
    // cuts it after the second line.
    return make<Column>(
        {.settings = {.crossAxisAlignment = CrossAxisAlignment::start, .spacing = 4},
         .children = {
             label(QStringLiteral("Toolkit gallery"), title),
             label(QStringLiteral("Italic in a purple tone"), italic),
             label(QStringLiteral("Wavy red underline"), wavy),
             label(QStringLiteral("Struck through, spaced letters"), struck),
             label(QStringLiteral("Highlighted medium weight"), marked),
             label(QStringLiteral("Blue with a drop shadow"), shadowed),
             make<Text>(Text::Args{.span = rich, .style = style(15)}),
             make<SizedBox>({.width = 330,
                             .child = make<Text>(Text::Args{
                                 .data = QStringLiteral("A long paragraph is cut after two lines and "
                                                        "ends with an ellipsis where the width runs out, "
                                                        "however much text follows it."),
                                 .style = style(13, QColor(0x49, 0x45, 0x4f)),
                                 .overflow = TextOverflow::ellipsis,
                                 .maxLines = 2})}),
         }});
}

// A rounded bar, 22 px tall and 28 px wide unless w is given.
WidgetPtr chip(QColor c, double w = 28) {
    return make<DecoratedBox>({.decoration = {.color = c, .borderRadius = BorderRadius::circular(6)},
                               .child = make<SizedBox>({.width = w, .height = 22})});
}

// The name sits in a fixed 100-px column so all frames line up. Each frame is 230x30 with 4 px of
// padding on every side, leaving 222x22 for three 28-px chips (84 px) and 138 px of free space.
// Example: spaceBetween puts 69 px in each of the two gaps, and spaceEvenly 34.5 px in each of the
// four.
WidgetPtr alignmentRow(const QString& name, MainAxisAlignment a) {
    const WidgetPtr row =
        make<Row>({.settings = {.mainAxisAlignment = a},
                   .children = {chip(QColor(0x67, 0x50, 0xa4)), chip(QColor(0x7d, 0x52, 0x60)),
                                chip(QColor(0x62, 0x5b, 0x71))}});
    return make<Row>(
        {.children = {
             make<SizedBox>({.width = 100, .child = label(name, style(12, QColor(0x49, 0x45, 0x4f)))}),
             make<DecoratedBox>(
                 {.decoration = {.color = QColor(0xf3, 0xed, 0xf7),
                                 .border = Border::all(BorderSide{QColor(0xca, 0xc4, 0xd0), 1}),
                                 .borderRadius = BorderRadius::circular(4)},
                  .child = make<SizedBox>(
                      {.width = 230,
                       .height = 30,
                       .child = make<Padding>({.padding = EdgeInsets::symmetric(4, 4), .child = row})})}),
         }});
}

// One row for each of five MainAxisAlignment values, stacked 6 px apart.
WidgetPtr alignmentRows() {
    return make<Column>(
        {.settings = {.crossAxisAlignment = CrossAxisAlignment::start, .spacing = 6},
         .children = {alignmentRow(QStringLiteral("start"), MainAxisAlignment::start),
                      alignmentRow(QStringLiteral("center"), MainAxisAlignment::center),
                      alignmentRow(QStringLiteral("end"), MainAxisAlignment::end),
                      alignmentRow(QStringLiteral("spaceBetween"), MainAxisAlignment::spaceBetween),
                      alignmentRow(QStringLiteral("spaceEvenly"), MainAxisAlignment::spaceEvenly)}});
}

// Draws a checkerboard into a 64x64 image and returns it as PNG bytes. Each call paints and
// encodes the image again.
QByteArray checkerPng() {
    QImage img(64, 64, QImage::Format_ARGB32);
    QPainter p(&img);
    // 8x8 squares of 8 px each cover all 64x64 pixels, so none of the image's starting pixels
    // remain. (x + y) % 2 alternates the two colours from square to square.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            p.fillRect(x * 8, y * 8, 8, 8, (x + y) % 2 ? QColor(0x00, 0x96, 0x88) : QColor(0xe0, 0xf2, 0xf1));
    // The painter is ended before save reads the image, so painting is finished first.
    p.end();
    QByteArray bytes;
    // Saving into a QBuffer over a QByteArray keeps the PNG in memory for Image::memory.
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// An inline SVG document with a 100x100 viewBox, passed to Image::memory just like the PNG bytes.
const QByteArray kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\" width=\"100\" height=\"100\">"
    "<circle cx=\"50\" cy=\"50\" r=\"46\" fill=\"#ffd54f\" stroke=\"#f57f17\" stroke-width=\"4\"/>"
    "<circle cx=\"35\" cy=\"40\" r=\"6\" fill=\"#3e2723\"/><circle cx=\"65\" cy=\"40\" r=\"6\" "
    "fill=\"#3e2723\"/>"
    "<path d=\"M30 62 Q50 80 70 62\" stroke=\"#3e2723\" stroke-width=\"5\" fill=\"none\" "
    "stroke-linecap=\"round\"/></svg>";

// Four DecoratedBoxes in a row, in this order: a linear-gradient card with a translucent border
// and shadow, a circle with an off-centre radial gradient, a box with a sweep gradient and four
// differently coloured sides, and a bevelled ShapeDecoration.
WidgetPtr decorations() {
    BoxDecoration card{
        .border = Border::all(BorderSide{QColor(255, 255, 255, 200), 3}),
        .borderRadius = BorderRadius::circular(18),
        .boxShadow = {BoxShadow{QColor(0, 0, 0, 70), {0, 6}, 14, 1}},
        .gradient =
            Gradient::linear({QColor(0x67, 0x50, 0xa4), QColor(0xd0, 0x5c, 0xe3), QColor(0xff, 0x8a, 0x65)},
                             Alignment::topLeft, Alignment::bottomRight),
    };
    TextStyle onCard = style(16, Qt::white);
    onCard.fontWeight = FontWeight::bold;
    Gradient radial = Gradient::radialGradient(
        {QColor(0xff, 0xf5, 0x9d), QColor(0xff, 0x98, 0x00), QColor(0xbf, 0x36, 0x0c)}, Alignment(-0.3, -0.4),
        0.7);
    // The list starts and ends on the same colour, so no colour jump shows where the sweep closes.
    Gradient sweep =
        Gradient::sweep({QColor(0xe5, 0x39, 0x35), QColor(0xfd, 0xd8, 0x35), QColor(0x43, 0xa0, 0x47),
                         QColor(0x1e, 0x88, 0xe5), QColor(0xe5, 0x39, 0x35)});
    // Each side gets its own colour at width 6.
    Border sides;
    sides.top = BorderSide{QColor(0xe5, 0x39, 0x35), 6};
    sides.right = BorderSide{QColor(0x43, 0xa0, 0x47), 6};
    sides.bottom = BorderSide{QColor(0x1e, 0x88, 0xe5), 6};
    sides.left = BorderSide{QColor(0xfd, 0xd8, 0x35), 6};
    ShapeDecoration bevel{.color = QColor(0x26, 0xa6, 0x9a),
                          .shadows = {BoxShadow{QColor(0, 0, 0, 60), {3, 3}, 6, 0}},
                          .shape = ShapeBorder::beveledRectangle(BorderRadius::circular(16),
                                                                 BorderSide{QColor(0x00, 0x4d, 0x40), 2})};
    // A fixed-size box, optionally around a child, which is moved in.
    auto box = [](double w, double h, WidgetPtr child = nullptr) {
        return make<SizedBox>({.width = w, .height = h, .child = std::move(child)});
    };
    return make<Row>(
        {.settings = {.crossAxisAlignment = CrossAxisAlignment::center, .spacing = 22},
         .children = {
             make<DecoratedBox>(
                 {.decoration = card,
                  .child = box(170, 100,
                               make<Center>({.child = label(QStringLiteral("Gradient card"), onCard)}))}),
             make<DecoratedBox>(
                 {.decoration = {.boxShadow = {BoxShadow{QColor(0xbf, 0x36, 0x0c, 120), {0, 0}, 12, 2}},
                                 .gradient = radial,
                                 .shape = BoxShape::circle},
                  .child = box(80, 80)}),
             make<DecoratedBox>({.decoration = {.border = sides,
                                                .borderRadius = BorderRadius::only(Radius::circular(30), {},
                                                                                   {}, Radius::circular(30)),
                                                .gradient = sweep},
                                 .child = box(80, 80)}),
             make<DecoratedBox>({.shapeDecoration = bevel, .child = box(80, 80)}),
         }});
}

WidgetPtr iconsAndImages() {
    // Shows three glyphs from the icon fonts that main loads, then checker images and the SVG.
    // cover scales the 64x64 checker by max(100/64, 64/64) = 1.5625 to 100x100, then crops it to
    // the 100x64 box. The last image blends a colour into the checker with modulate.
    return make<Row>(
        {.settings = {.crossAxisAlignment = CrossAxisAlignment::center, .spacing = 20},
         .children = {
             make<Icon>({.icon = IconData{0xe88a, IconFonts::materialIcons},
                         .size = 48,
                         .color = QColor(0x67, 0x50, 0xa4)}),
             make<Icon>({.icon = IconData{0xe87d, IconFonts::materialIconsOutlined},
                         .size = 40,
                         .color = QColor(0xb3, 0x26, 0x1e)}),
             make<Icon>({.icon = IconData{0xe8b8, IconFonts::materialIconsRound},
                         .size = 40,
                         .color = QColor(0x38, 0x6a, 0x20),
                         .shadows = BoxShadows{BoxShadow{QColor(0, 0, 0, 80), {2, 2}, 0, 0}}}),
             make<DecoratedBox>(
                 {.decoration = {.border = Border::all(
                                     BorderSide{QColor(0x79, 0x74, 0x7e), 1, BorderStyle::solid, 1.0}),
                                 .borderRadius = BorderRadius::circular(12)},
                  .child = Image::memory(checkerPng(), {.width = 100, .height = 64, .fit = BoxFit::cover})}),
             Image::memory(kSvg, {.width = 64, .height = 64}),
             Image::memory(checkerPng(), {.width = 64,
                                          .height = 64,
                                          .color = QColor(0x67, 0x50, 0xa4),
                                          .colorBlendMode = BlendMode::modulate}),
         }});
}

WidgetPtr scrollingViews() {
    // Same fixed-size box helper as in decorations.
    auto box = [](double w, double h, WidgetPtr child = nullptr) {
        return make<SizedBox>({.width = w, .height = h, .child = std::move(child)});
    };
    const BoxDecoration frame{
        .color = Qt::white,
        .border = Border::all(BorderSide{QColor(0xca, 0xc4, 0xd0), 1, BorderStyle::solid, 1.0})};
    // The scrollbar and the list share one controller, so the thumb follows the list's scroll
    // position. The shared_ptr keeps the controller alive while either widget holds it.
    auto list = std::make_shared<ScrollController>(180.0);
    // The list offers 10,000 rows but builds them on demand through itemBuilder. The vertical
    // padding cycles through 6, 9 and 12 with i % 3; e.g. row 4 gets 9. The separator builder puts
    // a 1-px line between rows.
    WidgetPtr lazyList = make<RawScrollbar>(
        {.controller = list,
         .visibility = ScrollbarVisibility::always,
         .thumbColor = QColor(0x1d, 0x1b, 0x20, 77),
         .child = make<ListView>({.controller = list,
                                  .itemCount = 10000,
                                  .itemBuilder =
                                      [](BuildContext&, int i) {
                                          return make<Padding>(
                                              {.padding = EdgeInsets::symmetric(12, 6 + (i % 3) * 3),
                                               .child = label(QStringLiteral("Row %1").arg(i), style(14))});
                                      },
                                  .separatorBuilder =
                                      [](BuildContext&, int) {
                                          return make<ColoredBox>({.color = QColor(0xe7, 0xe0, 0xec),
                                                                   .child = make<SizedBox>({.height = 1})});
                                      }})});
    // The grid's 400 tiles are also built on demand, 4 per row. Hue steps by 29 degrees and wraps
    // at 360; e.g. tile 13 gets 377 % 360 = 17.
    WidgetPtr lazyGrid =
        make<GridView>({.padding = EdgeInsets::all(6),
                        .crossAxisCount = 4,
                        .mainAxisSpacing = 6,
                        .crossAxisSpacing = 6,
                        .itemCount = 400,
                        .itemBuilder = [](BuildContext&, int i) {
                            return make<DecoratedBox>(
                                {.decoration = {.color = QColor::fromHsv((i * 29) % 360, 90, 240),
                                                .borderRadius = BorderRadius::circular(8)},
                                 .child = make<Center>({.child = label(QString::number(i), style(13))})});
                        }});
    // Both views sit in 260x190 white frames, stacked 18 px apart.
    return make<Column>(
        {.settings = {.spacing = 18},
         .children = {make<DecoratedBox>({.decoration = frame, .child = box(260, 190, lazyList)}),
                      make<DecoratedBox>({.decoration = frame, .child = box(260, 190, lazyGrid)})}});
}

}  // namespace

// Parses the flags and builds the page as the first route of a Navigator on a QQuickWindow.
// Without --screenshot, it runs the normal event loop. With it, the program waits for the first
// frame, optionally plays input or opens a route, waits again, saves the window image and returns
// 0 if saving worked, otherwise 1.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QString screenshot;
    TextDirection direction = TextDirection::ltr;
    bool interact = false, press = false;
    QString route;
    const QStringList args = app.arguments();
    // Flags may come in any order, and unknown arguments are ignored. --screenshot and --route
    // take the next argument only when one follows; otherwise they are skipped.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--screenshot") && i + 1 < args.size()) screenshot = args[++i];
        if (args[i] == QLatin1String("--rtl")) direction = TextDirection::rtl;
        if (args[i] == QLatin1String("--interact")) interact = true;
        if (args[i] == QLatin1String("--press")) press = true;
        if (args[i] == QLatin1String("--route") && i + 1 < args.size()) route = args[++i];
    }
    // The icon fonts are loaded before the tree is built, so the Icon glyphs have a font to draw
    // from.
    FontLoader::ensureIconFonts();
    QQuickWindow window;
    window.setTitle(QStringLiteral("Toolkit gallery"));
    window.setColor(QColor(0xfe, 0xf7, 0xff));
    window.resize(900, 880);
    WidgetRoot root(&window);
    // The page is built once. The route builder below returns this same pointer on every call.
    WidgetPtr page = make<Padding>(
        {.padding = EdgeInsets::all(20),
         .child = make<Column>(
             {.settings = {.crossAxisAlignment = CrossAxisAlignment::start, .spacing = 18},
              .children = {
                  make<Row>({.settings = {.crossAxisAlignment = CrossAxisAlignment::start, .spacing = 60},
                             .children = {make<Column>({.settings = {.crossAxisAlignment =
                                                                         CrossAxisAlignment::start,
                                                                     .spacing = 18},
                                                        .children = {styledTexts(), alignmentRows()}}),
                                          scrollingViews()}}),
                  decorations(), iconsAndImages(), gallery::interactionRow(), gallery::routesRow()}})});
    // The page is the first route of a navigator, whose overlay also shows tooltips, dragged
    // things, dialogs, menus and sheets above it.
    root.setWidget(make<Navigator>({.initialRoutes =
                                        [page] {
                                            // direction applies to the whole tree, so --rtl
                                            // mirrors every row and text.
                                            return std::vector<RoutePtr>{PageRoute::create(
                                                {.builder = [page](BuildContext&) { return page; }})};
                                        }}),
                   direction);
    window.show();
    // Without --screenshot, the window stays open until the user quits.
    if (screenshot.isEmpty()) return app.exec();
    root.pump();
    QEventLoop loop;
    // The signal is connected before update() requests a frame, so the swap of that frame can quit
    // the loop. The 5000 ms timer quits anyway if no frame arrives.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
    // The first frame must be shown before this point: playInteraction and openRoute find their
    // targets through render boxes, which exist only after layout.
    if (interact || press || !route.isEmpty()) {
        // If both --interact and --press are given, press is passed as holdButton, so the button
        // is held instead of the card being hovered.
        if (interact || press) gallery::playInteraction(window, press);
        if (!route.isEmpty()) gallery::openRoute(window, route);
        // Let the implicit animations run to their end on the window's own frames.
        QEventLoop settle;
        // 900 ms is twice the panel's 450 ms, the longest implicit animation in the interaction
        // row.
        QTimer::singleShot(900, &settle, &QEventLoop::quit);
        settle.exec();
    }
    // grabWindow captures the current frame, and QImage::save picks the file format from the
    // path's suffix. A failed save prints "could not save" and returns 1.
    const bool ok = window.grabWindow().save(screenshot);
    std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(screenshot));
    return ok ? 0 : 1;
}
