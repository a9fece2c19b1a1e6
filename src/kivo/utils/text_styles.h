#pragma once

#include "ui/material/theme_data.h"
#include "ui/painting/text_style.h"

#include <QString>
#include <QStringView>

#include <optional>

// Text appearance grammars: font weights and the named text styles of the theme.
namespace kivo {

// "normal" (400), "bold" (700) or "w100" ... "w900", in any letter case; anything else is absent.
std::optional<int> getFontWeight(const std::optional<QString>& text);

// One of the fifteen named styles of `theme`'s text theme, named in any letter case
// ("displayLarge" ... "bodySmall", "TitleLarge"); absent for any other name or without a theme.
std::optional<ui::TextStyle> getTextStyle(const ui::material::ThemeData* theme, QStringView name);

}  // namespace kivo
