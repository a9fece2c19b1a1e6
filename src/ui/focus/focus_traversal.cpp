/*
 * Derives Tab and arrow-key targets from the focus tree and the window rectangles of nodes. For
 * Tab, collectLevel gathers the placed nodes of one level, passing through plain nodes but
 * stopping at traversal groups; sortInReadingOrder arranges them in rows; appendInOrder expands
 * each group in place by recursion. Both searches stay inside the current node's nearest scope.
 */
#include "ui/focus/focus_traversal.h"

#include "ui/focus/focus_node.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {
namespace {

struct Placed {
    FocusNode* node;
    QRectF rect;
};

// Each pass takes the topmost remaining item as the row's band and pulls in every item whose
// vertical centre lies within it. With the front at top 0 and height 20, an item centred at 10
// joins, while one centred at 25 waits for a later row. The front's own centre always lies inside
// its non-empty rectangle, so every pass shrinks the list and the loop ends.
std::vector<Placed> sortInReadingOrder(std::vector<Placed> items) {
    std::stable_sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
        if (a.rect.top() != b.rect.top()) return a.rect.top() < b.rect.top();
        return a.rect.left() < b.rect.left();
    });
    std::vector<Placed> out;
    out.reserve(items.size());
    while (!items.empty()) {
        const QRectF band = items.front().rect;
        const bool rtl = items.front().node->textDirection() == TextDirection::rtl;
        std::vector<Placed> row;
        std::vector<Placed> rest;
        for (const Placed& p : items) {
            const double cy = p.rect.center().y();
            (cy >= band.top() && cy <= band.bottom() ? row : rest).push_back(p);
        }
        std::stable_sort(row.begin(), row.end(), [rtl](const Placed& a, const Placed& b) {
            return rtl ? a.rect.right() > b.rect.right() : a.rect.left() < b.rect.left();
        });
        out.insert(out.end(), row.begin(), row.end());
        items = std::move(rest);
    }
    return out;
}

// The traversable nodes and traversal groups below `root` that are not inside a group below
// `root`; `extra` is placed too when it has a rectangle.
void collectLevel(const FocusNode& root, const FocusNode* extra, std::vector<Placed>& items) {
    for (FocusNode* c : root.children()) {
        // A group is placed as one box and not entered here; a group without a rectangle drops out
        // along with everything it contains.
        if (c->isTraversalGroup()) {
            if (const QRectF r = c->rect(); !r.isEmpty()) items.push_back({c, r});
            continue;
        }
        // `extra` gives a non-traversable current node a place, and recursion continues below
        // plain nodes either way.
        if (c->traversable() || c == extra) {
            if (const QRectF r = c->rect(); !r.isEmpty()) items.push_back({c, r});
        }
        collectLevel(*c, extra, items);
    }
}

void appendInOrder(const FocusNode& root, const FocusNode* extra, std::vector<FocusNode*>& out) {
    std::vector<Placed> items;
    collectLevel(root, extra, items);
    for (const Placed& p : sortInReadingOrder(std::move(items))) {
        if (p.node->isTraversalGroup()) {
            // A group is listed itself only when it is `extra`, just before its contents.
            if (p.node == extra) out.push_back(p.node);
            appendInOrder(*p.node, extra, out);
        } else {
            out.push_back(p.node);
        }
    }
}

}  // namespace

std::vector<FocusNode*> readingOrder(FocusNode& scope) {
    std::vector<FocusNode*> out;
    appendInOrder(scope, nullptr, out);
    return out;
}

FocusNode* nextInReadingOrder(FocusNode& current, bool forward) {
    FocusNode* scope = current.nearestScope();
    if (!scope) return nullptr;
    std::vector<FocusNode*> order;
    // Current is passed as extra unless it is the scope, so even a node skipped by traversal is
    // found by its rectangle.
    appendInOrder(*scope, &current == scope ? nullptr : &current, order);
    const bool listed = current.traversable();
    const auto at = std::find(order.begin(), order.end(), &current);
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    if (at == order.end()) {
        if (order.empty()) return nullptr;
        return forward ? order.front() : order.back();
    }
    std::ptrdiff_t i = at - order.begin();
    for (std::ptrdiff_t step = 0; step < n; ++step) {
        // Adding n keeps the index non-negative: with n = 3 and i = 0 going back, (-1 % 3 + 3) % 3
        // = 2.
        i = ((forward ? i + 1 : i - 1) % n + n) % n;
        FocusNode* candidate = order[static_cast<size_t>(i)];
        // A current node listed only as extra is never returned, so if it stands alone the result
        // is null; a traversable node standing alone is returned itself.
        if (candidate != &current || listed) return candidate;
    }
    return nullptr;
}

// Candidates in band (overlapping current across the direction) beat all others; out-of-band ones
// score hypot(gap, centre offset). Moving down from (0,0,100,20), a box at top 30, left 50, width
// 100 is in band at distance 10. A box at top 25, left 200, width 50 scores hypot(5, 175) ≈ 175.
FocusNode* nodeInDirection(FocusNode& current, FocusDirection direction) {
    FocusNode* scope = current.nearestScope();
    const QRectF from = current.rect();
    if (!scope || from.isEmpty()) return nullptr;
    const bool vertical = direction == FocusDirection::up || direction == FocusDirection::down;
    const double slack = 0.5;  // boxes that touch or overlap by rounding still count as beside
    FocusNode* best = nullptr;
    bool bestInBand = false;
    double bestDistance = std::numeric_limits<double>::infinity();
    double bestCross = std::numeric_limits<double>::infinity();
    for (FocusNode* n : scope->descendants()) {
        if (n == &current || !n->traversable()) continue;
        const QRectF r = n->rect();
        double distance = 0;
        switch (direction) {
            case FocusDirection::up:
                distance = from.top() - r.bottom();
                break;
            case FocusDirection::down:
                distance = r.top() - from.bottom();
                break;
            case FocusDirection::left:
                distance = from.left() - r.right();
                break;
            case FocusDirection::right:
                distance = r.left() - from.right();
                break;
        }
        // Overlap along the direction beyond the slack means the box is not on that side.
        if (distance < -slack) continue;
        const bool inBand = vertical ? r.right() > from.left() && r.left() < from.right()
                                     : r.bottom() > from.top() && r.top() < from.bottom();
        const double cross = vertical ? std::abs(r.center().x() - from.center().x())
                                      : std::abs(r.center().y() - from.center().y());
        if (!inBand) distance = std::hypot(std::max(distance, 0.0), cross);
        const bool better = inBand != bestInBand ? inBand
                                                 : (distance < bestDistance ||
                                                    (distance == bestDistance && cross < bestCross));
        if (!best || better) {
            best = n;
            bestInBand = inBand;
            bestDistance = distance;
            bestCross = cross;
        }
    }
    return best;
}

}  // namespace ui
