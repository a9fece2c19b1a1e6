#pragma once

#include "kivo/kivo_control_backend.h"
#include "kivo/models/control.h"
#include "kivo/models/control_view_model.h"
#include "kivo/utils/attr_reader.h"
#include "ui/foundation/widget.h"

#include <QString>

#include <functional>
#include <optional>

// What a control's build function works with: its record and children, the values its parent
// handed down (disabled, adaptive, next child), one attribute reader, a way to build child
// controls, and the session operations its events and state changes go through.
namespace kivo::controls {

// How a parent builds one of its child controls (the control factory's createControl).
struct ChildRequest {
    std::optional<Control> parent;
    QString id;
    bool parentDisabled = false;
    std::optional<bool> parentAdaptive;
    ui::WidgetPtr nextChild;
};
using CreateChild = std::function<ui::WidgetPtr(const ChildRequest& request)>;

// What the factory hands a control: the values of its createControl call.
struct ControlArgs {
    ControlViewModel viewModel;
    std::optional<Control> parent;
    bool parentDisabled = false;
    std::optional<bool> parentAdaptive;
    ui::WidgetPtr nextChild;
    KivoControlBackend* backend = nullptr;
    CreateChild createChild;
};

class ControlContext {
  public:
    ControlContext(ui::BuildContext& context, const ControlArgs& args);

    ui::BuildContext& buildContext() const { return context_; }
    const Control& control() const { return args_.viewModel.control; }
    const QString& id() const { return control().id(); }
    const QList<Control>& children() const { return args_.viewModel.children; }
    const std::optional<Control>& parent() const { return args_.parent; }
    const AttrReader& attrs() const { return attrs_; }
    const ui::WidgetPtr& nextChild() const { return args_.nextChild; }
    // What the factory handed over (kept by controls that build again later in a context of their own).
    const ControlArgs& args() const { return args_; }
    // The session operations (null in tests that build controls without a session).
    KivoControlBackend* backend() const { return args_.backend; }

    // Its own "disabled" or its parent's; handed on to its children.
    bool disabled() const { return disabled_; }
    // Its own "adaptive" when set, else its parent's (for types that take the parent's flag).
    std::optional<bool> adaptive() const { return adaptive_; }

    // The first visible child whose control name is `name`.
    std::optional<Control> childNamed(QStringView name) const;
    // That child built, or null when there is none.
    ui::WidgetPtr buildChildNamed(QStringView name) const;
    // Every visible child built, in order.
    ui::WidgetList buildVisibleChildren() const;
    ui::WidgetPtr buildChild(const Control& child) const;
    // buildChild for later (item builders of lazy lists): holds what it needs by value.
    std::function<ui::WidgetPtr(const Control& child)> childBuilder() const;

    // Sends the event `name` of this control with `data`.
    void sendEvent(const QString& name, const QString& data = QString()) const;
    // A callback that sends the event later (captures what it needs by value).
    std::function<void()> eventSender(const QString& name, const QString& data = QString()) const;
    // A callback that hands an address to the platform's address launcher with a target window
    // name (web and mail addresses only); does nothing outside an application's services.
    std::function<void(const QString& url, const QString& target)> urlLauncher() const;
    // The launcher bound to `url` and `target`.
    std::function<void()> urlOpener(const QString& url, const QString& target = QString()) const;
    // `widget` inside the wrappers of the attributes all controls share (size, position, ...).
    ui::WidgetPtr constrained(ui::WidgetPtr widget) const;
    // `widget` inside the shorter chain: opacity, tooltip, direction and expansion.
    ui::WidgetPtr base(ui::WidgetPtr widget) const;

    // Changes this control's attributes locally and on the server.
    void updateState(const PropList& props, ControlUpdateTargets targets = {}) const;

  private:
    ui::BuildContext& context_;
    const ControlArgs& args_;
    AttrReader attrs_;
    bool disabled_ = false;
    std::optional<bool> adaptive_;
};

}  // namespace kivo::controls
