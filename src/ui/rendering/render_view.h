// The root render box of a window: lays the tree out once per frame at the window's size.
#pragma once

#include "ui/rendering/render_box.h"

#include <functional>

class QInputMethodEvent;
class QKeyEvent;
class QQuickWindow;

namespace ui {

class BuildOwner;
class QtPointerInput;

// The root of a render tree: fills its window's content item, lays out its child with tight
// constraints of the window size once per frame (in updatePolish), after running pending builds.
class RenderView : public RenderBox {
  public:
    explicit RenderView(QQuickWindow* window);
    ~RenderView() override;

    void setBuildOwner(BuildOwner* owner) { owner_ = owner; }
    // Runs pending builds and lays the tree out now if anything is dirty.
    void flush();
    QSizeF windowSize() const;
    // Where the window's pointer events go (not owned; null: pointer events are ignored).
    void setPointerInput(QtPointerInput* input);
    // Runs after each flush (hover regions follow what moved).
    void setAfterFlush(std::function<void()> callback) { afterFlush_ = std::move(callback); }
    // Takes the window's keyboard focus and hands key presses and releases to `handler`, which
    // returns whether it used the event (null gives the focus back).
    void setKeyHandler(std::function<bool(const QKeyEvent&)> handler);

    // Where the window's input method events and queries go while the view has the keyboard
    // (null handlers: the view takes no input method).
    struct InputMethodHandlers {
        std::function<bool(QInputMethodEvent&)> event;
        std::function<QVariant(Qt::InputMethodQuery)> query;
    };
    void setInputMethodHandlers(InputMethodHandlers handlers);
    // The answers to `queries` changed (an editor took or lost focus, its caret moved).
    void inputMethodChanged(Qt::InputMethodQueries queries);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  protected:
    void performLayout() override;
    void updatePolish() override;
    void onRootNeedsLayout() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    bool event(QEvent* event) override;
    // Takes the window's pointer events before Qt looks for the item under the pointer: that
    // search visits every item of the tree on every event, and the toolkit does its own.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    BuildOwner* owner_ = nullptr;
    QQuickWindow* window_;
    QtPointerInput* input_ = nullptr;
    std::function<void()> afterFlush_;
    std::function<bool(const QKeyEvent&)> keyHandler_;
    InputMethodHandlers inputMethod_;
};

}  // namespace ui
