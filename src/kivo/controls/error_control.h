#pragma once

#include "ui/foundation/widget.h"

#include <QString>

#include <optional>

// The small red box a misconfigured control shows in its place: a message and, optionally, a
// line of details. Nothing is reported to the server.
namespace kivo {

class ErrorControl : public ui::StatelessWidget {
  public:
    explicit ErrorControl(QString message, std::optional<QString> details = std::nullopt)
        : message(std::move(message)), details(std::move(details)) {}

    const QString message;
    const std::optional<QString> details;

    ui::WidgetPtr build(ui::BuildContext& context) const override;
};

}  // namespace kivo
