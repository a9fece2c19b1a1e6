// Listener: calls back for the raw pointer events that reach its child; IgnorePointer,
// AbsorbPointer and TransparentPointer: what a subtree does with the pointers that reach it.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/rendering/pointer_boxes.h"

namespace ui {

// Raw pointer events of pointers that go down on (or hover over, or signal at) its area: down,
// move, up and cancel follow a pointer until it is released, wherever it moves. With the default
// deferToChild behaviour it hears only where its child is hit.
class Listener : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        PointerEventCallback onPointerDown, onPointerMove, onPointerUp, onPointerCancel, onPointerHover,
            onPointerSignal, onPointerPanZoomStart, onPointerPanZoomUpdate, onPointerPanZoomEnd;
        HitTestBehavior behavior = HitTestBehavior::deferToChild;
        WidgetPtr child;
    };
    explicit Listener(Args a);
    const RenderPointerListener::Callbacks callbacks;
    const HitTestBehavior behavior;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

// Keeps pointers away from its subtree while `ignoring`: they reach what lies behind it.
class IgnorePointer : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        bool ignoring = true;
        WidgetPtr child;
    };
    explicit IgnorePointer(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)), ignoring(a.ignoring) {}
    const bool ignoring;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

// Keeps pointers away from its subtree while `absorbing`, and from what lies behind its area too.
class AbsorbPointer : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        bool absorbing = true;
        WidgetPtr child;
    };
    explicit AbsorbPointer(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)), absorbing(a.absorbing) {}
    const bool absorbing;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

// Lets its subtree hear pointers and still lets them reach what lies behind it.
class TransparentPointer : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        WidgetPtr child;
    };
    explicit TransparentPointer(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)) {}
    RenderBox* createRenderObject(BuildContext&) const override { return new RenderTransparentPointer(); }
};

}  // namespace ui
