/*
 * Holds a control's data behind a shared pointer, keeps its attributes in AttrMap, and turns
 * attribute text into typed values. fromJson checks a server control record, takes out the fixed
 * keys and stores every other key as a string attribute; toJson writes the same shape back. The
 * attr* accessors find the raw text through rawAttr, which lowers the queried name, then parse it
 * with parseIntText, parseDoubleText, parseDateTimeText or parseColor, falling back to the given
 * default when the attribute is absent or unreadable (attrTime throws instead). copyWith builds
 * new data, so changes never reach controls sharing the old one; equality and hashing cover the
 * same six fields.
 */
#include "kivo/models/control.h"

#include "kivo/controls/registry.h"
#include "kivo/errors.h"
#include "kivo/utils/colors.h"
#include "ui/material/theme.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kivo {

// ---- AttrMap ----

qsizetype AttrMap::lowerBound(QStringView name) const {
    // Entries stay sorted by name, so a binary search gives the index of the name or the place it
    // would be inserted.
    auto it = std::lower_bound(entries_.cbegin(), entries_.cend(), name,
                               [](const Entry& e, QStringView n) { return QStringView(e.first) < n; });
    return it - entries_.cbegin();
}

const QString* AttrMap::find(QStringView name) const {
    const qsizetype i = lowerBound(name);
    // lowerBound may point at a larger name or past the end; only an exact match counts.
    if (i < entries_.size() && QStringView(entries_[i].first) == name) return &entries_[i].second;
    return nullptr;
}

QString AttrMap::value(QStringView name, const QString& fallback) const {
    const QString* v = find(name);
    return v ? *v : fallback;
}

void AttrMap::insert(const QString& name, const QString& value) {
    const qsizetype i = lowerBound(name);
    // Inserting at the lower bound keeps the list sorted; an existing name has its value replaced
    // rather than duplicated.
    if (i < entries_.size() && entries_[i].first == name)
        entries_[i].second = value;
    else
        entries_.insert(i, Entry(name, value));
}

bool AttrMap::remove(QStringView name) {
    const qsizetype i = lowerBound(name);
    if (i < entries_.size() && QStringView(entries_[i].first) == name) {
        entries_.removeAt(i);
        return true;
    }
    return false;
}

AttrMap AttrMap::fromEntries(QList<Entry> entries) {
    AttrMap map;
    // The stable sort keeps equal names in input order, so the loop below keeps the value given
    // last: [b=1, a=2, b=3] becomes [a=2, b=3].
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.first < b.first; });
    // Keep the last of equal names.
    QList<Entry> unique;
    unique.reserve(entries.size());
    for (Entry& e : entries) {
        if (!unique.isEmpty() && unique.back().first == e.first)
            unique.back().second = std::move(e.second);
        else
            unique.push_back(std::move(e));
    }
    map.entries_ = std::move(unique);
    return map;
}

// ---- number and date readings ----

namespace {

// QChar::isSpace covers Unicode whitespace, not only ASCII spaces.
bool isSpace(QChar c) {
    return c.isSpace();
}

// Returns a view into `text` without copying, so it must not outlive that text.
QStringView trimmed(QStringView text) {
    qsizetype b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && isSpace(text[e - 1])) --e;
    return text.mid(b, e - b);
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Names are looked up in lower case; most callers already pass lower-case names.
QString lowered(QStringView name) {
    for (QChar c : name) {
        // Lowers only when an upper-case character is present, so most names are copied without a
        // case conversion.
        if (c.isUpper()) return name.toString().toLower();
    }
    return name.toString();
}

}  // namespace

