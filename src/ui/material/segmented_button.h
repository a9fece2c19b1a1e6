#pragma once

#include "ui/foundation/widget.h"
#include "ui/material/theme_types.h"

#include <QStringList>
#include <functional>
#include <vector>

// SegmentedButton: a row of joined segments of which one or several are selected.
namespace ui::material {

// One segment: its `value`, an `icon` and a `label` (either may be null), a tooltip shown while it
// is enabled, and whether it can be pressed.
struct ButtonSegment {
    QString value;
    WidgetPtr icon;
    WidgetPtr label;
    QString tooltip;
    bool enabled = true;
};

// The segments side by side, all as wide as the widest, inside one outline (a stadium by default)
// with a line between neighbours. Colours, text style, outline, padding and height are resolved
// per segment (selected, hovered, pressed, focused, disabled) from `style`, else the style of the
// theme's segmented button theme, else the segmented button defaults: a style that gives a member
// for some states only leaves the others to the next. A selected segment shows `selectedIcon`
// (else the theme's selected icon, else a check mark) in place of its icon when
// `showSelectedIcon`. Pressing a segment changes the selection: with
// `multiSelectionEnabled` it toggles that segment, otherwise it selects only that segment; a press
// that would leave nothing selected does nothing unless `emptySelectionAllowed`. A change reports
// the new selection, in the order the values were selected, to `onSelectionChanged`; without that
// callback the segments cannot be pressed.
class SegmentedButton : public StatelessWidget {
  public:
    struct Args {
        Key key;
        std::vector<ButtonSegment> segments;
        QStringList selected;
        std::function<void(const QStringList&)> onSelectionChanged;
        bool multiSelectionEnabled = false;
        bool emptySelectionAllowed = false;
        bool showSelectedIcon = true;
        WidgetPtr selectedIcon;
        std::optional<ButtonStyle> style;
    };
    explicit SegmentedButton(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;

    // The selection after pressing `value`, or absent when the press changes nothing.
    static std::optional<QStringList> pressed(const QStringList& selected, const QString& value, bool multi,
                                              bool emptyAllowed);
};

}  // namespace ui::material
