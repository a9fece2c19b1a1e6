#include "ui/focus/focus_traversal.h"

#include "ui/focus/focus_node.h"

#include <QRectF>
#include <algorithm>

namespace ui {
namespace {

struct Placed {
    FocusNode* node;
    QRectF rect;
};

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

std::vector<Placed> traversableBelow(FocusNode& scope) {
    std::vector<Placed> items;
    for (FocusNode* n : scope.descendants())
        if (n->traversable()) items.push_back({n, n->rect()});
    return items;
}

}  // namespace

std::vector<FocusNode*> readingOrder(FocusNode& scope) {
    std::vector<FocusNode*> out;
    for (const Placed& p : sortInReadingOrder(traversableBelow(scope))) out.push_back(p.node);
    return out;
}

FocusNode* nextInReadingOrder(FocusNode& current, bool forward) {
    FocusNode* scope = current.nearestScope();
    if (!scope) return nullptr;
    std::vector<Placed> items = traversableBelow(*scope);
    if (items.empty()) return nullptr;
    const bool listed =
        std::any_of(items.begin(), items.end(), [&current](const Placed& p) { return p.node == &current; });
    const QRectF currentRect = current.rect();
    const bool placeable = &current != scope && !currentRect.isEmpty();
    if (!listed && placeable) items.push_back({&current, currentRect});
    const std::vector<Placed> order = sortInReadingOrder(std::move(items));
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const auto at =
        std::find_if(order.begin(), order.end(), [&current](const Placed& p) { return p.node == &current; });
    if (at == order.end()) return forward ? order.front().node : order.back().node;
    std::ptrdiff_t i = at - order.begin();
    for (std::ptrdiff_t step = 0; step < n; ++step) {
        i = ((forward ? i + 1 : i - 1) % n + n) % n;
        if (order[static_cast<size_t>(i)].node != &current || listed)
            return order[static_cast<size_t>(i)].node;
    }
    return nullptr;
}

}  // namespace ui