// Accepts surrounding whitespace, an optional sign, an optional "0x" or "0X" for hexadecimal, then
// digits only: " -0x1F " gives -31, while "12abc" gives no value.
std::optional<qint64> parseIntText(QStringView text) {
    QStringView t = trimmed(text);
    bool negative = false;
    if (!t.isEmpty() && (t[0] == u'+' || t[0] == u'-')) {
        negative = t[0] == u'-';
        t = t.mid(1);
    }
    int base = 10;
    // The size check needs a character after "0x"; a bare "0x" stays decimal and fails on the "x".
    if (t.size() > 2 && t[0] == u'0' && (t[1] == u'x' || t[1] == u'X')) {
        base = 16;
        t = t.mid(2);
    }
    if (t.isEmpty()) return std::nullopt;
    const QByteArray ascii = t.toLatin1();
    // Any character outside the digits of the base, including a second sign, gives no value before
    // from_chars runs.
    for (char c : ascii) {
        const bool ok =
            base == 10 ? (c >= '0' && c <= '9') : std::isxdigit(static_cast<unsigned char>(c)) != 0;
        if (!ok) return std::nullopt;
    }
    quint64 magnitude = 0;
    // from_chars reports a magnitude beyond 64 bits as an error, which gives no value.
    auto [ptr, ec] = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), magnitude, base);
    if (ec != std::errc() || ptr != ascii.constData() + ascii.size()) return std::nullopt;
    if (negative) {
        // The negative range reaches one further than the positive: "-9223372036854775808" is
        // accepted, while the same digits without a sign are not.
        if (magnitude > quint64(std::numeric_limits<qint64>::max()) + 1) return std::nullopt;
        // Subtracting in unsigned arithmetic wraps to the negative value's bit pattern, which the
        // cast turns into that negative value.
        return static_cast<qint64>(0 - magnitude);
    }
    if (magnitude > quint64(std::numeric_limits<qint64>::max())) return std::nullopt;
    return static_cast<qint64>(magnitude);
}

