// Container: a decorated box around its content child, with padding, margin, alignment and size;
// it can be clicked, pressed, long-pressed and hovered, with or without ink, and animate its
// changes. "colorFilter" filters the container's painting (decoration and content); "blur" blurs
// what lies behind the container (a backdrop blur, clipped to its border radius) before the
// container paints on top. Both effects need a GPU scene graph: under the software renderer the
// container is drawn without them. Wire type "container".
#include "ui/widgets/container.h"
#include "kivo/controls/control_context.h"
#include "kivo/controls/hover_and_focus.h"
#include "kivo/utils/animations.h"
#include "kivo/utils/box_decoration.h"
#include "kivo/utils/filters.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/material/ink_well.h"
#include "ui/material/material.h"
#include "ui/widgets/animated/animated_container.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/effect_layers.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/listener.h"
#include "ui/widgets/mouse_region.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kivo::controls {

namespace {

// These are the container's attributes as read once per build. The two helpers below decide which
// wrappers buildContainer adds.
struct ContainerAttrs {
    std::optional<ui::EdgeInsets> padding, margin;
    std::optional<ui::Alignment> alignment;
    std::optional<double> width, height;
    BoxDecorationDetails decoration;
    std::optional<ui::BoxDecoration> foregroundDecoration;
    ui::Clip clipBehavior = ui::Clip::none;
    bool ink = false, onClick = false, onTapDown = false, onLongPress = false, onHover = false;
    QString url;
    std::optional<QString> urlTarget;
    std::optional<QColor> inkColor;
    bool ignoreInteractions = false;
    std::optional<ImplicitAnimationDetails> animate;
    bool onAnimationEnd = false;
    std::optional<ui::ImageFilter> blur;
    std::optional<ui::ColorFilter> colorFilter;

    // Any event flag or a non-empty URL makes the container interactive, which brings in the
    // gesture or ink wrappers.
    bool hasHandlers() const { return onClick || onTapDown || onLongPress || onHover || !url.isEmpty(); }
    // A tap-down flag alone also makes the container a tap target: it gets the click cursor and an
    // onTap that does nothing.
    bool tappable() const { return onClick || onTapDown || !url.isEmpty(); }
};

ContainerAttrs read(const AttrReader& a) {
    // The border radius is read once because it serves both the decoration and the default clip.
    // The clip is antiAlias when a radius is set and none otherwise.
    const std::optional<ui::BorderRadius> borderRadius = a.radius(u"borderradius");
    // "image" wins; else an image from "imagesrcbase64" or "imagesrc" with fit, repeat and opacity.
    std::optional<ui::DecorationImage> image = a.decorationImage(u"image");
    if (!image) {
        if (const std::optional<ui::ImageSource> src = a.image(u"imagesrc", u"imagesrcbase64")) {
            image = ui::DecorationImage{.image = *src,
                                        .fit = a.keyword<ui::BoxFit>(u"imagefit"),
                                        .repeat = a.keyword(u"imagerepeat", ui::ImageRepeat::noRepeat),
                                        .opacity = a.number(u"imageopacity", 1.0)};
        }
    }
    // The colour scheme may be null. The border's default colour is then left unset instead of the
    // primary colour.
    const ui::material::ColorScheme* scheme = a.colorScheme();
    return {.padding = a.insets(u"padding"),
            .margin = a.insets(u"margin"),
            .alignment = a.alignment(u"alignment"),
            .width = a.number(u"width"),
            .height = a.number(u"height"),
            .decoration = {.blendMode = a.keyword<ui::BlendMode>(u"blendmode"),
                           .border = a.border(u"border", scheme ? scheme->primary : std::nullopt),
                           .borderRadius = borderRadius,
                           .shadows = a.shadows(u"shadow"),
                           .color = a.color(u"bgcolor"),
                           .gradient = a.gradient(u"gradient"),
                           .image = image,
                           .shape = a.keyword<ui::BoxShape>(u"shape")},
            .foregroundDecoration = a.decoration(u"foregrounddecoration"),
            .clipBehavior = a.keyword(u"clipbehavior", borderRadius ? ui::Clip::antiAlias : ui::Clip::none),
            .ink = a.flag(u"ink", false),
            .onClick = a.flag(u"onclick", false),
            .onTapDown = a.flag(u"ontapdown", false),
            .onLongPress = a.flag(u"onlongpress", false),
            .onHover = a.flag(u"onhover", false),
            .url = a.text(u"url", QString()),
            .urlTarget = a.text(u"urltarget"),
            .inkColor = a.color(u"inkcolor"),
            .ignoreInteractions = a.flag(u"ignoreinteractions", false),
            .animate = a.json(u"animate", animationFromJSON),
            .onAnimationEnd = a.flag(u"onanimationend", false),
            .blur = a.json(u"blur", [](const QJsonValue& v) { return blurImageFilterFromJSON(v); }),
            .colorFilter = a.json(u"colorfilter",
                                  [scheme](const QJsonValue& v) { return colorFilterFromJSON(v, scheme); })};
}

// Builds compact JSON with local and global positions, for example
// {"gx":105,"gy":203,"lx":5,"ly":3}.
QString tapEventData(const ui::TapDownDetails& d) {
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("lx"), d.localPosition.x()},
                                                       {QStringLiteral("ly"), d.localPosition.y()},
                                                       {QStringLiteral("gx"), d.globalPosition.x()},
                                                       {QStringLiteral("gy"), d.globalPosition.y()}})
                                 .toJson(QJsonDocument::Compact));
}

// What the container's gestures do, shared by the plain and the ink form.
struct ContainerHandlers {
    // Each handler stays empty when its attribute flag is unset, so the widgets that receive it
    // see no callback.
    std::function<void()> onTap, onLongPress;
    std::function<void(const ui::TapDownDetails&)> onTapDown;
    std::function<void(bool)> onHover;
};

ContainerHandlers handlers(const ControlContext& c, const ContainerAttrs& at) {
    ContainerHandlers h;
    // onTap is built whenever the container is tappable. It opens the URL first, then sends
    // "click" if the flag was set.
    if (at.tappable()) {
        std::function<void()> open =
            at.url.isEmpty() ? nullptr : c.urlOpener(at.url, at.urlTarget.value_or(QString()));
        std::function<void()> click = at.onClick ? c.eventSender(QStringLiteral("click")) : nullptr;
        h.onTap = [open, click] {
            if (open) open();
            if (click) click();
        };
    }
    if (at.onTapDown) {
        // The tap-down event goes straight to the backend with the JSON position data. The backend
        // is checked on every call, not once when the handler is built.
        h.onTapDown = [backend = c.backend(), id = c.id()](const ui::TapDownDetails& d) {
            if (backend) backend->triggerControlEvent(id, QStringLiteral("tap_down"), tapEventData(d));
        };
    }
    if (at.onLongPress) h.onLongPress = c.eventSender(QStringLiteral("long_press"));
    if (at.onHover) h.onHover = hoverSender(c);
    return h;
}

// A box with the container's size, margin, clip, decorations and, when `inner` is true, its
// padding and alignment too; animated when the control asks for it.
ui::WidgetPtr box(const ControlContext& c, const ContainerAttrs& at, bool withPaddingAndAlignment,
                  ui::WidgetPtr child) {
    const std::optional<ui::BoxDecoration> decoration = boxDecorationFromDetails(at.decoration);
    // The ink form's outer box gets no padding or alignment, because its inner Container holds
    // them inside the ink well, so the splash covers the padded area.
    const auto padding = withPaddingAndAlignment ? at.padding : std::nullopt;
    const auto alignment = withPaddingAndAlignment ? at.alignment : std::nullopt;
    // With "animate", changes to size, decoration, padding and margin animate over the given
    // duration, converted to milliseconds. onEnd sends "animation_end" with "container" only when
    // asked to.
    if (at.animate) {
        return ui::make<ui::AnimatedContainer>(
            {.alignment = alignment,
             .padding = padding,
             .decoration = decoration,
             .foregroundDecoration = at.foregroundDecoration,
             .width = at.width,
             .height = at.height,
             .margin = at.margin,
             .clipBehavior = at.clipBehavior,
             .duration = std::chrono::duration_cast<std::chrono::milliseconds>(at.animate->duration),
             .curve = at.animate->curve,
             .onEnd = at.onAnimationEnd
                          ? c.eventSender(QStringLiteral("animation_end"), QStringLiteral("container"))
                          : nullptr,
             .child = std::move(child)});
    }
    return ui::make<ui::Container>({.alignment = alignment,
                                    .padding = padding,
                                    .decoration = decoration,
                                    .foregroundDecoration = at.foregroundDecoration,
                                    .width = at.width,
                                    .height = at.height,
                                    .margin = at.margin,
                                    .clipBehavior = at.clipBehavior,
                                    .child = std::move(child)});
}

