#pragma once

#include "kivo/models/page_args_model.h"
#include "kivo/window/window_attributes.h"
#include "kivo/window/window_operations.h"

#include <QObject>

#include <memory>
#include <optional>

// Keeps the desktop window in step with the page's window attributes. It remembers the value it
// applied last for every attribute and calls the window operations only for what differs from
// it, so a page rebuilt with the same attributes touches nothing. The page holds one updater for
// its lifetime (a new page starts with nothing applied) and hands it the attributes at each build:
//
//   WindowUpdater updater(std::make_shared<QtWindowOperations>(quickWindow));
//   updater.update(readWindowAttributes(page), pageArgs);
//
// Rules beyond "apply what changed":
//   - size, position and centering wait while full screen is asked for; position waits while a
//     centering token is given;
//   - "windowMinimized" false restores only when "windowMaximized" is false;
//   - the centering and closing tokens act once per new non-empty text;
//   - frameless has no way back; destroy and wait-until-ready act at every update while true;
//   - a relative icon path is resolved against the page arguments (unchanged without them).
// An operation that throws ends the update with the debug line "ERROR updating window: ..."; what
// was not applied yet is tried again at the next update.
namespace kivo {

class WindowUpdater {
  public:
    explicit WindowUpdater(std::shared_ptr<WindowOperations> operations);
    ~WindowUpdater();
    WindowUpdater(const WindowUpdater&) = delete;
    WindowUpdater& operator=(const WindowUpdater&) = delete;

    // Starts the update and returns at once: it runs at the next turn of the event loop (a
    // pending update is dropped when the updater goes). Updates run in the order started, each
    // comparing with what the ones before it applied.
    void update(const WindowAttributes& attributes, std::optional<PageArgsModel> pageArgs = std::nullopt);

    // The update itself, run now. Returns false when an operation failed.
    bool applyNow(const WindowAttributes& attributes,
                  const std::optional<PageArgsModel>& pageArgs = std::nullopt);

    // The values applied last (absent: never applied). The title is held as applied, so the
    // empty text once an absent title was applied.
    const WindowAttributes& applied() const { return applied_; }

    WindowOperations& operations() const { return *operations_; }

  private:
    void runSteps(const WindowAttributes& a, const std::optional<PageArgsModel>& pageArgs);

    std::shared_ptr<WindowOperations> operations_;
    WindowAttributes applied_;
    std::unique_ptr<QObject> context_;
};

}  // namespace kivo
