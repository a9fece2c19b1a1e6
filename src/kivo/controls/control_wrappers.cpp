#include "kivo/controls/control_wrappers.h"

#include "kivo/app/kivo_app_services.h"
#include "kivo/controls/error_control.h"
#include "kivo/errors.h"
#include "kivo/utils/animations.h"
#include "kivo/utils/badges.h"
#include "kivo/utils/tooltips.h"
#include "kivo/utils/transforms.h"
#include "ui/foundation/debug.h"
#include "ui/material/theme.h"
#include "ui/widgets/animated/animated_properties.h"
#include "ui/widgets/animated/animated_size.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/fixed_ratio_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/fractional_translation.h"
#include "ui/widgets/opacity.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/tooltip.h"
#include "ui/widgets/transform.h"

#include <numbers>

namespace kivo::controls {

namespace {

using ui::WidgetPtr;

// A value a wrapper reads: unreadable counts as absent (with a debug line), so the wrapper adds
// nothing for it.
template <typename F>
auto readOrAbsent(const Control& control, QStringView name, F read) -> decltype(read()) {
    try {
        return read();
    } catch (const KivoError& e) {
        ui::debugPrint(
            QStringLiteral("Control %1: ignoring \"%2\": %3").arg(control.id(), name, e.message()));
        return std::nullopt;
    }
}

std::optional<ImplicitAnimationDetails> animation(const Control& control, QStringView name) {
    return readOrAbsent(control, name, [&] { return parseAnimation(control, name); });
}

ui::ImplicitlyAnimatedWidget::Duration millis(const ImplicitAnimationDetails& a) {
    return std::chrono::duration_cast<ui::ImplicitlyAnimatedWidget::Duration>(a.duration);
}

// Sends "animation_end" with `what` when the control asks for it.
std::function<void()> animationEnd(ui::BuildContext& context, const Control& control, const QString& what) {
    if (!control.attrBool(u"onanimationend", false)) return {};
    AppServicesPtr services = KivoAppServices::maybeOf(context);
    if (!services) return {};
    std::weak_ptr<AppServices> weak = services;
    return [weak, id = control.id(), what] {
        if (auto s = weak.lock()) s->server().triggerControlEvent(id, QStringLiteral("animation_end"), what);
    };
}

bool parentIs(const std::optional<Control>& parent, std::initializer_list<QStringView> types) {
    if (!parent) return false;
    const QString type = parent->type().toLower();
    for (QStringView t : types)
        if (type == t) return true;
    return false;
}

WidgetPtr opacity(ui::BuildContext& context, WidgetPtr widget, const Control& control) {
    const std::optional<double> value = control.attrDouble(u"opacity");
    if (const auto a = animation(control, u"animateopacity")) {
        return ui::make<ui::AnimatedOpacity>(
            {.opacity = value.value_or(1.0),
             .duration = millis(*a),
             .curve = a->curve,
             .onEnd = animationEnd(context, control, QStringLiteral("opacity")),
             .child = std::move(widget)});
    }
    if (!value) return widget;
    return ui::make<ui::Opacity>({.opacity = std::clamp(*value, 0.0, 1.0), .child = std::move(widget)});
}

WidgetPtr tooltip(ui::BuildContext& context, WidgetPtr widget, const Control& control) {
    if (!control.attrString(u"tooltip")) return widget;
    const ui::material::ColorScheme& scheme = ui::material::Theme::of(context).colorScheme;
    auto args = readOrAbsent(control, u"tooltip", [&] { return parseTooltip(control, &scheme); });
    if (!args) return widget;
    args->child = std::move(widget);
    return ui::make<ui::Tooltip>(std::move(*args));
}

WidgetPtr directionality(WidgetPtr widget, const Control& control) {
    if (!control.attrBool(u"rtl", false)) return widget;
    return ui::make<ui::Directionality>(
        {.textDirection = ui::TextDirection::rtl, .child = std::move(widget)});
}

WidgetPtr sized(WidgetPtr widget, const Control& control) {
    const QString type = control.type().toLower();
    if (type == u"container" || type == u"image") return widget;
    const std::optional<double> width = control.attrDouble(u"width");
    const std::optional<double> height = control.attrDouble(u"height");
    if (width || height) {
        ui::BoxConstraints c;
        if (width) c.minWidth = c.maxWidth = std::max(0.0, *width);
        if (height) c.minHeight = c.maxHeight = std::max(0.0, *height);
        widget = ui::make<ui::ConstrainedBox>({.constraints = c, .child = std::move(widget)});
    }
    if (const auto a = animation(control, u"animatesize"))
        widget = ui::make<ui::AnimatedSize>(
            {.duration = millis(*a), .curve = a->curve, .child = std::move(widget)});
    return widget;
}

WidgetPtr rotated(ui::BuildContext& context, WidgetPtr widget, const Control& control) {
    const auto rotate = readOrAbsent(control, u"rotate", [&] { return parseRotate(control); });
    if (const auto a = animation(control, u"animaterotation")) {
        return ui::make<ui::AnimatedRotation>(
            {.turns = rotate ? rotate->angle / (2 * std::numbers::pi) : 0.0,
             .alignment = rotate ? rotate->alignment : ui::Alignment::center,
             .duration = millis(*a),
             .curve = a->curve,
             .onEnd = animationEnd(context, control, QStringLiteral("rotation")),
             .child = std::move(widget)});
    }
    if (!rotate) return widget;
    return ui::make<ui::Transform>(
        {.rotation = rotate->angle, .alignment = rotate->alignment, .child = std::move(widget)});
}

WidgetPtr scaled(ui::BuildContext& context, WidgetPtr widget, const Control& control) {
    const auto scale = readOrAbsent(control, u"scale", [&] { return parseScale(control); });
    if (const auto a = animation(control, u"animatescale")) {
        return ui::make<ui::AnimatedScale>({.scale = scale && scale->scale ? *scale->scale : 1.0,
                                            .alignment = scale ? scale->alignment : ui::Alignment::center,
                                            .duration = millis(*a),
                                            .curve = a->curve,
                                            .onEnd = animationEnd(context, control, QStringLiteral("scale")),
                                            .child = std::move(widget)});
    }
    if (!scale) return widget;
    return ui::make<ui::Transform>({.scale = scale->scale.value_or(1.0),
                                    .scaleX = scale->scaleX,
                                    .scaleY = scale->scaleY,
                                    .alignment = scale->alignment,
                                    .child = std::move(widget)});
}

WidgetPtr offset(ui::BuildContext& context, WidgetPtr widget, const Control& control) {
    const auto value = readOrAbsent(control, u"offset", [&] { return parseOffset(control, u"offset"); });
    if (!value) return widget;
    if (const auto a = animation(control, u"animateoffset")) {
        return ui::make<ui::AnimatedSlide>({.offset = QPointF(value->x(), value->y()),
                                            .duration = millis(*a),
                                            .curve = a->curve,
                                            .onEnd = animationEnd(context, control, QStringLiteral("offset")),
                                            .child = std::move(widget)});
    }
    return ui::make<ui::FractionalTranslation>(
        {.translation = QPointF(value->x(), value->y()), .child = std::move(widget)});
}

WidgetPtr aspectRatio(WidgetPtr widget, const Control& control) {
    const std::optional<double> ratio = control.attrDouble(u"aspectratio");
    if (!ratio || !(*ratio > 0.0) || !std::isfinite(*ratio)) return widget;
    return ui::make<ui::AspectRatio>({.aspectRatio = *ratio, .child = std::move(widget)});
}

WidgetPtr positioned(ui::BuildContext& context, WidgetPtr widget, const std::optional<Control>& parent,
                     const Control& control) {
    const auto left = control.attrDouble(u"left"), top = control.attrDouble(u"top");
    const auto right = control.attrDouble(u"right"), bottom = control.attrDouble(u"bottom");
    if (const auto a = animation(control, u"animateposition")) {
        const bool none = !left && !top && !right && !bottom;
        return ui::make<ui::AnimatedPositioned>(
            {.left = none ? 0.0 : left,
             .top = none ? 0.0 : top,
             .right = right,
             .bottom = bottom,
             .duration = millis(*a),
             .curve = a->curve,
             .onEnd = animationEnd(context, control, QStringLiteral("position")),
             .child = std::move(widget)});
    }
    if (!left && !top && !right && !bottom) return widget;
    if (!parentIs(parent, {u"stack", u"page"})) {
        return ui::make<ErrorControl>(
            QStringLiteral("Error displaying ") + control.type(),
            QStringLiteral("Control can be positioned absolutely with \"left\", \"top\", "
                           "\"right\" and \"bottom\" properties inside Stack control only."));
    }
    return ui::make<ui::Positioned>(
        {.left = left, .top = top, .right = right, .bottom = bottom, .child = std::move(widget)});
}

WidgetPtr badge(ui::BuildContext& context, WidgetPtr widget, const Control& control) {
    if (!control.attrString(u"badge")) return widget;
    const ui::material::ColorScheme& scheme = ui::material::Theme::of(context).colorScheme;
    auto args = readOrAbsent(control, u"badge", [&] { return parseBadge(control, &scheme); });
    if (!args) return widget;
    args->child = std::move(widget);
    return ui::make<ui::Badge>(std::move(*args));
}

WidgetPtr expandable(WidgetPtr widget, const std::optional<Control>& parent, const Control& control) {
    if (!parentIs(parent, {u"view", u"column", u"row"})) return widget;
    const std::optional<qint64> expand = control.attrInt(u"expand");
    if (!expand) return widget;
    const int flex = int(std::clamp<qint64>(*expand, 0, 1 << 20));
    if (control.attrBool(u"expandloose", false))
        return ui::make<ui::Flexible>({.flex = flex, .fit = ui::FlexFit::loose, .child = std::move(widget)});
    return ui::make<ui::Expanded>({.flex = flex, .child = std::move(widget)});
}

}  // namespace

WidgetPtr constrainedControl(ui::BuildContext& context, WidgetPtr widget,
                             const std::optional<Control>& parent, const Control& control) {
    widget = opacity(context, std::move(widget), control);
    widget = tooltip(context, std::move(widget), control);
    widget = directionality(std::move(widget), control);
    widget = sized(std::move(widget), control);
    widget = rotated(context, std::move(widget), control);
    widget = scaled(context, std::move(widget), control);
    widget = offset(context, std::move(widget), control);
    widget = aspectRatio(std::move(widget), control);
    widget = positioned(context, std::move(widget), parent, control);
    widget = badge(context, std::move(widget), control);
    return expandable(std::move(widget), parent, control);
}

WidgetPtr baseControl(ui::BuildContext& context, WidgetPtr widget, const std::optional<Control>& parent,
                      const Control& control) {
    widget = opacity(context, std::move(widget), control);
    widget = tooltip(context, std::move(widget), control);
    widget = directionality(std::move(widget), control);
    return expandable(std::move(widget), parent, control);
}

}  // namespace kivo::controls
