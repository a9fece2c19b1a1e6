// Focus traversal: the order Tab moves focus in within a scope (reading order, traversal groups
// kept together) and the node an arrow key moves focus to.
#pragma once

#include <vector>

namespace ui {

class FocusNode;

// The traversable nodes below `scope` (nested scopes included) in reading order: rows from top to
// bottom; within a row left to right, or right to left where the row's first node reads right to
// left. A row is the topmost remaining node and every node whose vertical centre lies within it.
// A traversal group (FocusNode::isTraversalGroup) is placed as one box among its siblings, and its
// nodes follow one another in the group's own reading order.
std::vector<FocusNode*> readingOrder(FocusNode& scope);

// The traversable node after `current` (before it when `forward` is false) in the reading order
// of its nearest scope, wrapping around at the ends. When `current` is not in that order (a scope,
// a node skipped by traversal) its place is taken from its rectangle, or the order starts over.
// Null when the scope has nothing to traverse.
FocusNode* nextInReadingOrder(FocusNode& current, bool forward);

enum class FocusDirection { up, down, left, right };

// The traversable node of `current`'s nearest scope that an arrow key in `direction` moves to:
// among the nodes wholly on that side of `current`, those sharing its column (or row) come first,
// the nearest of them wins. Null when there is none (no wrapping).
FocusNode* nodeInDirection(FocusNode& current, FocusDirection direction);

}  // namespace ui
