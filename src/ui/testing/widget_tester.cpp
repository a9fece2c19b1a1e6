/*
 * Drives a widget tree inside a QQuickWindow that is never shown, for tests. Construction sizes
 * the window, builds the WidgetRoot on it, fakes keyboard focus and redirects debug printing into
 * a shared list; destruction undoes these in reverse. pump advances a test clock, flushes Qt
 * events and lets the root rebuild and lay out. The input helpers build Qt mouse, wheel, touch,
 * gesture, key and input-method events and send them synchronously, keeping held buttons and
 * active touch points between calls. Finders walk the element tree or the render tree, grab and
 * pixel read the rendered image, and errorMessages collects the text of error boxes.
 */
#include "ui/testing/widget_tester.h"

#include "ui/foundation/debug.h"
#include "ui/rendering/error_box.h"
#include "ui/rendering/render_view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTest>
#include <QTouchEvent>
#include <QWheelEvent>

namespace ui::testing {

namespace {

// Qt Quick holds back touch moves until the next rendered frame and merges them; tests render no
// frames, so every touch event is delivered as it comes.
QQuickWindow* newWindow() {
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    return new QQuickWindow();
}

}  // namespace

WidgetTester::WidgetTester(QSize windowSize)
    : window_(newWindow()), clockScope_(&clock_), lines_(std::make_shared<QStringList>()) {
    window_->setGeometry(0, 0, windowSize.width(), windowSize.height());
    window_->contentItem()->setSize(windowSize);
    root_ = std::make_unique<WidgetRoot>(window_.get());
    // The window is never shown; it is told it has keyboard focus so that key events reach the view.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(window_.get(), &focusIn);
    // The printer lambda captures the shared_ptr by value, so the list it appends to stays alive
    // for as long as that printer exists.
    auto lines = lines_;
    previousPrinter_ = setDebugPrinter([lines](const QString& line) { lines->append(line); });
}

WidgetTester::~WidgetTester() {
    // The root is released first because it was built on the raw window pointer. The old debug
    // printer is restored last.
    root_.reset();
    window_.reset();
    setDebugPrinter(previousPrinter_);
}

void WidgetTester::setWindowSize(QSize size) {
    // The content item is resized along with the window, and the pump then lays the tree out at
    // the new size.
    window_->resize(size);
    window_->contentItem()->setSize(size);
    pump();
}

void WidgetTester::pumpWidget(WidgetPtr widget, TextDirection textDirection) {
    root_->setWidget(std::move(widget), textDirection);
    pump();
}

void WidgetTester::pump(double ms) {
    // The clock moves before the root pumps, so animations see the new time in the same pump; zero
    // or negative ms leaves the clock alone.
    if (ms > 0) clock_.advance(ms);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    root_->pump();
}

// Returns the simulated milliseconds spent stepping. For stepMs 16 and maxMs 100, a tree that
// never settles runs 7 steps and returns 112. A result at or above maxMs means the loop stopped on
// the limit.
double WidgetTester::pumpAndSettle(double stepMs, double maxMs) {
    double used = 0;
    pump();
    while (used < maxMs) {
        const bool dirty = root_->buildOwner().hasDirtyElements() ||
                           (root_->renderView() && root_->renderView()->needsLayout());
        if (!dirty && clock_.listenerCount() == 0) break;
        pump(stepMs);
        used += stepMs;
    }
    return used;
}

// ---------------------------------------------------------------- pointer input

namespace {

QPointingDevice* touchScreen() {
    // A function-local static, created on first use and then shared by every tester.
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

const QPointingDevice* touchPad() {
    static QPointingDevice device("test touch pad", 9002, QInputDevice::DeviceType::TouchPad,
                                  QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 5,
                                  0);
    return &device;
}

}  // namespace

void WidgetTester::mouseDown(const QPointF& position, Qt::MouseButton button,
                             Qt::KeyboardModifiers modifiers) {
    // buttons_ accumulates held buttons so later moves and wheel events report them.
    buttons_ |= button;
    mousePosition_ = position;
    QMouseEvent e(QEvent::MouseButtonPress, position, position, position, button, buttons_, modifiers);
    QCoreApplication::sendEvent(window_.get(), &e);
}

void WidgetTester::mouseMove(const QPointF& position) {
    mousePosition_ = position;
    QMouseEvent e(QEvent::MouseMove, position, position, position, Qt::NoButton, buttons_, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &e);
}

void WidgetTester::mouseUp(const QPointF& position, Qt::MouseButton button) {
    // Clears only this button; others still held stay in buttons_.
    buttons_ &= ~Qt::MouseButtons(button);
    mousePosition_ = position;
    QMouseEvent e(QEvent::MouseButtonRelease, position, position, position, button, buttons_, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &e);
}

void WidgetTester::mouseLeave() {
    // A leave event carries no position, and mousePosition_ is not changed.
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(window_.get(), &e);
}

void WidgetTester::click(const QPointF& position, Qt::MouseButton button) {
    // No pump runs between press and release.
    mouseDown(position, button);
    mouseUp(position, button);
}

void WidgetTester::drag(const QPointF& from, const QPointF& to, int steps, double msPerStep) {
    mouseDown(from);
    // Pumping before each move gives the moves real time gaps. Points are interpolated linearly:
    // from (0,0) to (100,0) in 4 steps moves to 25, 50, 75 and 100. With steps of zero or less,
    // only the press and release are sent.
    for (int i = 1; i <= steps; ++i) {
        pump(msPerStep);
        mouseMove(from + (to - from) * (double(i) / steps));
    }
    mouseUp(to);
}

void WidgetTester::wheel(const QPointF& position, QPoint angleDelta, Qt::KeyboardModifiers modifiers,
                         QPoint pixelDelta) {
    auto send = [&](QPoint pixels, QPoint angle, Qt::ScrollPhase phase) {
        QWheelEvent e(position, position, pixels, angle, buttons_, modifiers, phase, false);
        QCoreApplication::sendEvent(window_.get(), &e);
    };
    // No pixel delta means a plain mouse wheel notch: one event without a scroll phase.
    if (pixelDelta.isNull()) {
        send({}, angleDelta, Qt::NoScrollPhase);
        return;
    }
    // A trackpad scroll, as a gesture of its own.
    send({}, {}, Qt::ScrollBegin);
    send(pixelDelta, angleDelta, Qt::ScrollUpdate);
    send({}, {}, Qt::ScrollEnd);
}

void WidgetTester::touchDown(int id, const QPointF& position) {
    // The QTest sequence is sent when it goes out of scope at the end of the function. Every other
    // held point is listed as stationary so the event carries all active touches. Positions are
    // rounded to whole pixels.
    auto sequence = QTest::touchEvent(window_.get(), touchScreen());
    for (const auto& [other, pos] : touches_) sequence.stationary(other);
    sequence.press(id, position.toPoint(), window_.get());
    touches_[id] = position;
}

void WidgetTester::touchMove(int id, const QPointF& position) {
    auto sequence = QTest::touchEvent(window_.get(), touchScreen());
    for (const auto& [other, pos] : touches_)
        if (other != id) sequence.stationary(other);
    sequence.move(id, position.toPoint(), window_.get());
    touches_[id] = position;
}

void WidgetTester::touchUp(int id) {
    auto it = touches_.find(id);
    // Releasing an id that is not down is ignored. The point is erased before the event is built
    // so it is not also listed as stationary, and it is released at its last recorded position.
    if (it == touches_.end()) return;
    const QPointF position = it->second;
    touches_.erase(it);
    auto sequence = QTest::touchEvent(window_.get(), touchScreen());
    for (const auto& [other, pos] : touches_) sequence.stationary(other);
    sequence.release(id, position.toPoint(), window_.get());
}

void WidgetTester::nativeGesture(Qt::NativeGestureType type, const QPointF& position, double value,
                                 QPointF delta) {
    QNativeGestureEvent e(type, touchPad(), 2, position, position, position, value, delta);
    QCoreApplication::sendEvent(window_.get(), &e);
}

Qt::CursorShape WidgetTester::cursorShape() const {
    return window_->cursor().shape();
}

std::vector<Element*> WidgetTester::findElements(const std::function<bool(Element*)>& pred) const {
    std::vector<Element*> out;
    // The result is empty when there is no root element; the order is that of visitDescendants.
    if (Element* r = root_->rootElement())
        r->visitDescendants([&](Element* e) {
            if (pred(e)) out.push_back(e);
        });
    return out;
}

Element* WidgetTester::findElement(const std::function<bool(Element*)>& pred) const {
    // Collects every match and then keeps the first.
    auto all = findElements(pred);
    return all.empty() ? nullptr : all.front();
}

Element* WidgetTester::findByKey(const Key& key) const {
    return findElement([&key](Element* e) { return e->widget().key() == key; });
}

std::vector<RenderBox*> WidgetTester::findRenderBoxes(const std::function<bool(RenderBox*)>& pred) const {
    std::vector<RenderBox*> out;
    // Depth-first, each box before its children, starting with the render view itself.
    std::function<void(RenderBox*)> walk = [&](RenderBox* b) {
        if (pred(b)) out.push_back(b);
        for (RenderBox* c : b->children()) walk(c);
    };
    if (RenderView* v = root_->renderView()) walk(v);
    return out;
}

RenderBox* WidgetTester::renderBoxByKey(const Key& key) const {
    Element* e = findByKey(key);
    // Null when no element has the key or the element has no render box.
    return e ? e->findRenderBox() : nullptr;
}

RenderBox* WidgetTester::findByText(const QString& text, bool substring) const {
    auto all = findRenderBoxes([&](RenderBox* b) {
        const QString t = b->debugText();
        // In substring mode, boxes with no debug text never match. The first match in tree order
        // is returned.
        return substring ? (!t.isEmpty() && t.contains(text)) : t == text;
    });
    return all.empty() ? nullptr : all.front();
}

QRectF WidgetTester::rectOf(const RenderBox* box) const {
    return box ? box->globalRect() : QRectF();
}

QRectF WidgetTester::rectOf(const Key& key) const {
    return rectOf(renderBoxByKey(key));
}

HitTestResult WidgetTester::hitTest(const QPointF& windowPosition) const {
    return root_->hitTest(windowPosition);
}

namespace {

// The text a key types with `modifiers` on a US layout, for keys that type something.
QString typedText(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Control, Alt or Meta chords produce no typed text.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("\r");
        case Qt::Key_Tab:
            return QStringLiteral("\t");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        case Qt::Key_Backspace:
            return QStringLiteral("\b");
        default:
            break;
    }
    // Key_A through Key_Z are used as letters: Key_A gives "a", or "A" with Shift.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar c('a' + (key - Qt::Key_A));
        return modifiers.testFlag(Qt::ShiftModifier) ? QString(c.toUpper()) : QString(c);
    }
    // Other printable keys map straight to their character code with Shift ignored, so Key_1 with
    // Shift gives "1".
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QString(QChar(static_cast<ushort>(key)));
    return {};
}

}  // namespace

