/*
 * Wraps a control's finished widget in layers driven by its common attributes. constrainedControl
 * and baseControl read the attributes once into BaseAttrs (and GeometryAttrs for the full chain),
 * then pass the widget through Chain's methods in a fixed order. Each method either returns the
 * widget unchanged or encloses it, so later steps wrap earlier ones: opacity ends up innermost and
 * expansion outermost. Animated wrappers can report their completion to the server through the
 * application's services.
 */
#include "kivo/controls/control_wrappers.h"

#include "kivo/app/kivo_app_services.h"
#include "kivo/controls/error_control.h"
#include "kivo/utils/animations.h"
#include "kivo/utils/attr_reader.h"
#include "kivo/utils/badges.h"
#include "kivo/utils/tooltips.h"
#include "kivo/utils/transforms.h"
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

// What the wrappers of both chains read. Every wrapper reads its values leniently: an unreadable
// one counts as absent (with a debug line), so the wrapper adds nothing for it.
struct BaseAttrs {
    // When absent, no opacity layer is added unless an opacity animation is set; opacity() clamps
    // the value to 0..1.
    std::optional<double> opacity;
    std::optional<ImplicitAnimationDetails> animateOpacity;
    std::optional<ui::Tooltip::Args> tooltip;
    bool rtl = false;
    // Flex factor, used only when the parent is a view, column or row.
    std::optional<qint64> expand;
    bool expandLoose = false;
    // When true, each animated wrapper gets an onEnd callback that sends animation_end.
    bool onAnimationEnd = false;
};

// What the wrappers of the constrained chain read besides.
struct GeometryAttrs {
    std::optional<double> width, height;
    std::optional<ImplicitAnimationDetails> animateSize;
    std::optional<RotationDetails> rotate;
    std::optional<ImplicitAnimationDetails> animateRotation;
    std::optional<ScaleDetails> scale;
    std::optional<ImplicitAnimationDetails> animateScale;
    std::optional<ui::Offset> offset;
    std::optional<ImplicitAnimationDetails> animateOffset;
    std::optional<double> aspectRatio;
    std::optional<double> left, top, right, bottom;
    std::optional<ImplicitAnimationDetails> animatePosition;
    std::optional<ui::Badge::Args> badge;
};

// Absent both when the attribute is missing and when its JSON does not parse through
// animationFromJSON.
std::optional<ImplicitAnimationDetails> animation(const AttrReader& a, QStringView name) {
    return a.orAbsent(name, [&] { return a.json(name, animationFromJSON); });
}

// Tooltips and badges resolve their colours against the theme in force.
const ui::material::ColorScheme* schemeOf(ui::BuildContext& context) {
    return &ui::material::Theme::of(context).colorScheme;
}

// rtl, expandloose and onanimationend default to false, and the other fields stay nullopt when
// missing or unreadable.
BaseAttrs readBase(const AttrReader& a, ui::BuildContext& context) {
    return {.opacity = a.number(u"opacity"),
            .animateOpacity = animation(a, u"animateopacity"),
            .tooltip = a.orAbsent(u"tooltip",
                                  [&] {
                                      return a.json(u"tooltip", [&](const QJsonValue& v) {
                                          return tooltipFromJSON(v, schemeOf(context));
                                      });
                                  }),
            .rtl = a.flag(u"rtl", false),
            .expand = a.integer(u"expand"),
            .expandLoose = a.flag(u"expandloose", false),
            .onAnimationEnd = a.flag(u"onanimationend", false)};
}

