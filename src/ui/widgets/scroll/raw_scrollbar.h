// RawScrollbar: a thumb (and optional track) over the trailing edge of a scrollable, following its
// position, fading out after scrolling when asked to, draggable and pageable with the pointer.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/widgets/scroll/scroll_controller.h"

#include <QColor>
#include <chrono>
#include <memory>
#include <optional>

namespace ui {

// When the thumb shows: always (while there is something to scroll), while scrolling (it fades
// out `fadeDelay` after the last move), or never.
enum class ScrollbarVisibility { always, whileScrolling, never };

// Follows the position of `controller` when given, else of the nearest Scrollable below it. The
// bar moves with the offset without rebuilding anything. Dragging the thumb scrolls by the
// matching share of the content; a press on the track beside the thumb pages a viewport towards
// the press. A mouse over the shown bar keeps it shown.
class RawScrollbar : public StatefulWidget {
  public:
    using Duration = std::chrono::milliseconds;
    struct Args {
        Key key;
        std::shared_ptr<ScrollController> controller;
        ScrollbarVisibility visibility = ScrollbarVisibility::whileScrolling;
        double thickness = 8.0;
        double radius = 8.0;
        QColor thumbColor = QColor(0, 0, 0, 102);
        // The thumb's colour while it is dragged, and while a mouse is over the bar (thumbColor
        // when invalid), and the bar's thickness then (thickness when unset).
        QColor draggedThumbColor;
        QColor hoveredThumbColor;
        std::optional<double> hoveredThickness;
        bool trackVisible = false;
        QColor trackColor = Qt::transparent;
        double crossAxisMargin = 2.0;
        double mainAxisMargin = 0.0;
        double minThumbLength = 18.0;
        bool interactive = true;
        Duration fadeDelay{600};
        Duration fadeDuration{300};
        WidgetPtr child;
    };
    explicit RawScrollbar(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui
