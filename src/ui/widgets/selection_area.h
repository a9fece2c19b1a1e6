// Makes the text of the paragraphs below selectable together: drag to select across them,
// Ctrl+C to copy, Ctrl+A to select all.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/widget.h"

#include <QColor>
#include <functional>
#include <memory>

namespace ui {

class RenderSelectionArea;

// Selection across the Text and RichText paragraphs of `child`. The area takes focus when
// pressed; while focused, Ctrl+C copies the selected text (parts of each paragraph joined by line
// breaks) and Ctrl+A selects everything. onSelectionChanged hears the selected text after every
// change.
class SelectionArea : public StatefulWidget {
  public:
    struct Args {
        Key key;
        std::shared_ptr<FocusNode> focusNode;
        QColor selectionColor = QColor(0x33, 0x99, 0xff, 0x66);
        std::function<void(const QString&)> onSelectionChanged;
        WidgetPtr child;
    };
    explicit SelectionArea(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui
