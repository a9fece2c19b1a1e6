/*
 * Turns render boxes into accessibility information. Semantics and MergeSemantics create
 * RenderSemanticsAnnotations boxes that store their properties and publish a Qt accessibility
 * role, name and description each time the properties are set. semanticsTree walks the render tree
 * from a root and makes a node for each annotation box; plain boxes add no node, and their
 * children attach to the nearest annotated ancestor. Under a merging box the whole subtree is
 * folded into that one node through absorb, with texts appended to the label.
 * performSemanticsAction then looks up a handler in a node's action map.
 */
#include "ui/widgets/semantics.h"

#include "ui/qt_private/qt_private.h"

#include <QAccessible>

namespace ui {

namespace {

// Overwrites only when the other side holds a value, so an unset flag never erases a set one.
template <class T>
void over(std::optional<T>& mine, const std::optional<T>& theirs) {
    if (theirs) mine = theirs;
}

// The closest Qt accessibility role of an annotation.
QAccessible::Role roleOf(const SemanticsProperties& p) {
    // The checks run in a fixed order, so a box marked as both button and link reports Button. A
    // checked or toggled value that is present, true or false, gives CheckBox, and a label with no
    // other role gives StaticText.
    if (p.button.value_or(false)) return QAccessible::Button;
    if (p.link.value_or(false)) return QAccessible::Link;
    if (p.slider.value_or(false)) return QAccessible::Slider;
    if (p.textField.value_or(false)) return QAccessible::EditableText;
    if (p.image.value_or(false)) return QAccessible::Graphic;
    if (p.header.value_or(false)) return QAccessible::Heading;
    if (p.checked || p.toggled) return QAccessible::CheckBox;
    return p.label ? QAccessible::StaticText : QAccessible::NoRole;
}

void publish(RenderBox& box, const SemanticsProperties& p) {
    // The description falls back from hint to tooltip, then to an empty string.
    qt_private::setAccessibleAnnotation(&box, roleOf(p), p.label.value_or(QString()),
                                        p.hint.value_or(p.tooltip.value_or(QString())));
}

void appendLabel(SemanticsProperties& p, const QString& text) {
    if (text.isEmpty()) return;
    // Joins with a newline only when a non-empty label already exists, so "OK" plus "Cancel" gives
    // "OK\nCancel"; empty text is ignored.
    p.label = p.label && !p.label->isEmpty() ? *p.label + QLatin1Char('\n') + text : text;
}

// Folds every annotation and text of `box`'s subtree into `into`.
void foldInto(SemanticsProperties& into, RenderBox* box) {
    // The box's own annotation is absorbed before its debug text is appended, and then its
    // children follow in order.
    if (auto* a = dynamic_cast<RenderSemanticsAnnotations*>(box)) into.absorb(a->properties());
    appendLabel(into, box->debugText());
    for (RenderBox* child : box->children()) foldInto(into, child);
}

void collect(SemanticsNode& parent, RenderBox* box) {
    if (auto* a = dynamic_cast<RenderSemanticsAnnotations*>(box)) {
        SemanticsNode node{.box = box, .rect = box->globalRect(), .properties = a->properties()};
        // A merging box keeps its own properties and pulls everything beneath into them, so none
        // of its descendants become separate nodes.
        if (a->mergeAllDescendants()) {
            for (RenderBox* child : box->children()) foldInto(node.properties, child);
        } else {
            for (RenderBox* child : box->children()) collect(node, child);
        }
        parent.children.push_back(std::move(node));
        return;
    }
    // An unannotated box adds no node, and its children are collected straight into the parent.
    for (RenderBox* child : box->children()) collect(parent, child);
}

}  // namespace

void SemanticsProperties::absorb(const SemanticsProperties& o) {
    // Each flag from o replaces this one only where o has a value.
    for (auto [mine, theirs] : {std::pair{&enabled, &o.enabled},
                                {&checked, &o.checked},
                                {&selected, &o.selected},
                                {&toggled, &o.toggled},
                                {&expanded, &o.expanded},
                                {&hidden, &o.hidden},
                                {&button, &o.button},
                                {&slider, &o.slider},
                                {&textField, &o.textField},
                                {&image, &o.image},
                                {&link, &o.link},
                                {&header, &o.header},
                                {&liveRegion, &o.liveRegion},
                                {&obscured, &o.obscured},
                                {&multiline, &o.multiline},
                                {&focused, &o.focused},
                                {&readOnly, &o.readOnly},
                                {&focusable, &o.focusable}})
        over(*mine, *theirs);
    // container is sticky: once true, absorbing never turns it back to false.
    container = container || o.container;
    // The label is joined with the existing one rather than replaced.
    if (o.label) appendLabel(*this, *o.label);
    for (auto [mine, theirs] : {std::pair{&value, &o.value},
                                {&increasedValue, &o.increasedValue},
                                {&decreasedValue, &o.decreasedValue},
                                {&hint, &o.hint},
                                {&onTapHint, &o.onTapHint},
                                {&onLongPressHint, &o.onLongPressHint},
                                {&tooltip, &o.tooltip}})
        over(*mine, *theirs);
    over(maxValueLength, o.maxValueLength);
    // try_emplace keeps a handler already present, so for a duplicate action the first one
    // absorbed wins.
    for (const auto& [action, handler] : o.actions) actions.try_emplace(action, handler);
}

RenderSemanticsAnnotations::RenderSemanticsAnnotations(SemanticsProperties properties, bool merge)
    : merge_(merge) {
    // Going through setProperties publishes the annotation on the new box at once.
    setProperties(std::move(properties));
}

void RenderSemanticsAnnotations::setProperties(SemanticsProperties properties) {
    properties_ = std::move(properties);
    publish(*this, properties_);
}

RenderBox* Semantics::createRenderObject(BuildContext&) const {
    return new RenderSemanticsAnnotations(properties, false);
}

void Semantics::updateRenderObject(BuildContext&, RenderBox& renderObject) const {
    static_cast<RenderSemanticsAnnotations&>(renderObject).setProperties(properties);
}

RenderBox* MergeSemantics::createRenderObject(BuildContext&) const {
    // A merging box starts with empty properties; its content comes from folding its subtree when
    // the tree is built.
    return new RenderSemanticsAnnotations({}, true);
}

SemanticsNode semanticsTree(RenderBox* root) {
    SemanticsNode top;
    // A null root gives an empty node with no rect and no children.
    if (!root) return top;
    // The top node has no box; the root box itself still becomes a child node when it is
    // annotated.
    top.rect = root->globalRect();
    collect(top, root);
    return top;
}

bool performSemanticsAction(const SemanticsNode& node, SemanticsAction action, bool extendSelection) {
    const auto it = node.properties.actions.find(action);
    // A missing action or an empty handler returns false without calling anything.
    if (it == node.properties.actions.end() || !it->second) return false;
    it->second(extendSelection);
    return true;
}

}  // namespace ui
