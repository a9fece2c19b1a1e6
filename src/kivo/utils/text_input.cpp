/*
 * Turns control attributes into text-field settings: keyboard type, clear-button visibility,
 * autofill hints, an autofill context action, a regex input filter and capitalisation. It also
 * holds small slash-trimming helpers. Keyword readers lower-case their input and compare it
 * against fixed spellings. Autofill hints are matched without regard to case and come back in the
 * list's own spelling. Both formatters implement formatEditUpdate: the filter keeps the new value
 * only on a match, and the capitaliser rewrites the new text and clamps its selection.
 */
#include "kivo/utils/text_input.h"

#include "kivo/errors.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/numbers.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace kivo {

namespace {

// Matching ignores case, so entries must differ in more than letter case. The spelling written
// here is what autofillHintFromString returns.
const char* const kAutofillHints[] = {"addressCity",
                                      "addressCityAndState",
                                      "addressState",
                                      "birthday",
                                      "birthdayDay",
                                      "birthdayMonth",
                                      "birthdayYear",
                                      "countryCode",
                                      "countryName",
                                      "creditCardExpirationDate",
                                      "creditCardExpirationDay",
                                      "creditCardExpirationMonth",
                                      "creditCardExpirationYear",
                                      "creditCardFamilyName",
                                      "creditCardGivenName",
                                      "creditCardMiddleName",
                                      "creditCardName",
                                      "creditCardNumber",
                                      "creditCardSecurityCode",
                                      "creditCardType",
                                      "email",
                                      "familyName",
                                      "fullStreetAddress",
                                      "gender",
                                      "givenName",
                                      "impp",
                                      "jobTitle",
                                      "language",
                                      "location",
                                      "middleInitial",
                                      "middleName",
                                      "name",
                                      "namePrefix",
                                      "nameSuffix",
                                      "newPassword",
                                      "newUsername",
                                      "nickname",
                                      "oneTimeCode",
                                      "organizationName",
                                      "password",
                                      "photo",
                                      "postalAddress",
                                      "postalAddressExtended",
                                      "postalAddressExtendedPostalCode",
                                      "postalCode",
                                      "streetAddressLevel1",
                                      "streetAddressLevel2",
                                      "streetAddressLevel3",
                                      "streetAddressLevel4",
                                      "streetAddressLine1",
                                      "streetAddressLine2",
                                      "streetAddressLine3",
                                      "sublocality",
                                      "telephoneNumber",
                                      "telephoneNumberAreaCode",
                                      "telephoneNumberCountryCode",
                                      "telephoneNumberDevice",
                                      "telephoneNumberExtension",
                                      "telephoneNumberLocal",
                                      "telephoneNumberLocalPrefix",
                                      "telephoneNumberLocalSuffix",
                                      "telephoneNumberNational",
                                      "transactionAmount",
                                      "transactionCurrency",
                                      "url",
                                      "username"};

}  // namespace

ui::TextInputType parseTextInputType(const std::optional<QString>& keyword) {
    using enum ui::TextInputType;
    // No keyword and an unknown keyword both give plain text. For example, "Email" lower-cases to
    // "email" and gives emailAddress.
    if (!keyword) return ui::TextInputType::text;
    const QString t = keyword->toLower();
    if (t == u"datetime") return datetime;
    if (t == u"email") return emailAddress;
    if (t == u"multiline") return multiline;
    if (t == u"name") return name;
    if (t == u"none") return none;
    if (t == u"number") return number;
    if (t == u"phone") return phone;
    if (t == u"streetaddress") return streetAddress;
    if (t == u"url") return url;
    if (t == u"visiblepassword") return visiblePassword;
    return ui::TextInputType::text;
}

