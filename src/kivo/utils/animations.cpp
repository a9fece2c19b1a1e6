/*
 * Turns JSON and attribute text into easing curves, implicit animation settings, popup animation
 * styles and durations. Curve names are matched in lower case against a fixed table. Durations,
 * given as milliseconds or as an object of units, become microseconds clamped to a century either
 * way. animationFromJSON and animationStyleFromJSON build on these helpers. The attribute readers
 * go through readJsonAttr, so their errors name the attribute.
 */
#include "kivo/utils/animations.h"

#include "kivo/errors.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/numbers.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kivo {
namespace {

// One table entry: a lower-case name and a pointer to the curve it selects.
struct NamedCurve {
    const char* name;
    const ui::Curve* curve;
};

// Lower case, as looked up.
const NamedCurve kCurves[] = {
    {"bouncein", &ui::Curves::bounceIn},
    {"bounceinout", &ui::Curves::bounceInOut},
    {"bounceout", &ui::Curves::bounceOut},
    {"decelerate", &ui::Curves::decelerate},
    {"ease", &ui::Curves::ease},
    {"easein", &ui::Curves::easeIn},
    {"easeinback", &ui::Curves::easeInBack},
    {"easeincirc", &ui::Curves::easeInCirc},
    {"easeincubic", &ui::Curves::easeInCubic},
    {"easeinexpo", &ui::Curves::easeInExpo},
    {"easeinout", &ui::Curves::easeInOut},
    {"easeinoutback", &ui::Curves::easeInOutBack},
    {"easeinoutcirc", &ui::Curves::easeInOutCirc},
    {"easeinoutcubic", &ui::Curves::easeInOutCubic},
    {"easeinoutcubicemphasized", &ui::Curves::easeInOutCubicEmphasized},
    {"easeinoutexpo", &ui::Curves::easeInOutExpo},
    {"easeinoutquad", &ui::Curves::easeInOutQuad},
    {"easeinoutquart", &ui::Curves::easeInOutQuart},
    {"easeinoutquint", &ui::Curves::easeInOutQuint},
    {"easeinoutsine", &ui::Curves::easeInOutSine},
    {"easeinquad", &ui::Curves::easeInQuad},
    {"easeinquart", &ui::Curves::easeInQuart},
    {"easeinquint", &ui::Curves::easeInQuint},
    {"easeinsine", &ui::Curves::easeInSine},
    {"easeintolinear", &ui::Curves::easeInToLinear},
    {"easeout", &ui::Curves::easeOut},
    {"easeoutback", &ui::Curves::easeOutBack},
    {"easeoutcirc", &ui::Curves::easeOutCirc},
    {"easeoutcubic", &ui::Curves::easeOutCubic},
    {"easeoutexpo", &ui::Curves::easeOutExpo},
    {"easeoutquad", &ui::Curves::easeOutQuad},
    {"easeoutquart", &ui::Curves::easeOutQuart},
    {"easeoutquint", &ui::Curves::easeOutQuint},
    {"easeoutsine", &ui::Curves::easeOutSine},
    {"elasticin", &ui::Curves::elasticIn},
    {"elasticinout", &ui::Curves::elasticInOut},
    {"elasticout", &ui::Curves::elasticOut},
    {"fastlineartosloweasein", &ui::Curves::fastLinearToSlowEaseIn},
    {"fastoutslowin", &ui::Curves::fastOutSlowIn},
    {"lineartoeaseout", &ui::Curves::linearToEaseOut},
    {"slowmiddle", &ui::Curves::slowMiddle},
};

// A JSON number without a fraction (and not too large to have one).
bool isWholeNumber(const QJsonValue& v) {
    // isfinite is checked first because trunc of an infinity equals itself, so an infinity would
    // otherwise pass as whole.
    return v.isDouble() && std::isfinite(v.toDouble()) && std::trunc(v.toDouble()) == v.toDouble();
}

// A count of microseconds as a duration, at most a century either way.
Duration clampedDuration(long double microseconds) {
    // Every comparison with NaN is false, so clamp would hand NaN straight to llround; mapping it
    // to zero first avoids that.
    if (std::isnan(microseconds)) return Duration(0);
    // The limit is 100 × 365.25 days × 86 400 000 000 microseconds a day, about 3.156e18
    // microseconds.
    constexpr long double century = 100.0L * 365.25L * 86'400'000'000.0L;
    return Duration(static_cast<Duration::rep>(std::llround(std::clamp(microseconds, -century, century))));
}

}  // namespace

