#pragma once

#include "ui/material/theme_data.h"
#include "ui/painting/text_style.h"

#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <optional>

// Text appearance grammars: font weights, the named text styles of the theme and text style objects.
namespace kivo {

class Control;

// "normal" (400), "bold" (700) or "w100" ... "w900", in any letter case; anything else is absent.
std::optional<int> getFontWeight(const std::optional<QString>& text);

// One of the fifteen named styles of `theme`'s text theme, named in any letter case
// ("displayLarge" ... "bodySmall", "TitleLarge"); absent for any other name or without a theme.
std::optional<ui::TextStyle> getTextStyle(const ui::material::ThemeData* theme, QStringView name);

// A text style object: "size", "height", "letter_spacing", "word_spacing",
// "decoration_thickness" (numbers; unreadable ones stay unset), "weight" (a font weight; "w..."
// also sets the "wght" variation to the rest of the text read as a number), "italic" (true gives
// italic, false leaves it unset), "font_family", "color", "bgcolor", "decoration_color" (colour
// texts), "decoration" (bits: 1 underline, 2 overline, 4 line-through; 0 sets nothing),
// "decoration_style" (solid, double, dotted, dashed, wavy), "shadow" (one shadow or a list),
// "overflow" and "text_baseline" (keywords). A paint for the text's foreground ("foreground") is
// read by the canvas grammar once it lands. Absent gives absent; a value that is no object is a
// type error.
std::optional<ui::TextStyle> textStyleFromJson(const ui::material::ColorScheme* theme,
                                               const QJsonValue& json);
std::optional<ui::TextStyle> parseTextStyle(const ui::material::ColorScheme* theme, const Control& control,
                                            QStringView name);

// A strut style object: "size", "height", "leading" (numbers; unreadable ones stay unset),
// "weight" (a font weight), "italic" (false when missing), "font_family" and "force_strut_height"
// (unset when missing). Absent gives absent; a value that is no object is a type error.
std::optional<ui::StrutStyle> strutStyleFromJson(const QJsonValue& json);
// The attribute "strutStyle".
std::optional<ui::StrutStyle> parseStrutStyle(const Control& control);

}  // namespace kivo