bool WidgetTester::sendKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers, QString text, quint32 scanCode,
                               bool autoRepeat) {
    // Explicit text wins; otherwise the text is derived from the key.
    if (text.isEmpty()) text = typedText(key, modifiers);
    QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text, autoRepeat);
    // A freshly built event starts accepted, so the flag is cleared to make the return value mean
    // that some handler accepted the key.
    event.setAccepted(false);
    QCoreApplication::sendEvent(window_.get(), &event);
    pump();
    return event.isAccepted();
}

bool WidgetTester::sendKeyUp(Qt::Key key, Qt::KeyboardModifiers modifiers, QString text, quint32 scanCode) {
    if (text.isEmpty()) text = typedText(key, modifiers);
    QKeyEvent event(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0, text);
    event.setAccepted(false);
    QCoreApplication::sendEvent(window_.get(), &event);
    pump();
    return event.isAccepted();
}

bool WidgetTester::sendKeyEvent(Qt::Key key, Qt::KeyboardModifiers modifiers, QString text) {
    // Only the press decides the result; the release's result is dropped.
    const bool used = sendKeyDown(key, modifiers, text);
    sendKeyUp(key, modifiers, text);
    return used;
}

bool WidgetTester::sendInputMethodEvent(QInputMethodEvent& event) {
    event.setAccepted(false);
    // Input-method events go to the focused object. With no focus nothing is sent, but the pump
    // still runs and false is returned.
    QObject* target = window_->focusObject();
    if (target) QCoreApplication::sendEvent(target, &event);
    pump();
    return target && event.isAccepted();
}

