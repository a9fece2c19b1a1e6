#pragma once

#include "ui/focus/focus_manager.h"
#include "ui/foundation/clock.h"
#include "ui/foundation/element.h"
#include "ui/foundation/widget_root.h"
#include "ui/rendering/render_box.h"

#include <QColor>
#include <QImage>
#include <QInputMethodEvent>
#include <QQuickWindow>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace ui::testing {

// Mounts widgets into an offscreen window and lets a test drive builds, layout and time by hand.
//
//   ui::testing::WidgetTester t({400, 300});
//   t.pumpWidget(ui::make<ui::SizedBox>({.key = ui::ValueKey("box"), .width = 10, .height = 20}));
//   QCOMPARE(t.rectOf(ui::ValueKey("box")), QRectF(0, 0, 10, 20));
//
// The tester installs a ManualClock for its lifetime and captures debug lines.
class WidgetTester {
  public:
    explicit WidgetTester(QSize windowSize = QSize(800, 600));
    ~WidgetTester();
    WidgetTester(const WidgetTester&) = delete;
    WidgetTester& operator=(const WidgetTester&) = delete;

    // Mounts `widget` (or updates the mounted tree to it) and pumps.
    void pumpWidget(WidgetPtr widget, TextDirection textDirection = TextDirection::ltr);
    // Advances the clock by `ms`, delivers posted events, runs pending builds and layout.
    void pump(double ms = 0.0);
    // Pumps in steps of `stepMs` until nothing is dirty or `maxMs` elapsed. Returns the time used.
    double pumpAndSettle(double stepMs = 16.0, double maxMs = 10000.0);
    void setWindowSize(QSize size);

    QQuickWindow* window() const { return window_.get(); }
    WidgetRoot& root() { return *root_; }
    ManualClock& clock() { return clock_; }
    Element* rootElement() const { return root_->rootElement(); }

    // ---- finding ----
    // Every mounted element (depth first) for which `pred` holds.
    std::vector<Element*> findElements(const std::function<bool(Element*)>& pred) const;
    Element* findElement(const std::function<bool(Element*)>& pred) const;
    Element* findByKey(const Key& key) const;
    // Elements whose widget is exactly of type W.
    template <class W>
    std::vector<Element*> findAllByType() const {
        return findElements([](Element* e) { return typeid(e->widget()) == typeid(W); });
    }
    template <class W>
    Element* findByType() const {
        auto all = findAllByType<W>();
        return all.empty() ? nullptr : all.front();
    }
    template <class W>
    const W* widgetByKey(const Key& key) const {
        Element* e = findByKey(key);
        return e ? dynamic_cast<const W*>(&e->widget()) : nullptr;
    }
    template <class S>
    S* stateByKey(const Key& key) const {
        Element* e = findByKey(key);
        return e ? dynamic_cast<S*>(e->stateBase()) : nullptr;
    }

    // Render boxes (depth first over the render tree).
    std::vector<RenderBox*> findRenderBoxes(const std::function<bool(RenderBox*)>& pred) const;
    RenderBox* renderBoxByKey(const Key& key) const;
    template <class R>
    std::vector<R*> renderBoxesOfType() const {
        std::vector<R*> out;
        for (RenderBox* b : findRenderBoxes([](RenderBox* b) { return dynamic_cast<R*>(b) != nullptr; }))
            out.push_back(static_cast<R*>(b));
        return out;
    }
    template <class R>
    R* renderBoxOfType() const {
        auto all = renderBoxesOfType<R>();
        return all.empty() ? nullptr : all.front();
    }
    // The render box showing exactly `text` (RenderBox::debugText), or containing it.
    RenderBox* findByText(const QString& text, bool substring = false) const;

    // ---- geometry ----
    QRectF rectOf(const RenderBox* box) const;
    QRectF rectOf(const Key& key) const;  // invalid rect when not found
    QSizeF sizeOf(const Key& key) const { return rectOf(key).size(); }
    QPointF topLeftOf(const Key& key) const { return rectOf(key).topLeft(); }

