/*
 * Implements the platform lookup, page-transition defaults, style merging and alpha helpers
 * declared beside it. Each merge method starts from a copy of this value. Through `take`, it
 * overwrites a field only where the other value sets it, so the argument is the overlay and wins.
 * The colour helpers return a copy with only the alpha changed.
 */
#include "ui/material/theme_types.h"

#include <QtGlobal>
#include <cmath>

namespace ui::material {

// Chosen at compile time; any OS other than the four tested yields linuxOS, so this never returns
// fuchsia.
TargetPlatform currentTargetPlatform() {
#if defined(Q_OS_WIN)
    return TargetPlatform::windows;
#elif defined(Q_OS_MACOS)
    return TargetPlatform::macOS;
#elif defined(Q_OS_IOS)
    return TargetPlatform::iOS;
#elif defined(Q_OS_ANDROID)
    return TargetPlatform::android;
#else
    return TargetPlatform::linuxOS;
#endif
}

// Inserts an entry for each of the six platforms, so a map built here has no gaps.
QMap<TargetPlatform, PageTransition> PageTransitionsTheme::defaultBuilders() {
    QMap<TargetPlatform, PageTransition> m;
    for (TargetPlatform p : {TargetPlatform::android, TargetPlatform::iOS, TargetPlatform::linuxOS,
                             TargetPlatform::macOS, TargetPlatform::windows, TargetPlatform::fuchsia})
        m.insert(p, defaultFor(p));
    return m;
}

PageTransition PageTransitionsTheme::defaultFor(TargetPlatform platform) {
    switch (platform) {
        case TargetPlatform::android:
            return PageTransition::fadeUpwards;
        case TargetPlatform::iOS:
            return PageTransition::cupertino;
        default:
            return PageTransition::zoom;
    }
}

namespace {
// An empty `src` leaves `dst` as it is, so an overlay can never clear a field that is already set;
// a set `src` replaces `dst` whole.
template <class T>
void take(std::optional<T>& dst, const std::optional<T>& src) {
    if (src) dst = src;
}
}  // namespace

IconThemeData IconThemeData::merge(const IconThemeData& o) const {
    IconThemeData r(ui::IconThemeData::merge(o));
    // Constructing from the base type leaves applyTextScaling empty, so this value's setting is
    // restored before `o`'s is laid over it.
    r.applyTextScaling = applyTextScaling;
    take(r.applyTextScaling, o.applyTextScaling);
    return r;
}

ButtonStyle ButtonStyle::merge(const ButtonStyle& o) const {
    ButtonStyle r = *this;
    take(r.textStyle, o.textStyle);
    take(r.backgroundColor, o.backgroundColor);
    take(r.foregroundColor, o.foregroundColor);
    take(r.overlayColor, o.overlayColor);
    take(r.shadowColor, o.shadowColor);
    take(r.surfaceTintColor, o.surfaceTintColor);
    take(r.elevation, o.elevation);
    take(r.padding, o.padding);
    take(r.minimumSize, o.minimumSize);
    take(r.fixedSize, o.fixedSize);
    take(r.maximumSize, o.maximumSize);
    take(r.iconColor, o.iconColor);
    take(r.iconSize, o.iconSize);
    take(r.side, o.side);
    take(r.shape, o.shape);
    take(r.mouseCursor, o.mouseCursor);
    take(r.visualDensity, o.visualDensity);
    take(r.animationDuration, o.animationDuration);
    take(r.enableFeedback, o.enableFeedback);
    take(r.alignment, o.alignment);
    return r;
}

MenuStyle MenuStyle::merge(const MenuStyle& o) const {
    MenuStyle r = *this;
    take(r.backgroundColor, o.backgroundColor);
    take(r.shadowColor, o.shadowColor);
    take(r.surfaceTintColor, o.surfaceTintColor);
    take(r.elevation, o.elevation);
    take(r.padding, o.padding);
    take(r.minimumSize, o.minimumSize);
    take(r.maximumSize, o.maximumSize);
    take(r.side, o.side);
    take(r.shape, o.shape);
    take(r.mouseCursor, o.mouseCursor);
    take(r.visualDensity, o.visualDensity);
    take(r.alignment, o.alignment);
    return r;
}

QColor withOpacity(const QColor& c, double opacity) {
    QColor r = c;
    // Opacity is clamped to 0..1 and rounded to the nearest step: 0.5 gives 127.5, rounded to 128;
    // 1.7 clamps to 1 and gives 255.
    r.setAlpha(static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0)));
    return r;
}

QColor withAlpha(const QColor& c, int alpha) {
    QColor r = c;
    // Out-of-range alpha is clamped, e.g. 300 becomes 255 and -5 becomes 0.
    r.setAlpha(std::clamp(alpha, 0, 255));
    return r;
}

}  // namespace ui::material
