/*
 * Tests the converters that turn attribute text or decoded JSON into painting values: shadows,
 * gradients, decorations, decoration images, asset paths and colour and blur filters. Functions
 * named *FromJSON take a value that json() has already decoded. The parse* functions read a named
 * attribute of a Control built by controlWith and raise ParseError on bad input. The first
 * argument is the colour scheme theme names resolve against: one test passes a real scheme, and
 * the rest pass nullptr, so only named and hex colours resolve. Color numbers such as 0xFFF44336
 * are the values the named colours resolve to.
 */
#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/box_decoration.h"
#include "kivo/utils/box_shadow.h"
#include "kivo/utils/filters.h"
#include "kivo/utils/gradients.h"
#include "kivo/utils/images.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numbers>

using namespace kivo;

namespace {

Control controlWith(const QString& name, const QString& value) {
    return Control("c1", "page", "container", std::nullopt, {}, AttrMap::fromEntries({{name, value}}));
}

// Decodes with the same decodeJsonText the converters rely on, so the values match what a real
// attribute would give.
QJsonValue json(const QString& text) {
    return decodeJsonText(text);
}

// getAssetSrc returns local paths with the platform's separators, so expected paths are converted
// the same way.
QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace

class TestBoxes : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void shadows();
    void shadowErrors();
    void gradients();
    void gradientErrors();
    void safeStopsAndSampling_data();
    void safeStopsAndSampling();
    void rotationMatrix();
    void decorationFromJson();
    void decorationFromDetails();
    void assetSources();
    void imageProvider();
    void decorationImage();
    void filters();
};

void TestBoxes::shadows() {
    const auto one =
        boxShadowsFromJSON(nullptr, json(R"({"color": "red", "blur_radius": 4, "offset": [1, 2]})"));
    QCOMPARE(one.size(), 1);
    QCOMPARE(one[0].color.rgba(), 0xFFF44336u);
    QCOMPARE(one[0].blurRadius, 4.0);
    QCOMPARE(one[0].offset, QPointF(1, 2));
    QCOMPARE(one[0].spreadRadius, 0.0);
    QCOMPARE(one[0].blurStyle, ui::BlurStyle::normal);
    const auto list =
        boxShadowsFromJSON(nullptr, json(R"([{"blur_style": "outer", "spread_radius": "2"}, {}])"));
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].blurStyle, ui::BlurStyle::outer);
    QCOMPARE(list[0].spreadRadius, 2.0);
    QCOMPARE(list[1].color, QColor(0, 0, 0));
    QCOMPARE(list[1].offset, QPointF(0, 0));
    // An undefined value gives an empty list rather than raising.
    QVERIFY(boxShadowsFromJSON(nullptr, QJsonValue()).isEmpty());
    // The attribute entry point: missing gives the caller's default.
    const ui::BoxShadows def{ui::BoxShadow{QColor(1, 1, 1)}};
    // A control with no such attribute gets the caller's default back unchanged.
    QCOMPARE(parseBoxShadow(nullptr, Control("c", "p", "t"), u"shadow", def), def);
    QCOMPARE(parseBoxShadow(nullptr, controlWith("shadow", R"({"blur_style": "inner"})"), u"shadow")
                 ->at(0)
                 .blurStyle,
             ui::BlurStyle::inner);
}

void TestBoxes::shadowErrors() {
    // Blur styles are compared exactly as written.
    try {
        // Unlike shapes and tile modes, blur styles are case-sensitive, so "Outer" raises a value
        // error that quotes both the key and the text.
        parseBoxShadow(nullptr, controlWith("shadow", R"({"blur_style": "Outer"})"), u"shadow");
        QFAIL("\"Outer\" is no blur style");
    } catch (const ParseError& e) {
        QCOMPARE(e.kind(), ParseError::Kind::value);
        QVERIFY2(e.message().contains(QStringLiteral("\"blur_style\" \"Outer\"")), qPrintable(e.message()));
    }
    // A list entry that is not an object raises.
    QVERIFY_THROWS_EXCEPTION(ParseError, boxShadowsFromJSON(nullptr, json("[3]")));
}

