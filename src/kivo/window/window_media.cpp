/*
 * A WindowMedia widget forwards a window's events to its dispatch callback as WindowEventAction
 * values, each carrying the window's media data read at that moment. Its state watches the window
 * named in the widget. When no window is named, it watches the window its own render box is shown
 * in, which it learns from an invisible probe box's scene-change notice. watch keeps at most one
 * listener on the shared WindowEvents of the watched window, and moves that listener when the
 * window changes.
 */
#include "kivo/window/window_media.h"

#include "kivo/window/window_events.h"
#include "kivo/window/window_media_data_reader.h"
#include "ui/foundation/debug.h"
#include "ui/rendering/render_box.h"

#include <QPointer>
#include <QQuickWindow>

#include <memory>

namespace kivo {
namespace {

using WindowCallback = std::function<void(QQuickWindow*)>;

// A box of the smallest allowed size that paints nothing and tells when it enters or leaves a
// window: the render tree is where a widget learns which window shows it.
class RenderWindowProbe : public ui::RenderBox {
  public:
    explicit RenderWindowProbe(WindowCallback onWindow) : onWindow_(std::move(onWindow)) {}
    void setOnWindow(WindowCallback onWindow) { onWindow_ = std::move(onWindow); }
    QString debugName() const override { return QStringLiteral("RenderWindowProbe"); }

  protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override {
        ui::RenderBox::itemChange(change, value);
        // value.window is the window the box now belongs to, or null when the box leaves its
        // scene.
        if (change == ItemSceneChange && onWindow_) onWindow_(value.window);
    }

  private:
    WindowCallback onWindow_;
};

class WindowProbe : public ui::LeafRenderObjectWidget {
  public:
    explicit WindowProbe(WindowCallback onWindow) : onWindow_(std::move(onWindow)) {}
    ui::RenderBox* createRenderObject(ui::BuildContext&) const override {
        return new RenderWindowProbe(onWindow_);
    }
    void updateRenderObject(ui::BuildContext&, ui::RenderBox& box) const override {
        // A rebuild hands the existing box the new widget's callback instead of making a new box.
        static_cast<RenderWindowProbe&>(box).setOnWindow(onWindow_);
    }

  private:
    WindowCallback onWindow_;
};

class WindowMediaState : public ui::State<WindowMedia> {
  public:
    void initState() override {
        if (widget().window) watch(widget().window);
    }

    void didUpdateWidget(const WindowMedia& oldWidget) override {
        // When the widget stops naming a window, the state falls back to the window the probe last
        // reported.
        if (widget().window != oldWidget.window) watch(widget().window ? widget().window : shownIn_.data());
    }

    void dispose() override {
        // Resetting the flag first means any later probe callback sees an expired weak pointer and
        // does nothing.
        alive_.reset();
        watch(nullptr);
    }

    ui::WidgetPtr build(ui::BuildContext&) override {
        std::weak_ptr<bool> alive = alive_;
        return ui::make<WindowProbe>([this, alive](QQuickWindow* window) {
            if (alive.expired()) return;
            shownIn_ = window;
            // The window the widget is shown in is always remembered for a later fallback, but it
            // is watched only when no window is named.
            if (!widget().window) watch(window);
        });
    }

  private:
    void watch(QWindow* window) {
        // Watching the same window again is a no-op, so rebuilds never register a second listener.
        if (window == watched_) return;
        // events_ is a QPointer, so when the watcher was deleted along with its window there is
        // nothing to remove.
        if (events_) events_->removeListener(token_);
        events_ = nullptr;
        watched_ = window;
        if (!window) return;
        events_ = WindowEvents::of(window);
        token_ = events_->addListener([this](const QString& name) { onWindowEvent(name); });
    }

    void onWindowEvent(const QString& name) {
        if (name == u"resize" || name == u"move") return;
        ui::debugPrint(QStringLiteral("[WindowManager] onWindowEvent: ") + name);
        const WindowMediaData data = getWindowMediaData(watched_);
        ui::debugPrint(QStringLiteral("WindowMediaData: ") + windowMediaDataText(data));
        if (widget().dispatch) widget().dispatch(WindowEventAction{name, data, widget().server});
    }

    // The shared pointer serves only as a lifetime flag; its bool value is never read.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QPointer<QWindow> watched_;
    QPointer<QWindow> shownIn_;
    QPointer<WindowEvents> events_;
    int token_ = 0;
};

}  // namespace

std::unique_ptr<ui::StateBase> WindowMedia::createState() const {
    return std::make_unique<WindowMediaState>();
}

}  // namespace kivo
