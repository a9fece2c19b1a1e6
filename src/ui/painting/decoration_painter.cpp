/*
 * Routes a decoration's scene-graph update to the software or geometry node builder, chosen by the
 * item's window. Each call's outcome is tallied in process-wide atomic counters that
 * decorationNodeStats reads.
 */
#include "ui/painting/decoration_painter.h"

#include "ui/painting/decoration_nodes.h"
#include "ui/painting/scene_graph.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <atomic>

namespace ui {

namespace {

// Relaxed ordering is enough because the counters are independent tallies; a snapshot may
// therefore mix counts from calls still in flight.
std::atomic<std::uint64_t> keptCount{0}, updatedCount{0}, rebuiltCount{0};

void count(NodeUpdate outcome) {
    switch (outcome) {
        case NodeUpdate::kept:
            keptCount.fetch_add(1, std::memory_order_relaxed);
            break;
        case NodeUpdate::updated:
            updatedCount.fetch_add(1, std::memory_order_relaxed);
            break;
        case NodeUpdate::rebuilt:
            rebuiltCount.fetch_add(1, std::memory_order_relaxed);
            break;
    }
}

}  // namespace

DecorationNodeStats decorationNodeStats() {
    return {keptCount.load(std::memory_order_relaxed), updatedCount.load(std::memory_order_relaxed),
            rebuiltCount.load(std::memory_order_relaxed)};
}

QSGNode* updateDecorationNode(QSGNode* old, QQuickItem* item, const DecorationPaint& dp) {
    QQuickWindow* w = item->window();
    // Without a window or any decoration nothing is painted, so the old subtree is deleted and no
    // outcome is counted.
    if (!w || (!dp.decoration && !dp.shapeDecoration)) {
        delete old;
        return nullptr;
    }
    NodeUpdate outcome = NodeUpdate::rebuilt;
    QSGNode* node = usesSoftwareRenderer(w) ? updateSoftwareDecorationNode(old, w, dp, &outcome)
                                            : updateGeometryDecorationNode(old, w, dp, &outcome);
    count(outcome);
    return node;
}

}  // namespace ui
