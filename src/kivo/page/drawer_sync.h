#pragma once

#include "kivo/kivo_control_backend.h"
#include "kivo/models/control.h"
#include "ui/foundation/key.h"
#include "ui/foundation/timer.h"

#include <optional>

// Keeps a page scaffold's two drawers in step with their controls' "open" attributes. Which drawer
// the client opened is remembered in the owner's (view's or pagelet's) local state, as
// "drawerOpened" and "endDrawerOpened". A drawer the user closed is written back as closed
// ("open" = "false", locally and on the server) and reported with "dismiss".
namespace kivo::controls {

class DrawerSync {
  public:
    struct Drawers {
        std::optional<Control> start;
        std::optional<Control> end;
    };

    // Run after each frame of the owner: compares the scaffold (found through `scaffoldKey`) with
    // the drawers' attributes and the remembered flags, and opens or closes what differs.
    void afterFrame(const ui::GlobalKey& scaffoldKey, const Control& owner, const Drawers& drawers,
                    KivoControlBackend* backend);

    // The scaffold reported a drawer's change: a closed drawer is dismissed.
    static void drawerChanged(bool opened, const Control& owner, const std::optional<Control>& drawer,
                              bool end, KivoControlBackend* backend);

  private:
    void syncOne(const ui::GlobalKey& scaffoldKey, const Control& owner, const Control& drawer, bool end,
                 KivoControlBackend* backend);
    ui::Timer openTimers_[2];  // the delayed openings die with the owner
    bool pendingOpen_[2] = {false, false};
};

}  // namespace kivo::controls
