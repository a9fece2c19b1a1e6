/*
 * Tests the readers that turn control attributes into geometry values: insets, alignment, corner
 * radii, border sides and borders, outlined shapes, box constraints, offsets, rotation and scale.
 * Most readers are checked twice: through the FromJson function on a decoded value, and through
 * the parse entry point that finds the attribute on a Control built by controlWith. The cases fix
 * the defaults for missing or null attributes, the lenient reading of numbers written as text, and
 * the ParseError kind and message prefix for JSON of the wrong shape. The last test runs every
 * reader against a single attribute, so only that attribute's own reader may raise.
 */
#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/alignment.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/attr_reader.h"
#include "kivo/utils/borders.h"
#include "kivo/utils/box_constraints.h"
#include "kivo/utils/edge_insets.h"
#include "kivo/utils/transforms.h"
#include "support/test_main.h"

#include <QtTest>

#include <functional>
#include <limits>

using namespace kivo;

namespace {

// The value a missing maximum takes in box constraints, and what the text "inf" reads as.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Builds a control whose only attribute is `name` set to the raw text `value`. Lookups are made in
// lower case, so tests that ask for a camel-case name store it here in lower case.
Control controlWith(const QString& name, const QString& value) {
    return Control("c1", "page", "container", std::nullopt, {}, AttrMap::fromEntries({{name, value}}));
}

// Decodes attribute text into a JSON value, so rows can call the FromJson readers directly with
// the same text they give to the parse readers.
QJsonValue json(const QString& text) {
    return decodeJsonText(text);
}

// Runs `read` and returns the ParseError it raised (fails the test when none was raised).
ParseError errorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const ParseError& e) {
        return e;
    }
    // qFail only records the failure and returns. A placeholder error is still returned to satisfy
    // the return type, and the caller's checks on it do not rely on its content.
    QTest::qFail("no ParseError was raised", __FILE__, __LINE__);
    return ParseError(ParseError::Kind::value, QString());
}

}  // namespace

// These types must be registered as metatypes before they can be used as QTest data columns.
Q_DECLARE_METATYPE(ui::EdgeInsets)
Q_DECLARE_METATYPE(ui::BorderRadius)
Q_DECLARE_METATYPE(ui::BoxConstraints)

class TestGeometry : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void insets_data();
    void insets();
    void insetsEntryPoints();
    void alignment();
    void borderRadius_data();
    void borderRadius();
    void radiusAttribute();
    void borderSide();
    void border();
    void outlinedBorder_data();
    void outlinedBorder();
    void constraints_data();
    void constraints();
    void offsets();
    void rotationAndScale();
    void wrongShapesAreTypeErrors_data();
    void wrongShapesAreTypeErrors();
};

void TestGeometry::insets_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ui::EdgeInsets>("expected");
    // A bare number applies to all four sides; an object sets only the sides it names.
    QTest::newRow("number on all sides") << "10" << ui::EdgeInsets::all(10);
    QTest::newRow("only l") << R"({"l": 5})" << ui::EdgeInsets::only(5, 0, 0, 0);
    QTest::newRow("all keys") << R"({"l": 1, "t": 2, "r": 3, "b": 4})"
                              << ui::EdgeInsets::fromLTRB(1, 2, 3, 4);
    QTest::newRow("number as text inside") << R"({"l": "7"})" << ui::EdgeInsets::only(7, 0, 0, 0);
    // An unreadable side becomes 0 without raising, while the other sides are still read.
    QTest::newRow("unreadable number is 0") << R"({"l": "wide", "t": 3})" << ui::EdgeInsets::only(0, 3, 0, 0);
    QTest::newRow("empty object") << "{}" << ui::EdgeInsets::zero();
    QTest::newRow("real number") << "2.5" << ui::EdgeInsets::all(2.5);
}

void TestGeometry::insets() {
    QFETCH(QString, text);
    QFETCH(ui::EdgeInsets, expected);
    // Each row is checked three ways: from decoded JSON, through the attribute, and in the
    // directional form below.
    QCOMPARE(edgeInsetsFromJson(json(text)), expected);
    QCOMPARE(parseEdgeInsets(controlWith("padding", text), u"padding"), expected);
    // The directional reading: "l" is the start, "r" the end.
    const auto d = parseEdgeInsetsDirectional(controlWith("padding", text), u"padding");
    // For example, {"l": 5} gives start 5, top 0, end 0, bottom 0.
    QCOMPARE(*d, ui::EdgeInsetsDirectional::fromSTEB(expected.left, expected.top, expected.right,
                                                     expected.bottom));
}

