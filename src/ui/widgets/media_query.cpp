#include "ui/widgets/media_query.h"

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
    return data ? *data : MediaQueryData{};
}

namespace {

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
            refresh();
        }
    }
    WidgetPtr build(BuildContext&) override {
        return make<MediaQuery>({.data = data_, .child = widget().child});
    }

  private:
    void listen() {
        guard_ = std::make_unique<QObject>();
        QObject* guard = guard_.get();
        QQuickWindow* window = widget().window;
        if (window) {
            QObject::connect(window, &QWindow::widthChanged, guard, [this] { refresh(); });
            QObject::connect(window, &QWindow::heightChanged, guard, [this] { refresh(); });
            QObject::connect(window, &QWindow::screenChanged, guard, [this] { refresh(); });
        }
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QObject::connect(app, &QGuiApplication::paletteChanged, guard, [this] { refresh(); });
    }
    void refresh() {
        if (!mounted()) return;
        MediaQueryData next = MediaQueryData::fromWindow(widget().window);
        if (next == data_) return;
        setState([&] { data_ = next; });
    }

    MediaQueryData data_;
    std::unique_ptr<QObject> guard_;  // owns the connections; destroyed with the state
};

}  // namespace

std::unique_ptr<StateBase> WindowMediaQuery::createState() const {
    return std::make_unique<WindowMediaQueryState>();
}

}  // namespace ui
