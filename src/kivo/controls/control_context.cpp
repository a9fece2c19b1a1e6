/*
 * Gives a control's build function one object over the arguments its factory passed: the control
 * and its children, the inherited disabled and adaptive flags, an attribute reader, child
 * construction through args.createChild, and session calls through args.backend. The constructor
 * resolves disabled and adaptive once, and buildChild and childBuilder pass both on in every child
 * request. The methods that return std::function copy what they need when they are created,
 * because this context only references its args and build context.
 */
#include "kivo/controls/control_context.h"

#include "kivo/app/kivo_app_services.h"
#include "kivo/controls/control_wrappers.h"
#include "kivo/kivo_server.h"
#include "kivo/platform_services.h"

namespace kivo::controls {

// args is kept by reference, so it must outlive this context. disabled_ is the OR of the control's
// own flag and its parent's, so a disabled parent disables every descendant.
ControlContext::ControlContext(ui::BuildContext& context, const ControlArgs& args)
    : context_(context),
      args_(args),
      attrs_(args.viewModel.control, context),
      disabled_(args.viewModel.control.isDisabled() || args.parentDisabled),
      adaptive_(args.viewModel.control.isAdaptive() ? args.viewModel.control.isAdaptive()
                                                    : args.parentAdaptive) {}

// Hidden children are skipped even when their name matches, and the match is returned as a copy.
std::optional<Control> ControlContext::childNamed(QStringView name) const {
    for (const Control& child : children()) {
        if (child.isVisible() && child.name() && *child.name() == name) return child;
    }
    return std::nullopt;
}

ui::WidgetPtr ControlContext::buildChildNamed(QStringView name) const {
    const std::optional<Control> child = childNamed(name);
    return child ? buildChild(*child) : nullptr;
}

ui::WidgetList ControlContext::buildVisibleChildren() const {
    ui::WidgetList widgets;
    for (const Control& child : children()) {
        // Only visible children are built, and a null from buildChild (no createChild) still
        // occupies its slot in the list.
        if (child.isVisible()) widgets.push_back(buildChild(child));
    }
    return widgets;
}

ui::WidgetPtr ControlContext::buildChild(const Control& child) const {
    // Without a createChild function every child builds to null.
    if (!args_.createChild) return nullptr;
    // The request carries only the child's id, this control as parent and the resolved flags;
    // nextChild stays empty.
    return args_.createChild(
        {.parent = control(), .id = child.id(), .parentDisabled = disabled_, .parentAdaptive = adaptive_});
}

std::function<ui::WidgetPtr(const Control& child)> ControlContext::childBuilder() const {
    // The factory, a copy of this control and both flags are captured by value, so the builder
    // still works after this context is gone.
    return [create = args_.createChild, parent = control(), disabled = disabled_,
            adaptive = adaptive_](const Control& child) -> ui::WidgetPtr {
        if (!create) return nullptr;
        return create(
            {.parent = parent, .id = child.id(), .parentDisabled = disabled, .parentAdaptive = adaptive});
    };
}

ui::WidgetPtr ControlContext::constrained(ui::WidgetPtr widget) const {
    return constrainedControl(context_, std::move(widget), parent(), control());
}

ui::WidgetPtr ControlContext::base(ui::WidgetPtr widget) const {
    return baseControl(context_, std::move(widget), parent(), control());
}

void ControlContext::sendEvent(const QString& name, const QString& data) const {
    // Does nothing when there is no backend.
    if (args_.backend) args_.backend->triggerControlEvent(id(), name, data);
}

std::function<void()> ControlContext::eventSender(const QString& name, const QString& data) const {
    // Copies the backend pointer, id, name and data, so the callback does not touch this context
    // when it runs.
    return [backend = args_.backend, id = id(), name, data] {
        if (backend) backend->triggerControlEvent(id, name, data);
    };
}

std::function<void(const QString&, const QString&)> ControlContext::urlLauncher() const {
    // The services are held weakly, so the launcher does nothing once they are released or when
    // there were none at creation.
    return [services = std::weak_ptr<AppServices>(KivoAppServices::maybeOf(context_))](
               const QString& url, const QString& target) {
        if (const AppServicesPtr s = services.lock())
            s->server().platformServices().openWebBrowser(QUrl(url), {.windowName = target});
    };
}

std::function<void()> ControlContext::urlOpener(const QString& url, const QString& target) const {
    // Binds url and target to a freshly made launcher.
    return [launch = urlLauncher(), url, target] { launch(url, target); };
}

void ControlContext::updateState(const PropList& props, ControlUpdateTargets targets) const {
    if (args_.backend) args_.backend->updateControlState(id(), props, targets);
}

}  // namespace kivo::controls