void TestGeometry::insetsEntryPoints() {
    const auto def = ui::EdgeInsets::all(3);
    const Control empty("c1", "page", "container");
    // The default applies only when the attribute is absent or null. Without a default, a missing
    // attribute gives nullopt.
    QCOMPARE(parseEdgeInsets(empty, u"padding", def), def);  // missing attribute: the default
    QCOMPARE(parseEdgeInsets(empty, u"padding"), std::nullopt);
    QCOMPARE(parseEdgeInsets(controlWith("padding", "null"), u"padding", def), def);
    // An undefined JSON value is treated like a missing one and also yields the default.
    QCOMPARE(edgeInsetsFromJson(QJsonValue(QJsonValue::Undefined), def), def);
    QCOMPARE(parseEdgeInsetsDirectional(empty, u"padding"), std::nullopt);
    // Attribute names are looked up in lower case.
    QCOMPARE(parseEdgeInsets(controlWith("contentpadding", "4"), u"contentPadding"), ui::EdgeInsets::all(4));
}

void TestGeometry::alignment() {
    // x and y are read separately; a missing axis is 0 and a number given as text is accepted.
    // That is why {} gives center and {"y": "1"} gives (0, 1).
    QCOMPARE(alignmentFromJson(json(R"({"x": -1, "y": 0.5})")), ui::Alignment(-1, 0.5));
    QCOMPARE(alignmentFromJson(json(R"({"y": "1"})")), ui::Alignment(0, 1));
    QCOMPARE(alignmentFromJson(json("{}")), ui::Alignment::center);
    // A null value yields the default passed in.
    QCOMPARE(alignmentFromJson(QJsonValue(), ui::Alignment::topLeft), ui::Alignment::topLeft);
    QCOMPARE(parseAlignment(controlWith("alignment", R"({"x": 1, "y": 1})"), u"alignment"),
             ui::Alignment::bottomRight);
    QCOMPARE(parseAlignment(Control("c", "p", "t"), u"alignment", ui::Alignment::centerLeft),
             ui::Alignment::centerLeft);
    // Only the object form exists.
    QCOMPARE(errorOf([] { alignmentFromJson(json("0.5")); }).kind(), ParseError::Kind::type);
}

void TestGeometry::borderRadius_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ui::BorderRadius>("expected");
    using ui::Radius;
    // A single number gives the same circular radius on every corner.
    QTest::newRow("number") << "8" << ui::BorderRadius::circular(8);
    // This row pins tl, tr, bl and br to the first to fourth arguments of only().
    QTest::newRow("corners") << R"({"tl": 1, "tr": 2, "bl": 3, "br": 4})"
                             << ui::BorderRadius::only(Radius::circular(1), Radius::circular(2),
                                                       Radius::circular(3), Radius::circular(4));
    QTest::newRow("one corner as text")
        << R"({"br": "6"})" << ui::BorderRadius::only({}, {}, {}, Radius::circular(6));
    QTest::newRow("empty object") << "{}" << ui::BorderRadius::zero();
}

void TestGeometry::borderRadius() {
    QFETCH(QString, text);
    QFETCH(ui::BorderRadius, expected);
    // The reader is spelled with JSON; the attribute is stored lower case and asked for in camel
    // case.
    QCOMPARE(borderRadiusFromJSON(json(text)), expected);
    QCOMPARE(parseBorderRadius(controlWith("borderradius", text), u"borderRadius"), expected);
}

void TestGeometry::radiusAttribute() {
    QCOMPARE(parseRadius(controlWith("cursorradius", "2.5"), u"cursorRadius"), ui::Radius::circular(2.5));
    // An unreadable radius falls back to the given default rather than raising. With no attribute
    // and no default, the result is nullopt.
    QCOMPARE(parseRadius(controlWith("cursorradius", "wide"), u"cursorRadius", ui::Radius::circular(1)),
             ui::Radius::circular(1));
    QCOMPARE(parseRadius(Control("c", "p", "t"), u"cursorRadius"), std::nullopt);
}

