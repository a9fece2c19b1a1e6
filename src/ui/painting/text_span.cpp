/*
 * Walks a span tree depth first, taking a span's own text before its children in order, to flatten
 * its text, to find any set callback, and to compare two trees. Both comparisons check a span's
 * own members and its child count first, then recurse into the children pair by pair, so trees
 * whose text is nested differently compare unequal.
 */
#include "ui/painting/text_span.h"

namespace ui {

QString TextSpan::toPlainText() const {
    QString s = text;
    for (const TextSpan& c : children) s += c.toPlainText();
    return s;
}

bool TextSpan::hasCallbacks() const {
    if (onTap || onEnter || onExit) return true;
    for (const TextSpan& c : children)
        if (c.hasCallbacks()) return true;
    return false;
}

// Semantics label, spell-out, mouse cursor and callbacks are not compared, so spans that differ
// only in these are layout-equal.
bool TextSpan::layoutEquals(const TextSpan& o) const {
    if (text != o.text || style != o.style || children.size() != o.children.size()) return false;
    for (size_t i = 0; i < children.size(); ++i)
        if (!children[i].layoutEquals(o.children[i])) return false;
    return true;
}

// Callbacks are compared only by whether each is set, so two spans with different tap handlers
// still count as equal.
bool operator==(const TextSpan& a, const TextSpan& b) {
    if (a.text != b.text || a.style != b.style || a.semanticsLabel != b.semanticsLabel ||
        a.spellOut != b.spellOut || a.mouseCursor != b.mouseCursor || bool(a.onTap) != bool(b.onTap) ||
        bool(a.onEnter) != bool(b.onEnter) || bool(a.onExit) != bool(b.onExit) ||
        a.children.size() != b.children.size())
        return false;
    for (size_t i = 0; i < a.children.size(); ++i)
        if (!(a.children[i] == b.children[i])) return false;
    return true;
}

}  // namespace ui
