/*
 * Builds four stateful demo widgets for the gallery's interactive row and drives them with
 * synthetic mouse events for screenshots. Each State keeps a flag or counter that pointer
 * callbacks change through setState. The next build reads those fields to pick colours, sizes,
 * shadows, cursors and labels, and AnimatedContainer eases between old and new values where it is
 * used. Function-local static GlobalKeys tag the hover card, button, drag handle and panel, so
 * playInteraction can find their render boxes and aim events at their centres. Call
 * playInteraction only once the tree has been laid out: before that, centreOf gives (0, 0) and
 * every event lands in the window's top-left corner.
 */
#include "interaction.h"

#include "palette.h"

#include "ui/animation/curves.h"
#include "ui/foundation/key.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/align.h"
#include "ui/widgets/animated/animated_container.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/mouse_region.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/text.h"
#include "ui/widgets/tooltip.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <algorithm>

using namespace ui;

namespace gallery {
namespace {

using namespace std::chrono_literals;

// The key is a function-local static, so it is created on the first call and every later call
// returns that same object. The widget constructor and centreOf therefore always refer to one key;
// the three functions below work the same way.
GlobalKey& cardKey() {
    static GlobalKey key;
    return key;
}
GlobalKey& buttonKey() {
    static GlobalKey key;
    return key;
}
// This key is attached to the Positioned that wraps the drag handle, not to DragArea, so centreOf
// aims at wherever the handle currently sits.
GlobalKey& handleKey() {
    static GlobalKey key;
    return key;
}
GlobalKey& panelKey() {
    static GlobalKey key;
    return key;
}

// A card that lifts and shows a hand cursor while the mouse is over it.
class HoverCard : public StatefulWidget {
  public:
    // Every HoverCard passes the same shared key, so the key refers to whichever card is mounted.
    HoverCard() : StatefulWidget(cardKey()) {}
    std::unique_ptr<StateBase> createState() const override;
};

// hovered_ is set and cleared only by the MouseRegion's enter and exit callbacks. Each build feeds
// it into the transform, the shadow depth and the heading text.
class HoverCardState : public State<HoverCard> {
  public:
    WidgetPtr build(BuildContext&) override {
        // A translation of -6 on y raises the card 6 pixels while hovered; otherwise the matrix
        // stays identity. AnimatedContainer moves between the two over 160 ms with easeOut.
        QMatrix4x4 lift;
        lift.translate(0, hovered_ ? -6 : 0);
        return make<Tooltip>(
            {.message = QStringLiteral("Cards lift while the pointer is over them"),
             .waitDuration = 300ms,
             .child = make<MouseRegion>(
                 {.onEnter = [this](const PointerEvent&) { setState([this] { hovered_ = true; }); },
                  .onExit = [this](const PointerEvent&) { setState([this] { hovered_ = false; }); },
                  .cursor = SystemMouseCursor::click,
                  .child = make<AnimatedContainer>(
                      {.padding = EdgeInsets::all(16),
                       .decoration = BoxDecoration{.color = kSurface,
                                                   .borderRadius = BorderRadius::circular(16),
                                                   .boxShadow = elevation(hovered_ ? 10 : 2)},
                       .width = 190,
                       .height = 112,
                       .transform = lift,
                       .duration = 160ms,
                       .curve = Curves::easeOut,
                       .child = make<Column>(
                           {.settings = {.crossAxisAlignment = CrossAxisAlignment::start, .spacing = 6},
                            .children = {
                                label(hovered_ ? QStringLiteral("Hovered") : QStringLiteral("Hover card"),
                                      textStyle(17, kOnSurface, 600)),
                                label(QStringLiteral("Lifts and shows a hand cursor"),
                                      textStyle(13, QColor(0x49, 0x45, 0x4f)))}})})})});
    }

