// The mouse cursors a region can ask for, and the Qt cursor shape each one shows as.
#pragma once

#include <Qt>

namespace ui {

// System cursors by meaning. `defer` asks for whatever the region below asks for (the default of
// a region without its own cursor); when nothing under the pointer asks, the cursor is `basic`.
enum class SystemMouseCursor {
    defer,
    alias,
    allScroll,
    basic,
    cell,
    click,
    contextMenu,
    copy,
    disappearing,
    forbidden,
    grab,
    grabbing,
    help,
    move,
    noDrop,
    none,  // hidden
    precise,
    progress,
    resizeColumn,
    resizeDown,
    resizeDownLeft,
    resizeDownRight,
    resizeLeft,
    resizeLeftRight,
    resizeRight,
    resizeRow,
    resizeUp,
    resizeUpDown,
    resizeUpLeft,
    resizeUpLeftDownRight,
    resizeUpRight,
    resizeUpRightDownLeft,
    text,
    verticalText,
    wait,
    zoomIn,
    zoomOut,
};

// The nearest Qt cursor shape (`defer` shows as the arrow).
Qt::CursorShape qtCursorShape(SystemMouseCursor cursor);

}  // namespace ui