void TestGeometry::borderSide() {
    // An empty object is a 1-pixel black side drawn inside the edge.
    const auto plain = borderSideFromJSON(nullptr, json("{}"));
    QCOMPARE(plain->color, QColor(0, 0, 0));
    QCOMPARE(plain->width, 1.0);
    QCOMPARE(plain->strokeAlign, -1.0);
    QCOMPARE(plain->style, ui::BorderStyle::solid);
    // With a default side colour it takes that colour; an unknown colour name too.
    QCOMPARE(borderSideFromJSON(nullptr, json("{}"), QColor(1, 2, 3))->color, QColor(1, 2, 3));
    QCOMPARE(borderSideFromJSON(nullptr, json(R"({"c": "nosuch"})"), QColor(1, 2, 3))->color,
             QColor(1, 2, 3));
    // The width is accepted as text, and an explicit "sa" of 0 replaces the default -1.
    const auto full = borderSideFromJSON(nullptr, json(R"({"c": "red", "w": "3", "sa": 0})"));
    QCOMPARE(full->color.rgba(), 0xFFF44336u);
    QCOMPARE(full->width, 3.0);
    QCOMPARE(full->strokeAlign, 0.0);
    // Theme colours resolve against the scheme given.
    ui::material::ColorScheme scheme;
    scheme.primary = QColor(9, 9, 9);
    // A theme colour name is looked up in the scheme passed as the first argument.
    QCOMPARE(borderSideFromJSON(&scheme, json(R"({"c": "primary"})"))->color, QColor(9, 9, 9));
    QCOMPARE(parseBorderSide(&scheme, controlWith("side", R"({"c": "primary", "w": 2})"), u"side")->width,
             2.0);
    // A missing attribute gives nullopt even when a scheme is given.
    QCOMPARE(parseBorderSide(&scheme, Control("c", "p", "t"), u"side"), std::nullopt);
}

void TestGeometry::border() {
    // Only the bottom is named, so the other sides are none. A named side with an empty object
    // instead gets the default 1-pixel side.
    const auto b = borderFromJSON(nullptr, json(R"({"b": {"w": 2}})"));
    QVERIFY(b);
    QCOMPARE(b->bottom.width, 2.0);
    QCOMPARE(b->bottom.style, ui::BorderStyle::solid);
    QCOMPARE(b->top, ui::BorderSide::none());
    QCOMPARE(b->left, ui::BorderSide::none());
    QCOMPARE(b->right, ui::BorderSide::none());
    // The default colour fills each side that has no "c", as the top shows, while an explicit
    // colour overrides it.
    const auto coloured = parseBorder(nullptr, controlWith("border", R"({"t": {}, "l": {"c": "blue"}})"),
                                      u"border", QColor(5, 5, 5));
    QCOMPARE(coloured->top.color, QColor(5, 5, 5));
    QCOMPARE(coloured->left.color.rgba(), 0xFF2196F3u);
    QCOMPARE(parseBorder(nullptr, Control("c", "p", "t"), u"border"), std::nullopt);
}

void TestGeometry::outlinedBorder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");  // -1: absent
    QTest::addColumn<double>("topLeft");
    QTest::newRow("rounded") << R"({"type": "roundedRectangle", "radius": 8})"
                             << int(ui::ShapeKind::roundedRectangle) << 8.0;
    QTest::newRow("rounded without radius")
        << R"({"type": "roundedRectangle"})" << int(ui::ShapeKind::roundedRectangle) << 0.0;
    QTest::newRow("stadium") << R"({"type": "stadium"})" << int(ui::ShapeKind::stadium) << 0.0;
    QTest::newRow("circle") << R"({"type": "circle"})" << int(ui::ShapeKind::circle) << 0.0;
    QTest::newRow("beveled") << R"({"type": "beveledRectangle", "radius": {"tl": 3}})"
                             << int(ui::ShapeKind::beveledRectangle) << 3.0;
    QTest::newRow("continuous") << R"({"type": "continuousRectangle", "radius": 5})"
                                << int(ui::ShapeKind::continuousRectangle) << 5.0;
    // Type names are matched case-sensitively. A miscased or unknown type gives no shape at all,
    // not an error, unlike a missing or non-text type, which raises.
    QTest::newRow("type case counts") << R"({"type": "RoundedRectangle"})" << -1 << 0.0;
    QTest::newRow("unknown type") << R"({"type": "star"})" << -1 << 0.0;
}

void TestGeometry::outlinedBorder() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(double, topLeft);
    const auto shape = parseOutlinedBorder(controlWith("shape", text), u"shape");
    // The shape must be present exactly when the row expects a kind.
    QCOMPARE(shape.has_value(), kind >= 0);
    if (!shape) return;
    QCOMPARE(int(shape->kind), kind);
    // A numeric radius is circular, so its x is the number; an object radius sets only the corners
    // it names.
    QCOMPARE(shape->radius.topLeft.x, topLeft);
    // None of these rows sets a side or an eccentricity, so both keep their empty values.
    QCOMPARE(shape->side, ui::BorderSide::none());
    QCOMPARE(shape->eccentricity, 0.0);
}

