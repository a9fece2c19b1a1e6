/*
 * Manages elements that own a render box: mount creates it, applies data from parent-data elements
 * above and hands it to the nearest ancestor render object element; update reconfigures it;
 * unmount detaches and deletes it. Multi-child elements set updating_ while reconciling, ignore
 * per-child insertions then, and give the box its whole child list afterwards.
 */
#include "ui/foundation/render_object_element.h"

#include "ui/foundation/proxy_element.h"
#include "ui/rendering/render_box.h"

#include <unordered_map>

namespace ui {

// unmount deletes the box and nulls the pointer, so this frees a box only when unmount never ran.
RenderObjectElement::~RenderObjectElement() {
    delete renderObject_;
}

void RenderObjectElement::mount(Element* parent, int slot) {
    Element::mount(parent, slot);
    renderObject_ = widgetAs<RenderObjectWidget>().createRenderObject(*this);
    // The parent-data walk stops at this ancestor, so only parent-data elements between the two
    // apply data; with no ancestor the box stays unattached.
    ancestorRenderObjectElement_ = ancestorRenderObjectElement();
    // Layout data from parent-data widgets between us and the parent render box.
    for (Element* e = this->parent(); e && e != ancestorRenderObjectElement_; e = e->parent())
        if (auto* pd = dynamic_cast<ParentDataElement*>(e)) pd->applyParentData(*renderObject_);
    if (ancestorRenderObjectElement_)
        ancestorRenderObjectElement_->insertRenderObjectChild(renderObject_, slot);
    rebuild();  // clears the dirty flag; the render box was just configured
}

void RenderObjectElement::performRebuild() {
    if (renderObject_) widgetAs<RenderObjectWidget>().updateRenderObject(*this, *renderObject_);
}

void RenderObjectElement::update(WidgetPtr newWidget) {
    Element::update(std::move(newWidget));
    forceRebuild();
}

void RenderObjectElement::unmount() {
    Element::unmount();
    if (ancestorRenderObjectElement_) ancestorRenderObjectElement_->removeRenderObjectChild(renderObject_);
    ancestorRenderObjectElement_ = nullptr;
    delete renderObject_;
    renderObject_ = nullptr;
}

void RenderObjectElement::insertRenderObjectChild(RenderBox* child, int slot) {
    renderObject_->setChild(child);
}

void RenderObjectElement::removeRenderObjectChild(RenderBox* child) {
    renderObject_->removeChild(child);
}

void SingleChildRenderObjectElement::mount(Element* parent, int slot) {
    RenderObjectElement::mount(parent, slot);
    // The child mounts after this box is attached, so the child's box has somewhere to go through
    // insertRenderObjectChild.
    child_ = updateChild(nullptr, widgetAs<SingleChildRenderObjectWidget>().child(), 0);
}

void SingleChildRenderObjectElement::update(WidgetPtr newWidget) {
    RenderObjectElement::update(std::move(newWidget));
    child_ = updateChild(std::move(child_), widgetAs<SingleChildRenderObjectWidget>().child(), 0);
}

void SingleChildRenderObjectElement::unmount() {
    // Children unmount before RenderObjectElement::unmount deletes this box, because a child's
    // unmount calls removeRenderObjectChild on it.
    if (child_) {
        child_->unmount();
        child_.reset();
    }
    RenderObjectElement::unmount();
}

void SingleChildRenderObjectElement::visitChildren(const std::function<void(Element*)>& visitor) const {
    if (child_) visitor(child_.get());
}

void MultiChildRenderObjectElement::mount(Element* parent, int slot) {
    RenderObjectElement::mount(parent, slot);
    const WidgetList& widgets = widgetAs<MultiChildRenderObjectWidget>().children();
    updating_ = true;
    children_.reserve(widgets.size());
    int index = 0;
    // Null widgets are skipped and index counts only inflated children, so widgets [a, null, b]
    // get slots 0 and 1.
    for (const WidgetPtr& w : widgets)
        if (w) children_.push_back(inflateWidget(w, index++));
    updating_ = false;
    syncRenderChildren();
}

void MultiChildRenderObjectElement::update(WidgetPtr newWidget) {
    RenderObjectElement::update(std::move(newWidget));
    std::vector<const WidgetPtr*> widgets;
    for (const WidgetPtr& w : widgetAs<MultiChildRenderObjectWidget>().children())
        if (w) widgets.push_back(&w);

    updating_ = true;
    std::vector<std::unique_ptr<Element>> old = std::move(children_);
    std::vector<std::unique_ptr<Element>> result(widgets.size());
    const int newCount = static_cast<int>(widgets.size());
    int oldTop = 0, newTop = 0;
    int oldBottom = static_cast<int>(old.size()) - 1, newBottom = newCount - 1;

    // Matching heads are updated in place.
    while (oldTop <= oldBottom && newTop <= newBottom &&
           Widget::canUpdate(old[oldTop]->widget(), **widgets[newTop])) {
        result[newTop] = updateChild(std::move(old[oldTop]), *widgets[newTop], newTop);
        ++oldTop;
        ++newTop;
    }
    // Matching tails are updated after the middle, in order.
    int tailOld = oldBottom, tailNew = newBottom;
    // Tails are only counted here and updated after the middle, in slot order. Example: old
    // [A,B,C,D], new [A,X,C,D] ends heads and tails at index 1, leaving B against X.
    while (oldTop <= tailOld && newTop <= tailNew &&
           Widget::canUpdate(old[tailOld]->widget(), **widgets[tailNew])) {
        --tailOld;
        --tailNew;
    }
    // The middle: keyed old children may be reused anywhere; the rest are replaced.
    std::unordered_map<Key, std::unique_ptr<Element>, KeyHash> keyed;
    for (int i = oldTop; i <= tailOld; ++i) {
        if (old[i]->widget().key()) keyed.emplace(old[i]->widget().key(), std::move(old[i]));
    }
    std::vector<std::unique_ptr<Element>> reused(newCount);
    for (int i = newTop; i <= tailNew; ++i) {
        const Key& key = (*widgets[i])->key();
        if (!key) continue;
        auto it = keyed.find(key);
        // A key match still needs canUpdate to pass; otherwise the old element stays in keyed and
        // is unmounted below.
        if (it != keyed.end() && Widget::canUpdate(it->second->widget(), **widgets[i])) {
            reused[i] = std::move(it->second);
            keyed.erase(it);
        }
    }
    // Leaving children go first (their global keys become free for the new ones).
    for (int i = oldTop; i <= tailOld; ++i)
        if (old[i]) old[i]->unmount(), old[i].reset();
    for (auto& [key, e] : keyed) e->unmount();
    keyed.clear();
    // An empty reused entry makes updateChild inflate a fresh element at slot i.
    for (int i = newTop; i <= tailNew; ++i) result[i] = updateChild(std::move(reused[i]), *widgets[i], i);
    // j walks the old tail in step with i, so tail elements move to new slots when the middle
    // changes size.
    for (int i = tailNew + 1, j = tailOld + 1; i <= newBottom; ++i, ++j)
        result[i] = updateChild(std::move(old[j]), *widgets[i], i);

    children_ = std::move(result);
    updating_ = false;
    syncRenderChildren();
}

void MultiChildRenderObjectElement::unmount() {
    // Set with removeAllChildren first, so children's removeRenderObjectChild calls during their
    // unmount are skipped.
    unmounting_ = true;
    if (renderObject()) renderObject()->removeAllChildren();
    for (auto& c : children_) c->unmount();
    children_.clear();
    RenderObjectElement::unmount();
}

void MultiChildRenderObjectElement::visitChildren(const std::function<void(Element*)>& visitor) const {
    for (const auto& c : children_) visitor(c.get());
}

void MultiChildRenderObjectElement::insertRenderObjectChild(RenderBox* child, int slot) {
    if (updating_) return;  // the children are synced as a whole after the update
    // A child below rebuilt into a new render box: put it after the boxes of earlier children.
    int index = 0;
    for (int i = 0; i < slot && i < static_cast<int>(children_.size()); ++i)
        if (children_[i] && children_[i]->findRenderBox()) ++index;
    renderObject()->insertChild(child, index);
}

void MultiChildRenderObjectElement::moveRenderObjectChild(RenderBox* child, int oldSlot, int newSlot) {
    // Ignores both slots and resyncs the whole list from element order.
    if (!updating_) syncRenderChildren();
}

void MultiChildRenderObjectElement::removeRenderObjectChild(RenderBox* child) {
    if (!unmounting_) renderObject()->removeChild(child);
}

// Children with no render box below them are left out, so a box's index can be lower than its
// slot.
void MultiChildRenderObjectElement::syncRenderChildren() {
    std::vector<RenderBox*> boxes;
    boxes.reserve(children_.size());
    for (const auto& c : children_)
        if (c)
            if (RenderBox* b = c->findRenderBox()) boxes.push_back(b);
    renderObject()->setChildren(boxes);
}

}  // namespace ui
