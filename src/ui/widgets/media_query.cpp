/*
 * Reads the size and pixel ratio of a Qt Quick window, and the light or dark preference from the
 * application palette, and provides them through a MediaQuery. WindowMediaQueryState computes the
 * data when it starts. It then listens for width, height and screen changes and for application
 * palette changes. Each of these recomputes the data and rebuilds only when it differs. One owned
 * guard object carries all of these connections and the palette filter, so destroying it drops
 * them together.
 */
#include "ui/widgets/media_query.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPalette>
#include <QQuickWindow>

namespace ui {

MediaQueryData MediaQueryData::fromWindow(const QQuickWindow* window) {
    MediaQueryData data;
    if (window) {
        data.size = QSizeF(window->width(), window->height());
        data.devicePixelRatio = window->effectiveDevicePixelRatio();
    }
    const QColor background = QGuiApplication::palette().color(QPalette::Window);
    // Example: a window colour with lightness 0.3 gives dark, and 0.5 or more gives light. Without
    // a window, the size stays empty and the ratio stays 1.0, but the brightness is still read.
    data.platformBrightness =
        background.lightnessF() < 0.5 ? PlatformBrightness::dark : PlatformBrightness::light;
    return data;
}

const MediaQueryData* MediaQuery::maybeOf(BuildContext& context) {
    const auto* w = context.dependOnInheritedWidgetOfExactType<MediaQuery>();
    return w ? &w->data : nullptr;
}

MediaQueryData MediaQuery::of(BuildContext& context) {
    const MediaQueryData* data = maybeOf(context);
    // Outside any MediaQuery, callers get default data with an empty size instead of null.
    return data ? *data : MediaQueryData{};
}

namespace {

// Tells when the application's palette changes (the light or dark preference may have).
class PaletteWatcher : public QObject {
  public:
    PaletteWatcher(std::function<void()> onChange) : onChange_(std::move(onChange)) {
        if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
            onChange_();
        // Returning false lets the event reach its normal receivers; the filter only observes it.
        return false;
    }

  private:
    std::function<void()> onChange_;
};

// Listens to the window and the application; a change that alters the values rebuilds.
class WindowMediaQueryState : public State<WindowMediaQuery> {
  public:
    void initState() override {
        data_ = MediaQueryData::fromWindow(widget().window);
        listen();
    }
    void didUpdateWidget(const WindowMediaQuery& old) override {
        if (old.window != widget().window) {
            listen();
            // The new window's values may differ from those read from the old one, so they are
            // read at once.
            refresh();
        }
    }
    WidgetPtr build(BuildContext&) override {
        return make<MediaQuery>({.data = data_, .child = widget().child});
    }

  private:
    void listen() {
        // Replacing the guard destroys the previous one, which drops the old window's connections
        // and its event filter.
        guard_ = std::make_unique<PaletteWatcher>([this] { refresh(); });
        QObject* guard = guard_.get();
        QQuickWindow* window = widget().window;
        if (window) {
            QObject::connect(window, &QWindow::widthChanged, guard, [this] { refresh(); });
            QObject::connect(window, &QWindow::heightChanged, guard, [this] { refresh(); });
            QObject::connect(window, &QWindow::screenChanged, guard, [this] { refresh(); });
        }
    }
    void refresh() {
        // Signals can still arrive after the state is unmounted; setState must not run then.
        if (!mounted()) return;
        MediaQueryData next = MediaQueryData::fromWindow(widget().window);
        // Equal data skips the rebuild, so widgets depending on the MediaQuery are not notified.
        if (next == data_) return;
        setState([&] { data_ = next; });
    }

    MediaQueryData data_;
    std::unique_ptr<QObject> guard_;  // owns the connections and the palette watch
};

}  // namespace

std::unique_ptr<StateBase> WindowMediaQuery::createState() const {
    return std::make_unique<WindowMediaQueryState>();
}

}  // namespace ui
