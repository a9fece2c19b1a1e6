/*
 * Implements the colour-text grammar. readColor splits off an optional ",opacity" and reads the
 * first piece as hexadecimal (after "#" or "0x") or as a name. When an opacity follows, it then
 * sets the alpha of every variant. readName tries the theme's roles, the plain table, Material
 * swatches, iOS-style colours and accent swatches in that order, and the first match wins.
 * parseColor keeps only the light variant while parseDynamicColor keeps all. plainColor and
 * plainColorNames share one static table.
 */
#include "kivo/utils/colors.h"

#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/attr_json.h"
#include "ui/material/material_colors.h"

#include <QHash>

#include <cmath>

namespace kivo {

namespace {

using ui::material::colors::blackAt;
using ui::material::colors::whiteAt;

const QList<std::pair<QString, QColor>>& plainTable() {
    // The order here is the order plainColorNames reports.
    static const QList<std::pair<QString, QColor>> table = {
        {"white10", whiteAt(10)},
        {"white12", whiteAt(12)},
        {"white24", whiteAt(24)},
        {"white30", whiteAt(30)},
        {"white38", whiteAt(38)},
        {"white54", whiteAt(54)},
        {"white60", whiteAt(60)},
        {"white70", whiteAt(70)},
        {"white", ui::material::colors::white},
        {"black12", blackAt(12)},
        {"black26", blackAt(26)},
        {"black38", blackAt(38)},
        {"black45", blackAt(45)},
        {"black54", blackAt(54)},
        {"black87", blackAt(87)},
        {"black", ui::material::colors::black},
        {"transparent", ui::material::colors::transparent},
    };
    return table;
}

DynamicColor withAlpha(DynamicColor c, int alpha) {
    // All eight variants get the same alpha, so an opacity holds in every brightness, contrast and
    // elevation.
    for (QColor* v : {&c.light, &c.dark, &c.highContrastLight, &c.highContrastDark, &c.elevatedLight,
                      &c.elevatedDark, &c.highContrastElevatedLight, &c.highContrastElevatedDark}) {
        v->setAlpha(alpha);
    }
    return c;
}

// A swatch's shade of that number, else its own colour.
QColor swatchColor(const ui::material::MaterialSwatch& s, int shade) {
    // readName passes 0 when there are no digits and -1 when the number is too large; any shade
    // the swatch lacks falls back to its primary colour.
    return s.shade(shade).value_or(s.primary());
}

bool isHexDigit(QChar c) {
    const char16_t u = c.unicode();
    // Only ASCII digits and letters count; full-width digits are rejected.
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

DynamicColor readHex(QStringView digits, QStringView whole) {
    // A bare "#" or "0x" is a format error.
    if (digits.isEmpty()) {
        throw ParseError(ParseError::Kind::format,
                         QStringLiteral("Invalid color \"%1\": no hexadecimal digits").arg(whole));
    }
    quint64 value = 0;
    for (QChar c : digits) {
        if (!isHexDigit(c)) {
            throw ParseError(
                ParseError::Kind::format,
                QStringLiteral("Invalid color \"%1\": \"%2\" is not a hexadecimal digit").arg(whole, c));
        }
        // This check runs before the shift would push bits past 64. Leading zeros never trip it,
        // so only a value already above 60 bits fails.
        if (value > (std::numeric_limits<quint64>::max() >> 4)) {
            throw ParseError(ParseError::Kind::format,
                             QStringLiteral("Invalid color \"%1\": too many hexadecimal digits").arg(whole));
        }
        const char16_t u = c.unicode();
        // OR-ing 0x20 lower-cases A-F, e.g. 'B' (0x42) becomes 'b' (0x62), giving 11.
        const quint64 digit = u <= '9' ? u - '0' : (u | 0x20) - 'a' + 10;
        value = (value << 4) | digit;
    }
    // Six digits are RRGGBB at full opacity; every other count is ARGB as written.
    if (digits.size() == 6) value |= 0xFF000000u;
    // Only the low 32 bits are kept, so nine digits "1ff0000ff" give 0xFF0000FF.
    return DynamicColor::fixed(QColor::fromRgba(static_cast<QRgb>(value & 0xFFFFFFFFu)));
}

std::optional<DynamicColor> readName(const ui::material::ColorScheme* theme, QStringView name) {
    // letters, then optional digits
    qsizetype letters = 0;
    while (letters < name.size() && name[letters].isLetter() && name[letters].unicode() < 128) ++letters;
    // A name must start with a letter, so "0X12" and "2red" find nothing.
    if (letters == 0) return std::nullopt;
    for (qsizetype i = letters; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        // Anything after the letters other than a digit rejects the name, e.g. "red-1".
        if (u < '0' || u > '9') return std::nullopt;
    }
    // `base` (letters only) looks up theme roles and swatches, and `whole` looks up plain and
    // iOS-style colours. For "white54", base is "white" and whole is "white54".
    const QString base = name.left(letters).toString().toLower();
    const QString whole = name.toString().toLower();
    int shade = 0;
    if (letters < name.size()) {
        bool ok = false;
        const qint64 n = name.mid(letters).toLongLong(&ok);
        // A shade too large for int becomes -1, which swatchColor turns into the primary colour.
        shade = ok && n <= std::numeric_limits<int>::max() ? static_cast<int>(n) : -1;
    }

    // The theme goes first, so a role name wins over any swatch or plain colour and ignores
    // trailing digits ("primary12" is the primary role).
    if (theme) {
        if (auto c = theme->lookupName(base)) return DynamicColor::fixed(*c);
    }
    if (auto c = plainColor(whole)) return DynamicColor::fixed(*c);
    if (const auto* s = ui::material::materialSwatch(base))
        return DynamicColor::fixed(swatchColor(*s, shade));
    // An iOS-style colour comes back with its variants intact rather than fixed.
    if (const DynamicColor* c = ui::ios::iosColor(whole)) return *c;
    if (const auto* s = ui::material::materialAccentSwatch(base))
        return DynamicColor::fixed(swatchColor(*s, shade));
    return std::nullopt;
}

std::optional<DynamicColor> readColor(const ui::material::ColorScheme* theme, const QString& text) {
    // Empty text names no colour, so callers get their default.
    if (text.isEmpty()) return std::nullopt;
    const QList<QStringView> pieces = QStringView(text).split(u',');
    // Pieces after the second are ignored, so "red,0.5,x" reads as "red,0.5".
    const QStringView part = pieces[0];

    std::optional<DynamicColor> found;
    if (part.startsWith(u'#')) {
        // The whole text, opacity included, is passed so error messages quote what was written.
        found = readHex(part.mid(1), text);
    } else if (part.startsWith(u"0x")) {
        found = readHex(part.mid(2), text);
    } else {
        found = readName(theme, part);
    }
    // With no colour found, the opacity is never read.
    if (!found || pieces.size() < 2) return found;

    // The opacity replaces the alpha; an unreadable opacity counts as fully opaque.
    double opacity = parseDoubleText(pieces[1]).value_or(1.0);
    if (std::isnan(opacity)) opacity = 1.0;
    // For example, "red,2" clamps to 1 and "red,-1" clamps to 0.
    opacity = std::clamp(opacity, 0.0, 1.0);
    // For example, 0.5 × 255 = 127.5, which rounds to an alpha of 128.
    return withAlpha(*found, static_cast<int>(std::lround(opacity * 255.0)));
}

}  // namespace

std::optional<QColor> plainColor(QStringView lowerName) {
    // Built once on first use; later calls share it.
    static const QHash<QString, QColor> index = [] {
        QHash<QString, QColor> h;
        for (const auto& [name, c] : plainTable()) h.insert(name, c);
        return h;
    }();
    // The lookup is exact, so callers must pass a lower-case name.
    const auto it = index.constFind(lowerName.toString());
    return it == index.constEnd() ? std::nullopt : std::optional<QColor>(*it);
}

const QStringList& plainColorNames() {
    static const QStringList names = [] {
        QStringList n;
        for (const auto& entry : plainTable()) n.append(entry.first);
        return n;
    }();
    return names;
}

std::optional<QColor> parseColor(const ui::material::ColorScheme* theme, const std::optional<QString>& text,
                                 std::optional<QColor> def) {
    if (!text) return def;
    const std::optional<DynamicColor> c = readColor(theme, *text);
    // Only the light variant survives, so an iOS-style colour loses its dark and contrast forms
    // here.
    return c ? std::optional<QColor>(c->light) : def;
}

std::optional<DynamicColor> parseDynamicColor(const ui::material::ColorScheme* theme,
                                              const std::optional<QString>& text,
                                              std::optional<DynamicColor> def) {
    if (!text) return def;
    const std::optional<DynamicColor> c = readColor(theme, *text);
    return c ? c : def;
}

std::optional<QColor> colorFromJson(const ui::material::ColorScheme* theme, const QJsonValue& value,
                                    QStringView key, std::optional<QColor> def) {
    return parseColor(theme, jsonText(value, key), def);
}

QColor darken(const QColor& color) {
    // For example, a channel of 200 becomes 120 and 255 becomes 153.
    auto scale = [](int channel) { return static_cast<int>(std::lround(channel * 0.6)); };
    return QColor(scale(color.red()), scale(color.green()), scale(color.blue()), color.alpha());
}

}  // namespace kivo
