#include "ui/rendering/render_view.h"

#include "ui/foundation/build_owner.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace ui {

RenderView::RenderView(QQuickWindow* window) : window_(window) {
    if (window_) {
        setParentItem(window_->contentItem());
        QObject::connect(window_, &QWindow::widthChanged, this, [this] { polish(); });
        QObject::connect(window_, &QWindow::heightChanged, this, [this] { polish(); });
    }
    polish();
}

RenderView::~RenderView() = default;

QSizeF RenderView::windowSize() const {
    return window_ ? QSizeF(window_->width(), window_->height()) : QSizeF(0, 0);
}

void RenderView::flush() {
    if (owner_) owner_->buildScope();
    layout(BoxConstraints::tight(windowSize()));
}

void RenderView::performLayout() {
    setSize(constraints().biggest());
    if (RenderBox* c = child()) {
        c->layout(BoxConstraints::tight(size()));
        c->setOffset(QPointF(0, 0));
    }
}

void RenderView::updatePolish() {
    flush();
}

void RenderView::onRootNeedsLayout() {
    polish();
}

void RenderView::setKeyHandler(std::function<bool(const QKeyEvent&)> handler) {
    keyHandler_ = std::move(handler);
    setFocus(static_cast<bool>(keyHandler_));
}

void RenderView::keyPressEvent(QKeyEvent* event) {
    event->setAccepted(keyHandler_ && keyHandler_(*event));
}

void RenderView::keyReleaseEvent(QKeyEvent* event) {
    event->setAccepted(keyHandler_ && keyHandler_(*event));
}

}  // namespace ui
