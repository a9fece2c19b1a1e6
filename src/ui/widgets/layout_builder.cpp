/*
 * Lets a LayoutBuilder build its child during layout rather than in the normal build pass. On
 * mount, the element hooks a callback into its RenderLayoutBuilder. The box calls it with its
 * constraints, and the element runs the widget's builder and reconciles its single child. Widget
 * updates and rebuilds only mark the box, so the builder runs again at the next layout.
 */
#include "ui/widgets/layout_builder.h"

#include "ui/foundation/component_element.h"
#include "ui/foundation/render_object_element.h"
#include "ui/rendering/layout_builder.h"

#include <exception>

namespace ui {
namespace {

// Builds its child from inside the render box's layout, for the constraints it was given.
class LayoutBuilderElement : public RenderObjectElement {
  public:
    void mount(Element* parent, int slot) override {
        RenderObjectElement::mount(parent, slot);
        // The callback captures the element, so unmount clears it before the element goes away.
        box()->onBuild = [this](const BoxConstraints& c) { buildFor(c); };
    }
    void update(WidgetPtr newWidget) override {
        RenderObjectElement::update(std::move(newWidget));
        box()->markNeedsRebuild();
    }
    void unmount() override {
        if (child_) {
            child_->unmount();
            child_.reset();
        }
        box()->onBuild = nullptr;
        RenderObjectElement::unmount();
    }
    void visitChildren(const std::function<void(Element*)>& visitor) const override {
        if (child_) visitor(child_.get());
    }

  protected:
    void performRebuild() override {
        RenderObjectElement::performRebuild();
        if (box()) box()->markNeedsRebuild();
    }

  private:
    RenderLayoutBuilder* box() const { return static_cast<RenderLayoutBuilder*>(renderObject()); }
    void buildFor(const BoxConstraints& c) {
        WidgetPtr built;
        try {
            const auto& fn = widgetAs<LayoutBuilder>().builder;
            // A missing builder gives a null widget, which is handed to updateChild like any other
            // result.
            built = fn ? fn(*this, c) : nullptr;
        } catch (const std::exception& e) {
            // An exception escaping the builder would unwind through layout; it is turned into an
            // error widget shown in the child's place.
            built = buildErrorWidgetFor(*this, QString::fromUtf8(e.what()));
        } catch (...) {
            built = buildErrorWidgetFor(*this, QStringLiteral("Unknown error"));
        }
        // Slot 0 is always used, since there is at most one child.
        child_ = updateChild(std::move(child_), built, 0);
    }
    std::unique_ptr<Element> child_;
};

}  // namespace

std::unique_ptr<Element> LayoutBuilder::createElement() const {
    return std::make_unique<LayoutBuilderElement>();
}

RenderBox* LayoutBuilder::createRenderObject(BuildContext&) const {
    return new RenderLayoutBuilder();
}

}  // namespace ui
