// Badge: a small dot or a short label on the top-end corner of its child (counts, "new" marks).
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/alignment.h"
#include "ui/painting/edge_insets.h"
#include "ui/painting/text_style.h"

#include <QColor>
#include <optional>

namespace ui {

// Without a label the badge is a dot of `smallSize`; with one it is a pill `largeSize` high around
// the label. The badge's centre sits on the child's `alignment` point (top-end by default), moved by
// `offset`; it may overflow the child and takes no pointers. Hidden when `isLabelVisible` is false.
class Badge : public StatelessWidget {
  public:
    struct Args {
        Key key;
        std::optional<QString> label;
        bool isLabelVisible = true;
        QColor backgroundColor = QColor(0xB3, 0x26, 0x1E);
        QColor textColor = QColor(0xFF, 0xFF, 0xFF);
        double smallSize = 6.0;
        double largeSize = 16.0;
        EdgeInsetsGeometry padding = EdgeInsets::symmetric(4, 0);
        std::optional<TextStyle> textStyle;  // 11 px medium when not given
        AlignmentGeometry alignment = AlignmentDirectional::topEnd;
        QPointF offset;
        WidgetPtr child;
    };
    explicit Badge(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui
