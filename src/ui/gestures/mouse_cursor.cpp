#include "ui/gestures/mouse_cursor.h"

namespace ui {

Qt::CursorShape qtCursorShape(SystemMouseCursor cursor) {
    using enum SystemMouseCursor;
    switch (cursor) {
        case defer:
        case basic:
            return Qt::ArrowCursor;
        case alias:
            return Qt::DragLinkCursor;
        case allScroll:
        case move:
            return Qt::SizeAllCursor;
        case click:
            return Qt::PointingHandCursor;
        case copy:
            return Qt::DragCopyCursor;
        case forbidden:
        case noDrop:
            return Qt::ForbiddenCursor;
        case grab:
            return Qt::OpenHandCursor;
        case grabbing:
            return Qt::ClosedHandCursor;
        case help:
            return Qt::WhatsThisCursor;
        case none:
            return Qt::BlankCursor;
        case precise:
            return Qt::CrossCursor;
        case progress:
            return Qt::BusyCursor;
        case resizeColumn:
            return Qt::SplitHCursor;
        case resizeRow:
            return Qt::SplitVCursor;
        // Qt's resize shapes are two-way: a one-way resize shows the two-way shape of its axis.
        case resizeLeft:
        case resizeRight:
        case resizeLeftRight:
            return Qt::SizeHorCursor;
        case resizeUp:
        case resizeDown:
        case resizeUpDown:
            return Qt::SizeVerCursor;
        case resizeUpLeft:
        case resizeDownRight:
        case resizeUpLeftDownRight:
            return Qt::SizeFDiagCursor;
        case resizeUpRight:
        case resizeDownLeft:
        case resizeUpRightDownLeft:
            return Qt::SizeBDiagCursor;
        case text:
            return Qt::IBeamCursor;
        case wait:
            return Qt::WaitCursor;
        // Qt has no shape for these; each shows as the closest one:
        case cell:
            return Qt::CrossCursor;  // a selection cross
        case contextMenu:
            return Qt::ArrowCursor;  // the plain arrow
        case disappearing:
            return Qt::ArrowCursor;  // the plain arrow
        case verticalText:
            return Qt::IBeamCursor;  // the horizontal text beam
        case zoomIn:
            return Qt::CrossCursor;  // a precise cross
        case zoomOut:
            return Qt::CrossCursor;  // a precise cross
    }
    return Qt::ArrowCursor;
}

}  // namespace ui
