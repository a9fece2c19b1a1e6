/*
 * Connects a QQuickWindow to a widget tree. The caller's widget is wrapped in media query,
 * directionality and root focus scopes under a root render-object widget whose RenderView fills
 * the window. The first mount wires that view to the build owner, the pointer dispatcher and the
 * focus manager. A build scheduled on the owner polishes the view. pump is also the ticker's
 * per-frame callback and runs builds, layout flush and focus changes in that order. clear removes
 * those hooks before unmounting, and the destructor calls it after detaching from the ticker.
 */
#include "ui/foundation/widget_root.h"

#include "ui/animation/ticker.h"
#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_widget.h"
#include "ui/foundation/element.h"
#include "ui/rendering/render_view.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/media_query.h"

#include <QCursor>
#include <QQuickWindow>

namespace ui {
namespace {

// The root widget: its render box is the view that fills the window.
class RootWidget : public SingleChildRenderObjectWidget {
  public:
    RootWidget(QQuickWindow* window, WidgetPtr child)
        : SingleChildRenderObjectWidget({}, std::move(child)), window_(window) {}
    RenderBox* createRenderObject(BuildContext&) const override { return new RenderView(window_); }

  private:
    QQuickWindow* window_;
};

}  // namespace

// pointers_ is declared before pointerInput_, so the dispatcher is already constructed when the Qt
// input adapter takes a reference to it.
WidgetRoot::WidgetRoot(QQuickWindow* window, QObject* parent)
    : QObject(parent),
      window_(window),
      focus_(std::make_unique<FocusManager>()),
      pointers_([this](const QPointF& p) { return hitTest(p); }),
      pointerInput_(pointers_) {
    pointers_.mouseTracker().onCursorChanged = [this](SystemMouseCursor cursor) {
        // window_ is a QPointer, so this check skips the cursor change once the window is
        // destroyed.
        if (window_) window_->setCursor(QCursor(qtCursorShape(cursor)));
    };
    // A press anywhere switches focus highlights to the pointer style.
    pointers_.onPointerDown = [this](const PointerEvent&) { focus_->notifyPointerDown(); };
    // Animations tick on this window's frames; their builds and layout land in the same frame.
    TickerScheduler::instance().attachWindow(window_, [this] { pump(); });
    // Keys released while another window had the keyboard are not held any more.
    if (window_)
        connect(window_, &QWindow::activeChanged, this, [this] {
            // Only deactivation clears held keys; activation leaves the keyboard state untouched.
            if (window_ && !window_->isActive()) focus_->keyboard().clear();
        });
}

WidgetRoot::~WidgetRoot() {
    // Detaching comes first so no frame callback can call pump while the tree is being unmounted.
    TickerScheduler::instance().detachWindow(window_);
    clear();
}

RenderView* WidgetRoot::renderView() const {
    return root_ ? static_cast<RenderView*>(root_->renderObject()) : nullptr;
}

void WidgetRoot::setWidget(WidgetPtr widget, TextDirection textDirection) {
    // Every call builds a fresh wrapper chain of the same types with empty keys, so canUpdate
    // holds on later calls and the existing elements update in place.
    WidgetPtr wrapped = make<WindowMediaQuery>(
        {.window = window_,
         .child = make<Directionality>({.textDirection = textDirection,
                                        .child = make<InheritedFocusNode>(
                                            {.node = &focus_->rootScope(), .child = std::move(widget)})})});
    auto rootWidget = std::make_shared<const RootWidget>(window_, std::move(wrapped));
    // On the first call the owner is attached before mount, so builds scheduled during mount have
    // an owner. renderView() only returns a view after mount creates the render object, which is
    // why the view hooks are set up afterwards.
    if (!root_) {
        root_ = rootWidget->createElement();
        root_->attachRootOwner(&owner_);
        root_->setWidgetForRoot(rootWidget);
        root_->mount(nullptr, 0);
        renderView()->setBuildOwner(&owner_);
        renderView()->setPointerInput(&pointerInput_);
        renderView()->setAfterFlush([this] { pointers_.refreshHover(); });
        renderView()->setKeyHandler([this](const QKeyEvent& e) { return focus_->handleKeyEvent(e); });
        renderView()->setInputMethodHandlers(
            {.event = [this](QInputMethodEvent& e) { return focus_->handleInputMethodEvent(e); },
             .query = [this](Qt::InputMethodQuery q) { return focus_->inputMethodQuery(q); }});
        inputMethodListener_ = focus_->addInputMethodListener([this](Qt::InputMethodQueries q) {
            if (RenderView* v = renderView()) v->inputMethodChanged(q);
        });
        // From now on every scheduled build polishes the view, which runs the build and layout in
        // the next frame.
        owner_.onBuildScheduled = [this] {
            if (RenderView* v = renderView()) v->polish();
        };
    } else {
        // Later calls update the root element in place, because RootWidget keeps the same type and
        // an empty key.
        root_->update(rootWidget);
    }
    // The polish runs even when nothing was scheduled, so a new or updated tree is laid out on the
    // next frame.
    if (RenderView* v = renderView()) v->polish();
}

void WidgetRoot::clear() {
    // clear on an empty root does nothing, and a setWidget after clear mounts a new tree.
    if (!root_) return;
    focus_->removeInputMethodListener(inputMethodListener_);
    renderView()->setInputMethodHandlers({});
    renderView()->setPointerInput(nullptr);
    renderView()->setAfterFlush(nullptr);
    owner_.onBuildScheduled = nullptr;
    root_->unmount();
    root_.reset();
}

HitTestResult WidgetRoot::hitTest(const QPointF& windowPosition) const {
    HitTestResult result;
    // Window coordinates are mapped into the view's space first; with no tree, the result is
    // empty.
    if (RenderView* v = renderView()) v->hitTest(result, v->mapFromScene(windowPosition));
    return result;
}

void WidgetRoot::pump() {
    // Builds run first so layout sees the new render objects, and focus changes wait until the
    // tree and layout are settled.
    owner_.buildScope();
    if (RenderView* v = renderView()) v->flush();
    focus_->applyFocusChanges();
}

}  // namespace ui