void TestGeometry::constraints_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ui::BoxConstraints>("expected");
    // Unset minimums are 0 and unset maximums are infinite, so {"max_width": 300} gives 0, 300, 0,
    // inf.
    QTest::newRow("only max_width") << R"({"max_width": 300})" << ui::BoxConstraints{0, 300, 0, kInf};
    QTest::newRow("all") << R"({"min_width": 1, "max_width": 2, "min_height": 3, "max_height": 4})"
                         << ui::BoxConstraints{1, 2, 3, 4};
    QTest::newRow("texts and inf") << R"({"min_height": "10", "max_height": "inf"})"
                                   << ui::BoxConstraints{0, kInf, 10, kInf};
    // An empty object equals default-constructed constraints.
    QTest::newRow("empty") << "{}" << ui::BoxConstraints{};
}

void TestGeometry::constraints() {
    QFETCH(QString, text);
    QFETCH(ui::BoxConstraints, expected);
    QCOMPARE(parseBoxConstraints(controlWith("sizeconstraints", text), u"sizeConstraints"), expected);
}

void TestGeometry::offsets() {
    // A list of two or more numbers is read as x, y, and further items are ignored.
    QCOMPARE(offsetFromJSON(json("[3, 4]")), ui::Offset(3, 4));
    QCOMPARE(offsetFromJSON(json(R"({"x": 3, "y": 4})")), ui::Offset(3, 4));
    QCOMPARE(offsetFromJSON(json(R"([3, 4, 5])")), ui::Offset(3, 4));
    // A list with fewer than two items is read as an object, so both axes come out 0.
    QCOMPARE(offsetFromJSON(json("[3]")), ui::Offset(0, 0));  // read as an object
    // A number given as text is accepted; an unreadable item becomes 0.
    QCOMPARE(offsetFromJSON(json(R"(["1.5", "x"])")), ui::Offset(1.5, 0));
    QCOMPARE(offsetDetailsFromJSON(json(R"({"y": 2})")), (OffsetDetails{0, 2}));
    QCOMPARE(offsetFromJSON(QJsonValue()), std::nullopt);
    QCOMPARE(parseOffset(controlWith("offset", "[1, 2]"), u"offset"), ui::Offset(1, 2));
    // This reader takes no attribute name and reads "points". Null items are dropped, and an
    // object item missing "y" gets 0 there.
    const auto points = parseOffsetList(controlWith("points", R"([[1, 2], {"x": 3}, null, [5, 6]])"));
    QCOMPARE(*points, (QList<ui::Offset>{{1, 2}, {3, 0}, {5, 6}}));
    QCOMPARE(parseOffsetList(Control("c", "p", "t")), std::nullopt);
}

void TestGeometry::rotationAndScale() {
    // A bare number is the angle, with the rotation centred.
    QCOMPARE(rotateFromJSON(json("1.5")), (RotationDetails{1.5, ui::Alignment::center}));
    QCOMPARE(rotateFromJSON(json(R"({"angle": 0.5, "alignment": {"x": -1, "y": -1}})")),
             (RotationDetails{0.5, ui::Alignment::topLeft}));
    QCOMPARE(rotateFromJSON(json("{}")), (RotationDetails{0, ui::Alignment::center}));
    // AttrReader applies the same reader to an attribute through its json() call.
    QCOMPARE(AttrReader(controlWith("rotate", "2"), {}).json(u"rotate", rotateFromJSON),
             (RotationDetails{2, ui::Alignment::center}));

    // A bare number fills the first field, "scale_x" the second and "scale_y" the third. The rows
    // show that only the keys given are set.
    QCOMPARE(scaleFromJSON(json("2")),
             (ScaleDetails{2.0, std::nullopt, std::nullopt, ui::Alignment::center}));
    QCOMPARE(scaleFromJSON(json(R"({"scale_x": 2})")),
             (ScaleDetails{std::nullopt, 2.0, std::nullopt, ui::Alignment::center}));
    // An unreadable "scale" gives no value rather than 0. An alignment with only x = 1 is
    // centerRight, because the missing y is 0.
    QCOMPARE(scaleFromJSON(json(R"({"scale": "x", "scale_y": "3", "alignment": {"x": 1}})")),
             (ScaleDetails{std::nullopt, std::nullopt, 3.0, ui::Alignment::centerRight}));
    QCOMPARE(AttrReader(Control("c", "p", "t"), {}).json(u"scale", scaleFromJSON), std::nullopt);
}

