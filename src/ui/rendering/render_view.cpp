/*
 * The root of the render tree, sized to a Qt Quick window, and the bridge from Qt's input events
 * to the pointer, key and input-method handlers set on it. Layout runs in Qt's polish step: window
 * resizes and onRootNeedsLayout() call polish(), and updatePolish() flushes by building through
 * the owner, laying the tree out tight to the window, then running the after-flush callback. Once
 * pointer input is set, an event filter on the window takes most pointer events before Qt Quick
 * delivers them to items. The item's own event handlers forward whatever still reaches them.
 */
#include "ui/rendering/render_view.h"

#include "ui/foundation/build_owner.h"
#include "ui/gestures/qt_pointer_input.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QQuickWindow>

namespace ui {

RenderView::RenderView(QQuickWindow* window) : window_(window) {
    if (window_) {
        // The view becomes a child of the window's content item, and each resize of the window
        // schedules a new flush.
        setParentItem(window_->contentItem());
        QObject::connect(window_, &QWindow::widthChanged, this, [this] { polish(); });
        QObject::connect(window_, &QWindow::heightChanged, this, [this] { polish(); });
    }
    // Schedules the first flush even when no window is given.
    polish();
}

RenderView::~RenderView() = default;

QSizeF RenderView::windowSize() const {
    // Without a window the view is laid out tight to a zero size.
    return window_ ? QSizeF(window_->width(), window_->height()) : QSizeF(0, 0);
}

void RenderView::flush() {
    // Building runs before layout so that boxes created or changed by the build are laid out in
    // the same frame.
    if (owner_) owner_->buildScope();
    layout(BoxConstraints::tight(windowSize()));
    if (afterFlush_) afterFlush_();
}

// ---------------------------------------------------------------- pointer input

void RenderView::setPointerInput(QtPointerInput* input) {
    // The filter is installed only when input goes from none to some, and removed on the reverse,
    // so repeated calls never install it twice.
    if (window_ && input && !input_) window_->installEventFilter(this);
    if (window_ && !input && input_) window_->removeEventFilter(this);
    input_ = input;
    // Without input the item accepts no mouse, hover or touch events at all.
    setAcceptedMouseButtons(input ? Qt::AllButtons : Qt::NoButton);
    setAcceptHoverEvents(input != nullptr);
    setAcceptTouchEvents(input != nullptr);
}

void RenderView::mousePressEvent(QMouseEvent* event) {
    // Accepted only when the input handler used the event, so Qt can offer unused presses
    // elsewhere.
    event->setAccepted(input_ && input_->mousePress(event));
}

void RenderView::mouseMoveEvent(QMouseEvent* event) {
    event->setAccepted(input_ && input_->mouseMove(event));
}

void RenderView::mouseReleaseEvent(QMouseEvent* event) {
    event->setAccepted(input_ && input_->mouseRelease(event));
}

void RenderView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press already arrived as a press; double taps are the recognisers' business.
    event->setAccepted(input_ != nullptr);
}

void RenderView::mouseUngrabEvent() {
    // Qt took the grab away, so every active pointer is cancelled; the flag tells mouse (false)
    // from touch (true).
    if (input_) input_->cancelAll(false);
}

void RenderView::hoverEnterEvent(QHoverEvent* event) {
    event->setAccepted(input_ && input_->hover(event));
}

void RenderView::hoverMoveEvent(QHoverEvent* event) {
    event->setAccepted(input_ && input_->hover(event));
}

void RenderView::hoverLeaveEvent(QHoverEvent* event) {
    event->setAccepted(input_ && input_->hoverLeave(event));
}

void RenderView::wheelEvent(QWheelEvent* event) {
    event->setAccepted(input_ && input_->wheel(event));
}

void RenderView::touchEvent(QTouchEvent* event) {
    event->setAccepted(input_ && input_->touch(event));
}

void RenderView::touchUngrabEvent() {
    if (input_) input_->cancelAll(true);
}

