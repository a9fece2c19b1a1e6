/*
 * Passes a proxy widget's child through and lets the two proxy kinds react when the parent
 * supplies a replacement widget: inherited elements notify their dependents, parent-data elements
 * reapply layout data.
 */
#include "ui/foundation/proxy_element.h"

#include "ui/rendering/render_box.h"

#include <typeindex>
#include <vector>

namespace ui {

WidgetPtr ProxyElement::build() {
    return widgetAs<ProxyWidget>().child();
}

void ProxyElement::update(WidgetPtr newWidget) {
    // Holding a copy keeps the old widget alive past Element::update, so updated() can compare
    // against it.
    WidgetPtr old = widgetPtr();
    Element::update(std::move(newWidget));
    updated(static_cast<const ProxyWidget&>(*old));
    forceRebuild();
}

void InheritedElement::updateInheritance() {
    // Copying the parent's map and then adding its own type lets a nearer inherited widget of the
    // same type shadow an outer one below here; map_ outlives the pointer handed to children.
    if (parent() && parent()->inheritedWidgets_) map_ = *parent()->inheritedWidgets_;
    map_[std::type_index(typeid(widget()))] = this;
    inheritedWidgets_ = &map_;
}

void InheritedElement::updated(const ProxyWidget& oldWidget) {
    if (!widgetAs<InheritedWidget>().updateShouldNotify(static_cast<const InheritedWidget&>(oldWidget)))
        return;
    // Looping over a copy keeps iteration valid if a notification changes dependents_.
    const std::vector<Element*> dependents(dependents_.begin(), dependents_.end());
    for (Element* e : dependents) e->didChangeDependencies();
}

void InheritedElement::unmount() {
    ProxyElement::unmount();
    dependents_.clear();
}

void ParentDataElement::applyParentData(RenderBox& box) const {
    widgetAs<ParentDataWidget>().applyParentData(box);
}

void ParentDataElement::updated(const ProxyWidget& oldWidget) {
    if (RenderBox* box = findRenderBox()) {
        applyParentData(*box);
        // Parent data feeds the parent box's layout, so that box must lay out again.
        if (RenderBox* parent = box->parentBox()) parent->markNeedsLayout();
    }
}

}  // namespace ui
