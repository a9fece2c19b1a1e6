#pragma once

#include "ui/gestures/mouse_cursor.h"
#include "ui/painting/text_style.h"

#include <QPointF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

// A run of text with a style and child spans, laid out in order: first `text`, then each child.
// A child's style is merged onto its parent's. Tap and hover callbacks are carried for the
// gesture layer; the text painter only reports which span lies under a point.
struct TextSpan {
    QString text;
    std::optional<TextStyle> style;
    std::vector<TextSpan> children;
    std::function<void()> onTap;
    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::optional<SystemMouseCursor> mouseCursor;
    QString semanticsLabel;
    std::optional<bool> spellOut;

    // The text of this span and all descendants, in order.
    QString toPlainText() const;
    // True when the callbacks are set, for any span in the tree.
    bool hasCallbacks() const;
    // Equal in everything that is laid out and painted (callbacks are not compared).
    bool layoutEquals(const TextSpan& other) const;

    // Equal in what is painted and in which callbacks are set (std::function cannot be compared).
    friend bool operator==(const TextSpan& a, const TextSpan& b);
};

}  // namespace ui