void TestBoxes::gradients() {
    const auto linear =
        gradientFromJSON(nullptr, json(R"({"type": "linear", "colors": ["red", "#0000ff"]})"));
    QCOMPARE(linear->kind, ui::GradientKind::linear);
    QCOMPARE(linear->begin, ui::Alignment::centerLeft);
    QCOMPARE(linear->end, ui::Alignment::centerRight);
    QCOMPARE(linear->colors, (QList<QColor>{QColor::fromRgba(0xFFF44336), QColor(0, 0, 255)}));
    QVERIFY(linear->stops.isEmpty());
    QCOMPARE(linear->tileMode, ui::TileMode::clamp);
    QCOMPARE(linear->rotation, std::nullopt);

    // The stop "x" is dropped, "MIRROR" matches regardless of case, and a focal point with only x
    // gets y = 0; radius and focal radius fall back to 0.5 and 0.
    const auto radial = gradientFromJSON(
        nullptr, json(R"({"type": "radial", "colors": ["white", "black"], "stops": [0, "x", 1],
                         "tile_mode": "MIRROR", "rotation": 0.5, "focal": {"x": 0.5}})"));
    QCOMPARE(radial->kind, ui::GradientKind::radial);
    QCOMPARE(radial->center, ui::Alignment::center);
    QCOMPARE(radial->radius, 0.5);
    QCOMPARE(radial->stops, (QList<double>{0, 1}));  // the text is dropped
    QCOMPARE(radial->tileMode, ui::TileMode::mirror);
    QCOMPARE(radial->rotation, 0.5);
    QCOMPARE(radial->focal, ui::Alignment(0.5, 0));
    QCOMPARE(radial->focalRadius, 0.0);
    const auto radialNoFocal = gradientFromJSON(nullptr, json(R"({"type": "radial", "radius": 0.8})"));
    QCOMPARE(radialNoFocal->focal, std::nullopt);
    QCOMPARE(radialNoFocal->radius, 0.8);

    // A sweep without "end_angle" has start and end angle 0.
    const auto sweep = gradientFromJSON(nullptr, json(R"({"type": "sweep", "colors": ["red", "blue"]})"));
    QCOMPARE(sweep->kind, ui::GradientKind::sweep);
    QCOMPARE(sweep->startAngle, 0.0);
    QCOMPARE(sweep->endAngle, 0.0);
    QCOMPARE(sweep->tileMode, ui::TileMode::clamp);

    // gradientFromJSON gives nullopt for an unknown type, a wrongly cased type or an undefined
    // value; parseGradient instead raises when the type is missing or not text.
    QCOMPARE(gradientFromJSON(nullptr, json(R"({"type": "conic"})")), std::nullopt);
    QCOMPARE(gradientFromJSON(nullptr, json(R"({"type": "Linear"})")), std::nullopt);
    QCOMPARE(gradientFromJSON(nullptr, QJsonValue()), std::nullopt);
    // Theme colours resolve against the scheme given.
    ui::material::ColorScheme scheme;
    scheme.primary = QColor(7, 7, 7);
    const auto themed = parseGradient(
        &scheme, controlWith("gradient", R"({"type": "linear", "colors": ["primary"]})"), u"gradient");
    QCOMPARE(themed->colors, QList<QColor>{QColor(7, 7, 7)});
}

void TestBoxes::gradientErrors() {
    // Passes only when parseGradient raises a ParseError of the given kind whose message contains
    // part.
    auto expectError = [](const QString& text, ParseError::Kind kind, const QString& part) {
        try {
            parseGradient(nullptr, controlWith("gradient", text), u"gradient");
            QFAIL(qPrintable(QStringLiteral("no error for ") + text));
        } catch (const ParseError& e) {
            QCOMPARE(e.kind(), kind);
            QVERIFY2(e.message().contains(part), qPrintable(e.message()));
        }
    };
    expectError(R"({"type": "linear", "colors": ["red", "nosuch"]})", ParseError::Kind::value,
                QStringLiteral("Gradient color the text \"nosuch\" is not a color"));
    // A missing type and a non-text type both give a type error with the same message.
    expectError(R"({"colors": ["red"]})", ParseError::Kind::type, QStringLiteral("needs a text \"type\""));
    expectError(R"({"type": 3})", ParseError::Kind::type, QStringLiteral("needs a text \"type\""));
    expectError(R"("linear")", ParseError::Kind::type, QStringLiteral("A gradient must be a JSON object"));
    expectError(R"({"type": "linear", "colors": "red"})", ParseError::Kind::type,
                QStringLiteral("\"colors\""));
    expectError(R"({"type": "linear", "colors": [1]})", ParseError::Kind::type,
                QStringLiteral("must be a text"));
}

void TestBoxes::safeStopsAndSampling_data() {
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<QList<double>>("stops");
    QTest::addColumn<double>("t");
    QTest::addColumn<QColor>("expected");
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0);
    QTest::newRow("before the first stop")
        << QList<QColor>{red, blue} << QList<double>{0.2, 0.8} << 0.1 << red;
    QTest::newRow("on the first stop") << QList<QColor>{red, blue} << QList<double>{0.2, 0.8} << 0.2 << red;
    QTest::newRow("between") << QList<QColor>{red, blue} << QList<double>{0.0, 1.0} << 0.5
                             << QColor(128, 0, 128);
    QTest::newRow("after the last") << QList<QColor>{red, blue} << QList<double>{0.0, 0.5} << 0.9 << blue;
    // 0.75 lies halfway between the stops 0.5 (green) and 1.0 (blue), giving (0, 128, 128).
    QTest::newRow("three colours") << QList<QColor>{red, green, blue} << QList<double>{0.0, 0.5, 1.0} << 0.75
                                   << QColor(0, 128, 128);
    // Stops that do not match the colours: (i + 1) / n, so 0.5 and 1.0 for two colours.
    QTest::newRow("mismatched stops") << QList<QColor>{red, blue} << QList<double>{0.3} << 0.5 << red;
    // With the fallback stops 0.5 and 1.0, t = 0.75 sits halfway between them, so red and blue mix
    // equally to (128, 0, 128).
    QTest::newRow("mismatched stops, past the first")
        << QList<QColor>{red, blue} << QList<double>{} << 0.75 << QColor(128, 0, 128);
}

void TestBoxes::safeStopsAndSampling() {
    QFETCH(QList<QColor>, colors);
    QFETCH(QList<double>, stops);
    QFETCH(double, t);
    QFETCH(QColor, expected);
    QCOMPARE(lerpGradient(colors, stops, t), expected);
}

void TestBoxes::rotationMatrix() {
    // No rotation gives no matrix at all.
    QCOMPARE(parseRotationToMatrix4(std::nullopt, QRectF(0, 0, 10, 10)), std::nullopt);
    // The rotation turns about the rect's centre (50, 25). The corner (0, 0) lies at (-50, -25)
    // from the centre, a quarter turn sends it to (25, -50), and that lands at (75, -25).
    const QTransform t = *parseRotationToMatrix4(std::numbers::pi / 2, QRectF(0, 0, 100, 50));
    // The centre stays; the top-left corner turns about it.
    const QPointF centre = t.map(QPointF(50, 25));
    QVERIFY(std::abs(centre.x() - 50) < 1e-9 && std::abs(centre.y() - 25) < 1e-9);
    const QPointF corner = t.map(QPointF(0, 0));
    QVERIFY2(std::abs(corner.x() - 75) < 1e-9 && std::abs(corner.y() + 25) < 1e-9,
             qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));

    ui::Gradient g = ui::Gradient::linear({Qt::red, Qt::blue, Qt::green});
    // Without stops, three colours get evenly spaced stops i/(n-1) = 0, 0.5, 1. This differs from
    // the (i+1)/n used when sampling. Stops whose count matches the colours are kept as given; any
    // other count falls back to even spacing.
    QCOMPARE(getSafeColorStops(g), (QList<double>{0, 0.5, 1}));
    g.stops = {0.1, 0.2, 0.9};
    QCOMPARE(getSafeColorStops(g), (QList<double>{0.1, 0.2, 0.9}));
    g.stops = {0.1};
    QCOMPARE(getSafeColorStops(g), (QList<double>{0, 0.5, 1}));
    // One colour with one stop has its stops; without stops it has too few colours.
    g.colors = {Qt::red};
    // One colour with one stop is a matching count, so the stop is returned as given.
    QCOMPARE(getSafeColorStops(g), QList<double>{0.1});
    g.stops = {};
    try {
        // One colour with no stops has nothing to space, so the call raises a ParseError.
        getSafeColorStops(g);
        QFAIL("one colour is too few");
    } catch (const ParseError& e) {
        QCOMPARE(e.message(), QStringLiteral("\"colors\" must have length > 1."));
    }
}

