// ModalBarrier: a layer that keeps pointers from the widgets behind it, shown under dialogs and
// popups; optionally tinted, optionally dismissed by a tap or Escape.
#pragma once

#include "ui/animation/animation.h"
#include "ui/foundation/widget.h"

#include <QColor>
#include <functional>

namespace ui {

// Fills its area with `color` (nothing painted when transparent) and absorbs every pointer that
// reaches it, hover included. When `dismissible`, a tap on it or Escape (while focus is in it or
// nothing else has focus) calls `onDismiss`. `semanticsLabel` names it for assistive technology.
class ModalBarrier : public StatelessWidget {
  public:
    struct Args {
        Key key;
        QColor color = Qt::transparent;
        bool dismissible = true;
        std::function<void()> onDismiss;
        QString semanticsLabel;
    };
    explicit ModalBarrier(Args a) : StatelessWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

// A modal barrier whose colour follows an animation (a barrier that fades in and out with its
// route).
class AnimatedModalBarrier : public StatelessWidget {
  public:
    struct Args {
        Key key;
        AnimationPtr<QColor> color;
        bool dismissible = true;
        std::function<void()> onDismiss;
        QString semanticsLabel;
    };
    explicit AnimatedModalBarrier(Args a) : StatelessWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui
