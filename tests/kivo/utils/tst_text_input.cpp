// Text input grammars: keyboard kinds, accessory visibility, autofill hints, the regular
// expression filter, the capitalization formatter and the path helpers.
#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/text_input.h"
#include "support/test_main.h"

#include <QtTest>

using namespace kivo;

namespace {

// Builds a textfield control with one attribute stored under the lower-cased name. Tests can then
// pass camel-case names such as "autofillHints", and the parsers under test are expected to find
// the attribute under that lower-cased key.
Control controlWith(const QString& name, const QString& value) {
    return Control("c1", "page", "textfield", std::nullopt, {},
                   AttrMap::fromEntries({{name.toLower(), value}}));
}

// Lets each test write its JSON inputs as literal text.
QJsonValue json(const QString& text) {
    return decodeJsonText(text);
}

// Gives an editing value whose selection is collapsed at the end of the text, as if the whole text
// had just been typed; the third member is left default.
ui::TextEditingValue typed(const QString& text) {
    return {text, ui::TextSelection::collapsed(static_cast<int>(text.size())), {}};
}

}  // namespace

// Registers the enum so it can serve as a QTest data column in capitalization_data.
Q_DECLARE_METATYPE(ui::TextCapitalization)

class TestTextInput : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void keyboardKindsAndVisibility();
    void autofillHints();
    void inputFilter();
    void capitalization_data();
    void capitalization();
    void pathHelpersAndStringLists();
};

// Keyword parsing ignores case ("EMAIL", "streetaddress"). An unknown word such as "keyboard", or
// no value at all, falls back to plain text, and a missing autofill context action means commit.
void TestTextInput::keyboardKindsAndVisibility() {
    QCOMPARE(parseTextInputType(QString("EMAIL")), ui::TextInputType::emailAddress);
    QCOMPARE(parseTextInputType(QString("visiblePassword")), ui::TextInputType::visiblePassword);
    QCOMPARE(parseTextInputType(QString("streetaddress")), ui::TextInputType::streetAddress);
    QCOMPARE(parseTextInputType(QString("keyboard")), ui::TextInputType::text);
    QCOMPARE(parseTextInputType(std::nullopt), ui::TextInputType::text);
    QCOMPARE(parseVisibilityMode(QString("notEditing")), ui::OverlayVisibilityMode::notEditing);
    // "sometimes" is no known mode, so the fallback passed as the second argument comes back.
    QCOMPARE(parseVisibilityMode(QString("sometimes"), ui::OverlayVisibilityMode::always),
             ui::OverlayVisibilityMode::always);
    QCOMPARE(parseAutofillContextAction(QString("CANCEL")), AutofillContextAction::cancel);
    QCOMPARE(parseAutofillContextAction(std::nullopt), AutofillContextAction::commit);
}

void TestTextInput::autofillHints() {
    // Hint names match in any case but come back in their canonical camel case; a partial name
    // such as "creditCard" gives nothing.
    QCOMPARE(autofillHintFromString("CREDITCARDNUMBER"), std::optional<QString>("creditCardNumber"));
    QVERIFY(!autofillHintFromString("creditCard"));
    // Unknown entries are dropped from a list rather than failing it, and the order of the known
    // ones is kept.
    QCOMPARE(autofillHintsFromJson(json(R"(["email", "nope", "Username"])")),
             QStringList({"email", "username"}));
    // A lone string counts as a one-element list, while any other JSON kind, such as a number,
    // gives an empty list.
    QCOMPARE(autofillHintsFromJson(json(R"("oneTimeCode")")), QStringList({"oneTimeCode"}));
    QVERIFY(autofillHintsFromJson(json("5")).isEmpty());
    QCOMPARE(parseAutofillHints(controlWith("autofillHints", R"(["password"])")),
             std::optional(QStringList{"password"}));
    // An absent attribute gives nullopt, which is distinct from an empty list.
    QVERIFY(!parseAutofillHints(controlWith("other", "[]")));
}

