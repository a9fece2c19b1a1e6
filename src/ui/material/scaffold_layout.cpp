/*
 * Lays out a page's parts top to bottom in one pass: the app bar and bottom bar are measured first
 * to fix the content band between them, the body fills that band and the bottom sheet rests on its
 * bottom edge, and the snack bar and floating button come last because their places depend on the
 * heights found before. The location and text-direction setters ask for a new layout only when the
 * value really changes. ScaffoldSlotWidget tags each child with its slot and floating-snack flag,
 * and ScaffoldLayout pushes the button location and the ambient text direction into the render box
 * both on creation and on every update.
 */
#include "ui/material/scaffold_layout.h"

#include "ui/widgets/directionality.h"

#include <algorithm>

namespace ui::material {

void RenderScaffoldLayout::setLocation(const FloatingActionButtonLocation& location) {
    if (location == location_) return;
    location_ = location;
    markNeedsLayout();
}

void RenderScaffoldLayout::setTextDirection(TextDirection direction) {
    if (direction == direction_) return;
    direction_ = direction;
    markNeedsLayout();
}

RenderBox* RenderScaffoldLayout::childIn(ScaffoldSlot slot) const {
    for (RenderBox* c : children()) {
        auto* d = c->parentDataAs<ScaffoldParentData>();
        if (d && d->slot == slot) return c;
    }
    return nullptr;
}

// Takes the biggest size only when the constraints are bounded both ways; under an unbounded width
// or height it falls back to the smallest size instead.
void RenderScaffoldLayout::performLayout() {
    const QSizeF size = constraints().biggest().isValid() && constraints().hasBoundedWidth() &&
                                constraints().hasBoundedHeight()
                            ? constraints().biggest()
                            : constraints().smallest();
    setSize(size);
    const double w = size.width(), h = size.height();
    // Parts that span the page get exactly its width but any height up to the page's.
    const BoxConstraints fullWidth{w, w, 0.0, h};

    double contentTop = 0.0;
    if (RenderBox* bar = childIn(ScaffoldSlot::appBar)) {
        contentTop = bar->layout(fullWidth).height();
        bar->setOffset(QPointF(0, 0));
    }
    double contentBottom = h;
    if (RenderBox* bar = childIn(ScaffoldSlot::bottomNavigationBar)) {
        const double barHeight = bar->layout(fullWidth).height();
        // Clamped to contentTop so a bottom bar taller than the room below the app bar overlaps it
        // rather than turning the band negative; e.g. h 600, app bar 56, bar 700 gives
        // contentBottom 56.
        contentBottom = std::max(contentTop, h - barHeight);
        bar->setOffset(QPointF(0, contentBottom));
    }
    // Never negative, so when the bars meet the body is laid out tight at zero height.
    const double contentHeight = std::max(0.0, contentBottom - contentTop);
    if (RenderBox* body = childIn(ScaffoldSlot::body)) {
        body->layout(BoxConstraints::tight(QSizeF(w, contentHeight)));
        body->setOffset(QPointF(0, contentTop));
    }
    double sheetHeight = 0.0;
    if (RenderBox* sheet = childIn(ScaffoldSlot::bottomSheet)) {
        const QSizeF s = sheet->layout(BoxConstraints{0.0, w, 0.0, contentHeight});
        sheetHeight = s.height();
        // Centred horizontally with its bottom on contentBottom; e.g. w 400, a sheet 300 by 80 and
        // contentBottom 544 give the offset (50, 464).
        sheet->setOffset(QPointF((w - s.width()) / 2, contentBottom - s.height()));
    }

    RenderBox* snack = childIn(ScaffoldSlot::snackBar);
    QSizeF snackSize;
    bool floatingSnack = false;
    if (snack) {
        snackSize = snack->layout(fullWidth);
        floatingSnack = snack->parentDataAs<ScaffoldParentData>()->floatingSnackBar;
    }

    // Only a fixed snack bar's height is passed on, so a floating one never pushes the button up.
    fabGeometry_ = FabGeometry{.scaffoldSize = size,
                               .contentTop = contentTop,
                               .contentBottom = contentBottom,
                               .snackBarHeight = snack && !floatingSnack ? snackSize.height() : 0.0,
                               .bottomSheetHeight = sheetHeight,
                               .textDirection = direction_};
    double fabTop = contentBottom;
    if (RenderBox* fab = childIn(ScaffoldSlot::floatingActionButton)) {
        // The button is measured first, under the page's loosened constraints, because the
        // location's offset depends on fabSize.
        fabGeometry_.fabSize = fab->layout(constraints().loosen());
        const QPointF at = floatingActionButtonOffset(location_, fabGeometry_);
        fab->setOffset(at);
        // fabTop stays at contentBottom unless the location floats, so a floating snack bar only
        // rises above a button that floats.
        if (isFloatLocation(location_)) fabTop = at.y();
    }
    if (snack) {
        // A floating bar ends at the higher of the content bottom and the button's top; e.g.
        // contentBottom 544 and a button at y 472 put a 48-tall bar at y 424.
        const double bottom = floatingSnack ? std::min(contentBottom, fabTop) : contentBottom;
        snack->setOffset(QPointF(0, bottom - snackSize.height()));
    }
    // childIn returns only the first match, so this loop walks every child to lay out each drawer
    // tight to the page at the origin.
    for (RenderBox* c : children()) {
        auto* d = c->parentDataAs<ScaffoldParentData>();
        if (!d || d->slot != ScaffoldSlot::drawer) continue;
        c->layout(BoxConstraints::tight(size));
        c->setOffset(QPointF(0, 0));
    }
}

void ScaffoldSlotWidget::applyParentData(RenderBox& child) const {
    auto& d = child.ensureParentData<ScaffoldParentData>();
    // Nothing to do when both fields already match; otherwise the parent must lay out again, since
    // the slot decides where the child goes.
    if (d.slot == slot && d.floatingSnackBar == floatingSnackBar) return;
    d.slot = slot;
    d.floatingSnackBar = floatingSnackBar;
    if (RenderBox* p = child.parentBox()) p->markNeedsLayout();
}

RenderBox* ScaffoldLayout::createRenderObject(BuildContext& context) const {
    auto* box = new RenderScaffoldLayout;
    // Runs the same setters an update runs, so a new box starts with the current location and text
    // direction.
    updateRenderObject(context, *box);
    return box;
}

void ScaffoldLayout::updateRenderObject(BuildContext& context, RenderBox& renderObject) const {
    auto& box = static_cast<RenderScaffoldLayout&>(renderObject);
    box.setLocation(location);
    box.setTextDirection(Directionality::of(context));
}

}  // namespace ui::material
