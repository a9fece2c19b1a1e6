// Fixtures of the focus and key tests: focusable boxes labelled by name, and where focus is.
#pragma once

#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_widget.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/sized_box.h"

namespace fixtures {

using namespace ui;

// A focusable box of the given size, its node labelled `label`.
inline WidgetPtr focusBox(const QString& label, double w = 20, double h = 20, Focus::Args extra = {}) {
    extra.debugLabel = label;
    extra.child = make<SizedBox>({.width = w, .height = h});
    return make<Focus>(std::move(extra));
}

inline FocusNode* nodeLabelled(testing::WidgetTester& t, const QString& label) {
    for (FocusNode* n : t.focusManager().rootScope().descendants())
        if (n->debugLabel() == label) return n;
    return nullptr;
}

inline QString focused(testing::WidgetTester& t) {
    FocusNode* n = t.primaryFocus();
    return n ? n->debugLabel() : QStringLiteral("<none>");
}

// Presses Tab (or Shift+Tab) `count` times and lists where focus went after each press.
inline QStringList tabs(testing::WidgetTester& t, int count, bool backward = false) {
    QStringList out;
    for (int i = 0; i < count; ++i) {
        t.sendKeyEvent(backward ? Qt::Key_Backtab : Qt::Key_Tab,
                       backward ? Qt::ShiftModifier : Qt::NoModifier);
        out << focused(t);
    }
    return out;
}

inline WidgetPtr row(WidgetList children, std::optional<TextDirection> direction = std::nullopt) {
    return make<Row>(
        {.settings = {.mainAxisAlignment = MainAxisAlignment::spaceEvenly, .textDirection = direction},
         .children = std::move(children)});
}

inline WidgetPtr column(WidgetList children) {
    return make<Column>(
        {.settings = {.mainAxisAlignment = MainAxisAlignment::spaceEvenly}, .children = std::move(children)});
}

}  // namespace fixtures
