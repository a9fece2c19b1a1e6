/*
 * Maps each widget kind to the element that mounts it and turns a widget's runtime type into a
 * readable name for messages. A state's setState runs the caller's change and then asks its
 * element for a rebuild. StatefulBuilder gets a private State subclass that hands a setState hook
 * to the builder function on every build.
 */
#include "ui/foundation/widget.h"

#include "ui/foundation/component_element.h"
#include "ui/foundation/proxy_element.h"
#include "ui/foundation/render_object_element.h"

#include <cxxabi.h>
#include <cstdlib>

namespace ui {

QString Widget::debugName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    // With a null buffer, __cxa_demangle allocates the result with malloc; a non-zero status or a
    // null result falls back to the raw mangled name, and free(nullptr) is harmless.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    // Only the leading namespace is stripped, so "ui::Padding" becomes "Padding" and names from
    // other namespaces stay whole.
    if (name.startsWith(QLatin1String("ui::"))) name = name.mid(4);
    return name;
}

std::unique_ptr<Element> StatelessWidget::createElement() const {
    return std::make_unique<StatelessElement>();
}
std::unique_ptr<Element> StatefulWidget::createElement() const {
    // Each new element gets its own state from createState.
    return std::make_unique<StatefulElement>(createState());
}
std::unique_ptr<Element> InheritedWidget::createElement() const {
    return std::make_unique<InheritedElement>();
}
std::unique_ptr<Element> ParentDataWidget::createElement() const {
    return std::make_unique<ParentDataElement>();
}
std::unique_ptr<Element> LeafRenderObjectWidget::createElement() const {
    return std::make_unique<LeafRenderObjectElement>();
}
std::unique_ptr<Element> SingleChildRenderObjectWidget::createElement() const {
    return std::make_unique<SingleChildRenderObjectElement>();
}
std::unique_ptr<Element> MultiChildRenderObjectWidget::createElement() const {
    return std::make_unique<MultiChildRenderObjectElement>();
}

BuildContext& StateBase::context() const {
    return *element_;
}

void StateBase::setState(const std::function<void()>& fn) {
    if (fn) fn();
    // fn has already run even when the state is detached or disposed; only the rebuild request is
    // skipped then.
    if (element_ && !disposed_) element_->markNeedsBuild();
}

namespace {
class StatefulBuilderState : public State<StatefulBuilder> {
  public:
    WidgetPtr build(BuildContext& context) override {
        // A null builder builds nothing.
        if (!widget().builder) return nullptr;
        // The hook captures this state, so calling it goes through setState here, which requests
        // no rebuild once the state is disposed or detached.
        return widget().builder(context, [this](const std::function<void()>& fn) { setState(fn); });
    }
};
}  // namespace

std::unique_ptr<StateBase> StatefulBuilder::createState() const {
    return std::make_unique<StatefulBuilderState>();
}

}  // namespace ui
