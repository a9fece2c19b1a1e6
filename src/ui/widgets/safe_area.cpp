/*
 * Builds SafeArea as a Padding computed from the nearest MediaQuery, and wraps the child in a
 * MediaQuery whose padding no longer includes the sides that were consumed.
 */
#include "ui/widgets/safe_area.h"

#include "ui/widgets/media_query.h"
#include "ui/widgets/padding.h"

#include <algorithm>

namespace ui {

WidgetPtr SafeArea::build(BuildContext& context) const {
    const MediaQueryData* media = MediaQuery::maybeOf(context);
    // With no MediaQuery above, the system padding is zero, so each side gets only its minimum and
    // the child's media is left as it is.
    EdgeInsets system = media ? media->padding : EdgeInsets();
    if (media && args.maintainBottomViewPadding) system.bottom = media->viewPadding.bottom;
    // Example: with top enabled, media top 24 and minimum top 8 give 24; with top disabled the
    // result is 8.
    const EdgeInsets padding{std::max(args.left ? system.left : 0.0, args.minimum.left),
                             std::max(args.top ? system.top : 0.0, args.minimum.top),
                             std::max(args.right ? system.right : 0.0, args.minimum.right),
                             std::max(args.bottom ? system.bottom : 0.0, args.minimum.bottom)};
    WidgetPtr child = args.child;
    if (media) {
        MediaQueryData inner = *media;
        if (args.left) inner.padding.left = 0.0;
        if (args.top) inner.padding.top = 0.0;
        if (args.right) inner.padding.right = 0.0;
        if (args.bottom) inner.padding.bottom = 0.0;
        child = make<MediaQuery>({.data = inner, .child = std::move(child)});
    }
    return make<Padding>({.padding = padding, .child = std::move(child)});
}

}  // namespace ui