std::optional<ui::OverlayVisibilityMode> parseVisibilityMode(const std::optional<QString>& keyword,
                                                             std::optional<ui::OverlayVisibilityMode> def) {
    using enum ui::OverlayVisibilityMode;
    // Unlike the input type, absent and unknown keywords fall back to the caller's default.
    if (!keyword) return def;
    const QString t = keyword->toLower();
    if (t == u"never") return never;
    if (t == u"notediting") return notEditing;
    if (t == u"editing") return editing;
    if (t == u"always") return always;
    return def;
}

// For example, "EMAIL" gives "email" and "postalcode" gives "postalCode". Anything not in the list
// gives absent.
std::optional<QString> autofillHintFromString(const QString& text) {
    for (const char* hint : kAutofillHints)
        if (text.compare(QLatin1String(hint), Qt::CaseInsensitive) == 0) return QString::fromLatin1(hint);
    return std::nullopt;
}

QStringList autofillHintsFromJson(const QJsonValue& json) {
    QStringList hints;
    auto add = [&hints](const QJsonValue& v) {
        // Numbers and flags are tried as their JSON text, so 5 is tried as "5". Lists and objects
        // have no text and are skipped.
        const std::optional<QString> t = v.isString() ? std::optional(v.toString()) : jsonScalarText(v);
        if (t)
            if (auto hint = autofillHintFromString(*t)) hints << *hint;
    };
    // A single string counts as a one-element list. Any other top-level value, and every unknown
    // hint, contributes nothing.
    if (json.isArray())
        for (const QJsonValue& v : json.toArray()) add(v);
    else if (json.isString())
        add(json);
    return hints;
}

std::optional<QStringList> parseAutofillHints(const Control& control) {
    return readJsonAttr(control, u"autofillHints",
                        [](const QJsonValue& json) { return std::optional(autofillHintsFromJson(json)); });
}

AutofillContextAction parseAutofillContextAction(const std::optional<QString>& text) {
    // Only "cancel", in any letter case, cancels; absent and any other text commit.
    return text && text->compare(u"cancel", Qt::CaseInsensitive) == 0 ? AutofillContextAction::cancel
                                                                      : AutofillContextAction::commit;
}

ui::TextEditingValue CustomFilteringTextInputFormatter::formatEditUpdate(
    const ui::TextEditingValue& oldValue, const ui::TextEditingValue& newValue) const {
    // hasMatch accepts a match anywhere in the text unless the pattern anchors itself. On no match
    // the edit is refused by returning the old value.
    return pattern_.match(newValue.text).hasMatch() ? newValue : oldValue;
}

std::shared_ptr<CustomFilteringTextInputFormatter> inputFilterFromJSON(const QJsonValue& json) {
    if (!json.isObject()) return nullptr;
    const QJsonObject o = json.toObject();
    const QJsonValue source = o.value(u"regex_string");
    // Non-object input or a missing "regex_string" gives nullptr, which parseInputFilter also uses
    // for an absent attribute.
    if (isAbsent(source)) return nullptr;
    // A numeric or boolean pattern is used as its JSON text. A list or object gives an empty
    // pattern, which matches any text.
    const QString pattern =
        source.isString() ? source.toString() : jsonScalarText(source).value_or(QString());
    QRegularExpression::PatternOptions options;
    if (parseBool(o.value(u"multiline"), false)) options |= QRegularExpression::MultilineOption;
    // "case_sensitive" defaults to true, so case is ignored only for a value that reads as false,
    // such as false or "no".
    if (!parseBool(o.value(u"case_sensitive"), true)) options |= QRegularExpression::CaseInsensitiveOption;
    if (parseBool(o.value(u"unicode"), false)) options |= QRegularExpression::UseUnicodePropertiesOption;
    if (parseBool(o.value(u"dot_all"), false)) options |= QRegularExpression::DotMatchesEverythingOption;
    QRegularExpression re(pattern, options);
    // An invalid pattern throws instead of giving a filter. The message carries the pattern, Qt's
    // error text and the error offset.
    if (!re.isValid())
        throw ParseError(ParseError::Kind::value,
                         QStringLiteral("Invalid regular expression \"%1\": %2 at offset %3")
                             .arg(pattern, re.errorString())
                             .arg(re.patternErrorOffset()));
    // A replacement that is not a string becomes empty. "allow" is true when absent.
    QJsonValue replacement = o.value(u"replacement_string");
    return std::make_shared<CustomFilteringTextInputFormatter>(
        std::move(re), parseBool(o.value(u"allow"), true),
        replacement.isString() ? replacement.toString() : QString());
}

