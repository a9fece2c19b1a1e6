// The screens the host shows around the application: a blank one while preparing and an error
// screen (title, Copy button, scrollable error text, "Copied to clipboard" notice).
#pragma once

#include "ui/foundation/widget.h"

#include <QString>
#include <functional>

namespace host {

// An application frame with the default theme around `home`.
ui::WidgetPtr applicationFrame(ui::WidgetPtr home);

// An empty page in the theme's surface colour.
class BlankScreen : public ui::StatelessWidget {
  public:
    ui::WidgetPtr build(ui::BuildContext& context) const override;
};

// A text button with an icon: the host's own small button (icon 16, label beside it).
class IconTextButton : public ui::StatelessWidget {
  public:
    struct Args {
        ui::Key key;
        char32_t iconCodePoint = 0;
        QString label;
        std::function<void()> onPressed;
    };
    explicit IconTextButton(Args a) : StatelessWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;
    ui::WidgetPtr build(ui::BuildContext& context) const override;
};

// A notice at the bottom of the screen, shown while its parent keeps it in the tree.
class SnackNotice : public ui::StatelessWidget {
  public:
    explicit SnackNotice(QString message) : message(std::move(message)) {}
    const QString message;
    ui::WidgetPtr build(ui::BuildContext& context) const override;
};

// A page with a title, a "Copy" button that puts `text` on the clipboard (and shows "Copied to
// clipboard" for four seconds) and the text below, scrolling vertically.
class ErrorScreen : public ui::StatefulWidget {
  public:
    struct Args {
        ui::Key key;
        QString title;
        QString text;
        // Where the text goes on Copy; the system clipboard when empty.
        std::function<void(const QString&)> copyToClipboard;
    };
    explicit ErrorScreen(Args a) : StatefulWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<ui::StateBase> createState() const override;

    static constexpr double kNoticeMs = 4000;
};

}  // namespace host
