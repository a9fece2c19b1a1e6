/*
 * Draws the circle avatar and reports its image load errors. CircleAvatarState builds a Container
 * with a circular decoration from the widget's args, the theme's circle avatar defaults filling
 * any unset colour, radius and text style. Each of the two images is followed by a WatchedImage,
 * which keeps the image's cache entry, listens for its changes and calls the widget's error
 * callback at most once per source. Both images are re-watched in initState and didUpdateWidget,
 * and a source equal to the one already watched is ignored.
 */
#include "ui/material/circle_avatar.h"

#include "ui/material/component_defaults.h"
#include "ui/material/theme.h"
#include "ui/painting/image_cache.h"
#include "ui/widgets/align.h"
#include "ui/widgets/container.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/text.h"

namespace ui::material {

namespace {

// One image of the avatar: its cache entry, watched for a load error that is reported once.
class WatchedImage {
  public:
    void watch(const std::optional<ImageSource>& source, std::function<void(const QString&)> report) {
        // An unchanged source keeps the current entry and reported flag, so a rebuild never
        // reports the same failure again.
        if (source == source_) return;
        // A new receiver drops the old entry's connection and any report still queued for it.
        receiver_ = std::make_unique<QObject>();
        source_ = source;
        entry_.reset();
        reported_ = false;
        // With no source, the entry stays empty and nothing is connected, so check never fires.
        if (!source) return;
        entry_ = ImageCache::obtain(*source);
        report_ = std::move(report);
        // The connection is tied to receiver_, which this object owns, so it cannot outlive the
        // `this` the lambda captures.
        QObject::connect(entry_.get(), &ImageEntry::changed, receiver_.get(), [this] { check(); });
        // Files and bytes decode at once: their error, too, is reported on a later turn.
        if (entry_->status() == ImageEntry::Status::error)
            QMetaObject::invokeMethod(
                receiver_.get(), [this] { check(); }, Qt::QueuedConnection);
    }

  private:
    void check() {
        // reported_ makes the report happen once per source; a later change signal on a failed
        // entry is ignored.
        if (reported_ || !entry_ || entry_->status() != ImageEntry::Status::error) return;
        reported_ = true;
        if (report_) report_(entry_->error());
    }

    std::optional<ImageSource> source_;
    std::shared_ptr<ImageEntry> entry_;
    std::function<void(const QString&)> report_;
    std::unique_ptr<QObject> receiver_;
    bool reported_ = false;
};

class CircleAvatarState : public State<CircleAvatar> {
  public:
    void initState() override { watch(); }
    void didUpdateWidget(const CircleAvatar&) override { watch(); }

    WidgetPtr build(BuildContext& context) override {
        const ThemeData& theme = Theme::of(context);
        const CircleAvatarThemeData d = circleAvatarDefaults(theme);
        const auto& a = widget().args;
        const QColor foreground = a.foregroundColor.value_or(*d.foregroundColor);
        // Any one of the three radii switches off the default radius. For example, minRadius 10
        // alone gives a 20 to infinity diameter, radius 18 gives exactly 36, and none of them
        // gives twice the default radius for both bounds.
        const bool sized = a.radius || a.minRadius || a.maxRadius;
        const double minDiameter = 2 * (sized ? a.radius.value_or(a.minRadius.value_or(0.0)) : *d.radius);
        const double maxDiameter =
            2 * (sized ? a.radius.value_or(a.maxRadius.value_or(kInfinity)) : *d.radius);
        const auto cover = [](const ImageSource& s) {
            return DecorationImage{.image = s, .fit = BoxFit::cover};
        };
        std::optional<BoxDecoration> front;
        // Drawn as the foreground decoration, it paints over the child wherever the image has
        // loaded.
        if (a.foregroundImage)
            front = BoxDecoration{.image = cover(*a.foregroundImage), .shape = BoxShape::circle};
        WidgetPtr child;
        if (a.child) {
            TextStyle style = *d.textStyle;
            style.color = foreground;
            // The child's text and icons take the foreground colour through the merged default
            // text style and the icon theme.
            child = make<Center>(
                {.child = make<IconTheme>({.data = {.color = foreground},
                                           .child = DefaultTextStyle::merge(context, style, a.child)})});
        }
        return make<Container>(
            {.decoration = BoxDecoration{.color = a.backgroundColor.value_or(*d.backgroundColor),
                                         .image = a.backgroundImage ? std::optional(cover(*a.backgroundImage))
                                                                    : std::nullopt,
                                         .shape = BoxShape::circle},
             .foregroundDecoration = front,
             .constraints = BoxConstraints{minDiameter, maxDiameter, minDiameter, maxDiameter},
             .child = child});
    }

  private:
    // The lambdas read widget() when an error arrives rather than capturing callbacks, so a
    // callback replaced by a later widget is the one called; mounted() stops calls after the state
    // is gone.
    void watch() {
        // The callbacks of the widget at the time of the error.
        background_.watch(widget().args.backgroundImage, [this](const QString& e) {
            if (mounted() && widget().args.onBackgroundImageError) widget().args.onBackgroundImageError(e);
        });
        foreground_.watch(widget().args.foregroundImage, [this](const QString& e) {
            if (mounted() && widget().args.onForegroundImageError) widget().args.onForegroundImageError(e);
        });
    }

    WatchedImage background_, foreground_;
};

}  // namespace

std::unique_ptr<StateBase> CircleAvatar::createState() const {
    return std::make_unique<CircleAvatarState>();
}

}  // namespace ui::material
