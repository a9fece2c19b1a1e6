#pragma once

#include "ui/painting/text_style.h"

#include <QFont>

// The fonts and defaults text is shaped with.
namespace ui {

// The toolkit's defaults for text: Roboto 14 in black.
TextStyle defaultTextStyle();

// The QFont a resolved style asks for (family through the font registry, size in pixels,
// weight, italic, spacing). `scale` multiplies the size.
QFont fontForStyle(const TextStyle& style, double scale = 1.0);

}  // namespace ui