// Every geometry attribute is read on each call, and each field stays nullopt when it is missing
// or unreadable.
GeometryAttrs readGeometry(const AttrReader& a, ui::BuildContext& context) {
    return {.width = a.number(u"width"),
            .height = a.number(u"height"),
            .animateSize = animation(a, u"animatesize"),
            .rotate = a.orAbsent(u"rotate", [&] { return a.json(u"rotate", rotateFromJSON); }),
            .animateRotation = animation(a, u"animaterotation"),
            .scale = a.orAbsent(u"scale", [&] { return a.json(u"scale", scaleFromJSON); }),
            .animateScale = animation(a, u"animatescale"),
            .offset = a.orAbsent(u"offset", [&] { return a.offset(u"offset"); }),
            .animateOffset = animation(a, u"animateoffset"),
            .aspectRatio = a.number(u"aspectratio"),
            .left = a.number(u"left"),
            .top = a.number(u"top"),
            .right = a.number(u"right"),
            .bottom = a.number(u"bottom"),
            .animatePosition = animation(a, u"animateposition"),
            .badge = a.orAbsent(u"badge", [&] {
                return a.json(u"badge",
                              [&](const QJsonValue& v) { return badgeFromJSON(v, schemeOf(context)); });
            })};
}

// duration_cast truncates any part of the parsed duration finer than the widget's duration unit.
ui::ImplicitlyAnimatedWidget::Duration millis(const ImplicitAnimationDetails& a) {
    return std::chrono::duration_cast<ui::ImplicitlyAnimatedWidget::Duration>(a.duration);
}

// Sends "animation_end" with `what` when the control asks for it.
std::function<void()> animationEnd(ui::BuildContext& context, const Control& control, const BaseAttrs& at,
                                   const QString& what) {
    // Returns an empty function unless onanimationend is set and application services are present.
    if (!at.onAnimationEnd) return {};
    AppServicesPtr services = KivoAppServices::maybeOf(context);
    if (!services) return {};
    std::weak_ptr<AppServices> weak = services;
    // Captures the services weakly and the id and label by value; once the services are gone the
    // end event is dropped.
    return [weak, id = control.id(), what] {
        if (auto s = weak.lock()) s->server().triggerControlEvent(id, QStringLiteral("animation_end"), what);
    };
}

bool parentIs(const std::optional<Control>& parent, std::initializer_list<QStringView> types) {
    if (!parent) return false;
    // The type is lowercased before comparing, so matching ignores case, and the listed types must
    // therefore be lowercase.
    const QString type = parent->type().toLower();
    for (QStringView t : types)
        if (type == t) return true;
    return false;
}

// One wrapper after the other around a control's widget.
struct Chain {
    // These fields reference attribute data owned by the caller, so a Chain must not outlive the
    // function that creates it.
    ui::BuildContext& context;
    const Control& control;
    const std::optional<Control>& parent;
    const BaseAttrs& at;

    WidgetPtr opacity(WidgetPtr widget) const {
        // With an animation set, the layer is added even when no opacity is given (using 1.0), and
        // the value is passed on unclamped.
        if (const auto& a = at.animateOpacity) {
            return ui::make<ui::AnimatedOpacity>(
                {.opacity = at.opacity.value_or(1.0),
                 .duration = millis(*a),
                 .curve = a->curve,
                 .onEnd = animationEnd(context, control, at, QStringLiteral("opacity")),
                 .child = std::move(widget)});
        }
        if (!at.opacity) return widget;
        // The static value is clamped, so 1.5 becomes 1.0 and -0.2 becomes 0.0.
        return ui::make<ui::Opacity>(
            {.opacity = std::clamp(*at.opacity, 0.0, 1.0), .child = std::move(widget)});
    }

    WidgetPtr tooltip(WidgetPtr widget) const {
        if (!at.tooltip) return widget;
        // Copies the parsed arguments and sets the child on the copy, leaving at.tooltip
        // unchanged.
        ui::Tooltip::Args args = *at.tooltip;
        args.child = std::move(widget);
        return ui::make<ui::Tooltip>(std::move(args));
    }

    WidgetPtr directionality(WidgetPtr widget) const {
        if (!at.rtl) return widget;
        return ui::make<ui::Directionality>(
            {.textDirection = ui::TextDirection::rtl, .child = std::move(widget)});
    }

