// A QQuickTransform from a plain matrix, for boxes that paint their child transformed.
#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

namespace ui {

// A QQuickTransform with a plain matrix (an item's paint and mapping transform).
class MatrixTransform : public QQuickTransform {
  public:
    explicit MatrixTransform(QObject* parent = nullptr) : QQuickTransform(parent) {}
    void setMatrix(const QMatrix4x4& m) {
        if (m == matrix_) return;
        matrix_ = m;
        update();
    }
    const QMatrix4x4& matrix() const { return matrix_; }
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= matrix_; }

  private:
    QMatrix4x4 matrix_;
};

}  // namespace ui
