// Dialogs: a popup route that shows its content centred over a tinted, optionally dismissible
// barrier, and showDialog() to push one on the nearest navigator.
#pragma once

#include "ui/widgets/navigation/route.h"

namespace ui {

// A popup route whose content is centred in the navigator and fades and scales in
// (PageTransitions::dialog unless another transition is given).
class DialogRoute : public PopupRoute {
  public:
    struct Args {
        QString name;
        BuildFn builder;
        QColor barrierColor = QColor(0, 0, 0, 138);
        bool barrierDismissible = true;
        QString barrierLabel = QStringLiteral("Dismiss");
        std::optional<PageTransition> transition;
        std::optional<Duration> duration;
    };
    explicit DialogRoute(Args a);
    static std::shared_ptr<DialogRoute> create(Args a) { return std::make_shared<DialogRoute>(std::move(a)); }
};

struct ShowDialogArgs {
    ModalRoute::BuildFn builder;
    QColor barrierColor = QColor(0, 0, 0, 138);
    bool barrierDismissible = true;
    QString barrierLabel = QStringLiteral("Dismiss");
    std::optional<PageTransition> transition;
    // Hears the value the dialog is popped with (empty when dismissed by the barrier or Escape).
    Route::CompleteFn onResult;
};

// Pushes a dialog route on the navigator of `context`; returns it (null without a navigator).
std::shared_ptr<DialogRoute> showDialog(BuildContext& context, ShowDialogArgs args);

}  // namespace ui
