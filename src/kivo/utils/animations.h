#pragma once

#include "ui/animation/curves.h"

#include <QJsonValue>
#include <QStringView>

#include <chrono>
#include <optional>

// Animation grammars: curve names, implicit animations, animation styles and durations.
namespace kivo {

class Control;

using Duration = std::chrono::microseconds;

// A count of milliseconds from outside as a duration. Beyond a century (either way) it is taken as
// a century, so that the clocks' arithmetic, down to nanoseconds, stays in range whatever arrives.
Duration durationFromMilliseconds(long double milliseconds);

// One of the 41 easing curve names ("easeInOut", "fastOutSlowIn", ...), letter case ignored;
// anything else ("linear" included) gives `def`.
std::optional<ui::Curve> parseCurve(const std::optional<QString>& text,
                                    std::optional<ui::Curve> def = std::nullopt);

// How an attribute change animates: how long and along which curve.
struct ImplicitAnimationDetails {
    Duration duration{0};
    ui::Curve curve;  // linear unless named
};

// A JSON integer n is n milliseconds, linear; true is one second, linear; an object gives
// "duration" (integer milliseconds, required) and "curve" (a curve name, linear by default).
// Absent and false give absent (no animation); any other value, and an object without an integer
// "duration", is a type error.
std::optional<ImplicitAnimationDetails> animationFromJSON(const QJsonValue& json);

// The curves and durations of a popup's opening and closing.
struct AnimationStyle {
    std::optional<ui::Curve> curve;
    std::optional<ui::Curve> reverseCurve;
    std::optional<Duration> duration;
    std::optional<Duration> reverseDuration;
};
// An object with "curve", "reverse_curve" (names; absent when unknown), "duration" and
// "reverse_duration" (durations).
std::optional<AnimationStyle> animationStyleFromJSON(const QJsonValue& json);
// The attribute "popupAnimationStyle".
std::optional<AnimationStyle> parseAnimationStyle(const Control& control);

// A JSON number is that many milliseconds (an integer: a fraction gives zero); an object sums
// "days", "hours", "minutes", "seconds", "milliseconds" and "microseconds" (integers, 0 when
// missing). Absent gives absent.
std::optional<Duration> durationFromJSON(const QJsonValue& json);
// The same from a JSON text.
std::optional<Duration> durationFromString(const std::optional<QString>& text);
std::optional<Duration> parseDuration(const Control& control, QStringView name);

}  // namespace kivo