void TestBoxes::decorationFromJson() {
    const auto d = boxDecorationFromJSON(
        nullptr,
        json(R"({"color": "blue", "border_radius": 4, "border": {"t": {}}, "shadow": {"blur_radius": 2},
                "blend_mode": "multiply"})"),
        nullptr);
    // The single shadow object counts as one shadow, and the empty border side {} defaults to
    // black.
    QCOMPARE(d->color->rgba(), 0xFF2196F3u);
    QCOMPARE(d->borderRadius, ui::BorderRadius::circular(4));
    QCOMPARE(d->border->top.color, QColor(0, 0, 0));
    QCOMPARE(d->boxShadow.size(), 1);
    QCOMPARE(d->backgroundBlendMode, ui::BlendMode::multiply);
    QCOMPARE(d->shape, ui::BoxShape::rectangle);

    // A circle drops the radii; no colour and no gradient drops the blend mode.
    const auto circle = parseBoxDecoration(
        nullptr,
        controlWith("decoration", R"({"shape": "CIRCLE", "border_radius": 8, "blend_mode": "screen"})"),
        u"decoration", nullptr);
    QCOMPARE(circle->shape, ui::BoxShape::circle);
    QCOMPARE(circle->borderRadius, std::nullopt);
    QCOMPARE(circle->backgroundBlendMode, std::nullopt);
    const auto withGradient = boxDecorationFromJSON(
        nullptr,
        json(R"({"gradient": {"type": "linear", "colors": ["red", "blue"]}, "blend_mode": "screen"})"),
        nullptr);
    QCOMPARE(withGradient->backgroundBlendMode, ui::BlendMode::screen);
    // An unknown shape falls back to rectangle instead of raising.
    QCOMPARE(boxDecorationFromJSON(nullptr, json(R"({"shape": "hexagon"})"), nullptr)->shape,
             ui::BoxShape::rectangle);
    // A missing attribute gives nullopt, while a value that is not a JSON object raises.
    QCOMPARE(parseBoxDecoration(nullptr, Control("c", "p", "t"), u"decoration", nullptr), std::nullopt);
    QVERIFY_THROWS_EXCEPTION(ParseError, boxDecorationFromJSON(nullptr, json("[]"), nullptr));
}

