#pragma once

#include "ui/widgets/icon.h"

#include <QHash>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <span>

// Icons named by text. Two tables, each built once from the icon fonts on first use and kept for
// the life of the process, map lower-case names to glyphs; parseIcon looks a name up in the
// Material table first and then in the iOS-style one. Unknown names give absent and log nothing.
namespace kivo {

class Control;

// Every icon of the Material Icons font in each of its styles: the icon's name for the plain
// style, and the name followed by "_outlined", "_rounded" or "_sharp" for the other three (each in
// its own font family). Names that begin with a number have it spelled out ("10k" is "ten_k",
// "123" is "onetwothree").
const QHash<QString, ui::IconData>& materialIcons();

// Every glyph of the iOS-style icon font as "cupertino_" followed by its name in the font, plus
// the names of cupertinoIconAliases().
const QHash<QString, ui::IconData>& cupertinoIcons();

// A second name for a glyph of the iOS-style icon font (both without the "cupertino_" prefix).
struct IconAlias {
    const char* name;
    const char* glyph;
};
std::span<const IconAlias> cupertinoIconAliases();

// The icon called `name` in any letter case; absent for an absent or unknown name.
std::optional<ui::IconData> parseIcon(const std::optional<QString>& name);
// The icon named by the attribute `name` of `control`.
std::optional<ui::IconData> parseIcon(const Control& control, QStringView name);
// An icon name nested in JSON (`key` names it in messages): absent for a missing key or null;
// anything but a text throws ParseError(type).
std::optional<ui::IconData> iconFromJson(const QJsonValue& value, QStringView key);

}  // namespace kivo
