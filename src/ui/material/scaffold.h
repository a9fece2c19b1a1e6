#pragma once

#include "ui/foundation/widget.h"
#include "ui/material/drawer.h"
#include "ui/material/scaffold_messenger.h"
#include "ui/material/theme_types.h"

#include <QColor>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace ui {
class AnimationController;
class GlobalKey;
}  // namespace ui

// Scaffold: the frame of a Material page.
namespace ui::material {

// A page: `appBar` across the top at its own height (any widget; PreferredSize gives a fixed one),
// `body` filling the rest above `bottomNavigationBar`, a persistent `bottomSheet` on the bottom
// bar, snack bars (from the nearest ScaffoldMessenger, else the page's own queue) above it, the
// `floatingActionButton` where `floatingActionButtonLocation` puts it, and `drawer` / `endDrawer`
// sliding in from the start / end side (left / right under left-to-right text, mirrored under
// right-to-left) over a scrim. A drawer opens by ScaffoldState's calls or a drag from its edge and
// closes by the calls, a drag back or a tap on the scrim, each move taking 250 ms;
// onDrawerChanged / onEndDrawerChanged hear it pass half-way open or closed. The page is painted
// in `backgroundColor` (the theme's scaffold background).
class Scaffold : public StatefulWidget {
  public:
    using Duration = std::chrono::milliseconds;
    static constexpr Duration kDrawerDuration{250};
    // A drag released faster than this (pixels per second) settles the way it moved.
    static constexpr double kMinFlingVelocity = 365.0;

    struct Args {
        Key key;
        WidgetPtr appBar;
        WidgetPtr body;
        WidgetPtr floatingActionButton;
        std::optional<FloatingActionButtonLocation> floatingActionButtonLocation;  // endFloat
        WidgetPtr drawer;
        WidgetPtr endDrawer;
        std::function<void(bool)> onDrawerChanged;
        std::function<void(bool)> onEndDrawerChanged;
        std::optional<QColor> drawerScrimColor;  // the drawer theme's scrim (black 54 %)
        double drawerEdgeDragWidth = DrawerLayer::kEdgeDragWidth;
        bool drawerEnableOpenDragGesture = true;
        bool endDrawerEnableOpenDragGesture = true;
        WidgetPtr bottomNavigationBar;
        WidgetPtr bottomSheet;
        std::optional<QColor> backgroundColor;
    };
    explicit Scaffold(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;

    // The state of the nearest page above `context`: null outside one.
    static class ScaffoldState* maybeOf(BuildContext& context);
    // Like maybeOf, but for callers that know there is one (fails an assertion otherwise).
    static ScaffoldState& of(BuildContext& context);

    std::unique_ptr<StateBase> createState() const override;
};

class ScaffoldState : public State<Scaffold> {
  public:
    ScaffoldState();
    ~ScaffoldState() override;

    bool hasDrawer() const { return static_cast<bool>(widget().args.drawer); }
    bool hasEndDrawer() const { return static_cast<bool>(widget().args.endDrawer); }
    void openDrawer();
    void closeDrawer();
    void openEndDrawer();
    void closeEndDrawer();
    // Open once the drawer has come past half-way (and until it goes back past it).
    bool isDrawerOpen() const { return opened_[0]; }
    bool isEndDrawerOpen() const { return opened_[1]; }
    // How far out each drawer is (0 closed .. 1 open).
    double drawerPosition() const;
    double endDrawerPosition() const;

    // The snack bars this page shows: the messenger's above it, else its own.
    SnackBarQueue& snackBars();
    void showSnackBar(SnackBarPtr bar, SnackBarQueue::ClosedCallback onClosed = {}) {
        snackBars().showSnackBar(std::move(bar), std::move(onClosed));
    }
    void hideCurrentSnackBar() { snackBars().hideCurrentSnackBar(); }
    void removeCurrentSnackBar() { snackBars().removeCurrentSnackBar(); }

    void initState() override;
    void didChangeDependencies() override;
    void dispose() override;
    WidgetPtr build(BuildContext& context) override;

  private:
    enum Side { startSide = 0, endSide = 1 };
    void open(Side side);
    void close(Side side);
    void positionChanged(Side side);
    double drawerWidth(Side side) const;
    void dragUpdate(Side side, double delta);
    void dragEnd(Side side, double velocity);
    WidgetPtr drawerLayer(BuildContext& context, Side side, const QColor& scrim);
    void watchQueue(SnackBarQueue* queue);

    std::shared_ptr<ui::AnimationController> drawers_[2];
    std::unique_ptr<ui::GlobalKey> drawerKeys_[2];
    bool opened_[2] = {false, false};
    SnackBarQueue ownQueue_;
    SnackBarQueue* queue_ = nullptr;
    int queueListener_ = 0;
};

}  // namespace ui::material
