#pragma once

#include "kivo/actions.h"
#include "ui/foundation/widget.h"

#include <QWindow>

#include <functional>

// The window watcher: a widget that takes no space and draws nothing. While mounted it listens to
// the window it is shown in (WindowEvents) and, for every event but the continuous "resize" and
// "move", prints "[WindowManager] onWindowEvent: <name>", reads the window's state, prints
// "WindowMediaData: <data>" and dispatches a WindowEventAction with the name, the state and the
// server. The page places one in its first view:
//
//   ui::make<WindowMedia>({.dispatch = [&store](const Action& a) { return store.dispatch(a); },
//                          .server = server})
//
// Tests drive it without a window manager through WindowEvents::of(window)->report(name), or by
// changing the window's states.
namespace kivo {

class KivoServer;

class WindowMedia : public ui::StatefulWidget {
  public:
    struct Args {
        ui::Key key;
        std::function<bool(const Action&)> dispatch;
        KivoServer* server = nullptr;
        // The window to watch; null: the window the widget is shown in.
        QWindow* window = nullptr;
    };
    explicit WindowMedia(Args a)
        : StatefulWidget(std::move(a.key)),
          dispatch(std::move(a.dispatch)),
          server(a.server),
          window(a.window) {}

    const std::function<bool(const Action&)> dispatch;
    KivoServer* const server;
    QWindow* const window;

    std::unique_ptr<ui::StateBase> createState() const override;
};

}  // namespace kivo