// Accepts "inf" in any case, "Infinity" with an optional sign and exactly "NaN", otherwise only
// the decimal grammar below: "1.", ".5" and "2e-3" are accepted, "." and "1e" are not.
std::optional<double> parseDoubleText(QStringView text) {
    const QStringView t = trimmed(text);
    if (t.compare(u"inf", Qt::CaseInsensitive) == 0) return std::numeric_limits<double>::infinity();
    if (t == u"Infinity" || t == u"+Infinity") return std::numeric_limits<double>::infinity();
    if (t == u"-Infinity") return -std::numeric_limits<double>::infinity();
    if (t == u"NaN") return std::numeric_limits<double>::quiet_NaN();
    // Decimal forms only: [sign] (digits [. digits] | . digits) [e [sign] digits]
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    qsizetype digits = 0;
    while (i < n && isAsciiDigit(t[i])) ++i, ++digits;
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && isAsciiDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
        qsizetype exp = 0;
        while (i < n && isAsciiDigit(t[i])) ++i, ++exp;
        if (exp == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    QByteArray ascii = t.toLatin1();
    // from_chars does not accept a leading plus sign, so it is dropped first.
    if (ascii.startsWith('+')) ascii.remove(0, 1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    // For "1e400" strtod gives HUGE_VAL, infinity for IEEE doubles; an underflow such as "1e-400"
    // gives zero or a tiny denormal.
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports overflow and underflow; read them as the nearest value.
        return std::strtod(ascii.constData(), nullptr);
    }
    if (ec != std::errc() || ptr != ascii.constData() + ascii.size()) return std::nullopt;
    return value;
}

// Capture groups: 1 to 3 the date, 4 to 6 the time, 7 the fraction, 8 the whole zone, 9 to 11 the
// offset's sign, hours and minutes.
std::optional<QDateTime> parseDateTimeText(QStringView text) {
    // Calendar date, optionally followed by a time with optional fraction and zone:
    // 2024-02-27, 20240227, 2024-02-27 13:27, 2024-02-27T13:27:00.123Z, ...T13:27:00+05:30
    static const QRegularExpression re(
        QStringLiteral("^([+-]?\\d{4,6})-?(\\d\\d)-?(\\d\\d)"
                       "(?:[ T](\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,](\\d+))?)?)?"
                       "( ?[zZ]| ?([-+])(\\d\\d)(?::?(\\d\\d))?)?)?$"));
    const QRegularExpressionMatch m = re.match(trimmed(text));
    if (!m.hasMatch()) return std::nullopt;
    // An absent group counts as 0, so "2024-02-27 13" gives 13:00:00.
    auto number = [&](int group) {
        return m.capturedView(group).isEmpty() ? 0 : m.capturedView(group).toInt();
    };
    const QDate date(number(1), number(2), number(3));
    // QDate rejects impossible dates such as 2023-02-30.
    if (!date.isValid()) return std::nullopt;
    int ms = 0;
    if (!m.capturedView(7).isEmpty()) {
        // Only milliseconds are kept: ".5" becomes 500 ms and ".123456" becomes 123 ms.
        QString fraction = m.captured(7).left(3);
        while (fraction.size() < 3) fraction += u'0';
        ms = fraction.toInt();
    }
    const int hour = number(4), minute = number(5), second = number(6);
    QTime time(hour, minute, second, ms);
    if (!time.isValid()) return std::nullopt;
    if (m.capturedView(8).isEmpty()) return QDateTime(date, time);  // local time
    int offset = 0;
    if (!m.capturedView(9).isEmpty()) {
        // "+05:30" gives (5·60+30)·60 = 19800 seconds east of UTC; "Z" leaves the offset at 0.
        offset = (number(10) * 60 + number(11)) * 60;
        if (m.capturedView(9) == u"-") offset = -offset;
    }
    // Whenever a zone was given, the result is converted to UTC.
    return QDateTime(date, time, QTimeZone(offset)).toUTC();
}

// ---- Control ----

Control::Control() : Control(QString(), QString(), QString()) {}

Control::Control(QString id, QString parentId, QString type, std::optional<QString> name,
                 QStringList childIds, AttrMap attrs) {
    auto data = std::make_shared<Data>();
    data->id = std::move(id);
    data->parentId = std::move(parentId);
    data->type = std::move(type);
    data->name = std::move(name);
    data->childIds = std::move(childIds);
    data->attrs = std::move(attrs);
    d = std::move(data);
}

namespace {

// An absent key and a key of the wrong type give different messages; null counts as the wrong
// type.
QString requiredString(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue v = json.value(key);
    if (v.isUndefined()) throw ProtocolError(QStringLiteral("Control record is missing \"%1\"").arg(key));
    if (!v.isString())
        throw ProtocolError(QStringLiteral("Control record key \"%1\" must be a string").arg(key));
    return v.toString();
}

// Attribute names and control types repeat across thousands of controls: keep one
// shared copy of each so that every control does not carry its own. The pool is
// bounded so that a server inventing names cannot grow it without end.
const QString& interned(const QString& text) {
    // One pool per thread, so no locking is needed.
    thread_local QSet<QString> pool;
    constexpr qsizetype kMaxPooled = 4096;
    const auto it = pool.constFind(text);
    if (it != pool.constEnd()) return *it;
    // Once 4096 texts are pooled, new ones are returned unshared; callers copy the result either
    // way.
    if (pool.size() >= kMaxPooled) return text;
    return *pool.insert(text);
}

}  // namespace

Control Control::fromJson(const QJsonObject& json) {
    const QString id = requiredString(json, QLatin1StringView("i"));
    const QString parentId = requiredString(json, QLatin1StringView("p"));
    // Types are lowered before pooling, so "Text" and "text" name the same type.
    const QString type = interned(requiredString(json, QLatin1StringView("t")).toLower());
    std::optional<QString> name;
    const QJsonValue n = json.value(QLatin1StringView("n"));
    // "n" may be a string, null or absent; null and absent both leave the control without a name.
    if (n.isString())
        name = n.toString();
    else if (!n.isUndefined() && !n.isNull())
        throw ProtocolError(QStringLiteral("Control \"%1\": \"n\" must be a string or null").arg(id));
    const QJsonValue c = json.value(QLatin1StringView("c"));
    if (c.isUndefined()) throw ProtocolError(QStringLiteral("Control \"%1\" is missing \"c\"").arg(id));
    if (!c.isArray()) throw ProtocolError(QStringLiteral("Control \"%1\": \"c\" must be an array").arg(id));
    const QJsonArray children = c.toArray();
    QStringList childIds;
    childIds.reserve(children.size());
    for (const QJsonValue& child : children) {
        if (!child.isString())
            throw ProtocolError(QStringLiteral("Control \"%1\": child identifiers must be strings").arg(id));
        childIds.push_back(child.toString());
    }
    QList<AttrMap::Entry> attrs;
    attrs.reserve(json.size());
    // Every key except the five fixed ones becomes an attribute whose value must be a string;
    // numbers and booleans thus arrive as text for the attr* accessors to parse. Example:
    // {"i":"5","p":"page","t":"Text","c":[],"value":"hi"} gives type "text" and the one attribute
    // value="hi".
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const QString key = it.key();
        if (key == u"i" || key == u"p" || key == u"t" || key == u"n" || key == u"c") continue;
        if (!it.value().isString())
            throw ProtocolError(
                QStringLiteral("Control \"%1\": attribute \"%2\" must be a string").arg(id, key));
        attrs.push_back({interned(key), it.value().toString()});
    }
    return Control(id, parentId, type, std::move(name), std::move(childIds),
                   AttrMap::fromEntries(std::move(attrs)));
}