    WidgetPtr sized(WidgetPtr widget, const GeometryAttrs& g) const {
        const QString type = control.type().toLower();
        // Width and height are never applied here for container and image controls.
        if (type == u"container" || type == u"image") return widget;
        if (g.width || g.height) {
            ui::BoxConstraints c;
            // Min and max are set to the same value, so a width of 120 forces exactly 120 and a
            // negative width becomes 0; an unset dimension keeps the BoxConstraints defaults.
            if (g.width) c.minWidth = c.maxWidth = std::max(0.0, *g.width);
            if (g.height) c.minHeight = c.maxHeight = std::max(0.0, *g.height);
            widget = ui::make<ui::ConstrainedBox>({.constraints = c, .child = std::move(widget)});
        }
        // AnimatedSize is added whenever animatesize is set, whether or not a width or height was
        // given.
        if (const auto& a = g.animateSize)
            widget = ui::make<ui::AnimatedSize>(
                {.duration = millis(*a), .curve = a->curve, .child = std::move(widget)});
        return widget;
    }

    WidgetPtr rotated(WidgetPtr widget, const GeometryAttrs& g) const {
        const std::optional<RotationDetails>& rotate = g.rotate;
        if (const auto& a = g.animateRotation) {
            // The angle is converted to turns, so π radians gives 0.5 turns; without rotate the
            // turns are 0 around the centre.
            return ui::make<ui::AnimatedRotation>(
                {.turns = rotate ? rotate->angle / (2 * std::numbers::pi) : 0.0,
                 .alignment = rotate ? rotate->alignment : ui::Alignment::center,
                 .duration = millis(*a),
                 .curve = a->curve,
                 .onEnd = animationEnd(context, control, at, QStringLiteral("rotation")),
                 .child = std::move(widget)});
        }
        if (!rotate) return widget;
        // The static form takes the angle directly, unlike the animated form, which takes turns.
        return ui::make<ui::Transform>(
            {.rotation = rotate->angle, .alignment = rotate->alignment, .child = std::move(widget)});
    }

    WidgetPtr scaled(WidgetPtr widget, const GeometryAttrs& g) const {
        const std::optional<ScaleDetails>& scale = g.scale;
        if (const auto& a = g.animateScale) {
            return ui::make<ui::AnimatedScale>(
                {.scale = scale && scale->scale ? *scale->scale : 1.0,
                 .alignment = scale ? scale->alignment : ui::Alignment::center,
                 .duration = millis(*a),
                 .curve = a->curve,
                 .onEnd = animationEnd(context, control, at, QStringLiteral("scale")),
                 .child = std::move(widget)});
        }
        if (!scale) return widget;
        return ui::make<ui::Transform>({.scale = scale->scale.value_or(1.0),
                                        .scaleX = scale->scaleX,
                                        .scaleY = scale->scaleY,
                                        .alignment = scale->alignment,
                                        .child = std::move(widget)});
    }

    WidgetPtr offset(WidgetPtr widget, const GeometryAttrs& g) const {
        // Nothing is added without an offset, even when animateoffset is set.
        if (!g.offset) return widget;
        const QPointF by(g.offset->x(), g.offset->y());
        if (const auto& a = g.animateOffset) {
            return ui::make<ui::AnimatedSlide>(
                {.offset = by,
                 .duration = millis(*a),
                 .curve = a->curve,
                 .onEnd = animationEnd(context, control, at, QStringLiteral("offset")),
                 .child = std::move(widget)});
        }
        return ui::make<ui::FractionalTranslation>({.translation = by, .child = std::move(widget)});
    }

    WidgetPtr aspectRatio(WidgetPtr widget, const GeometryAttrs& g) const {
        const std::optional<double>& ratio = g.aspectRatio;
        // Rejects a missing, zero, negative, NaN or infinite ratio; !(x > 0) also catches NaN,
        // because every comparison with NaN is false.
        if (!ratio || !(*ratio > 0.0) || !std::isfinite(*ratio)) return widget;
        return ui::make<ui::AspectRatio>({.aspectRatio = *ratio, .child = std::move(widget)});
    }

