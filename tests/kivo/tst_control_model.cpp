/*
 * Checks how a Control reads its string attributes as typed values, and how Control and AppState
 * compare, copy and load. Each reader test builds a control through withAttr, which holds a single
 * attribute, then calls one typed reader and compares the result with a data table. In those
 * tables a sentinel default or an invalid value marks text the reader must reject. Later tests
 * cover which fields take part in equality and hashing, and how copyWith gives a record its own
 * state while a plain copy shares it. They also cover the JSON form read by fromJson with its
 * ProtocolError cases, and the initial AppState.
 */
#include "kivo/errors.h"
#include "kivo/models/app_state.h"
#include "kivo/models/control.h"
#include "support/test_main.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace kivo;

namespace {

// Builds a control with id c1, parent page, type text, no name and no children, holding only the
// one given attribute, so each reader test sees exactly the text under test.
Control withAttr(const QString& name, const QString& value) {
    AttrMap attrs;
    attrs.insert(name, value);
    return Control(QStringLiteral("c1"), QStringLiteral("page"), QStringLiteral("text"), std::nullopt, {},
                   attrs);
}

// QJsonDocument::fromJson gives a null document on malformed text, and its object() is then empty,
// so the literals passed here must be well formed for a test to mean anything.
QJsonObject object(const char* json) {
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

}  // namespace

class TestControlModel : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void lookupUsesLowerCaseNames() {
        // Stored names are expected in lower case: a camel-case key is unreachable.
        const Control camel = withAttr(QStringLiteral("bgColor"), QStringLiteral("red"));
        // The stored key bgColor is not found even when asked for by its exact name, since the
        // lookup lower-cases the requested name and bgcolor differs from bgColor.
        QCOMPARE(camel.attrString(u"bgcolor"), std::nullopt);
        QCOMPARE(camel.attrString(u"bgColor"), std::nullopt);
        const Control lower = withAttr(QStringLiteral("bgcolor"), QStringLiteral("red"));
        QCOMPARE(lower.attrString(u"bgColor"), QStringLiteral("red"));
        // Any casing of the requested name reaches a lower-case key, and the default is used only
        // when the key is absent, as the next line shows.
        QCOMPARE(lower.attrString(u"BGCOLOR", QStringLiteral("x")), QStringLiteral("red"));
        QCOMPARE(lower.attrString(u"color", QStringLiteral("fallback")), QStringLiteral("fallback"));
    }

