#include "kivo/widgets/store_bindings.h"

namespace kivo {

using ui::material::TargetPlatform;

namespace {

template <typename ViewModel>
ui::WidgetPtr connect(typename StoreConnector<ViewModel>::Converter converter,
                      BindingBuilder<ViewModel> builder,
                      typename StoreConnector<ViewModel>::SkipTest skip = {}, ui::Key key = {}) {
    return ui::make<StoreConnector<ViewModel>>({.key = std::move(key),
                                                .converter = std::move(converter),
                                                .skip = std::move(skip),
                                                .builder = std::move(builder)});
}

}  // namespace

// Ids are captured by value, so the converter and the skip test keep their own copy of the list.
ui::WidgetPtr withControls(const QStringList& ids, BindingBuilder<ControlsViewModel> builder) {
    return connect<ControlsViewModel>(
        [ids](Store& store, const AppState& state) {
            // The store is handed to the view model together with the state.
            return ControlsViewModel::fromState(state, ids, &store);
        },
        std::move(builder),
        [ids](const AppState& state) { return ControlsViewModel::anyMissing(state, ids); });
}

ui::WidgetPtr withControlTree(const Control& control, BindingBuilder<ControlTreeViewModel> builder) {
    return connect<ControlTreeViewModel>(
        [control](Store&, const AppState& state) {
            const Control* current = state.controls.find(control.id());
            return ControlTreeViewModel::fromState(state, current ? *current : control);
        },
        std::move(builder));
}

ui::WidgetPtr withControlAncestor(const QString& id, BindingBuilder<ControlAncestorViewModel> builder) {
    return connect<ControlAncestorViewModel>(
        [id](Store&, const AppState& state) {
            // Without the id the converter gives an empty view model instead of calling fromState.
            if (!state.controls.contains(id)) return ControlAncestorViewModel{};
            return ControlAncestorViewModel::fromState(state, id);
        },
        std::move(builder), [id](const AppState& state) { return !state.controls.contains(id); });
}

ui::WidgetPtr withPageArgs(BindingBuilder<PageArgsModel> builder) {
    // No skip test: every state is converted, and the connector rebuilds whenever the page
    // arguments differ.
    return connect<PageArgsModel>([](Store&, const AppState& state) { return pageArgsModelFromState(state); },
                                  std::move(builder));
}

ui::WidgetPtr withPageSize(BindingBuilder<PageSizeViewModel> builder) {
    return connect<PageSizeViewModel>(
        [](Store&, const AppState& state) { return PageSizeViewModel::fromState(state); },
        std::move(builder));
}

ui::WidgetPtr withPagePlatform(BindingBuilder<TargetPlatform> builder) {
    return connect<TargetPlatform>([](Store&, const AppState& state) { return pagePlatformFromState(state); },
                                   std::move(builder));
}

ui::WidgetPtr withPageMedia(BindingBuilder<PageMediaViewModel> builder) {
    return connect<PageMediaViewModel>(
        [](Store& store, const AppState& state) { return PageMediaViewModel::fromState(state, &store); },
        std::move(builder));
}

ui::WidgetPtr withControl(const QString& id, BindingBuilder<std::optional<ControlViewModel>> builder,
                          ui::Key key) {
    return connect<std::optional<ControlViewModel>>(
        [id](Store& store, const AppState& state) -> std::optional<ControlViewModel> {
            // An id not in the store gives nothing, so the builder has to handle the empty case;
            // the skip test keeps later states without the id from replacing the last view model.
            if (!state.controls.contains(id)) return std::nullopt;
            return ControlViewModel::fromState(state, id, &store);
        },
        std::move(builder), [id](const AppState& state) { return !state.controls.contains(id); },
        std::move(key));
}

}  // namespace kivo
