// Interpolation of painting and layout values: constraints, directional insets, border sides and
// borders, shadows, gradients and box decorations. Null (empty optional) members interpolate
// from "nothing" the way a designer expects: a missing colour is the other colour fully
// transparent, a missing border is a border of width 0, a missing radius is 0, a missing shadow or
// gradient fades in.
#pragma once

#include "ui/animation/tween.h"
#include "ui/painting/box_decoration.h"
#include "ui/rendering/box_constraints.h"

#include <optional>

namespace ui {

// Each bound; an infinite bound against a finite one switches at t = 0.5.
BoxConstraints lerp(const BoxConstraints& a, const BoxConstraints& b, double t);
EdgeInsetsDirectional lerp(const EdgeInsetsDirectional& a, const EdgeInsetsDirectional& b, double t);
// The absolute and the directional parts separately.
EdgeInsetsGeometry lerp(const EdgeInsetsGeometry& a, const EdgeInsetsGeometry& b, double t);
BorderRadiusDirectional lerp(const BorderRadiusDirectional& a, const BorderRadiusDirectional& b, double t);

// A colour that may be missing: a missing one is the other colour with alpha 0; both missing
// stays missing.
std::optional<QColor> lerpNullableColor(const std::optional<QColor>& a, const std::optional<QColor>& b,
                                        double t);

// Width, colour and stroke alignment blend. A side of style none counts as its colour fully
// transparent, so a side appears by fading and growing; the result is none only when both are.
BorderSide lerp(const BorderSide& a, const BorderSide& b, double t);
Border lerp(const Border& a, const Border& b, double t);

// Colour, offset, blur and spread blend; the blur style switches at t = 0.5.
BoxShadow lerp(const BoxShadow& a, const BoxShadow& b, double t);
// Shadows pair up by index; a shadow without a partner fades to (or from) itself fully
// transparent.
BoxShadows lerp(const BoxShadows& a, const BoxShadows& b, double t);

// Gradients of the same kind blend their colours at the union of both stop lists (each sampled
// where the other has a stop) and their geometry (ends, centre, radius, focal point, angles,
// rotation); the tile mode switches at 0.5. Gradients of different kinds cross at 0.5: the first
// fades out over the first half, the second fades in over the second.
Gradient lerp(const Gradient& a, const Gradient& b, double t);
// A missing gradient fades in (or out).
std::optional<Gradient> lerpNullableGradient(const std::optional<Gradient>& a,
                                             const std::optional<Gradient>& b, double t);

// Every member with the rules above; image, blend mode and shape switch at t = 0.5.
BoxDecoration lerp(const BoxDecoration& a, const BoxDecoration& b, double t);

}  // namespace ui
