#pragma once

#include "ui/material/component_defaults.h"
#include "ui/material/theme_data.h"

#include <QtTest>

// Tables of component defaults: each row is one default of one component under a Material 3 or
// Material 2 theme (light or dark, phone or desktop) against its expected value, so that a default
// moved to the wrong variant or lost from one shows up by name.
namespace ui::material::defaults_table {

struct Themes {
    ThemeData m3 = ThemeData::create({.platform = TargetPlatform::android});
    ThemeData m3dark =
        ThemeData::create({.brightness = Brightness::dark, .platform = TargetPlatform::android});
    ThemeData m3ios = ThemeData::create({.platform = TargetPlatform::iOS});
    ThemeData m3desktop = ThemeData::create({.platform = TargetPlatform::windows});
    ThemeData m2 = ThemeData::create({.useMaterial3 = false, .platform = TargetPlatform::android});
    ThemeData m2dark = ThemeData::create(
        {.brightness = Brightness::dark, .useMaterial3 = false, .platform = TargetPlatform::android});
    ThemeData m2desktop = ThemeData::create({.useMaterial3 = false, .platform = TargetPlatform::windows});
};

inline const Themes& themes() {
    static const Themes t;
    return t;
}

template <class A, class E>
void row(const char* name, const A& actual, const E& expected) {
    QTest::newRow(name) << QVariant::fromValue(actual) << QVariant::fromValue(expected);
}

inline ShapeBorder rounded(double r) {
    return ShapeBorder::roundedRectangle(BorderRadius::circular(r));
}

inline EdgeInsets ltr(const EdgeInsetsGeometry& g) {
    return g.resolve(TextDirection::ltr);
}

inline const QColor kClear(0, 0, 0, 0);
inline const WidgetStates kSelected{WidgetState::selected};

inline void columns() {
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
}

inline void compare() {
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);
    QCOMPARE(actual, expected);
}

}  // namespace ui::material::defaults_table
