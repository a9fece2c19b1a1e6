/*
 * Implements the two out-of-line members of BoxConstraints: a clamp that tries to keep a size's
 * aspect ratio, and a readable text form of the four limits.
 */
#include "ui/rendering/box_constraints.h"

namespace ui {

QSizeF BoxConstraints::constrainSizeAndAttemptToPreserveAspectRatio(const QSizeF& s) const {
    // Tight constraints allow one size only, so the ratio is not looked at.
    if (isTight()) return smallest();
    double width = s.width(), height = s.height();
    // A zero or negative side gives no usable ratio, so plain clamping applies.
    if (width <= 0 || height <= 0) return constrain(s);
    const double ratio = width / height;
    // The four clamps run in order, and a later one can break an earlier one, which the final
    // constrain settles: 400×200 with max width 300 and min height 200 goes to 300×150, then
    // 400×200, then 300×200.
    if (width > maxWidth) {
        width = maxWidth;
        height = width / ratio;
    }
    if (height > maxHeight) {
        height = maxHeight;
        width = height * ratio;
    }
    if (width < minWidth) {
        width = minWidth;
        height = width / ratio;
    }
    if (height < minHeight) {
        height = minHeight;
        width = height * ratio;
    }
    return constrain(QSizeF(width, height));
}

static QString dim(double v) {
    // Infinite limits print as "Infinity"; a tight dimension prints as "w=100", any other as, for
    // example, "0<=h<=Infinity".
    return std::isinf(v) ? QStringLiteral("Infinity") : QString::number(v);
}

QString BoxConstraints::toString() const {
    const QString w = hasTightWidth() ? QStringLiteral("w=%1").arg(dim(minWidth))
                                      : QStringLiteral("%1<=w<=%2").arg(dim(minWidth), dim(maxWidth));
    const QString h = hasTightHeight() ? QStringLiteral("h=%1").arg(dim(minHeight))
                                       : QStringLiteral("%1<=h<=%2").arg(dim(minHeight), dim(maxHeight));
    return QStringLiteral("BoxConstraints(%1, %2)").arg(w, h);
}

}  // namespace ui