bool WidgetTester::sendPreedit(const QString& preedit, int cursor) {
    QList<QInputMethodEvent::Attribute> attributes;
    // A negative cursor puts it at the end of the preedit: "abc" with -1 gives 3.
    attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                               cursor < 0 ? int(preedit.size()) : cursor, 1);
    QInputMethodEvent event(preedit, attributes);
    return sendInputMethodEvent(event);
}

bool WidgetTester::sendCommit(const QString& text, int replacementStart, int replacementLength) {
    QInputMethodEvent event;
    event.setCommitString(text, replacementStart, replacementLength);
    return sendInputMethodEvent(event);
}

QVariant WidgetTester::inputMethodQuery(Qt::InputMethodQuery query) const {
    QObject* target = window_->focusObject();
    // With no focus object the query returns an invalid QVariant.
    if (!target) return {};
    QInputMethodQueryEvent event(query);
    QCoreApplication::sendEvent(target, &event);
    return event.value(query);
}

QImage WidgetTester::grab() {
    pump();
    lastGrab_ = window_->grabWindow();
    // On a high-density screen the grab is scaled to the window's logical size so pixel
    // coordinates match layout coordinates: a 400x300 window grabbed at ratio 2 becomes 400x300
    // again.
    if (lastGrab_.devicePixelRatio() != 1.0) {
        lastGrab_ = lastGrab_.scaled(window_->size());
        lastGrab_.setDevicePixelRatio(1.0);
    }
    return lastGrab_;
}

QColor WidgetTester::pixel(const QPointF& position, bool fresh) {
    // The cached grab is reused unless fresh is set or none exists. Coordinates are truncated to
    // whole pixels, and a point outside the image gives an invalid QColor.
    if (fresh || lastGrab_.isNull()) grab();
    const QPoint p(static_cast<int>(position.x()), static_cast<int>(position.y()));
    if (!lastGrab_.rect().contains(p)) return QColor();
    return lastGrab_.pixelColor(p);
}

QStringList WidgetTester::errorMessages() const {
    QStringList out;
    // Walks the item tree from the render view, collecting messages in tree order.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (auto* e = dynamic_cast<RenderErrorBox*>(item)) out << e->message();
        for (QQuickItem* c : item->childItems()) walk(c);
    };
    if (RenderView* v = root_->renderView()) walk(v);
    return out;
}

}  // namespace ui::testing
