#pragma once

#include "ui/foundation/widget.h"

#include <QString>

// What the page shows while the session loads or after it failed: a tinted veil over the page
// with a progress ring (and the message, if any) while loading, or the error in a box.
namespace kivo {

class LoadingPage : public ui::StatelessWidget {
  public:
    struct Args {
        ui::Key key;
        bool isLoading = false;
        QString message;
    };
    explicit LoadingPage(Args a) : StatelessWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;
    ui::WidgetPtr build(ui::BuildContext& context) const override;
};

}  // namespace kivo
