// Popups that sit against an anchor (menus) or rise from the bottom edge (sheets), on the toolkit's
// popup route.
#pragma once

#include "ui/widgets/navigation/route.h"

namespace ui {

// A popup whose content hangs below an anchor rectangle (window coordinates), lined up with the
// anchor's start edge (its right edge under right-to-left text), flipped above the anchor when
// there is no room below and kept `margin` inside the navigator. A tap outside or Escape closes it.
class MenuRoute : public PopupRoute {
  public:
    struct Args {
        BuildFn builder;
        QRectF anchor;
        QPointF offset;  // added to the place below the anchor
        double margin = 8.0;
        TextDirection textDirection = TextDirection::ltr;
        std::optional<Duration> duration;
    };
    explicit MenuRoute(Args a);
    static std::shared_ptr<MenuRoute> create(Args a) { return std::make_shared<MenuRoute>(std::move(a)); }
    // The content's top-left corner in a navigator of `size` whose window position is `origin`.
    static QPointF placement(const QSizeF& size, const QSizeF& content, QRectF anchor, QPointF offset,
                             double margin, TextDirection direction);
};

// A popup sheet at the bottom edge, as wide as the navigator up to `maxWidth` and centred, that
// slides up over a tinted barrier. With `enableDrag`, dragging it down follows the pointer; a
// release past half its height, or a downward fling, closes it, anything else brings it back.
class BottomSheetRoute : public PopupRoute {
  public:
    struct Args {
        BuildFn builder;
        QColor barrierColor = QColor(0, 0, 0, 82);
        bool dismissible = true;
        bool enableDrag = true;
        double maxWidth = 640.0;
        std::optional<Duration> duration;
    };
    explicit BottomSheetRoute(Args a);
    static std::shared_ptr<BottomSheetRoute> create(Args a) {
        return std::make_shared<BottomSheetRoute>(std::move(a));
    }
    // A downward fling faster than this (pixels per second) closes the sheet.
    static constexpr double closeFlingVelocity = 700.0;

  protected:
    WidgetPtr buildPage(BuildContext& context) override;

  private:
    void dragUpdate(double dy);
    void dragEnd(double velocityY);

    BuildFn content_;
    bool enableDrag_;
    double maxWidth_;
    GlobalKey sheetKey_;
};

// Pushes a menu (or a sheet) on the navigator of `context`; returns it (null without a navigator).
// `onResult` hears the value it is popped with (empty when dismissed).
std::shared_ptr<MenuRoute> showMenu(BuildContext& context, MenuRoute::Args args,
                                    Route::CompleteFn onResult = {});
std::shared_ptr<BottomSheetRoute> showModalBottomSheet(BuildContext& context, BottomSheetRoute::Args args,
                                                       Route::CompleteFn onResult = {});

}  // namespace ui
