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
        std::optional<QColor> backgroundColor;  // the BadgeStyle's, else 0xB3261E
        std::optional<QColor> textColor;        // the BadgeStyle's, else white
        double smallSize = 6.0;
        double largeSize = 16.0;
        EdgeInsetsGeometry padding = EdgeInsets::symmetric(4, 0);
        std::optional<TextStyle> textStyle;  // the BadgeStyle's, else 11 px medium
        AlignmentGeometry alignment = AlignmentDirectional::topEnd;
        QPointF offset;
        WidgetPtr child;
    };
    explicit Badge(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

// The colours and label style of the badges below that do not set their own: a design system's
// theme puts them here.
class BadgeStyle : public InheritedWidget {
  public:
    struct Args {
        Key key;
        std::optional<QColor> backgroundColor;
        std::optional<QColor> textColor;
        std::optional<TextStyle> textStyle;
        WidgetPtr child;
    };
    explicit BadgeStyle(Args a)
        : InheritedWidget(std::move(a.key), std::move(a.child)),
          backgroundColor(a.backgroundColor),
          textColor(a.textColor),
          textStyle(std::move(a.textStyle)) {}
    const std::optional<QColor> backgroundColor;
    const std::optional<QColor> textColor;
    const std::optional<TextStyle> textStyle;
    bool updateShouldNotify(const InheritedWidget& old) const override {
        const auto& o = static_cast<const BadgeStyle&>(old);
        return o.backgroundColor != backgroundColor || o.textColor != textColor || o.textStyle != textStyle;
    }
};

}  // namespace ui
