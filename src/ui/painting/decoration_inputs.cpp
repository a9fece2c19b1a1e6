/*
 * Copies a DecorationPaint into owned storage, so the decoration no longer depends on the caller's
 * pointers. paint() hands back pointers into this copy, valid while the object lives. operator==
 * lets painters skip unchanged updates.
 */
#include "ui/painting/decoration_inputs.h"

namespace ui {

DecorationInputs::DecorationInputs(const DecorationPaint& p)
    : rect_(p.rect), image_(p.image), direction_(p.direction), devicePixelRatio_(p.devicePixelRatio) {
    // A shape decoration wins over a box one, as in DecorationPaint. With neither set, the variant
    // stays monostate.
    if (p.shapeDecoration)
        decoration_ = *p.shapeDecoration;
    else if (p.decoration)
        decoration_ = *p.decoration;
}

DecorationPaint DecorationInputs::paint() const {
    DecorationPaint p;
    p.rect = rect_;
    p.decoration = std::get_if<BoxDecoration>(&decoration_);
    p.shapeDecoration = std::get_if<ShapeDecoration>(&decoration_);
    p.image = image_;
    p.direction = direction_;
    p.devicePixelRatio = devicePixelRatio_;
    return p;
}

bool operator==(const DecorationInputs& a, const DecorationInputs& b) {
    return a.rect_ == b.rect_ && a.direction_ == b.direction_ && a.devicePixelRatio_ == b.devicePixelRatio_ &&
           a.image_.cacheKey() == b.image_.cacheKey() && a.image_.isNull() == b.image_.isNull() &&
           a.decoration_ == b.decoration_;
}

}  // namespace ui
