// The render box shown in place of a failed build or layout.
#pragma once

#include "ui/rendering/render_box.h"

namespace ui {

// A red box with an error message: shown where a widget failed to build or a box failed to lay
// out. Under unbounded constraints it takes a modest default size rather than failing again.
class RenderErrorBox : public RenderBox {
  public:
    explicit RenderErrorBox(QString message = {});
    const QString& message() const { return message_; }
    void setMessage(const QString& message);
    QString debugText() const override { return message_; }

    static constexpr double kDefaultWidth = 200.0;
    static constexpr double kDefaultHeight = 48.0;
    static QColor backgroundColor();

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    bool hitTestSelf(const QPointF&) override { return true; }

  private:
    QString message_;
    QSizeF paintedSize_;
    bool imageDirty_ = true;
};

}  // namespace ui
