// Fixtures of the navigator tests: page bodies that count their taps and builds, routes and pages
// of them, and where a box is painted.
#pragma once

#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/sized_box.h"

#include <QQuickItem>

namespace fixtures {

using namespace ui;
using testing::WidgetTester;

// A page body keyed `name` with a state of its own, counting its taps and builds.
struct Body {
    int taps = 0;
    int builds = 0;
};

inline WidgetPtr body(const QString& name, Body* counts = nullptr, QColor color = Qt::white) {
    return make<StatefulBuilder>(
        {.key = ValueKey(name), .builder = [=](BuildContext&, const StatefulBuilder::SetState&) -> WidgetPtr {
             if (counts) ++counts->builds;
             return make<GestureDetector>(
                 {.onTap =
                      [counts] {
                          if (counts) ++counts->taps;
                      },
                  .behavior = HitTestBehavior::opaque,
                  .child = make<ColoredBox>({.color = color, .child = SizedBox::expand()})});
         }});
}

inline RoutePtr pageRoute(const QString& name,
                          std::optional<PageTransition> transition = PageTransitions::none(),
                          Body* counts = nullptr) {
    return PageRoute::create({.name = name,
                              .builder = [=](BuildContext&) { return body(name, counts); },
                              .transition = transition});
}

inline PagePtr page(const QString& name, Body* counts = nullptr,
                    PageTransition transition = PageTransitions::fade()) {
    return std::make_shared<Page>(Page::Args{.key = ValueKey(name),
                                             .name = name,
                                             .builder = [=](BuildContext&) { return body(name, counts); },
                                             .transition = transition});
}

// The opacity a box is painted with (its own and its ancestors').
inline double opacityOf(WidgetTester& t, const QString& name) {
    double o = 1.0;
    for (QQuickItem* item = t.renderBoxByKey(ValueKey(name)); item; item = item->parentItem())
        o *= item->opacity();
    return o;
}

// Whether the box is painted at all (it and its ancestors visible).
inline bool painted(WidgetTester& t, const QString& name) {
    QQuickItem* item = t.renderBoxByKey(ValueKey(name));
    if (!item) return false;
    for (; item; item = item->parentItem())
        if (!item->isVisible()) return false;
    return true;
}

inline StateBase* stateOf(WidgetTester& t, const QString& name) {
    Element* e = t.findByKey(ValueKey(name));
    return e ? e->stateBase() : nullptr;
}

inline NavigatorState* navigatorOf(WidgetTester& t) {
    Element* e = t.findByType<Navigator>();
    return e ? dynamic_cast<NavigatorState*>(e->stateBase()) : nullptr;
}

inline WidgetPtr imperative(std::function<std::vector<RoutePtr>()> initial) {
    return make<Navigator>({.initialRoutes = std::move(initial)});
}

}  // namespace fixtures
