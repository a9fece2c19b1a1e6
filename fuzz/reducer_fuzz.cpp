// Message parsing and the reducer: each line of the input is one received message text, applied
// to the state the way the session client applies it. After every message the control tree
// must still be a tree: the page exists, every listed child that exists names its lister as
// parent, no control lists a child twice, and no chain of parents loops.

#include "fuzz_support.h"

#include "kivo/errors.h"
#include "kivo/message_actions.h"
#include "kivo/reducers.h"

#include <QSet>

namespace {

void checkTree(const kivo::ControlMap& controls) {
    using kivo::fuzz::fail;
    if (!controls.contains(QStringLiteral("page"))) fail(QStringLiteral("the page is gone"));
    controls.forEach([&](const QString& id, const kivo::Control& control) {
        if (control.id() != id) fail(QStringLiteral("control %1 is stored under %2").arg(control.id(), id));
        QSet<QString> seen;
        for (const QString& child : control.childIds()) {
            if (seen.contains(child)) fail(QStringLiteral("%1 lists %2 twice").arg(id, child));
            seen.insert(child);
            const kivo::Control* c = controls.find(child);
            if (c && c->parentId() != id)
                fail(QStringLiteral("%1 lists %2, whose parent is %3").arg(id, child, c->parentId()));
        }
        // Every chain of parents ends: at most one step per control.
        QString up = control.parentId();
        for (qsizetype steps = 0; !up.isEmpty(); ++steps) {
            if (steps > controls.size()) fail(QStringLiteral("the parents of %1 loop").arg(id));
            const kivo::Control* parent = controls.find(up);
            if (!parent) break;
            up = parent->parentId();
        }
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kivo::AppState state = kivo::AppState::initial();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& line : input.split('\n')) {
        try {
            const auto action = kivo::actionFromMessage(kivo::Message::fromUtf8(line), nullptr);
            if (!action) continue;
            state = kivo::appReducer(state, *action);
        } catch (const kivo::KivoError&) {
            continue;  // dropped, as the client drops it; the state stays as it was
        }
        checkTree(state.controls);
    }
    return 0;
}
