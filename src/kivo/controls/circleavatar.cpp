// Circle avatar: a circle with a background and a foreground picture over its content child
// (initials, an icon); a picture that fails to load is reported. Wire type "circleavatar".
#include "kivo/controls/control_context.h"
#include "kivo/utils/images.h"
#include "ui/material/circle_avatar.h"

namespace kivo::controls {

namespace {

// Every field is optional, and an unset one is passed on as empty so the avatar falls back to its
// own default.
struct CircleAvatarAttrs {
    std::optional<QString> foregroundImageSrc, foregroundImageUrl, backgroundImageSrc, backgroundImageUrl;
    std::optional<QColor> bgColor, color;
    std::optional<double> radius, minRadius, maxRadius;
};

CircleAvatarAttrs read(const AttrReader& a) {
    return {.foregroundImageSrc = a.text(u"foregroundimagesrc"),
            .foregroundImageUrl = a.text(u"foregroundimageurl"),
            .backgroundImageSrc = a.text(u"backgroundimagesrc"),
            .backgroundImageUrl = a.text(u"backgroundimageurl"),
            .bgColor = a.color(u"bgcolor"),
            .color = a.color(u"color"),
            .radius = a.number(u"radius"),
            .minRadius = a.number(u"minradius"),
            .maxRadius = a.number(u"maxradius")};
}

// A local file of the resolved source is read as a file, anything else loaded from its address.
std::optional<ui::ImageSource> avatarImage(const std::optional<QString>& src, const PageArgsModel* pageArgs) {
    // With no source there is no image. reporter then returns no callback either, so no error
    // event can be sent.
    if (!src) return std::nullopt;
    // The page URI and the assets directory come from the page arguments when they exist. Without
    // them, the source is resolved with no URI and an empty directory.
    const AssetSrc asset = getAssetSrc(*src, pageArgs ? pageArgs->pageUri : std::nullopt,
                                       pageArgs ? pageArgs->assetsDir : QString());
    return asset.isFile ? ui::ImageSource::fromFile(asset.path) : ui::ImageSource::fromNetwork(asset.path);
}

// The callback sends "imageError" with "background" or "foreground" as its data and ignores the
// error text it is given.
ui::material::CircleAvatar::ErrorCallback reporter(const ControlContext& c,
                                                   const std::optional<ui::ImageSource>& image,
                                                   const QString& which) {
    if (!image) return nullptr;
    return [send = c.eventSender(QStringLiteral("imageError"), which)](const QString&) { send(); };
}

}  // namespace

ui::WidgetPtr buildCircleAvatar(const ControlContext& c) {
    const CircleAvatarAttrs at = read(c.attrs());
    // The page arguments come from the attribute scope and may be null. avatarImage checks for
    // that before reading from them.
    const PageArgsModel* pageArgs = c.attrs().scope().pageArgs;
    // For each side the "src" attribute is preferred, and the "url" one is used only when "src" is
    // absent.
    const auto foreground =
        avatarImage(at.foregroundImageSrc ? at.foregroundImageSrc : at.foregroundImageUrl, pageArgs);
    const auto background =
        avatarImage(at.backgroundImageSrc ? at.backgroundImageSrc : at.backgroundImageUrl, pageArgs);
    return c.constrained(ui::make<ui::material::CircleAvatar>(
        {.child = c.buildChildNamed(u"content"),
         .backgroundColor = at.bgColor,
         .foregroundColor = at.color,
         .backgroundImage = background,
         .foregroundImage = foreground,
         .onBackgroundImageError = reporter(c, background, QStringLiteral("background")),
         .onForegroundImageError = reporter(c, foreground, QStringLiteral("foreground")),
         .radius = at.radius,
         .minRadius = at.minRadius,
         .maxRadius = at.maxRadius}));
}

}  // namespace kivo::controls