  private:
    // Starts false, so the card is drawn resting until the pointer first enters.
    bool hovered_ = false;
};

// Each new state starts un-hovered.
std::unique_ptr<StateBase> HoverCard::createState() const {
    return std::make_unique<HoverCardState>();
}

// A button-like box: darker while pressed, counts its taps.
class PressButton : public StatefulWidget {
  public:
    PressButton() : StatefulWidget(buttonKey()) {}
    std::unique_ptr<StateBase> createState() const override;
};

// pressed_ is true from tap-down until tap-up or cancel. taps_ counts the taps reported through
// onTap.
class PressButtonState : public State<PressButton> {
  public:
    WidgetPtr build(BuildContext&) override {
        // onTapUp and onTapCancel share this lambda, so a cancelled press clears the darker look
        // just as a completed one does.
        auto release = [this] { setState([this] { pressed_ = false; }); };
        // While a press is held, the label reads "Pressed"; otherwise it shows the count, e.g.
        // "Tapped 3 times" after three taps. The --press screenshot captures the held state.
        return make<MouseRegion>(
            {.cursor = SystemMouseCursor::click,
             .child = make<GestureDetector>(
                 {.onTapDown = [this](const TapDownDetails&) { setState([this] { pressed_ = true; }); },
                  .onTapUp = [release](const TapUpDetails&) { release(); },
                  .onTap = [this] { setState([this] { ++taps_; }); },
                  .onTapCancel = release,
                  .child = make<AnimatedContainer>(
                      {.alignment = Alignment::center,
                       .padding = EdgeInsets::symmetric(24, 14),
                       .decoration = BoxDecoration{.color = pressed_ ? kPrimary.darker(140) : kPrimary,
                                                   .borderRadius = BorderRadius::circular(24),
                                                   .boxShadow = elevation(pressed_ ? 0 : 3)},
                       .width = 170,
                       .duration = 90ms,
                       .child = label(pressed_ ? QStringLiteral("Pressed")
                                               : QStringLiteral("Tapped %1 times").arg(taps_),
                                      textStyle(15, kOnPrimary, 500))})})});
    }

  private:
    bool pressed_ = false;
    // Never reset; grows by one for each onTap.
    int taps_ = 0;
};

std::unique_ptr<StateBase> PressButton::createState() const {
    return std::make_unique<PressButtonState>();
}

// A box that follows the pointer inside a frame.
class DragArea : public StatefulWidget {
  public:
    // The empty key means the area itself is not looked up; playInteraction finds the handle
    // through handleKey on its Positioned.
    DragArea() : StatefulWidget({}) {}
    std::unique_ptr<StateBase> createState() const override;
};

// offset_ is the handle's top-left corner inside the frame. Pan updates move it, and build places
// the handle there through Positioned's left and top.
class DragAreaState : public State<DragArea> {
  public:
    // The frame is 220x140 and the square handle is 56, so the handle's left can range from 0 to
    // 164 and its top from 0 to 84.
    static constexpr double kWidth = 220, kHeight = 140, kHandle = 56;

    WidgetPtr build(BuildContext&) override {
        // The handle is built first and then placed as the only child of the Stack below. Its
        // cursor, colour and shadow all follow dragging_.
        WidgetPtr handle = make<GestureDetector>(
            {.onPanStart = [this](const DragStartDetails&) { setState([this] { dragging_ = true; }); },
             .onPanUpdate =
                 [this](const DragUpdateDetails& d) {
                     // The delta is captured by value because setState runs the lambda after this
                     // callback has returned.
                     setState([this, d] {
                         // Each delta is added and then clamped so the whole handle stays inside
                         // the frame. Example: starting at (12, 12), the play-through's total
                         // motion of (96, 56) gives (108, 68), inside both limits; a further 100
                         // px to the right would stop x at 164.
                         offset_.setX(std::clamp(offset_.x() + d.delta.x(), 0.0, kWidth - kHandle));
                         offset_.setY(std::clamp(offset_.y() + d.delta.y(), 0.0, kHeight - kHandle));
                     });
                 },
             .onPanEnd = [this](const DragEndDetails&) { setState([this] { dragging_ = false; }); },
             .child = make<MouseRegion>(
                 {.cursor = dragging_ ? SystemMouseCursor::grabbing : SystemMouseCursor::grab,
                  .child = make<DecoratedBox>(
                      {.decoration = {.color = dragging_ ? kTertiary.darker(120) : kTertiary,
                                      .borderRadius = BorderRadius::circular(12),
                                      .boxShadow = elevation(dragging_ ? 8 : 2)},
                       .child = make<SizedBox>(
                           {.width = kHandle,
                            .height = kHandle,
                            .child = make<Center>({.child = label(QStringLiteral("Drag"),
                                                                  textStyle(13, kOnPrimary, 600))})})})})});
        // The light, 1-px-bordered frame is fixed at kWidth x kHeight, so the clamp limits match
        // the space the Stack has.
        return make<DecoratedBox>(
            {.decoration = {.color = QColor(0xf3, 0xed, 0xf7),
                            .border = Border::all(BorderSide{QColor(0xca, 0xc4, 0xd0), 1}),
                            .borderRadius = BorderRadius::circular(12)},
             .child = make<SizedBox>(
                 {.width = kWidth,
                  .height = kHeight,
                  .child = make<Stack>({.children = {make<Positioned>({.key = handleKey(),
                                                                       .left = offset_.x(),
                                                                       .top = offset_.y(),
                                                                       .child = handle})}})})});
    }

