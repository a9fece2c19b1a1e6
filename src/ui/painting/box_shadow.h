#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

namespace ui {

// How a shadow's blur meets the shape that casts it.
enum class BlurStyle {
    normal,  // blurred inside and outside the shape
    solid,   // solid inside, blurred outside
    outer,   // nothing inside, blurred outside
    inner,   // blurred inside, nothing outside
};

// A shadow cast by a box: the box's shape grown by `spreadRadius`, moved by `offset` and
// blurred by `blurRadius` (a Gaussian of sigma blurRadius * 0.57735 + 0.5).
struct BoxShadow {
    QColor color = QColor(0, 0, 0);
    QPointF offset;
    double blurRadius = 0.0;
    double spreadRadius = 0.0;
    BlurStyle blurStyle = BlurStyle::normal;

    static double convertRadiusToSigma(double radius) { return radius > 0 ? radius * 0.57735 + 0.5 : 0.0; }
    double blurSigma() const { return convertRadiusToSigma(blurRadius); }

    friend bool operator==(const BoxShadow&, const BoxShadow&) = default;
};

using BoxShadows = QList<BoxShadow>;

}  // namespace ui
