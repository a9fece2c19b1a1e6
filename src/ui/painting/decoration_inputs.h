#pragma once

#include "ui/painting/decoration_painter.h"

#include <variant>

// An owned copy of everything a decoration is painted from. Painters keep the inputs of their
// last update on the node and leave the node untouched while new inputs compare equal.
namespace ui {

class DecorationInputs {
  public:
    DecorationInputs() = default;
    explicit DecorationInputs(const DecorationPaint& paint);

    // The inputs as painter arguments, pointing into this object.
    DecorationPaint paint() const;

    // Images compare by identity (QImage::cacheKey), not by pixels.
    friend bool operator==(const DecorationInputs& a, const DecorationInputs& b);

  private:
    QRectF rect_;
    std::variant<std::monostate, BoxDecoration, ShapeDecoration> decoration_;
    QImage image_;
    TextDirection direction_ = TextDirection::ltr;
    double devicePixelRatio_ = 1.0;
};

}  // namespace ui
