#include "ui/testing/widget_tester.h"

#include "ui/foundation/debug.h"
#include "ui/rendering/error_box.h"
#include "ui/rendering/render_view.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace ui::testing {

WidgetTester::WidgetTester(QSize windowSize)
    : window_(std::make_unique<QQuickWindow>()),
      clockScope_(&clock_),
      lines_(std::make_shared<QStringList>()) {
    window_->setGeometry(0, 0, windowSize.width(), windowSize.height());
    window_->contentItem()->setSize(windowSize);
    root_ = std::make_unique<WidgetRoot>(window_.get());
    // The window is never shown; it is told it has keyboard focus so that key events reach the view.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(window_.get(), &focusIn);
    auto lines = lines_;
    previousPrinter_ = setDebugPrinter([lines](const QString& line) { lines->append(line); });
}

WidgetTester::~WidgetTester() {
    root_.reset();
    window_.reset();
    setDebugPrinter(previousPrinter_);
}

void WidgetTester::setWindowSize(QSize size) {
    window_->resize(size);
    window_->contentItem()->setSize(size);
    pump();
}

void WidgetTester::pumpWidget(WidgetPtr widget, TextDirection textDirection) {
    root_->setWidget(std::move(widget), textDirection);
    pump();
}

void WidgetTester::pump(double ms) {
    if (ms > 0) clock_.advance(ms);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    root_->pump();
}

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

std::vector<Element*> WidgetTester::findElements(const std::function<bool(Element*)>& pred) const {
    std::vector<Element*> out;
    if (Element* r = root_->rootElement())
        r->visitDescendants([&](Element* e) {
            if (pred(e)) out.push_back(e);
        });
    return out;
}

Element* WidgetTester::findElement(const std::function<bool(Element*)>& pred) const {
    auto all = findElements(pred);
    return all.empty() ? nullptr : all.front();
}

Element* WidgetTester::findByKey(const Key& key) const {
    return findElement([&key](Element* e) { return e->widget().key() == key; });
}

std::vector<RenderBox*> WidgetTester::findRenderBoxes(const std::function<bool(RenderBox*)>& pred) const {
    std::vector<RenderBox*> out;
    std::function<void(RenderBox*)> walk = [&](RenderBox* b) {
        if (pred(b)) out.push_back(b);
        for (RenderBox* c : b->children()) walk(c);
    };
    if (RenderView* v = root_->renderView()) walk(v);
    return out;
}

RenderBox* WidgetTester::renderBoxByKey(const Key& key) const {
    Element* e = findByKey(key);
    return e ? e->findRenderBox() : nullptr;
}

RenderBox* WidgetTester::findByText(const QString& text, bool substring) const {
    auto all = findRenderBoxes([&](RenderBox* b) {
        const QString t = b->debugText();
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
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar c('a' + (key - Qt::Key_A));
        return modifiers.testFlag(Qt::ShiftModifier) ? QString(c.toUpper()) : QString(c);
    }
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QString(QChar(static_cast<ushort>(key)));
    return {};
}

}  // namespace

bool WidgetTester::sendKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers, QString text, quint32 scanCode,
                               bool autoRepeat) {
    if (text.isEmpty()) text = typedText(key, modifiers);
    QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text, autoRepeat);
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
    const bool used = sendKeyDown(key, modifiers, text);
    sendKeyUp(key, modifiers, text);
    return used;
}

QImage WidgetTester::grab() {
    pump();
    lastGrab_ = window_->grabWindow();
    if (lastGrab_.devicePixelRatio() != 1.0) {
        lastGrab_ = lastGrab_.scaled(window_->size());
        lastGrab_.setDevicePixelRatio(1.0);
    }
    return lastGrab_;
}

QColor WidgetTester::pixel(const QPointF& position, bool fresh) {
    if (fresh || lastGrab_.isNull()) grab();
    const QPoint p(static_cast<int>(position.x()), static_cast<int>(position.y()));
    if (!lastGrab_.rect().contains(p)) return QColor();
    return lastGrab_.pixelColor(p);
}

QStringList WidgetTester::errorMessages() const {
    QStringList out;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (auto* e = dynamic_cast<RenderErrorBox*>(item)) out << e->message();
        for (QQuickItem* c : item->childItems()) walk(c);
    };
    if (RenderView* v = root_->renderView()) walk(v);
    return out;
}

}  // namespace ui::testing