std::shared_ptr<CustomFilteringTextInputFormatter> parseInputFilter(const Control& control) {
    return readJsonAttr(control, u"inputFilter",
                        [](const QJsonValue& json) {
                            return std::optional<std::shared_ptr<CustomFilteringTextInputFormatter>>(
                                inputFilterFromJSON(json));
                        })
        .value_or(nullptr);
}

// Upper-cases only the first non-space character and keeps leading blanks, so "  hello" becomes "
// Hello". Empty or all-blank text comes back unchanged.
QString TextCapitalizationFormatter::inCaps(const QString& text) {
    const auto first = std::find_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
    if (first == text.end()) return text;
    const int i = static_cast<int>(first - text.begin());
    return text.left(i) + text.at(i).toUpper() + text.mid(i + 1);
}

ui::TextEditingValue TextCapitalizationFormatter::formatEditUpdate(
    const ui::TextEditingValue&, const ui::TextEditingValue& newValue) const {
    ui::TextEditingValue value = newValue;
    switch (mode_) {
        case ui::TextCapitalization::words: {
            static const QRegularExpression blanks(QStringLiteral("\\s+"));
            // Runs of whitespace, including tabs and newlines, become single spaces before
            // splitting. So "a  b\nc" becomes "A B C", which is why the text can get shorter.
            QStringList words = QString(newValue.text).replace(blanks, QStringLiteral(" ")).split(u' ');
            for (QString& w : words) w = inCaps(w);
            value.text = words.join(u' ');
            break;
        }
        case ui::TextCapitalization::sentences: {
            // Only full stops split sentences: "hi. there" becomes "Hi. There", while text after
            // "?" or "!" is left as it is.
            QStringList pieces = newValue.text.split(u'.');
            for (QString& p : pieces) p = inCaps(p);
            value.text = pieces.join(u'.');
            break;
        }
        case ui::TextCapitalization::characters:
            // Upper-cases every character; none leaves the text as it is.
            value.text = newValue.text.toUpper();
            break;
        case ui::TextCapitalization::none:
            break;
    }
    // Collapsing blanks may shorten the text: the caret never points past its end.
    const int n = static_cast<int>(value.text.size());
    // Offsets stay within [-1, n]: -1 passes through, and an offset of 8 in text shortened to 6
    // characters becomes 6.
    value.selection = {std::clamp(value.selection.baseOffset, -1, n),
                       std::clamp(value.selection.extentOffset, -1, n)};
    return value;
}

std::optional<QStringList> parseStringList(const Control& control) {
    return readJsonAttr(control, u"allowedExtensions",
                        [](const QJsonValue& json) -> std::optional<QStringList> {
                            QStringList out;
                            // A non-array attribute reads as an empty array and gives an empty
                            // list. Numbers and flags are kept as their JSON text; lists and
                            // objects are dropped.
                            for (const QJsonValue& v : json.toArray())
                                if (auto t = v.isString() ? std::optional(v.toString()) : jsonScalarText(v))
                                    out << *t;
                            return out;
                        });
}

QString trimStart(const QString& text) {
    // Removes at most one leading slash, so "//a" becomes "/a".
    return text.startsWith(u'/') ? text.mid(1) : text;
}

QString trimEnd(const QString& text) {
    // Removes at most one trailing slash.
    return text.endsWith(u'/') ? text.left(text.size() - 1) : text;
}

QString trim(const QString& text) {
    // Strips one slash from each end: "/a/" becomes "a", and "/" becomes empty.
    return trimEnd(trimStart(text));
}

}  // namespace kivo
