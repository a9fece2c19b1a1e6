// Render boxes that take part in pointer input: raw listeners, mouse regions, and boxes that keep
// pointers away from a subtree.
#pragma once

#include "ui/gestures/mouse_tracker.h"
#include "ui/rendering/render_box.h"

#include <functional>

namespace ui {

using PointerEventCallback = std::function<void(const PointerEvent&)>;

// Calls back for the raw events of pointers that hit it.
class RenderPointerListener : public RenderProxyBoxWithHitTestBehavior {
  public:
    struct Callbacks {
        PointerEventCallback onPointerDown, onPointerMove, onPointerUp, onPointerCancel, onPointerHover,
            onPointerSignal, onPointerPanZoomStart, onPointerPanZoomUpdate, onPointerPanZoomEnd;
    };
    explicit RenderPointerListener(Callbacks callbacks,
                                   HitTestBehavior behavior = HitTestBehavior::deferToChild)
        : RenderProxyBoxWithHitTestBehavior(behavior), callbacks_(std::move(callbacks)) {}
    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    void handlePointerEvent(const PointerEvent& event) override;

  private:
    Callbacks callbacks_;
};

// Hears a hovering mouse enter, move over and leave it, and names the cursor shown over it.
// Opaque regions hide the regions behind them from the pointer; others let them hear it too.
class RenderMouseRegion : public RenderProxyBoxWithHitTestBehavior, public MouseTrackerAnnotation {
  public:
    struct Callbacks {
        PointerEventCallback onEnter, onExit, onHover;
    };
    RenderMouseRegion(Callbacks callbacks, SystemMouseCursor cursor, bool opaque);
    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    void setCursor(SystemMouseCursor cursor) { cursor_ = cursor; }
    void setOpaque(bool opaque);
    bool opaque() const { return behavior() == HitTestBehavior::opaque; }

    void handlePointerEvent(const PointerEvent& event) override;
    void onMouseEnter(const PointerEvent& event) override;
    void onMouseExit(const PointerEvent& event) override;
    SystemMouseCursor mouseCursor() const override { return cursor_; }

  private:
    Callbacks callbacks_;
    SystemMouseCursor cursor_;
};

// While `ignoring`, neither it nor its subtree is hit: pointers reach what lies behind.
class RenderIgnorePointer : public RenderProxyBox {
  public:
    explicit RenderIgnorePointer(bool ignoring) : ignoring_(ignoring) {}
    void setIgnoring(bool ignoring) { ignoring_ = ignoring; }
    bool hitTest(HitTestResult& result, const QPointF& position) override;

  private:
    bool ignoring_;
};

// While `absorbing`, its subtree is not hit, yet it stops pointers from reaching what lies behind.
class RenderAbsorbPointer : public RenderProxyBox {
  public:
    explicit RenderAbsorbPointer(bool absorbing) : absorbing_(absorbing) {}
    void setAbsorbing(bool absorbing) { absorbing_ = absorbing; }
    bool hitTest(HitTestResult& result, const QPointF& position) override;

  private:
    bool absorbing_;
};

// Hit like any box (it and its subtree hear the pointer) but reports the hit as not taken, so that
// boxes behind it in a stack are hit too.
class RenderTransparentPointer : public RenderProxyBox {
  public:
    bool hitTest(HitTestResult& result, const QPointF& position) override {
        RenderProxyBox::hitTest(result, position);
        return false;
    }
};

}  // namespace ui
