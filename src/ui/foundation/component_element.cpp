/*
 * Drives building for elements built from code. A component element builds once on mount and again
 * on each rebuild, and it reconciles the result with its one child through updateChild. Exceptions
 * from build, or from a state's initState or first didChangeDependencies, become an error widget
 * in the child's place. Exceptions in later state callbacks are printed and the build goes on. The
 * stateful element links its state to itself before initState and cuts that link after dispose.
 */
#include "ui/foundation/component_element.h"

#include "ui/foundation/debug.h"
#include "ui/foundation/error_widget.h"

#include <exception>

namespace ui {

WidgetPtr buildErrorWidgetFor(const Element& element, const QString& message) {
    debugPrint(QStringLiteral("Error building %1: %2").arg(element.widget().debugName(), message));
    return ErrorWidget::forMessage(message);
}

void ComponentElement::mount(Element* parent, int slot) {
    Element::mount(parent, slot);
    firstBuild();
}

void ComponentElement::performRebuild() {
    WidgetPtr built;
    try {
        // Every exception, std or not, is caught here, so one failing widget leaves the rest of
        // the tree building.
        built = build();
    } catch (const std::exception& e) {
        built = buildErrorWidgetFor(*this, QString::fromUtf8(e.what()));
    } catch (...) {
        built = buildErrorWidgetFor(*this, QStringLiteral("Unknown error"));
    }
    // The error widget goes through updateChild like any other result and replaces or updates the
    // old child.
    child_ = updateChild(std::move(child_), built, slot());
}

void ComponentElement::unmount() {
    if (child_) {
        // The child is unmounted before this element, so descendants go first.
        child_->unmount();
        child_.reset();
    }
    Element::unmount();
}

void ComponentElement::visitChildren(const std::function<void(Element*)>& visitor) const {
    if (child_) visitor(child_.get());
}

WidgetPtr StatelessElement::build() {
    return widgetAs<StatelessWidget>().build(*this);
}

void StatelessElement::update(WidgetPtr newWidget) {
    Element::update(std::move(newWidget));
    forceRebuild();
}

StatefulElement::StatefulElement(std::unique_ptr<StateBase> state) : state_(std::move(state)) {}
StatefulElement::~StatefulElement() = default;

void StatefulElement::firstBuild() {
    // Set before initState so the state can use its element and its widget there.
    state_->element_ = this;
    state_->widget_ = widgetPtr();
    try {
        state_->initState();
        state_->didChangeDependencies();
    } catch (const std::exception& e) {
        // initError_ is never cleared, so every later build of this element shows the error
        // widget.
        initError_ = QString::fromUtf8(e.what());
    } catch (...) {
        initError_ = QStringLiteral("Unknown error");
    }
    rebuild();
}

WidgetPtr StatefulElement::build() {
    if (!initError_.isEmpty()) return buildErrorWidgetFor(*this, initError_);
    return state_->build(*this);
}

void StatefulElement::performRebuild() {
    // Dependencies that changed since the last build are reported to the state just before it
    // builds.
    if (didChangeDependencies_) {
        didChangeDependencies_ = false;
        try {
            state_->didChangeDependencies();
        } catch (const std::exception& e) {
            debugPrint(
                QStringLiteral("Error in %1: %2").arg(widget().debugName(), QString::fromUtf8(e.what())));
        }
    }
    ComponentElement::performRebuild();
}

void StatefulElement::update(WidgetPtr newWidget) {
    // The old widget is held so that didUpdateWidgetBase receives it after the state already
    // points at the new one.
    WidgetPtr old = widgetPtr();
    Element::update(newWidget);
    state_->widget_ = std::move(newWidget);
    try {
        state_->didUpdateWidgetBase(*old);
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("Error in %1: %2").arg(widget().debugName(), QString::fromUtf8(e.what())));
    }
    forceRebuild();
}

void StatefulElement::didChangeDependencies() {
    didChangeDependencies_ = true;
    Element::didChangeDependencies();
}

void StatefulElement::unmount() {
    // Children are unmounted before dispose runs. The state is marked disposed and detached
    // afterwards, even if dispose threw a std::exception.
    ComponentElement::unmount();
    try {
        state_->dispose();
    } catch (const std::exception& e) {
        debugPrint(
            QStringLiteral("Error disposing %1: %2").arg(widget().debugName(), QString::fromUtf8(e.what())));
    }
    state_->disposed_ = true;
    state_->element_ = nullptr;
}

}  // namespace ui
