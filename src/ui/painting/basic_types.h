#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Small enums and geometry aliases shared by layout and painting.
namespace ui {

// Offsets and sizes are Qt's own value types; the aliases make layout code read naturally.
using Offset = QPointF;
using Size = QSizeF;
using Rect = QRectF;

enum class TextDirection { ltr, rtl };

enum class Axis { horizontal, vertical };

inline Axis flipAxis(Axis a) {
    return a == Axis::horizontal ? Axis::vertical : Axis::horizontal;
}

enum class VerticalDirection { down, up };

enum class MainAxisAlignment { start, end, center, spaceBetween, spaceAround, spaceEvenly };

enum class CrossAxisAlignment { start, end, center, stretch, baseline };

enum class MainAxisSize { min, max };

enum class FlexFit { tight, loose };

enum class WrapAlignment { start, end, center, spaceBetween, spaceAround, spaceEvenly };

enum class WrapCrossAlignment { start, end, center };

enum class StackFit { loose, expand, passthrough };

enum class Clip { none, hardEdge, antiAlias, antiAliasWithSaveLayer };

// Which baseline a baseline query asks for.
enum class TextBaseline { alphabetic, ideographic };

// How a render box takes part in hit testing.
enum class HitTestBehavior { deferToChild, opaque, translucent };

}  // namespace ui
