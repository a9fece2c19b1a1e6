/*
 * Builds the two icon lookup tables from generated rows and resolves icon names against them. Each
 * table is filled once inside a function-local static, which C++ initialises only once even when
 * first calls happen concurrently. parseIcon lower-cases the name and tries the Material table
 * before the iOS-style one.
 */
#include "kivo/utils/icons.h"

#include "kivo/models/control.h"
#include "kivo/utils/attr_json.h"
#include "ui/text/font_loader.h"

#include <array>
#include <iterator>

namespace kivo {

namespace {

struct MaterialRow {
    const char* name;
    char32_t codePoint;
    quint8 style;  // 0 plain, 1 outlined, 2 rounded, 3 sharp
};

// Generated at build time from the Material Icons fonts.
const MaterialRow materialRows[] = {
#include "material_icon_table.inc"
};

struct CupertinoRow {
    const char* name;
    char32_t codePoint;
};

// Generated at build time from the iOS-style icon font.
const CupertinoRow cupertinoRows[] = {
#include "cupertino_icon_table.inc"
};

// Names by which the iOS-style icons are also known, for glyphs the font calls differently.
const IconAlias aliases[] = {
    {"left_chevron", "chevron_left"},
    {"share", "square_arrow_up"},
    {"share_solid", "square_arrow_up_fill"},
};

const QString cupertinoPrefix = QStringLiteral("cupertino_");

}  // namespace

const QHash<QString, ui::IconData>& materialIcons() {
    static const QHash<QString, ui::IconData> table = [] {
        const std::array<QString, 4> families = {
            ui::IconFonts::materialIcons, ui::IconFonts::materialIconsOutlined,
            ui::IconFonts::materialIconsRound, ui::IconFonts::materialIconsSharp};
        QHash<QString, ui::IconData> t;
        t.reserve(qsizetype(std::size(materialRows)));
        for (const MaterialRow& row : materialRows)
            t.insert(QString::fromLatin1(row.name), ui::IconData{row.codePoint, families[row.style]});
        return t;
    }();
    return table;
}

const QHash<QString, ui::IconData>& cupertinoIcons() {
    static const QHash<QString, ui::IconData> table = [] {
        QHash<QString, ui::IconData> t;
        t.reserve(qsizetype(std::size(cupertinoRows) + std::size(aliases)));
        for (const CupertinoRow& row : cupertinoRows)
            t.insert(cupertinoPrefix + QLatin1String(row.name),
                     ui::IconData{row.codePoint, ui::IconFonts::cupertinoIcons});
        for (const IconAlias& alias : aliases) {
            const auto glyph = t.constFind(cupertinoPrefix + QLatin1String(alias.glyph));
            // An alias whose glyph is not in the font is skipped rather than added.
            if (glyph == t.constEnd()) continue;
            // A copy: inserting may move the table's entries, the one found among them.
            const ui::IconData data = *glyph;
            t.insert(cupertinoPrefix + QLatin1String(alias.name), data);
        }
        return t;
    }();
    return table;
}

std::span<const IconAlias> cupertinoIconAliases() {
    // The span views the static array, so it stays valid for the life of the process.
    return aliases;
}

std::optional<ui::IconData> parseIcon(const std::optional<QString>& name) {
    if (!name) return std::nullopt;
    // Only lower-case table keys can match, whatever case the caller uses: "Home" and "HOME" both
    // look up "home".
    const QString key = name->toLower();
    // When both tables hold the name, the Material entry wins.
    if (const auto it = materialIcons().constFind(key); it != materialIcons().constEnd()) return *it;
    if (const auto it = cupertinoIcons().constFind(key); it != cupertinoIcons().constEnd()) return *it;
    return std::nullopt;
}

std::optional<ui::IconData> parseIcon(const Control& control, QStringView name) {
    // The attribute is read as text, and an absent attribute stays absent.
    return parseIcon(control.attrString(name));
}

std::optional<ui::IconData> iconFromJson(const QJsonValue& value, QStringView key) {
    return parseIcon(jsonText(value, key));
}

}  // namespace kivo
