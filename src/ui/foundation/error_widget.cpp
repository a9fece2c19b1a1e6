/*
 * Makes the widget shown for a failed build: forMessage asks the process-wide builder set through
 * setBuilder first and falls back to a plain ErrorWidget carrying the message.
 */
#include "ui/foundation/error_widget.h"

#include "ui/rendering/error_box.h"

namespace ui {
namespace {
ErrorWidget::Builder& customBuilder() {
    static ErrorWidget::Builder builder;
    return builder;
}
}  // namespace

RenderBox* ErrorWidget::createRenderObject(BuildContext&) const {
    return new RenderErrorBox(message);
}

void ErrorWidget::updateRenderObject(BuildContext&, RenderBox& renderObject) const {
    static_cast<RenderErrorBox&>(renderObject).setMessage(message);
}

WidgetPtr ErrorWidget::forMessage(const QString& message) {
    if (customBuilder()) {
        // A custom builder that returns null still gets the default ErrorWidget.
        if (WidgetPtr w = customBuilder()(message)) return w;
    }
    return make<ErrorWidget>({.message = message});
}

// Returns the builder it replaces, so a caller can put it back; an empty Builder restores the
// default.
ErrorWidget::Builder ErrorWidget::setBuilder(Builder builder) {
    Builder previous = std::move(customBuilder());
    customBuilder() = std::move(builder);
    return previous;
}

}  // namespace ui
