/*
 * Backs LazyViewport with an element that serves as the render box's child manager. During layout
 * the box asks for items by index; the element builds or reuses their elements in an index-keyed
 * map and unmounts released ones unless KeepAlive holds them. A prototype child sits in its own
 * slot. connect wires the box to the ScrollPosition and runs on every render-object update.
 */
#include "ui/widgets/scroll/lazy_viewport.h"

#include "ui/foundation/component_element.h"
#include "ui/foundation/render_object_element.h"
#include "ui/widgets/scroll/keep_alive.h"
#include "ui/widgets/scroll/scroll_position.h"

#include <exception>
#include <map>

namespace ui {

namespace {

// The prototype's slot is kept apart from item slots, which insertRenderObjectChild treats as item
// indices.
constexpr int kPrototypeSlot = -1;

class LazyViewportElement : public RenderObjectElement, public LazyChildManager {
  public:
    void mount(Element* parent, int slot) override {
        RenderObjectElement::mount(parent, slot);
        // Set after the base mount, because box() reads the render object that the base mount
        // attaches.
        box()->setManager(this);
        prototype_ = updateChild(nullptr, args().prototypeItem, kPrototypeSlot);
    }

    void update(WidgetPtr newWidget) override {
        // Read before the base update installs the new widget, since args() always reads the
        // current one.
        const int oldCount = args().itemCount;
        RenderObjectElement::update(std::move(newWidget));
        prototype_ = updateChild(std::move(prototype_), args().prototypeItem, kPrototypeSlot);
        const int count = args().itemCount;
        std::vector<int> indices;
        // Keys are collected first because the loop below erases entries, which a range-for over
        // items_ could not survive.
        for (const auto& [index, e] : items_) indices.push_back(index);
        for (int index : indices) {
            auto it = items_.find(index);
            // Indices now past the end get a null widget; whenever updateChild leaves no element,
            // the entry is dropped.
            WidgetPtr w = index < count ? buildWidget(index) : nullptr;
            it->second = updateChild(std::move(it->second), w, index);
            if (!it->second) items_.erase(it);
        }
        if (count != oldCount)
            box()->markItemsChanged();
        else
            box()->markNeedsLayout();
    }

    void unmount() override {
        // Cleared first so the box cannot call back into this element while it unmounts.
        box()->setManager(nullptr);
        for (auto& [index, e] : items_) e->unmount();
        items_.clear();
        if (prototype_) prototype_->unmount();
        prototype_.reset();
        RenderObjectElement::unmount();
    }

    void visitChildren(const std::function<void(Element*)>& visitor) const override {
        if (prototype_) visitor(prototype_.get());
        for (const auto& [index, e] : items_) visitor(e.get());
    }

    void insertRenderObjectChild(RenderBox* child, int slot) override {
        if (slot == kPrototypeSlot)
            box()->setPrototype(child);
        else
            box()->adoptItem(slot, child);
    }
    void removeRenderObjectChild(RenderBox* child) override { box()->forgetChild(child); }

    // LazyChildManager
    int itemCount() const override { return std::max(0, args().itemCount); }

    // Passing the existing element to updateChild lets an item keep its state across rebuilds; if
    // nothing is built, the entry is dropped and null is returned.
    RenderBox* buildItem(int index) override {
        auto it = items_.find(index);
        std::unique_ptr<Element> old = it != items_.end() ? std::move(it->second) : nullptr;
        std::unique_ptr<Element> e = updateChild(std::move(old), buildWidget(index), index);
        if (!e) {
            if (it != items_.end()) items_.erase(it);
            return nullptr;
        }
        Element* raw = e.get();
        items_[index] = std::move(e);
        return raw->findRenderBox();
    }

    // Returns true when the item stays alive: an element whose widget is a KeepAlive with
    // keepAlive set is kept; any other element is unmounted and erased, and an index with no
    // element returns false.
    bool releaseItem(int index) override {
        auto it = items_.find(index);
        if (it == items_.end()) return false;
        if (const auto* k = dynamic_cast<const KeepAlive*>(&it->second->widget()); k && k->keepAlive)
            return true;
        std::unique_ptr<Element> e = std::move(it->second);
        items_.erase(it);
        e->unmount();
        return false;
    }

  private:
    const LazyViewport::Args& args() const { return widgetAs<LazyViewport>().args; }
    RenderLazyViewport* box() const { return static_cast<RenderLazyViewport*>(renderObject()); }

    // A throwing item builder yields an error widget for that index instead of an exception
    // escaping layout; with no builder the result is null.
    WidgetPtr buildWidget(int index) {
        try {
            return args().itemBuilder ? args().itemBuilder(*this, index) : nullptr;
        } catch (const std::exception& e) {
            return buildErrorWidgetFor(*this, QString::fromUtf8(e.what()));
        } catch (...) {
            return buildErrorWidgetFor(*this, QStringLiteral("Unknown error"));
        }
    }

    std::map<int, std::unique_ptr<Element>> items_;
    std::unique_ptr<Element> prototype_;
};

// The previous position is disconnected through onDestroy and every callback is cleared, so
// running this on each update never stacks listeners; a null position leaves the box unconnected.
void connect(RenderLazyViewport& box, ScrollPosition* position) {
    if (box.onDestroy) box.onDestroy();
    box.onDestroy = nullptr;
    box.onDimensions = nullptr;
    box.onCorrection = nullptr;
    if (!position) return;
    // Seeds the current offset so the box has it before any notification arrives.
    box.setPixels(position->pixels());
    const int id = position->addListener([&box, position] { box.setPixels(position->pixels()); });
    box.onDestroy = [position, id] { position->removeListener(id); };
    box.onDimensions = [position](double viewport, double minExtent, double maxExtent) {
        position->applyViewportDimension(viewport);
        position->applyContentDimensions(minExtent, maxExtent);
    };
    box.onCorrection = [position](double delta) { position->correctBy(delta); };
}

}  // namespace

std::unique_ptr<Element> LazyViewport::createElement() const {
    return std::make_unique<LazyViewportElement>();
}

RenderBox* LazyViewport::createRenderObject(BuildContext& context) const {
    auto* box = new RenderLazyViewport();
    updateRenderObject(context, *box);
    return box;
}

void LazyViewport::updateRenderObject(BuildContext&, RenderBox& renderObject) const {
    auto& box = static_cast<RenderLazyViewport&>(renderObject);
    box.setAxis(args.axis);
    box.setReverse(args.reverse);
    box.setPadding(args.padding);
    box.setCacheExtent(args.cacheExtent);
    box.setShrinkWrap(args.shrinkWrap);
    box.setLayout(args.layout);
    connect(box, args.position);
}

}  // namespace ui
