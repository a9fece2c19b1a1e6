#pragma once

#include "kivo/models/control_view_model.h"
#include "kivo/models/page_args_model.h"
#include "kivo/models/page_view_models.h"
#include "kivo/widgets/store_provider.h"

#include <QStringList>

#include <functional>
#include <optional>

// The bindings controls mix in: each returns a widget bound to one slice of the store that
// rebuilds with `builder` only when that slice changed.
namespace kivo {

template <typename ViewModel>
using BindingBuilder = std::function<ui::WidgetPtr(ui::BuildContext& context, const ViewModel& viewModel)>;

// The controls of `ids` that exist; states in which one of them is missing are ignored.
ui::WidgetPtr withControls(const QStringList& ids, BindingBuilder<ControlsViewModel> builder);
// `control` with its visible descendants.
ui::WidgetPtr withControlTree(const Control& control, BindingBuilder<ControlTreeViewModel> builder);
// The nearest "radiogroup" above `id`; states in which `id` is missing are ignored.
ui::WidgetPtr withControlAncestor(const QString& id, BindingBuilder<ControlAncestorViewModel> builder);
ui::WidgetPtr withPageArgs(BindingBuilder<PageArgsModel> builder);
ui::WidgetPtr withPageSize(BindingBuilder<PageSizeViewModel> builder);
// The target platform named by the page's "platform" attribute.
ui::WidgetPtr withPagePlatform(BindingBuilder<ui::material::TargetPlatform> builder);
ui::WidgetPtr withPageMedia(BindingBuilder<PageMediaViewModel> builder);

// The control of `id` with its children, or nothing while it is not in the store (states without
// it are ignored, so the last view model stays). For views and other parts a parent draws itself.
ui::WidgetPtr withControl(const QString& id, BindingBuilder<std::optional<ControlViewModel>> builder,
                          ui::Key key = {});

}  // namespace kivo