ui::WidgetPtr plainForm(const ControlContext& c, const ContainerAttrs& at, ui::WidgetPtr content) {
    ui::WidgetPtr result = box(c, at, true, std::move(content));
    // A disabled container, or one without handlers, is the bare box with no gesture or mouse
    // wrappers.
    if (!at.hasHandlers() || c.disabled()) return result;
    ContainerHandlers h = handlers(c, at);
    // The opaque hit-test behaviour lets taps on empty parts of the box count, not only taps on
    // painted content.
    result = ui::make<ui::GestureDetector>({.onTapDown = h.onTapDown,
                                            .onTap = h.onTap,
                                            .onLongPress = h.onLongPress,
                                            .behavior = ui::HitTestBehavior::opaque,
                                            .child = std::move(result)});
    // Enter and exit stay empty without a hover handler. The region is then kept only for its
    // cursor.
    ui::PointerEventCallback enter, exit;
    if (h.onHover) {
        enter = [hover = h.onHover](const ui::PointerEvent&) { hover(true); };
        exit = [hover = h.onHover](const ui::PointerEvent&) { hover(false); };
    }
    // The click cursor is shown only for tap targets. opaque false lets regions underneath still
    // see the pointer.
    return ui::make<ui::MouseRegion>(
        {.onEnter = std::move(enter),
         .onExit = std::move(exit),
         .cursor = at.tappable() ? ui::SystemMouseCursor::click : ui::SystemMouseCursor::defer,
         .opaque = false,
         .child = std::move(result)});
}

// The layers from outside in are: the box with margin, size and decoration, then a transparent
// Material, then the InkWell, then a Container with padding and alignment. The splash is painted
// on the Material above the decoration and is clipped to the same border radius.
ui::WidgetPtr inkForm(const ControlContext& c, const ContainerAttrs& at, ui::WidgetPtr content) {
    ContainerHandlers h = handlers(c, at);
    ui::WidgetPtr inner = ui::make<ui::Container>(
        {.alignment = at.alignment, .padding = at.padding, .child = std::move(content)});
    ui::WidgetPtr well = ui::make<ui::material::InkWell>({.child = std::move(inner),
                                                          .onTap = h.onTap,
                                                          .onTapDown = h.onTapDown,
                                                          .onLongPress = h.onLongPress,
                                                          .onHover = h.onHover,
                                                          .borderRadius = at.decoration.borderRadius,
                                                          .splashColor = at.inkColor});
    ui::WidgetPtr surface =
        ui::make<ui::material::Material>({.type = ui::material::MaterialType::transparency,
                                          .borderRadius = at.decoration.borderRadius,
                                          .animationDuration = std::chrono::milliseconds(200),
                                          .child = std::move(well)});
    return box(c, at, false, std::move(surface));
}

}  // namespace

ui::WidgetPtr buildContainer(const ControlContext& c) {
    const ContainerAttrs at = read(c.attrs());
    ui::WidgetPtr content = c.buildChildNamed(u"content");
    // The ink form is used only when "ink" is set, some handler exists and the control is enabled.
    // Otherwise the plain form is used.
    ui::WidgetPtr result = at.hasHandlers() && at.ink && !c.disabled() ? inkForm(c, at, std::move(content))
                                                                       : plainForm(c, at, std::move(content));
    // The colour filter wraps the whole result, so both the decoration and the content are
    // filtered.
    if (at.colorFilter)
        result = ui::make<ui::ColorFiltered>({.colorFilter = *at.colorFilter, .child = std::move(result)});
    // A blur that changes nothing is skipped, so no backdrop layer is created for it.
    if (at.blur && !at.blur->isIdentity()) {
        result = ui::make<ui::BackdropFilter>({.filter = *at.blur, .child = std::move(result)});
        // The backdrop blur is clipped to the border radius, or to the box's rectangle, so it does
        // not spread past the container.
        if (at.decoration.borderRadius)
            result = ui::make<ui::ClipRRect>(
                {.borderRadius = *at.decoration.borderRadius, .child = std::move(result)});
        else
            result = ui::make<ui::ClipRect>({.child = std::move(result)});
    }
    // IgnorePointer is the outermost wrapper, so no gesture or ink handler inside receives pointer
    // events.
    if (at.ignoreInteractions) result = ui::make<ui::IgnorePointer>({.child = std::move(result)});
    return c.constrained(std::move(result));
}

}  // namespace kivo::controls