    // Only a case-insensitive exact true reads as true; any other present text, even yes, 1, empty
    // or padded, reads as false rather than falling back to the default true passed to attrBool.
    void attrBool_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("any case") << "TrUe" << true;
        QTest::newRow("yes is false, not the default") << "yes" << false;
        QTest::newRow("1 is false") << "1" << false;
        QTest::newRow("empty is false") << "" << false;
        QTest::newRow("padded is false") << " true" << false;
    }
    void attrBool() {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(withAttr("visible", text).attrBool(u"visible", true), expected);
        QCOMPARE(withAttr("visible", text).isVisible(), expected);
        // With the key absent the given default comes back, and the overload without a default
        // gives nullopt.
        QCOMPARE(withAttr("other", text).attrBool(u"visible", true), true);
        QCOMPARE(withAttr("other", text).attrBool(u"visible"), std::nullopt);
    }

    // Rows expecting -999 are texts the reader must reject, so the default comes back; the parser
    // allows surrounding white space, one sign and a 0x or 0X prefix, but no inner space, fraction
    // or exponent.
    void attrInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected");  // -999 = the default
        QTest::newRow("decimal") << "42" << qint64(42);
        QTest::newRow("white space") << " \t42\n" << qint64(42);
        QTest::newRow("negative") << "-7" << qint64(-7);
        QTest::newRow("plus") << "+7" << qint64(7);
        QTest::newRow("hex") << "0x1F" << qint64(31);
        QTest::newRow("hex upper X") << "0XfF" << qint64(255);
        QTest::newRow("negative hex") << "-0x10" << qint64(-16);
        QTest::newRow("real is not an int") << "3.0" << qint64(-999);
        QTest::newRow("exponent") << "1e3" << qint64(-999);
        QTest::newRow("word") << "abc" << qint64(-999);
        QTest::newRow("empty") << "" << qint64(-999);
        QTest::newRow("bare 0x") << "0x" << qint64(-999);
        QTest::newRow("sign only") << "-" << qint64(-999);
        QTest::newRow("inner space") << "4 2" << qint64(-999);
        // Both ends of the qint64 range parse; one past the maximum is an overflow and yields the
        // default rather than wrapping.
        QTest::newRow("largest") << "9223372036854775807" << std::numeric_limits<qint64>::max();
        QTest::newRow("smallest") << "-9223372036854775808" << std::numeric_limits<qint64>::min();
        QTest::newRow("overflow") << "9223372036854775808" << qint64(-999);
    }
    void attrInt() {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        QCOMPARE(withAttr("n", text).attrInt(u"n", qint64(-999)), expected);
    }

    // Here too -999 marks rejected text. The table accepts INF, padded inf and Infinity with
    // either sign, but expects -inf to be rejected; hexadecimal, a dangling exponent, two dots and
    // a comma decimal are rejected as well.
    void attrDouble_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");  // -999 = the default
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("INF") << "INF" << inf;
        QTest::newRow("inf padded") << "  inf " << inf;
        QTest::newRow("Infinity") << "Infinity" << inf;
        QTest::newRow("-Infinity") << "-Infinity" << -inf;
        QTest::newRow("-inf is not a number") << "-inf" << -999.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("negative exponent") << "2.5E-2" << 0.025;
        QTest::newRow("integer") << "12" << 12.0;
        QTest::newRow("leading dot") << ".5" << 0.5;
        QTest::newRow("trailing dot") << "5." << 5.0;
        QTest::newRow("plus sign") << "+1.5" << 1.5;
        QTest::newRow("white space") << "\n 2.25 " << 2.25;
        QTest::newRow("word") << "abc" << -999.0;
        QTest::newRow("hex is not a real") << "0x10" << -999.0;
        QTest::newRow("dangling exponent") << "1e" << -999.0;
        QTest::newRow("two dots") << "1.2.3" << -999.0;
        QTest::newRow("empty") << "" << -999.0;
        QTest::newRow("comma") << "1,5" << -999.0;
    }
    void attrDouble() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(withAttr("w", text).attrDouble(u"w", -999.0), expected);
    }

    // NaN is kept out of the table and checked with std::isnan, so the result is recognised
    // without comparing it for equality.
    void attrDoubleNaN() {
        const double v = withAttr("w", "NaN").attrDouble(u"w", -999.0);
        QVERIFY(std::isnan(v));
    }

    // An invalid expected value means the reader must give nullopt; otherwise instants are
    // compared in milliseconds since the epoch, so a local and a UTC value for the same moment
    // agree.
    void attrDateTime_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");  // invalid = the default
        // A date without a time, in either the dashed or the compact form, means local midnight.
        QTest::newRow("date") << "2024-02-27" << QDateTime(QDate(2024, 2, 27), QTime(0, 0));
        QTest::newRow("compact date") << "20240227" << QDateTime(QDate(2024, 2, 27), QTime(0, 0));
        QTest::newRow("date and time, local")
            << "2024-02-27 13:27:05" << QDateTime(QDate(2024, 2, 27), QTime(13, 27, 5));
        QTest::newRow("utc with fraction")
            << "2024-02-27T13:27:00.25Z" << QDateTime(QDate(2024, 2, 27), QTime(13, 27, 0, 250), Qt::UTC);
        // An offset is folded into UTC: 13:27 at +05:30 is 13:27 minus 5 h 30 min, that is 07:57
        // UTC.
        QTest::newRow("offset") << "2024-02-27T13:27:00+05:30"
                                << QDateTime(QDate(2024, 2, 27), QTime(7, 57), Qt::UTC);
        // A time given as an hour alone is accepted and read in local time.
        QTest::newRow("hour only") << "2024-02-27T13" << QDateTime(QDate(2024, 2, 27), QTime(13, 0));
        // A calendar-invalid date such as 30 February is rejected rather than rolled over, and so
        // is a time with no date.
        QTest::newRow("no such day") << "2023-02-30" << QDateTime();
        QTest::newRow("words") << "tomorrow" << QDateTime();
        QTest::newRow("time only") << "13:27" << QDateTime();
    }
    void attrDateTime() {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const auto value = withAttr("d", text).attrDateTime(u"d");
        if (!expected.isValid()) {
            QCOMPARE(value, std::nullopt);
        } else {
            QVERIFY(value.has_value());
            QCOMPARE(value->toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
        }
    }

    // Only H:MM with one or two hour digits parses; any other form, including seconds or an hour
    // of 25, makes attrTime throw instead of returning a default.
    void attrTime_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("expected");  // invalid = an error
        QTest::newRow("short hour") << "9:05" << QTime(9, 5);
        QTest::newRow("padded") << "23:59" << QTime(23, 59);
        QTest::newRow("midnight") << "0:00" << QTime(0, 0);
        QTest::newRow("no colon") << "905" << QTime();
        QTest::newRow("seconds") << "9:05:00" << QTime();
        QTest::newRow("words") << "nine:five" << QTime();
        QTest::newRow("out of range") << "25:00" << QTime();
        QTest::newRow("fraction") << "9.5:00" << QTime();
    }
    void attrTime() {
        QFETCH(QString, text);
        QFETCH(QTime, expected);
        const Control c = withAttr("t", text);
        if (expected.isValid()) {
            QCOMPARE(c.attrTime(u"t"), expected);
        } else {
            try {
                c.attrTime(u"t");
                QFAIL("expected an error");
            } catch (const ParseError& e) {
                // The ParseError message must quote the raw attribute text.
                QVERIFY(e.message().contains(text));
            }
        }
        // A missing key with a default returns that default without throwing, even on a control
        // whose own t value is malformed.
        QCOMPARE(c.attrTime(u"missing", QTime(1, 2)), QTime(1, 2));
    }

    void attrColorReadsTheColourGrammar() {
        // Without a place in the tree there is no theme: role names find nothing.
        QCOMPARE(withAttr("color", "#80ff0000").attrColor(u"color", nullptr), QColor(255, 0, 0, 0x80));
        QCOMPARE(withAttr("color", "primary").attrColor(u"color", nullptr, QColor(Qt::green)),
                 QColor(Qt::green));
        // An unknown word falls back to the given default, and a missing key gives nullopt.
        QCOMPARE(withAttr("color", "nope").attrColor(u"color", nullptr, QColor(Qt::green)),
                 QColor(Qt::green));
        QCOMPARE(withAttr("color", "red").attrColor(u"bgcolor", nullptr), std::nullopt);
    }

    // isDisabled is false when the attribute is absent, while isAdaptive keeps absence as nullopt;
    // isNonVisual depends only on the type, true for the six listed types and false for text.
    void derivedProperties() {
        QCOMPARE(withAttr("disabled", "true").isDisabled(), true);
        QCOMPARE(withAttr("x", "1").isDisabled(), false);
        QCOMPARE(withAttr("adaptive", "false").isAdaptive(), false);
        QCOMPARE(withAttr("x", "1").isAdaptive(), std::nullopt);
        for (const char* type :
             {"banner", "clipboard", "filepicker", "hapticfeedback", "shakedetector", "snackbar"})
            QVERIFY(Control("a", "p", type).isNonVisual());
        QVERIFY(!Control("a", "p", "text").isNonVisual());
    }

    // Records built alike stay equal with equal hashes even though a carries extra state and b a
    // remove callback; attributes, child ids and the name all take part in equality.
    void equalityIgnoresStateAndCallbacks() {
        const Control a = withAttr("value", "x");
        const Control b = withAttr("value", "x");
        // state() can be written through a const Control, so state is held apart from the fields
        // that equality compares.
        a.state().insert("open", true);
        b.addRemoveCallback([] {});
        QVERIFY(a == b);
        QCOMPARE(qHash(a), qHash(b));
        QVERIFY(a != withAttr("value", "y"));
        QVERIFY(a != a.copyWith(std::nullopt, QStringList{"child"}));
        QVERIFY(Control("a", "p", "text", QString("n")) != Control("a", "p", "text"));
    }

    // copyWith makes a new record that starts with a copy of the state and the remove callbacks,
    // after which state writes on either side stay apart, unlike a plain copy, which shares the
    // original record.
    void copyWithCarriesItsOwnState() {
        const Control original = withAttr("open", "true");
        original.state().insert("open", true);
        int removed = 0;
        original.addRemoveCallback([&] { ++removed; });

        const Control copy = original.copyWith();
        QVERIFY(!copy.isSameRecord(original));
        QCOMPARE(copy.state().value("open"), QVariant(true));
        copy.state().insert("open", false);
        copy.state().insert("extra", 1);
        QCOMPARE(original.state().value("open"), QVariant(true));
        QVERIFY(!original.state().contains("extra"));

        // A plain copy is the same record: it sees the same state.
        const Control alias = original;
        alias.state().insert("seen", 1);
        QVERIFY(original.state().contains("seen"));

        // The copy holds its own callback list: running it twice calls the callback once because
        // the list is cleared after running, and the original still holds its one callback.
        QCOMPARE(copy.removeCallbackCount(), 1);
        copy.runRemoveCallbacks();
        copy.runRemoveCallbacks();  // run once, then cleared
        QCOMPARE(removed, 1);
        QCOMPARE(original.removeCallbackCount(), 1);

        // Passing attributes replaces the whole attribute map rather than merging, so open
        // disappears; id and type are kept from the original.
        AttrMap attrs;
        attrs.insert("text", "new");
        const Control changed = original.copyWith(attrs, QStringList{"a", "b"});
        QCOMPARE(changed.attrString(u"text"), QStringLiteral("new"));
        QCOMPARE(changed.attrString(u"open"), std::nullopt);
        QCOMPARE(changed.childIds(), (QStringList{"a", "b"}));
        QCOMPARE(changed.id(), original.id());
        QCOMPARE(changed.type(), original.type());
    }

    // The short keys i, p, t, n and c give id, parent, type, name and child ids, and every other
    // key is an attribute, so value and size make two. The type is lower-cased, n null gives no
    // name, and toJson gives back an equal control.
    void fromJson() {
        const Control c = Control::fromJson(
            object(R"({"i":"_1","p":"page","t":"Text","n":null,"c":["_2","_3"],"value":"Hi","size":"12"})"));
        QCOMPARE(c.id(), QStringLiteral("_1"));
        QCOMPARE(c.parentId(), QStringLiteral("page"));
        QCOMPARE(c.type(), QStringLiteral("text"));
        QCOMPARE(c.name(), std::nullopt);
        QCOMPARE(c.childIds(), (QStringList{"_2", "_3"}));
        QCOMPARE(c.attrs().size(), 2);
        QCOMPARE(c.attrString(u"value"), QStringLiteral("Hi"));
        QCOMPARE(Control::fromJson(c.toJson()), c);
        QCOMPARE(Control::fromJson(object(R"({"i":"a","p":"","t":"x","n":"title","c":[]})")).name(),
                 QStringLiteral("title"));
    }

    // Each row must throw ProtocolError: attribute values other than strings, null included, a
    // missing i, p, t or c, and an id, children or name of the wrong JSON type.
    void fromJsonRejects_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("number attribute") << R"({"i":"a","p":"","t":"text","c":[],"size":12})";
        QTest::newRow("null attribute") << R"({"i":"a","p":"","t":"text","c":[],"value":null})";
        QTest::newRow("missing i") << R"({"p":"","t":"text","c":[]})";
        QTest::newRow("missing p") << R"({"i":"a","t":"text","c":[]})";
        QTest::newRow("missing t") << R"({"i":"a","p":"","c":[]})";
        QTest::newRow("missing c") << R"({"i":"a","p":"","t":"text"})";
        QTest::newRow("numeric id") << R"({"i":1,"p":"","t":"text","c":[]})";
        QTest::newRow("c not array") << R"({"i":"a","p":"","t":"text","c":"b"})";
        QTest::newRow("child not string") << R"({"i":"a","p":"","t":"text","c":[1]})";
        QTest::newRow("name not string") << R"({"i":"a","p":"","t":"text","n":3,"c":[]})";
    }
    void fromJsonRejects() {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(ProtocolError, Control::fromJson(object(json.toUtf8().constData())));
    }

    // The initial state is loading and unregistered with one control, the page, whose parent and
    // name are empty strings; size breakpoints come in ascending width order from xs at 0 to xxl
    // at 1400.
    void appStateInitial() {
        const AppState s = AppState::initial();
        QCOMPARE(s.pageUri, std::nullopt);
        QVERIFY(s.isLoading);
        QVERIFY(!s.isRegistered);
        QCOMPARE(s.reconnectDelayMs, 0);
        QCOMPARE(s.size, QSizeF(0, 0));
        QCOMPARE(s.displayBrightness, ui::material::Brightness::light);
        QCOMPARE(s.controls.size(), 1);
        const Control* page = s.controls.find(QStringLiteral("page"));
        QVERIFY(page);
        QCOMPARE(page->type(), QStringLiteral("page"));
        QCOMPARE(page->parentId(), QString(""));
        QCOMPARE(page->name(), QString(""));
        QVERIFY(page->childIds().isEmpty());
        QVERIFY(page->attrs().isEmpty());
        QStringList names;
        QList<double> widths;
        for (const auto& [name, width] : AppState::sizeBreakpoints()) {
            names << name;
            widths << width;
        }
        QCOMPARE(names, (QStringList{"xs", "sm", "md", "lg", "xl", "xxl"}));
        QCOMPARE(widths, (QList<double>{0, 576, 768, 992, 1200, 1400}));
    }

    void appStateEqualityAndCopy() {
        const AppState s = AppState::initial();
        // Only loading, error, session and controls take part in equality.
        QVERIFY(s == s.copyWith({.route = "/x", .isRegistered = true, .size = QSizeF(10, 10)}));
        QVERIFY(s != s.copyWith({.isLoading = false}));
        QVERIFY(s != s.copyWith({.error = "boom"}));
        QVERIFY(s != s.copyWith({.sessionId = "abc"}));
        QVERIFY(s != s.copyWith({.controls = s.controls.inserted("x", Control("x", "page", "text"))}));
        // An equal control map built separately is equal.
        ControlMap rebuilt;
        rebuilt.insert("page", Control("page", "", "page", QString("")));
        QVERIFY(s == s.copyWith({.controls = rebuilt}));

        const AppState changed =
            s.copyWith({.pageUri = QUrl("tcp://localhost:1"), .assetsDir = "/a", .route = "/r"});
        QCOMPARE(changed.pageUri, QUrl("tcp://localhost:1"));
        QCOMPARE(changed.assetsDir, QStringLiteral("/a"));
        QCOMPARE(changed.route, QStringLiteral("/r"));
        QCOMPARE(s.route, QString());
        // pageArgs pairs the page URI with the assets directory.
        QCOMPARE(changed.pageArgs(), (PageArgsModel{QUrl("tcp://localhost:1"), "/a"}));
        // An absent argument keeps the value; it cannot reset it.
        QCOMPARE(changed.copyWith({}).pageUri, QUrl("tcp://localhost:1"));
    }
};

KIVO_TEST_GUILESS_MAIN(TestControlModel)
#include "tst_control_model.moc"