  private:
    // Starts 12 px in from the frame's top-left corner.
    QPointF offset_{12, 12};
    // True between pan start and pan end. It swaps the cursor from grab to grabbing, darkens the
    // handle and deepens its shadow.
    bool dragging_ = false;
};

std::unique_ptr<StateBase> DragArea::createState() const {
    return std::make_unique<DragAreaState>();
}

// A panel that grows, changes colour and rounds its corners when tapped.
class Panel : public StatefulWidget {
  public:
    Panel() : StatefulWidget(panelKey()) {}
    std::unique_ptr<StateBase> createState() const override;
};

class PanelState : public State<Panel> {
  public:
    // A tap flips open_. The AnimatedContainer then animates its size from 140x76 to 200x140, its
    // corner radius from 8 to 32, its colour, and the label's alignment from top-left to
    // bottom-right, over 450 ms with fastOutSlowIn. The next tap reverses all of this.
    WidgetPtr build(BuildContext&) override {
        return make<MouseRegion>(
            {.cursor = SystemMouseCursor::click,
             .child = make<GestureDetector>(
                 {.onTap = [this] { setState([this] { open_ = !open_; }); },
                  .child = make<AnimatedContainer>(
                      {.alignment = open_ ? Alignment::bottomRight : Alignment::topLeft,
                       .padding = EdgeInsets::all(14),
                       .decoration = BoxDecoration{.color = open_ ? kTertiaryContainer : kSecondaryContainer,
                                                   .borderRadius = BorderRadius::circular(open_ ? 32 : 8)},
                       .width = open_ ? 200 : 140,
                       .height = open_ ? 140 : 76,
                       .duration = 450ms,
                       .curve = Curves::fastOutSlowIn,
                       .child = label(open_ ? QStringLiteral("Tap to close") : QStringLiteral("Tap to open"),
                                      textStyle(14, kOnSurface, 500))})})});
    }

  private:
    bool open_ = false;
};

std::unique_ptr<StateBase> Panel::createState() const {
    return std::make_unique<PanelState>();
}

// Returns the centre of the key's render box from globalRect, and send uses that point as a window
// position. If the key has no render box, QPointF() is returned, so the event goes to (0, 0).
QPointF centreOf(const GlobalKey& key) {
    RenderBox* box = key.currentRenderBox();
    return box ? box->globalRect().center() : QPointF();
}

// Builds a QMouseEvent with at as both the local and window position and window.mapToGlobal(at) as
// the screen position. sendEvent delivers it synchronously, so it is handled before send returns.
void send(QQuickWindow& window, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
    // Moves name no triggering button; presses and releases name the left button. The buttons
    // argument is the set held after the event, so callers pass LeftButton for presses and
    // dragging moves and NoButton for releases.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, at, window.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &e);
}

}  // namespace

// Lays out the card, button, drag area and panel from left to right, vertically centred and 18 px
// apart.
WidgetPtr interactionRow() {
    return make<Row>({.settings = {.crossAxisAlignment = CrossAxisAlignment::center, .spacing = 18},
                      .children = {make<HoverCard>(), make<PressButton>(), make<DragArea>(), make<Panel>()}});
}

void playInteraction(QQuickWindow& window, bool holdButton) {
    // Open the panel, drag the box, then rest the mouse on the card or hold the button down.
    const QPointF panel = centreOf(panelKey());
    // A press followed by a release at the same point is a tap on the panel, which toggles it
    // open.
    send(window, QEvent::MouseButtonPress, panel, Qt::LeftButton);
    send(window, QEvent::MouseButtonRelease, panel, Qt::NoButton);
    const QPointF handle = centreOf(handleKey());
    // The press on the handle starts the drag sequence; the moves below hold the left button.
    send(window, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    // Eight steps of (12, 7) reach (96, 56) from the press point. Splitting the motion gives the
    // pan several update deltas instead of one jump.
    for (int i = 1; i <= 8; ++i)
        send(window, QEvent::MouseMove, handle + QPointF(12 * i, 7 * i), Qt::LeftButton);
    // The release happens at the last move's position, so the drag ends where it stopped.
    send(window, QEvent::MouseButtonRelease, handle + QPointF(96, 56), Qt::NoButton);
    // With holdButton, the button gets a press and no release, so its pressed look stays for the
    // screenshot. Otherwise a bare move onto the card fires its enter callback and lifts it.
    if (holdButton)
        send(window, QEvent::MouseButtonPress, centreOf(buttonKey()), Qt::LeftButton);
    else
        send(window, QEvent::MouseMove, centreOf(cardKey()), Qt::NoButton);
}

}  // namespace gallery
