/*
 * Builds the toolkit's rich text spans from a control tree. parseTextSpans walks a node's children
 * and turns each "textspan" child into a span through parseInlineSpan. parseInlineSpan reads that
 * child's attributes and calls back into parseTextSpans for the child's own children. Event
 * handlers are attached only when the span is enabled and a send action exists. The handlers
 * capture the span's id and copies of the actions by value, so they hold no reference into the
 * tree.
 */
#include "kivo/utils/text_spans.h"

#include "kivo/utils/text_styles.h"
#include "ui/foundation/debug.h"

namespace kivo {

namespace {

ui::TextSpan parseInlineSpan(const ui::material::ColorScheme* theme, const ControlTreeViewModel& node,
                             bool parentDisabled, const SpanActions& actions) {
    const Control& c = node.control;
    const bool disabled = c.isDisabled() || parentDisabled;
    const QString id = c.id();
    const QString url = c.attrString(u"url", QString());
    const QString target = c.attrString(u"urltarget", QString());
    const bool onClick = c.attrBool(u"onclick", false);
    // Every handler below needs this flag, so when send is missing a span gets no tap at all, even
    // one that has only a url and would call nothing but open.
    const bool canSend = !disabled && bool(actions.send);

    // Children are parsed with parentDisabled, not with this span's own disabled, so disabling one
    // span leaves its children's events live.
    ui::TextSpan span{.text = c.attrString(u"text", QString()),
                      .style = parseTextStyle(theme, c, u"style"),
                      .children = parseTextSpans(theme, node, parentDisabled, actions),
                      .semanticsLabel = c.attrString(u"semanticslabel", QString()),
                      .spellOut = c.attrBool(u"spellout")};
    if ((onClick || !url.isEmpty()) && canSend) {
        // The address opens before "click" is sent, and the open step is skipped when no open
        // action is set.
        span.onTap = [id, url, target, onClick, actions] {
            ui::debugPrint(QStringLiteral("TextSpan ") + id + QStringLiteral(" clicked!"));
            if (!url.isEmpty() && actions.open) actions.open(url, target);
            if (onClick) actions.send(id, QStringLiteral("click"));
        };
        span.mouseCursor = ui::SystemMouseCursor::click;
    }
    if (c.attrBool(u"onenter", false) && canSend) {
        span.onEnter = [id, send = actions.send] {
            ui::debugPrint(QStringLiteral("TextSpan ") + id + QStringLiteral(" entered!"));
            send(id, QStringLiteral("enter"));
        };
    }
    if (c.attrBool(u"onexit", false) && canSend) {
        span.onExit = [id, send = actions.send] {
            ui::debugPrint(QStringLiteral("TextSpan ") + id + QStringLiteral(" exited!"));
            send(id, QStringLiteral("exit"));
        };
    }
    return span;
}

}  // namespace

std::vector<ui::TextSpan> parseTextSpans(const ui::material::ColorScheme* theme,
                                         const ControlTreeViewModel& tree, bool parentDisabled,
                                         const SpanActions& actions) {
    std::vector<ui::TextSpan> spans;
    for (const ControlTreeViewModel& child : tree.children)
        if (child.control.type().compare(u"textspan", Qt::CaseInsensitive) == 0)
            spans.push_back(parseInlineSpan(theme, child, parentDisabled, actions));
    return spans;
}

}  // namespace kivo
