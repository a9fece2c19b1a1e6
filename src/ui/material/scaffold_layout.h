#pragma once

#include "ui/foundation/widget.h"
#include "ui/material/fab_location.h"
#include "ui/rendering/render_box.h"

// The layout of a page's parts: app bar, body, bottom bar, bottom sheet, snack bar, floating button
// and drawers, each a child marked with its slot.
namespace ui::material {

enum class ScaffoldSlot {
    body,
    appBar,
    bottomNavigationBar,
    bottomSheet,
    snackBar,
    floatingActionButton,
    drawer
};

struct ScaffoldParentData : ParentData {
    ScaffoldSlot slot = ScaffoldSlot::body;
    bool floatingSnackBar = false;
};

// Fills its constraints' biggest size. The app bar spans the top at its own height and the bottom
// bar the bottom; the body fills the space between them. The bottom sheet (at most as wide as the
// page, centred) and the snack bar (full width) sit on the bottom bar. The floating button goes
// where its location puts it (a fixed snack bar or a bottom sheet pushes it up); a floating snack
// bar sits above a button that floats. Drawers cover the whole page. Children paint (and take
// pointers) in the order given, later ones on top.
class RenderScaffoldLayout : public RenderBox {
  public:
    void setLocation(const FloatingActionButtonLocation& location);
    void setTextDirection(TextDirection direction);
    // The geometry the floating button was placed with in the last layout.
    const FabGeometry& fabGeometry() const { return fabGeometry_; }

  protected:
    void performLayout() override;

  private:
    RenderBox* childIn(ScaffoldSlot slot) const;

    FloatingActionButtonLocation location_;
    TextDirection direction_ = TextDirection::ltr;
    FabGeometry fabGeometry_;
};

// Marks its child as the page part `slot`.
class ScaffoldSlotWidget : public ParentDataWidget {
  public:
    ScaffoldSlotWidget(ScaffoldSlot slot, WidgetPtr child, bool floatingSnackBar = false)
        : ParentDataWidget(Key{}, std::move(child)), slot(slot), floatingSnackBar(floatingSnackBar) {}
    const ScaffoldSlot slot;
    const bool floatingSnackBar;
    void applyParentData(RenderBox& child) const override;
};

// The widget of RenderScaffoldLayout; its children are ScaffoldSlotWidgets.
class ScaffoldLayout : public MultiChildRenderObjectWidget {
  public:
    ScaffoldLayout(FloatingActionButtonLocation location, WidgetList children)
        : MultiChildRenderObjectWidget(Key{}, std::move(children)), location(location) {}
    const FloatingActionButtonLocation location;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui::material
