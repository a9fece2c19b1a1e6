// The widget shown where a build failed, so that one failing widget never takes the tree down.
#pragma once

#include "ui/foundation/widget.h"

#include <QString>
#include <functional>

namespace ui {

// Shown in place of a widget whose build threw: a red box with the message.
class ErrorWidget : public LeafRenderObjectWidget {
  public:
    struct Args {
        Key key;
        QString message;
    };
    explicit ErrorWidget(Args a) : LeafRenderObjectWidget(std::move(a.key)), message(std::move(a.message)) {}
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;

    const QString message;

    // Makes the widget shown for a build error (replaceable, e.g. by an application's own style).
    using Builder = std::function<WidgetPtr(const QString& message)>;
    static WidgetPtr forMessage(const QString& message);
    static Builder setBuilder(Builder builder);
};

}  // namespace ui
