// The bridge between a QQuickWindow and a widget tree: mounting, build and layout scheduling, hit
// tests.
#pragma once

#include "ui/foundation/build_owner.h"
#include "ui/foundation/widget.h"
#include "ui/gestures/pointer_dispatcher.h"
#include "ui/gestures/qt_pointer_input.h"
#include "ui/painting/basic_types.h"
#include "ui/rendering/hit_test.h"

#include <QObject>
#include <QPointer>
#include <memory>

#include <QQuickWindow>

namespace ui {

class Element;
class FocusManager;
class RenderView;

// Mounts a widget tree into a QQuickWindow: the tree's root render box fills the window's content
// item and follows its size. Builds run once per event-loop turn; layout runs once per frame in the
// root's polish step. pump() does both at once (tests, first frame).
class WidgetRoot : public QObject {
    Q_OBJECT
  public:
    explicit WidgetRoot(QQuickWindow* window, QObject* parent = nullptr);
    ~WidgetRoot() override;

    // Mounts `widget` (or updates the mounted tree to it). The tree sits in the window's MediaQuery and a
    // Directionality scope of `textDirection`.
    void setWidget(WidgetPtr widget, TextDirection textDirection = TextDirection::ltr);
    void clear();

    QQuickWindow* window() const { return window_; }
    BuildOwner& buildOwner() { return owner_; }
    Element* rootElement() const { return root_.get(); }
    RenderView* renderView() const;
    // The focus tree of this root; key events reaching the window go to it.
    FocusManager& focusManager() { return *focus_; }

    // Runs pending builds and layout synchronously.
    void pump();

    // The render boxes under a window position, topmost (deepest) first.
    HitTestResult hitTest(const QPointF& windowPosition) const;
    // The window's pointer events enter here (the root box hands Qt's events to it).
    PointerDispatcher& pointerDispatcher() { return pointers_; }

  private:
    QPointer<QQuickWindow> window_;
    BuildOwner owner_;
    std::unique_ptr<FocusManager> focus_;
    std::unique_ptr<Element> root_;
    PointerDispatcher pointers_;
    QtPointerInput pointerInput_;
    int inputMethodListener_ = 0;
};

}  // namespace ui