QJsonObject Control::toJson() const {
    QJsonObject json;
    json.insert(QStringLiteral("i"), d->id);
    json.insert(QStringLiteral("p"), d->parentId);
    json.insert(QStringLiteral("t"), d->type);
    // An absent name is written as null, which fromJson reads back as no name.
    json.insert(QStringLiteral("n"), d->name ? QJsonValue(*d->name) : QJsonValue(QJsonValue::Null));
    json.insert(QStringLiteral("c"), QJsonArray::fromStringList(d->childIds));
    for (const auto& [key, value] : d->attrs) json.insert(key, value);
    return json;
}

int Control::addRemoveCallback(RemoveCallback callback) const {
    // Tokens count up from a counter kept in the data; removeRemoveCallback finds the entry by its
    // token.
    const int token = d->nextCallbackToken++;
    d->removeCallbacks.push_back({token, std::move(callback)});
    return token;
}

void Control::removeRemoveCallback(int token) const {
    d->removeCallbacks.removeIf([token](const auto& entry) { return entry.first == token; });
}

void Control::runRemoveCallbacks() const {
    // The list is emptied before any callback runs, so each runs once and callbacks that add or
    // remove entries do not disturb the loop.
    const auto callbacks = std::exchange(d->removeCallbacks, {});
    for (const auto& entry : callbacks) {
        if (entry.second) entry.second();
    }
}

Control Control::copyWith(std::optional<AttrMap> attrs, std::optional<QStringList> childIds) const {
    auto data = std::make_shared<Data>();
    data->id = d->id;
    data->parentId = d->parentId;
    data->type = d->type;
    data->name = d->name;
    data->childIds = childIds ? std::move(*childIds) : d->childIds;
    data->attrs = attrs ? std::move(*attrs) : d->attrs;
    data->state = d->state;  // a map of its own (copy on write)
    // The new data starts with the same remove callbacks and token counter, so callbacks
    // registered on the old control also run from the copy's runRemoveCallbacks.
    data->removeCallbacks = d->removeCallbacks;
    data->nextCallbackToken = d->nextCallbackToken;
    return Control(std::shared_ptr<const Data>(std::move(data)));
}

const QString* Control::rawAttr(QStringView name) const {
    // A lower-case copy is made only for a name with an upper-case character, so
    // attrString("Value") and attrString("value") read the same attribute.
    for (QChar c : name) {
        if (c.isUpper()) {
            const QString lower = name.toString().toLower();
            return d->attrs.find(lower);
        }
    }
    return d->attrs.find(name);
}

std::optional<QString> Control::attrString(QStringView name, std::optional<QString> def) const {
    const QString* v = rawAttr(name);
    return v ? std::optional<QString>(*v) : def;
}

QString Control::attrString(QStringView name, const QString& def) const {
    const QString* v = rawAttr(name);
    return v ? *v : def;
}

std::optional<bool> Control::attrBool(QStringView name, std::optional<bool> def) const {
    const QString* v = rawAttr(name);
    if (!v) return def;
    // Only "true", in any case, gives true; any other text, such as "1" or "yes", gives false.
    return v->compare(u"true", Qt::CaseInsensitive) == 0;
}