void TestBoxes::decorationFromDetails() {
    // Every part absent: no decoration at all, not an empty one.
    QCOMPARE(boxDecorationFromDetails({}), std::nullopt);
    // A blend mode alone decorates nothing.
    QCOMPARE(boxDecorationFromDetails({.blendMode = ui::BlendMode::multiply}), std::nullopt);

    // A blend mode is kept once there is a colour to blend.
    const auto coloured =
        boxDecorationFromDetails({.blendMode = ui::BlendMode::multiply, .color = QColor(1, 2, 3)});
    QCOMPARE(coloured->color, QColor(1, 2, 3));
    QCOMPARE(coloured->backgroundBlendMode, ui::BlendMode::multiply);
    QCOMPARE(coloured->shape, ui::BoxShape::rectangle);

    const auto circle = boxDecorationFromDetails({.blendMode = ui::BlendMode::multiply,
                                                  .borderRadius = ui::BorderRadius::circular(5),
                                                  .shape = ui::BoxShape::circle});
    QCOMPARE(circle->shape, ui::BoxShape::circle);
    QCOMPARE(circle->borderRadius, std::nullopt);
    QCOMPARE(circle->backgroundBlendMode, std::nullopt);

    const auto radiiOnly = boxDecorationFromDetails({.borderRadius = ui::BorderRadius::circular(5)});
    QCOMPARE(radiiOnly->borderRadius, ui::BorderRadius::circular(5));
    // Even an empty shadow list counts as a part that is present, so a decoration is produced.
    QVERIFY(boxDecorationFromDetails({.shadows = ui::BoxShadows{}}).has_value());
}

