/*
 * Keeps a scaffold's start and end drawers matching their controls: afterFrame runs syncOne for
 * each drawer present, weighing the "open" attribute against the owner's remembered flag and the
 * drawer's shown position. A close seen in a frame and a close reported through drawerChanged both
 * end in dismiss. Each opening is deferred by its side's timer.
 */
#include "kivo/page/drawer_sync.h"

#include "kivo/utils/attr_reader.h"
#include "ui/material/scaffold.h"

namespace kivo::controls {

namespace {

// false names the start drawer and true the end one; the same bool indexes pendingOpen_ and
// openTimers_.
QString flagName(bool end) {
    return end ? QStringLiteral("endDrawerOpened") : QStringLiteral("drawerOpened");
}

void dismiss(const Control& owner, const Control& drawer, bool end, KivoControlBackend* backend) {
    owner.state().insert(flagName(end), false);
    if (!backend) return;
    backend->updateControlState(drawer.id(), {{QStringLiteral("open"), QStringLiteral("false")}});
    backend->triggerControlEvent(drawer.id(), QStringLiteral("dismiss"));
}

ui::material::ScaffoldState* scaffoldOf(const ui::GlobalKey& key) {
    return key.currentState<ui::material::ScaffoldState>();
}

}  // namespace

void DrawerSync::drawerChanged(bool opened, const Control& owner, const std::optional<Control>& drawer,
                               bool end, KivoControlBackend* backend) {
    if (!opened && drawer) dismiss(owner, *drawer, end, backend);
}

void DrawerSync::afterFrame(const ui::GlobalKey& scaffoldKey, const Control& owner, const Drawers& drawers,
                            KivoControlBackend* backend) {
    if (drawers.start) syncOne(scaffoldKey, owner, *drawers.start, false, backend);
    if (drawers.end) syncOne(scaffoldKey, owner, *drawers.end, true, backend);
}

void DrawerSync::syncOne(const ui::GlobalKey& scaffoldKey, const Control& owner, const Control& drawer,
                         bool end, KivoControlBackend* backend) {
    ui::material::ScaffoldState* scaffold = scaffoldOf(scaffoldKey);
    if (!scaffold) return;
    const bool flag = owner.state().value(flagName(end), false).toBool();
    // A drawer still sliding in (or about to) counts as open: only one the user brought back
    // to closed is dismissed.
    const bool shownOpen =
        pendingOpen_[end] || (end ? scaffold->endDrawerPosition() : scaffold->drawerPosition()) > 0.0;
    const bool wantOpen = AttrReader(drawer, AttrScope{}).flag(u"open", false);

    // Example: "open" becomes true while the flag is false, so this frame sets the flag and
    // schedules the opening; a frame before the timer fires sees pendingOpen_ true, so the drawer
    // is neither dismissed nor scheduled again.
    if (!shownOpen && flag) {
        // The user closed it.
        dismiss(owner, drawer, end, backend);
        return;
    }
    if (wantOpen && !flag) {
        // Opening one side first closes the other side if it is open.
        if (end && scaffold->isDrawerOpen()) scaffold->closeDrawer();
        if (!end && scaffold->isEndDrawerOpen()) scaffold->closeEndDrawer();
        owner.state().insert(flagName(end), true);
        // The key is copied into the timer's callback, which looks the scaffold up again when it
        // runs and does nothing if it is gone.
        ui::GlobalKey key = scaffoldKey;
        pendingOpen_[end] = true;
        openTimers_[end].start(1, [this, key, end] {
            pendingOpen_[end] = false;
            if (ui::material::ScaffoldState* s = scaffoldOf(key)) end ? s->openEndDrawer() : s->openDrawer();
        });
    } else if (!wantOpen && flag) {
        end ? scaffold->closeEndDrawer() : scaffold->closeDrawer();
        owner.state().insert(flagName(end), false);
    }
}

}  // namespace kivo::controls