void TestTextInput::inputFilter() {
    const auto digits = inputFilterFromJSON(json(R"({"regex_string": "^[0-9]*$"})"));
    QVERIFY(digits);
    QVERIFY(digits->allow());
    const auto before = typed("12");
    QCOMPARE(digits->formatEditUpdate(before, typed("123")).text, QString("123"));
    // The whole new text is matched against the pattern. On a mismatch the old value comes back
    // unchanged, selection included, so no partial edit survives.
    QCOMPARE(digits->formatEditUpdate(before, typed("12a")), before);  // refused as a whole
    // case_sensitive false lets the lower-case pattern match upper-case input; allow and
    // replacement_string are stored and read back through their accessors.
    const auto anyCase = inputFilterFromJSON(json(
        R"({"regex_string": "abc", "case_sensitive": false, "allow": false, "replacement_string": "x"})"));
    QCOMPARE(anyCase->formatEditUpdate(before, typed("xABCx")).text, QString("xABCx"));
    QVERIFY(!anyCase->allow());
    QCOMPARE(anyCase->replacement(), QString("x"));
    // dot_all lets "." match the newline, so "a\nb" passes the pattern "a.b".
    const auto dotAll = inputFilterFromJSON(json(R"({"regex_string": "a.b", "dot_all": true})"));
    QCOMPARE(dotAll->formatEditUpdate(before, typed("a\nb")).text, QString("a\nb"));
    // An object without regex_string yields no filter at all rather than an error.
    QVERIFY(!inputFilterFromJSON(json(R"({"allow": true})")));
    QVERIFY(!parseInputFilter(controlWith("other", "{}")));
    // A pattern that fails to compile raises a ParseError of the value kind, and its message
    // quotes the attribute name.
    try {
        parseInputFilter(controlWith("inputFilter", R"({"regex_string": "([a-z"})"));
        QFAIL("a pattern that does not compile");
    } catch (const ParseError& e) {
        QCOMPARE(e.kind(), ParseError::Kind::value);
        QVERIFY2(e.message().contains("\"inputFilter\""), qPrintable(e.message()));
    }
}

// The words rows collapse runs of blanks to one space and upper-case only the first letter of each
// word, keeping the rest ("mcDonald" becomes "McDonald") and handling non-ASCII letters. The
// sentences rows keep blank runs as typed, and blank-only input stays as it is.
void TestTextInput::capitalization_data() {
    QTest::addColumn<ui::TextCapitalization>("mode");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("words") << ui::TextCapitalization::words << "hello   big world"
                           << "Hello Big World";
    QTest::newRow("words keep the rest") << ui::TextCapitalization::words << "mcDonald ö"
                                         << "McDonald Ö";
    QTest::newRow("sentences") << ui::TextCapitalization::sentences << "one. two.  three"
                               << "One. Two.  Three";
    QTest::newRow("characters") << ui::TextCapitalization::characters << "abc def"
                                << "ABC DEF";
    QTest::newRow("none") << ui::TextCapitalization::none << "abc Def"
                          << "abc Def";
    QTest::newRow("blank text") << ui::TextCapitalization::sentences << "   "
                                << "   ";
}

void TestTextInput::capitalization() {
    QFETCH(ui::TextCapitalization, mode);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const TextCapitalizationFormatter f(mode);
    // The old value is empty; only the new value feeds the formatter.
    const ui::TextEditingValue out = f.formatEditUpdate({}, typed(input));
    QCOMPARE(out.text, expected);
    // The caret stays inside the text, even when collapsed blanks made it shorter.
    QVERIFY(out.selection.extentOffset <= out.text.size());
}

// Each helper strips at most one slash per end: "//a" loses only its first slash, and text without
// a slash is returned as is.
void TestTextInput::pathHelpersAndStringLists() {
    QCOMPARE(trim("/a/b/"), QString("a/b"));
    QCOMPARE(trimStart("//a"), QString("/a"));
    QCOMPARE(trimEnd("a"), QString("a"));
    // Non-string entries are converted to text (3 becomes "3") rather than rejected; an absent
    // attribute gives nullopt.
    QCOMPARE(parseStringList(controlWith("allowedExtensions", R"(["png", "jpg", 3])")),
             std::optional(QStringList{"png", "jpg", "3"}));
    QVERIFY(!parseStringList(controlWith("x", "[]")));
}

KIVO_TEST_MAIN(TestTextInput)
#include "tst_text_input.moc"