void TestBoxes::assetSources() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The page URL is used to resolve assets only when no assets directory is given.
    const QUrl page(QStringLiteral("http://localhost:8550/app/"));

    // An absolute URL is kept as written and marked as not local.
    QCOMPARE(getAssetSrc("https://example.com/a.png", page, dir.path()),
             (AssetSrc{"https://example.com/a.png", false}));
    // An existing file is used as it is.
    const QString existing = dir.filePath("there.png");
    QFile f(existing);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(getAssetSrc(existing, page, QString()), (AssetSrc{existing, true}));
    // Inside the assets directory, whether or not the file exists.
    QCOMPARE(getAssetSrc("images/a.png", page, dir.path()),
             (AssetSrc{native(dir.path() + "/images/a.png"), true}));
    // The leading slash is dropped and the backslash becomes a path separator, so both spellings
    // map to the same file.
    QCOMPARE(getAssetSrc("/images\\a.png", page, dir.path()),
             (AssetSrc{native(dir.path() + "/images/a.png"), true}));
    // Without an assets directory: the page's server.
    QCOMPARE(getAssetSrc("images/a.png", page, QString()),
             (AssetSrc{"http://localhost:8550/app/images/a.png", false}));
    // A leading slash still resolves under the page's /app/ path, not at the host root.
    QCOMPARE(getAssetSrc("/images/a.png", page, QString()),
             (AssetSrc{"http://localhost:8550/app/images/a.png", false}));
    // Resolving against the page works for any scheme, not only http.
    QCOMPARE(getAssetSrc("images/a.png", QUrl("tcp://localhost:9000"), QString()),
             (AssetSrc{"tcp://localhost:9000/images/a.png", false}));
    // An address with its own authority is not resolved against the page.
    QCOMPARE(getAssetSrc("//cdn.example.com/a.png", page, QString()),
             (AssetSrc{"//cdn.example.com/a.png", false}));
}

void TestBoxes::imageProvider() {
    const PageArgsModel args{QUrl("http://localhost:8550/"), QString()};
    const QByteArray png = QByteArray("\x89PNG", 4);
    QCOMPARE(getImageProvider(std::nullopt, QString::fromLatin1(png.toBase64()), &args),
             ui::ImageSource::fromBytes(png));
    // Base64 wins over src.
    QCOMPARE(getImageProvider(QStringLiteral("a.png"), QString::fromLatin1(png.toBase64()), &args)->kind,
             ui::ImageSource::Kind::bytes);
    // With an empty assets directory, a relative src becomes a network source under the page URL.
    QCOMPARE(getImageProvider(QStringLiteral("a.png"), QString(), &args),
             ui::ImageSource::fromNetwork("http://localhost:8550/a.png"));
    // Without page arguments a src cannot be resolved, so there is no image.
    QCOMPARE(getImageProvider(QStringLiteral("a.png"), std::nullopt, nullptr), std::nullopt);
    QCOMPARE(getImageProvider(std::nullopt, std::nullopt, &args), std::nullopt);

    QStringList lines;
    // Swaps in a printer that collects lines, so that the single decoding error can be checked;
    // the previous printer is restored afterwards.
    const auto previous = ui::setDebugPrinter([&lines](const QString& line) { lines.append(line); });
    QCOMPARE(getImageProvider(QStringLiteral("a.png"), QStringLiteral("!!not base64!!"), &args),
             std::nullopt);
    ui::setDebugPrinter(previous);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].startsWith(QStringLiteral("Error decoding base64: ")));
}