void TestGeometry::wrongShapesAreTypeErrors_data() {
    QTest::addColumn<QString>("attr");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("messageStart");
    // Text that is not valid JSON is a format error; JSON of the wrong shape is a type error.
    const int format = int(ParseError::Kind::format), type = int(ParseError::Kind::type);
    // messageStart is only a prefix: format rows stop before the parser's own detail, and some
    // type rows stop partway through the message.
    QTest::newRow("border not JSON") << "border"
                                     << "{t: 1" << format << "Invalid JSON in attribute \"border\": ";
    QTest::newRow("border as text")
        << "border"
        << "\"thin\"" << type
        << "Invalid value in attribute \"border\": A border must be a JSON object, got the text \"thin\"";
    QTest::newRow("border as list")
        << "border"
        << "[1]" << type
        << "Invalid value in attribute \"border\": A border must be a JSON object, got a list";
    QTest::newRow("side colour as object")
        << "border"
        << R"({"t": {"c": {}}})" << type << "Invalid value in attribute \"border\": \"c\" must be a text";
    QTest::newRow("padding as text")
        << "padding"
        << "\"10\"" << type
        << "Invalid value in attribute \"padding\": Insets must be a number or a JSON object";
    // An empty attribute text counts as present but invalid JSON, not as a missing attribute.
    QTest::newRow("padding empty text") << "padding"
                                        << "" << format << "Invalid JSON in attribute \"padding\": ";
    // The message uses the name the reader asked for ("borderRadius"), not the lower-case name the
    // attribute is stored under.
    QTest::newRow("radius as list") << "borderradius"
                                    << "[8]" << type
                                    << "Invalid value in attribute \"borderRadius\": Corner radii must be";
    // A shape object without "type" raises, whereas an unknown type text gives no shape.
    QTest::newRow("shape without type")
        << "shape"
        << "{}" << type << "Invalid value in attribute \"shape\": A shape needs a text \"type\", got nothing";
    QTest::newRow("shape with number type")
        << "shape"
        << R"({"type": 1})" << type << "Invalid value in attribute \"shape\": A shape needs a text \"type\"";
    QTest::newRow("constraints as number")
        << "sizeconstraints"
        << "3" << type
        << "Invalid value in attribute \"sizeConstraints\": Size constraints must be a JSON object";
    QTest::newRow("offset as number")
        << "offset"
        << "3" << type << "Invalid value in attribute \"offset\": An offset must be a JSON object";
    QTest::newRow("points as object")
        << "points"
        << "{}" << type << "Invalid value in attribute \"points\": Points must be a JSON list";
    QTest::newRow("rotate as text")
        << "rotate"
        << "\"90\"" << type << "Invalid value in attribute \"rotate\": A rotation must be a JSON object";
    // Two comma-separated values do not form one JSON document, so this is a format error.
    QTest::newRow("two values") << "offset"
                                << "1, 2" << format << "Invalid JSON in attribute \"offset\": ";
}

void TestGeometry::wrongShapesAreTypeErrors() {
    QFETCH(QString, attr);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, messageStart);
    // The control holds only the row's attribute. Every reader below runs against it, and the
    // readers of other attributes find nothing.
    const Control c = controlWith(attr, text);
    const std::function<void()> readers[] = {
        [&] { parseBorder(nullptr, c, u"border"); },
        [&] { parseEdgeInsets(c, u"padding"); },
        [&] { parseBorderRadius(c, u"borderRadius"); },
        [&] { parseOutlinedBorder(c, u"shape"); },
        [&] { parseBoxConstraints(c, u"sizeConstraints"); },
        [&] { parseOffset(c, u"offset"); },
        [&] { parseOffsetList(c); },
        [&] { AttrReader(c, {}).json(u"rotate", rotateFromJSON); },
    };
    int raised = 0;
    for (const auto& read : readers) {
        try {
            read();
        } catch (const ParseError& e) {
            ++raised;
            QCOMPARE(int(e.kind()), kind);
            QVERIFY2(e.message().startsWith(messageStart), qPrintable(e.message()));
        }
    }
    // Only the reader of that attribute sees it.
    QCOMPARE(raised, 1);
}

KIVO_TEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