std::optional<qint64> Control::attrInt(QStringView name, std::optional<qint64> def) const {
    const QString* v = rawAttr(name);
    if (!v) return def;
    const auto parsed = parseIntText(*v);
    // Text that does not parse falls back to the default, as an absent attribute does.
    return parsed ? parsed : def;
}

std::optional<double> Control::attrDouble(QStringView name, std::optional<double> def) const {
    const QString* v = rawAttr(name);
    if (!v) return def;
    const auto parsed = parseDoubleText(*v);
    return parsed ? parsed : def;
}

std::optional<QColor> Control::attrColor(QStringView name, const ui::BuildContext* context,
                                         std::optional<QColor> def) const {
    const QString* v = rawAttr(name);
    if (!v) return def;
    // Without a context or a theme, parseColor gets no color scheme.
    const ui::material::ThemeData* theme =
        context ? ui::material::Theme::maybeOf(const_cast<ui::BuildContext&>(*context)) : nullptr;
    try {
        const auto color = parseColor(theme ? &theme->colorScheme : nullptr, *v);
        return color ? color : def;
    } catch (const ParseError&) {
        return def;
    }
}

std::optional<QDateTime> Control::attrDateTime(QStringView name, std::optional<QDateTime> def) const {
    const QString* v = rawAttr(name);
    if (!v) return def;
    const auto parsed = parseDateTimeText(*v);
    return parsed ? parsed : def;
}

std::optional<QTime> Control::attrTime(QStringView name, std::optional<QTime> def) const {
    const QString* v = rawAttr(name);
    if (!v) return def;
    // Exactly one colon is allowed: "9:05" gives 09:05, while "9", "9:05:00" and "25:00" throw
    // ParseError.
    const QList<QStringView> parts = QStringView(*v).split(u':');
    auto decimal = [](QStringView part) -> std::optional<int> {
        const QStringView t = trimmed(part);
        // At most nine characters keeps toInt within int range.
        if (t.isEmpty() || t.size() > 9) return std::nullopt;
        for (qsizetype i = 0; i < t.size(); ++i) {
            // A sign is allowed only first; QTime::isValid then rejects negative values.
            if (!isAsciiDigit(t[i]) && !(i == 0 && (t[i] == u'+' || t[i] == u'-'))) return std::nullopt;
        }
        bool ok = false;
        const int n = t.toInt(&ok);
        return ok ? std::optional<int>(n) : std::nullopt;
    };
    const auto hours = parts.size() == 2 ? decimal(parts[0]) : std::nullopt;
    const auto minutes = parts.size() == 2 ? decimal(parts[1]) : std::nullopt;
    if (!hours || !minutes || !QTime::isValid(*hours, *minutes, 0)) {
        // The error names the attribute in lower case.
        throw ParseError(ParseError::Kind::value,
                         QStringLiteral("Invalid time in attribute \"%1\": \"%2\" (expected hours:minutes, "
                                        "for example 9:05)")
                             .arg(lowered(name), *v),
                         lowered(name));
    }
    return QTime(*hours, *minutes);
}

bool Control::isNonVisual() const {
    const controls::ControlType* entry = controls::findControlType(d->type);
    // A type missing from the registry counts as visual.
    return entry && entry->nonVisual;
}

bool operator==(const Control& a, const Control& b) {
    // Controls sharing the same data are equal without comparing fields; otherwise state and
    // remove callbacks are left out of the comparison.
    if (a.d == b.d) return true;
    const auto& x = *a.d;
    const auto& y = *b.d;
    return x.id == y.id && x.parentId == y.parentId && x.type == y.type && x.name == y.name &&
           x.childIds == y.childIds && x.attrs == y.attrs;
}

size_t qHash(const Control& control, size_t seed) {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, control.id());
    seed = combine(seed, control.parentId());
    seed = combine(seed, control.type());
    // An absent name hashes like an empty one, and attributes are hashed in their sorted order, so
    // equal controls always hash equal.
    seed = combine(seed, control.name().value_or(QString()));
    seed = combine(seed, control.childIds());
    for (const auto& [k, v] : control.attrs()) {
        seed = combine(seed, k);
        seed = combine(seed, v);
    }
    return seed;
}

}  // namespace kivo