void TestBoxes::decorationImage() {
    QTemporaryDir assets;
    const PageArgsModel args{QUrl("http://localhost:8550/"), assets.path()};
    // Shows which fields tolerate what: fit ignores case, repeat is written in camel case, and
    // opacity and anti_alias given as text still read. Alignment (1, 1) is bottomRight, and a src
    // under the assets directory becomes a file source.
    const auto image = decorationImageFromJSON(
        nullptr, json(R"({"src": "images/a.png", "fit": "COVER", "repeat": "repeatX", "opacity": "0.5",
                "filter_quality": "high", "anti_alias": "true", "alignment": {"x": 1, "y": 1},
                "color_filter": {"color": "red", "blend_mode": "srcIn"}})"),
        &args);
    QVERIFY(image);
    QCOMPARE(image->image, ui::ImageSource::fromFile(native(assets.path() + "/images/a.png")));
    QCOMPARE(image->fit, ui::BoxFit::cover);
    QCOMPARE(image->repeat, ui::ImageRepeat::repeatX);
    QCOMPARE(image->opacity, 0.5);
    QCOMPARE(image->filterQuality, ui::FilterQuality::high);
    QCOMPARE(image->isAntiAlias, true);
    QCOMPARE(image->alignment, ui::Alignment::bottomRight);
    QCOMPARE(image->colorFilter->blendMode, ui::BlendMode::srcIn);

    // With only a src given, every other field takes the default listed below.
    const auto defaults = parseDecorationImage(nullptr, controlWith("image", R"({"src": "a.png"})"), &args);
    QCOMPARE(defaults->fit, std::nullopt);
    QCOMPARE(defaults->alignment, ui::Alignment::center);
    QCOMPARE(defaults->repeat, ui::ImageRepeat::noRepeat);
    QCOMPARE(defaults->scale, 1.0);
    QCOMPARE(defaults->opacity, 1.0);
    QCOMPARE(defaults->filterQuality, ui::FilterQuality::medium);
    QCOMPARE(defaults->matchTextDirection, false);
    QCOMPARE(defaults->invertColors, false);
    QCOMPARE(defaults->isAntiAlias, false);
    QCOMPARE(defaults->colorFilter, std::nullopt);
    // No source, no image.
    QCOMPARE(decorationImageFromJSON(nullptr, json(R"({"fit": "cover"})"), &args), std::nullopt);
    // And a decoration made only of an unresolvable image is still a (plain) decoration.
    QVERIFY(!boxDecorationFromJSON(nullptr, json(R"({"image": {"fit": "cover"}})"), &args)->image);
}

void TestBoxes::filters() {
    const auto f = parseColorFilter(
        controlWith("colorfilter", R"({"color": "red", "blend_mode": "MULTIPLY"})"), nullptr);
    // A colour filter needs both a colour and a blend mode that resolve; if either is missing or
    // unknown, the result is nullopt rather than an error.
    QCOMPARE(f, ui::ColorFilter::mode(QColor::fromRgba(0xFFF44336), ui::BlendMode::multiply));
    QCOMPARE(colorFilterFromJSON(json(R"({"color": "red"})"), nullptr), std::nullopt);
    QCOMPARE(colorFilterFromJSON(json(R"({"blend_mode": "multiply"})"), nullptr), std::nullopt);
    QCOMPARE(colorFilterFromJSON(json(R"({"color": "nosuch", "blend_mode": "multiply"})"), nullptr),
             std::nullopt);
    QCOMPARE(colorFilterFromJSON(json(R"({"color": "red", "blend_mode": "nosuch"})"), nullptr), std::nullopt);

    // A number blurs both axes equally. An array gives x and y, reading a non-number as 0 and
    // ignoring extra entries. An object takes sigma_x, sigma_y and tile_mode, where a missing
    // sigma is 0 and an unknown tile mode becomes clamp.
    QCOMPARE(blurImageFilterFromJSON(json("5")), ui::ImageFilter::blur(5, 5));
    QCOMPARE(blurImageFilterFromJSON(json("[2, 3]")), ui::ImageFilter::blur(2, 3));
    QCOMPARE(blurImageFilterFromJSON(json(R"(["x", 3, 9])")), ui::ImageFilter::blur(0, 3));
    QCOMPARE(blurImageFilterFromJSON(json(R"({"sigma_x": 1, "tile_mode": "decal"})")),
             ui::ImageFilter::blur(1, 0, ui::TileMode::decal));
    QCOMPARE(blurImageFilterFromJSON(json(R"({"sigma_y": "4", "tile_mode": "nosuch"})")),
             ui::ImageFilter::blur(0, 4, ui::TileMode::clamp));
    QCOMPARE(parseBlur(controlWith("blur", "2.5")), ui::ImageFilter::blur(2.5, 2.5));
    QCOMPARE(parseBlur(Control("c", "p", "t")), std::nullopt);
    // The attribute decodes to the JSON string "soft", which is no blur, so parseBlur raises.
    QVERIFY_THROWS_EXCEPTION(ParseError, parseBlur(controlWith("blur", "\"soft\"")));
}

KIVO_TEST_GUILESS_MAIN(TestBoxes)
#include "tst_boxes.moc"
