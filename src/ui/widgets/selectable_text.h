// Text the user can select and copy but not edit.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/widget.h"
#include "ui/painting/text_style.h"
#include "ui/text/text_editing.h"

#include <QColor>
#include <functional>
#include <memory>
#include <optional>

namespace ui {

// A read-only editable text as wide as its text: select by mouse or keyboard once focused, copy
// with Ctrl+C, select all with Ctrl+A. No caret unless showCursor. A new `data` replaces the
// text and clears the selection; the same data keeps it.
class SelectableText : public StatefulWidget {
  public:
    struct Args {
        Key key;
        QString data;
        TextStyle style;
        TextAlign textAlign = TextAlign::start;
        std::optional<TextDirection> textDirection;
        std::optional<int> minLines;
        std::optional<int> maxLines;
        bool showCursor = false;
        double cursorWidth = 2.0;
        std::optional<double> cursorHeight;
        double cursorRadius = 0.0;
        QColor cursorColor = QColor(0x21, 0x21, 0x21);
        QColor selectionColor = QColor(0x33, 0x99, 0xff, 0x66);
        bool enableInteractiveSelection = true;
        bool autofocus = false;
        std::shared_ptr<FocusNode> focusNode;
        double textScaleFactor = 1.0;
        std::function<void(const TextSelection&, SelectionChangedCause)> onSelectionChanged;
        std::function<void()> onTap;
    };
    explicit SelectableText(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    explicit SelectableText(QString data) : args{.data = std::move(data)} {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui
