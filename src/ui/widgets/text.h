#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/text_span.h"
#include "ui/painting/text_style.h"

#include <optional>

namespace ui {

// The text style, alignment and line rules that Text widgets below inherit.
class DefaultTextStyle : public InheritedWidget {
  public:
    struct Args {
        Key key;
        TextStyle style;
        std::optional<TextAlign> textAlign;
        bool softWrap = true;
        TextOverflow overflow = TextOverflow::clip;
        std::optional<int> maxLines;
        WidgetPtr child;
    };
    explicit DefaultTextStyle(Args a)
        : InheritedWidget(std::move(a.key), std::move(a.child)),
          style(std::move(a.style)),
          textAlign(a.textAlign),
          softWrap(a.softWrap),
          overflow(a.overflow),
          maxLines(a.maxLines) {}

    const TextStyle style;
    const std::optional<TextAlign> textAlign;
    const bool softWrap;
    const TextOverflow overflow;
    const std::optional<int> maxLines;

    bool updateShouldNotify(const InheritedWidget& old) const override;

    // The values in scope: the nearest DefaultTextStyle, or the toolkit default (Roboto 14,
    // black) when there is none. Registers a dependency.
    struct Values {
        TextStyle style;
        std::optional<TextAlign> textAlign;
        bool softWrap = true;
        TextOverflow overflow = TextOverflow::clip;
        std::optional<int> maxLines;
    };
    static Values of(BuildContext& context);
    // A DefaultTextStyle whose style is the enclosing one merged with `style`.
    static WidgetPtr merge(BuildContext& context, const TextStyle& style, WidgetPtr child);
};

// A run of text in one style (or a tree of spans), with the ambient default style merged in.
// Unset line rules come from the DefaultTextStyle in scope.
class Text : public StatelessWidget {
  public:
    struct Args {
        Key key;
        QString data;
        std::optional<TextSpan> span;  // rich text: `data` becomes the root span's own text
        std::optional<TextStyle> style;
        std::optional<TextAlign> textAlign;
        std::optional<TextDirection> textDirection;
        std::optional<bool> softWrap;
        std::optional<TextOverflow> overflow;
        std::optional<int> maxLines;
        double textScaleFactor = 1.0;
        std::optional<StrutStyle> strutStyle;
        QString semanticsLabel;
    };
    explicit Text(Args a) : StatelessWidget(std::move(a.key)), args(std::move(a)) {}
    explicit Text(QString data) : args{.data = std::move(data)} {}
    const Args args;

    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui
