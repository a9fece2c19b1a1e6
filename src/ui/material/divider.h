#pragma once

#include "ui/foundation/widget.h"

#include <QColor>
#include <optional>

// Divider and VerticalDivider: the thin Material lines that separate content.
namespace ui::material {

// A line across the middle of a band `extent` thick: horizontal for Divider (the band is as wide
// as allowed and `extent` high), vertical for VerticalDivider. The line is `thickness` thick
// (0 draws one device pixel), inset by `indent` at its start and `endIndent` at its end, in
// `color`. Each unset value comes from the theme's divider theme, else the divider defaults.
struct DividerArgs {
    Key key;
    std::optional<double> extent;
    std::optional<double> thickness;
    std::optional<double> indent;
    std::optional<double> endIndent;
    std::optional<QColor> color;
};

class Divider : public StatelessWidget {
  public:
    explicit Divider(DividerArgs a) : StatelessWidget(a.key), args(std::move(a)) {}
    using Args = DividerArgs;
    const DividerArgs args;
    WidgetPtr build(BuildContext& context) const override;
};

class VerticalDivider : public StatelessWidget {
  public:
    explicit VerticalDivider(DividerArgs a) : StatelessWidget(a.key), args(std::move(a)) {}
    using Args = DividerArgs;
    const DividerArgs args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui::material
