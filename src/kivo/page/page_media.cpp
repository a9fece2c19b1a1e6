/*
 * Keeps the store in step with the window's media. PageMedia binds to the page media view model
 * and hands it to a watcher that draws an empty box. On each build the watcher compares the media
 * query's size, platform brightness and system paddings with the view model and the store, and
 * dispatches a change action only for what differs. Before registration a new size goes to the
 * store at once. After registration it waits for the debouncer and is then sent together with the
 * window media that is read at that moment.
 */
#include "kivo/page/page_media.h"

#include "kivo/app/kivo_app_services.h"
#include "kivo/utils/debouncer.h"
#include "kivo/widgets/store_bindings.h"
#include "ui/foundation/clock.h"
#include "ui/foundation/debug.h"
#include "ui/widgets/media_query.h"
#include "ui/widgets/sized_box.h"

namespace kivo {

using ui::material::Brightness;

namespace {

// Copies the four sides of the insets into the store's padding record.
PaddingData paddingData(const ui::EdgeInsets& e) {
    return {.top = e.top, .right = e.right, .bottom = e.bottom, .left = e.left};
}

class PageMediaWatcher : public ui::StatefulWidget {
  public:
    explicit PageMediaWatcher(PageMediaViewModel vm) : viewModel(std::move(vm)) {}
    const PageMediaViewModel viewModel;
    std::unique_ptr<ui::StateBase> createState() const override;
};

class PageMediaWatcherState : public ui::State<PageMediaWatcher> {
  public:
    // The debouncer belongs to this state and is disposed with it.
    void dispose() override { sizeDebouncer_.dispose(); }

    ui::WidgetPtr build(ui::BuildContext& context) override {
        const PageMediaViewModel& vm = widget().viewModel;
        const ui::MediaQueryData media = ui::MediaQuery::of(context);
        AppServicesPtr services = KivoAppServices::maybeOf(context);
        // Reporting needs both a store and the app services; without either, the watcher only
        // draws its empty box.
        if (vm.store && services) report(vm, media, services);
        return ui::make<ui::SizedBox>({.width = 0.0, .height = 0.0});
    }

  private:
    void report(const PageMediaViewModel& vm, const ui::MediaQueryData& media,
                const AppServicesPtr& services) {
        Store* store = vm.store;
        KivoServer* server = &services->server();
        // An empty size is never reported. After registration, each change restarts the 250 ms
        // wait, so only the last size of a burst is sent.
        if (media.size != vm.size && !media.size.isEmpty()) {
            if (!vm.isRegistered) {
                store->dispatch(PageSizeChangeAction{.size = media.size, .server = server});
            } else {
                // Only a weak pointer is captured: if the services are gone when the debounce
                // fires or the window media arrives, the report is dropped.
                std::weak_ptr<AppServices> weak = services;
                const QSizeF size = media.size;
                sizeDebouncer_.run([weak, size] {
                    auto s = weak.lock();
                    if (!s) return;
                    // The size captured when the change was seen is the one sent, alongside the
                    // window data handed to the callback.
                    s->server().platformServices().readWindowMedia(
                        [weak, size](const WindowMediaData& window) {
                            if (auto s2 = weak.lock())
                                s2->store().dispatch(PageSizeChangeAction{
                                    .size = size, .window = window, .server = &s2->server()});
                        });
                });
            }
        } else {
            ui::debugPrint(QStringLiteral("Page size did not change."));
        }

        // Only a dark platform brightness maps to dark; every other value counts as light.
        const Brightness brightness =
            media.platformBrightness == ui::PlatformBrightness::dark ? Brightness::dark : Brightness::light;
        if (brightness != vm.displayBrightness)
            store->dispatch(PageBrightnessChangeAction{.brightness = brightness, .server = server});
        else
            ui::debugPrint(QStringLiteral("Page brightness did not change."));

        const PageMediaData data{.padding = paddingData(media.padding),
                                 .viewPadding = paddingData(media.viewPadding),
                                 .viewInsets = paddingData(media.viewInsets)};
        // Compared with the store's current media, not the view model. Example: after a report at
        // 0 ms, a change seen at 30 ms fails 30 > 50 and is dropped for good; a change at 60 ms is
        // sent and becomes the new mark.
        if (!(data == store->state().media)) {
            const double now = ui::Clock::current()->nowMs();
            if (!lastMediaMs_ || now - *lastMediaMs_ > 50.0) {
                lastMediaMs_ = now;
                store->dispatch(PageMediaChangeAction{.media = data, .server = server});
            }
        } else {
            ui::debugPrint(QStringLiteral("Page media data did not change."));
        }
    }

    Debouncer sizeDebouncer_{250};
    // Time of the last dispatched media report; it stays empty until the first report, so the
    // first change always goes out.
    std::optional<double> lastMediaMs_;
};

std::unique_ptr<ui::StateBase> PageMediaWatcher::createState() const {
    return std::make_unique<PageMediaWatcherState>();
}

}  // namespace

// The page media binding supplies the view model that the watcher compares against.
ui::WidgetPtr PageMedia::build(ui::BuildContext&) const {
    return withPageMedia([](ui::BuildContext&, const PageMediaViewModel& vm) {
        return std::make_shared<PageMediaWatcher>(vm);
    });
}

}  // namespace kivo