    // ---- hit testing ----
    // The boxes under a window position, topmost first.
    HitTestResult hitTest(const QPointF& windowPosition) const;

    // ---- pointer input, sent to the window the way Qt delivers it (window coordinates) ----
    void mouseDown(const QPointF& position, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers modifiers = {});
    // Moves with the buttons held, or hovers when none is.
    void mouseMove(const QPointF& position);
    void mouseUp(const QPointF& position, Qt::MouseButton button = Qt::LeftButton);
    // The mouse leaves the window.
    void mouseLeave();
    // Down and up at one position.
    void click(const QPointF& position, Qt::MouseButton button = Qt::LeftButton);
    // Down at `from`, `steps` moves to `to` with `msPerStep` of clock time before each, up at `to`.
    void drag(const QPointF& from, const QPointF& to, int steps = 5, double msPerStep = 16.0);
    // One wheel event: angle delta in eighths of a degree (120 is one notch).
    void wheel(const QPointF& position, QPoint angleDelta, Qt::KeyboardModifiers modifiers = {},
               QPoint pixelDelta = {});
    // Touch points by id; each event carries every point down.
    void touchDown(int id, const QPointF& position);
    void touchMove(int id, const QPointF& position);
    void touchUp(int id);
    // A trackpad gesture event (begin, zoom, rotate, pan, end).
    void nativeGesture(Qt::NativeGestureType type, const QPointF& position, double value = 0.0,
                       QPointF delta = {});
    // The shape of the window's cursor.
    Qt::CursorShape cursorShape() const;

    // ---- keyboard ----
    // Key events go to the window through Qt's own delivery (the view holds the keyboard focus),
    // then the tester pumps. Empty `text` is filled in with what the key types (if anything).
    // Each returns whether the event was used.
    bool sendKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, QString text = {},
                     quint32 scanCode = 0, bool autoRepeat = false);
    bool sendKeyUp(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, QString text = {},
                   quint32 scanCode = 0);
    // A press and a release; returns whether the press was used.
    bool sendKeyEvent(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, QString text = {});
    FocusManager& focusManager() { return root_->focusManager(); }

    // ---- input method ----
    // An input method event to the window's focus object, the way an input method sends it, then a
    // pump. Returns whether it was used.
    bool sendInputMethodEvent(QInputMethodEvent& event);
    // A composition in progress: `preedit` with the caret `cursor` units into it (-1: at its end).
    bool sendPreedit(const QString& preedit, int cursor = -1);
    // A commit of `text`, replacing `replacementLength` units from `replacementStart` (relative to
    // the caret) when given; ends any composition.
    bool sendCommit(const QString& text, int replacementStart = 0, int replacementLength = 0);
    // The answer of the window's focus object to an input method query (what an input method
    // reads).
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
    FocusNode* primaryFocus() { return focusManager().primaryFocus(); }

    // ---- pixels ----
    // Renders the window and returns the image (device pixels = logical pixels, ratio 1).
    QImage grab();
    // The colour at a logical position of the last grab (grabs first when `fresh`).
    QColor pixel(const QPointF& position, bool fresh = true);

    // ---- errors ----
    // Debug lines printed since the tester started (or since clearDebugLines()).
    const QStringList& debugLines() const { return *lines_; }
    void clearDebugLines() { lines_->clear(); }
    // Messages of error boxes currently shown (build and layout errors).
    QStringList errorMessages() const;

  private:
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<WidgetRoot> root_;
    ManualClock clock_;
    ScopedClock clockScope_;
    std::shared_ptr<QStringList> lines_;
    std::function<void(const QString&)> previousPrinter_;
    QImage lastGrab_;
    Qt::MouseButtons buttons_;
    QPointF mousePosition_;
    std::map<int, QPointF> touches_;
};

}  // namespace ui::testing