Duration durationFromMilliseconds(long double milliseconds) {
    // Example: 1.5 ms gives 1500 microseconds, and 1e30 ms is cut to the century limit.
    return clampedDuration(milliseconds * 1000);
}

std::optional<ui::Curve> parseCurve(const std::optional<QString>& text, std::optional<ui::Curve> def) {
    if (!text) return def;
    // Lowering the input lets "EaseInOut" match the table entry "easeinout". "linear" has no
    // entry, so it gives def.
    const QString name = text->toLower();
    for (const NamedCurve& c : kCurves)
        if (name == QLatin1String(c.name)) return *c.curve;
    return def;
}

std::optional<ImplicitAnimationDetails> animationFromJSON(const QJsonValue& json) {
    // false asks for no animation, like a missing value.
    if (isAbsent(json) || (json.isBool() && !json.toBool())) return std::nullopt;
    // A plain true asks for a one-second linear animation.
    if (json.isBool()) return ImplicitAnimationDetails{std::chrono::seconds(1), ui::Curves::linear};
    if (json.isDouble()) {
        // Example: 250 gives 250 ms along the linear curve, while 250.5 throws.
        if (!isWholeNumber(json))
            throw ParseError(
                ParseError::Kind::type,
                QStringLiteral("An animation must be whole milliseconds, true or an object, got %1")
                    .arg(describeJson(json)));
        return ImplicitAnimationDetails{durationFromMilliseconds(json.toDouble()), ui::Curves::linear};
    }
    if (json.isObject()) {
        const QJsonObject o = json.toObject();
        const QJsonValue duration = o.value(u"duration");
        // A missing "duration" is undefined, not a number, so it fails this test and throws: the
        // key is required.
        if (!isWholeNumber(duration))
            throw ParseError(ParseError::Kind::type,
                             QStringLiteral("An animation's \"duration\" must be whole milliseconds, got %1")
                                 .arg(describeJson(duration)));
        return ImplicitAnimationDetails{
            durationFromMilliseconds(duration.toDouble()),
            *parseCurve(jsonText(o.value(u"curve"), u"curve"), ui::Curves::linear)};
    }
    // Lists, texts and any other kind of value end here.
    throw ParseError(ParseError::Kind::type,
                     QStringLiteral("An animation must be whole milliseconds, true or an object, got %1")
                         .arg(describeJson(json)));
}

std::optional<AnimationStyle> animationStyleFromJSON(const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const QJsonObject o = requireJsonObject(json, u"An animation style");
    // No default is passed to parseCurve here, so unknown curve names leave those fields absent
    // instead of raising an error.
    return AnimationStyle{parseCurve(jsonText(o.value(u"curve"), u"curve")),
                          parseCurve(jsonText(o.value(u"reverse_curve"), u"reverse_curve")),
                          durationFromJSON(o.value(u"duration")),
                          durationFromJSON(o.value(u"reverse_duration"))};
}

std::optional<AnimationStyle> parseAnimationStyle(const Control& control) {
    return readJsonAttr(control, u"popupAnimationStyle", animationStyleFromJSON);
}

std::optional<Duration> durationFromJSON(const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    // A plain number goes through durationFromMilliseconds, so it is clamped to the same century
    // as the other paths.
    if (!json.isObject()) return durationFromMilliseconds(parseInt(json, qint64(0)));
    const QJsonObject o = json.toObject();
    // Summed as real numbers: each part may be as large as an integer goes.
    auto part = [&o](QStringView key) { return static_cast<long double>(parseInt(o.value(key), qint64(0))); };
    // Example: {"hours": 1, "milliseconds": 500} gives 3 600 000 000 + 500 000 = 3 600 500 000
    // microseconds.
    return clampedDuration(part(u"days") * 86'400'000'000 + part(u"hours") * 3'600'000'000 +
                           part(u"minutes") * 60'000'000 + part(u"seconds") * 1'000'000 +
                           part(u"milliseconds") * 1'000 + part(u"microseconds"));
}

std::optional<Duration> durationFromString(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    // The text is decoded first, so malformed text throws ParseError(format) and the text "null"
    // gives absent.
    return durationFromJSON(decodeJsonText(*text));
}

std::optional<Duration> parseDuration(const Control& control, QStringView name) {
    return readJsonAttr(control, name, durationFromJSON);
}

}  // namespace kivo