bool RenderView::eventFilter(QObject* watched, QEvent* event) {
    // Events for other objects, or any event while no input is set, pass through untouched.
    if (watched != window_ || !input_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            input_->mousePress(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonDblClick:
            // The second press already arrived as a press; double taps are the recognisers' business.
            return true;
        case QEvent::MouseMove: {
            auto* move = static_cast<QMouseEvent*>(event);
            // A move that the input used ends here; otherwise it is turned into a hover move at
            // the same position.
            if (input_->mouseMove(move)) return true;
            // Without a button down the mouse hovers.
            QHoverEvent hover(QEvent::HoverMove, move->scenePosition(), move->globalPosition(),
                              move->scenePosition(), move->modifiers(), move->pointingDevice());
            // The timestamp is copied so hover timing follows the real event.
            hover.setTimestamp(move->timestamp());
            input_->hover(&hover);
            return true;
        }
        case QEvent::MouseButtonRelease:
            input_->mouseRelease(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::Leave: {
            // A leave event has no position, so the hover leave carries empty points.
            QHoverEvent leave(QEvent::HoverLeave, QPointF(), QPointF(), QPointF());
            input_->hoverLeave(&leave);
            return false;  // the window follows it too
        }
        case QEvent::Wheel:
            input_->wheel(static_cast<QWheelEvent*>(event));
            return true;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            input_->touch(static_cast<QTouchEvent*>(event));
            return true;
        case QEvent::TouchCancel:
            input_->cancelAll(true);
            return true;
        case QEvent::NativeGesture:
            // Returns the handler's answer, so unused gestures continue to the window.
            return input_->nativeGesture(static_cast<QNativeGestureEvent*>(event));
        default:
            return false;
    }
}

bool RenderView::event(QEvent* event) {
    // Native gestures that reach the item directly are routed to the same handler.
    if (event->type() == QEvent::NativeGesture && input_) {
        const bool used = input_->nativeGesture(static_cast<QNativeGestureEvent*>(event));
        event->setAccepted(used);
        return used;
    }
    return RenderBox::event(event);
}

void RenderView::performLayout() {
    // Under the tight window constraints the view takes the window size, and its child is forced
    // to that same size at the origin.
    setSize(constraints().biggest());
    if (RenderBox* c = child()) {
        c->layout(BoxConstraints::tight(size()));
        c->setOffset(QPointF(0, 0));
    }
}

void RenderView::updatePolish() {
    // Qt calls this after polish() and before rendering, so each frame flushes at most once.
    flush();
}

void RenderView::onRootNeedsLayout() {
    polish();
}

void RenderView::setKeyHandler(std::function<bool(const QKeyEvent&)> handler) {
    keyHandler_ = std::move(handler);
    // The view holds focus only while a key handler is set, so key events reach it.
    setFocus(static_cast<bool>(keyHandler_));
}

void RenderView::keyPressEvent(QKeyEvent* event) {
    // Keys the handler does not use stay unaccepted and propagate.
    event->setAccepted(keyHandler_ && keyHandler_(*event));
}

void RenderView::keyReleaseEvent(QKeyEvent* event) {
    event->setAccepted(keyHandler_ && keyHandler_(*event));
}

void RenderView::setInputMethodHandlers(InputMethodHandlers handlers) {
    inputMethod_ = std::move(handlers);
    // Re-evaluates every query, since new handlers can change whether input methods are accepted.
    inputMethodChanged(Qt::ImQueryAll);
}

void RenderView::inputMethodChanged(Qt::InputMethodQueries queries) {
    const bool accepts = inputMethod_.query && inputMethod_.query(Qt::ImEnabled).toBool();
    // The flag is changed only when it differs, and the input method is updated only while the
    // view has active focus, always including ImEnabled.
    if (accepts != bool(flags() & ItemAcceptsInputMethod)) setFlag(ItemAcceptsInputMethod, accepts);
    if (hasActiveFocus()) QGuiApplication::inputMethod()->update(queries | Qt::ImEnabled);
}

QVariant RenderView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (inputMethod_.query) return inputMethod_.query(query);
    // Without a query handler the base item answers.
    return RenderBox::inputMethodQuery(query);
}

void RenderView::inputMethodEvent(QInputMethodEvent* event) {
    event->setAccepted(inputMethod_.event && inputMethod_.event(*event));
}

}  // namespace ui