    WidgetPtr positioned(WidgetPtr widget, const GeometryAttrs& g) const {
        const bool none = !g.left && !g.top && !g.right && !g.bottom;
        if (const auto& a = g.animatePosition) {
            // With an animation and no side set, left and top become 0; otherwise unset sides stay
            // null. This path returns before the parent check below.
            return ui::make<ui::AnimatedPositioned>(
                {.left = none ? 0.0 : g.left,
                 .top = none ? 0.0 : g.top,
                 .right = g.right,
                 .bottom = g.bottom,
                 .duration = millis(*a),
                 .curve = a->curve,
                 .onEnd = animationEnd(context, control, at, QStringLiteral("position")),
                 .child = std::move(widget)});
        }
        if (none) return widget;
        // Outside a stack or page parent, the control's widget is replaced by an ErrorControl.
        if (!parentIs(parent, {u"stack", u"page"})) {
            return ui::make<ErrorControl>(
                QStringLiteral("Error displaying ") + control.type(),
                QStringLiteral("Control can be positioned absolutely with \"left\", \"top\", "
                               "\"right\" and \"bottom\" properties inside Stack control only."));
        }
        return ui::make<ui::Positioned>(
            {.left = g.left, .top = g.top, .right = g.right, .bottom = g.bottom, .child = std::move(widget)});
    }

    WidgetPtr badge(WidgetPtr widget, const GeometryAttrs& g) const {
        if (!g.badge) return widget;
        ui::Badge::Args args = *g.badge;
        args.child = std::move(widget);
        return ui::make<ui::Badge>(std::move(args));
    }

    WidgetPtr expandable(WidgetPtr widget) const {
        // When the parent is not a view, column or row, expand is ignored.
        if (!parentIs(parent, {u"view", u"column", u"row"}) || !at.expand) return widget;
        // Clamped to 0..1048576 before narrowing to int, so 5000000 becomes 1048576 and -3 becomes
        // 0.
        const int flex = int(std::clamp<qint64>(*at.expand, 0, 1 << 20));
        // expandloose selects a Flexible with loose fit instead of an Expanded.
        if (at.expandLoose)
            return ui::make<ui::Flexible>(
                {.flex = flex, .fit = ui::FlexFit::loose, .child = std::move(widget)});
        return ui::make<ui::Expanded>({.flex = flex, .child = std::move(widget)});
    }
};

}  // namespace

WidgetPtr constrainedControl(ui::BuildContext& context, WidgetPtr widget,
                             const std::optional<Control>& parent, const Control& control) {
    // Attributes are read again on every call, through a reader with a default AttrScope.
    const AttrReader a(control, AttrScope{});
    const BaseAttrs at = readBase(a, context);
    const GeometryAttrs g = readGeometry(a, context);
    const Chain chain{context, control, parent, at};
    // Innermost first: each step encloses the previous result, so the badge encloses the
    // positioned layer and expansion encloses everything.
    widget = chain.opacity(std::move(widget));
    widget = chain.tooltip(std::move(widget));
    widget = chain.directionality(std::move(widget));
    widget = chain.sized(std::move(widget), g);
    widget = chain.rotated(std::move(widget), g);
    widget = chain.scaled(std::move(widget), g);
    widget = chain.offset(std::move(widget), g);
    widget = chain.aspectRatio(std::move(widget), g);
    widget = chain.positioned(std::move(widget), g);
    widget = chain.badge(std::move(widget), g);
    return chain.expandable(std::move(widget));
}

WidgetPtr baseControl(ui::BuildContext& context, WidgetPtr widget, const std::optional<Control>& parent,
                      const Control& control) {
    // Only BaseAttrs are read, so geometry attributes have no effect here even when they are set.
    const BaseAttrs at = readBase(AttrReader(control, AttrScope{}), context);
    const Chain chain{context, control, parent, at};
    widget = chain.opacity(std::move(widget));
    widget = chain.tooltip(std::move(widget));
    widget = chain.directionality(std::move(widget));
    return chain.expandable(std::move(widget));
}

}  // namespace kivo::controls
