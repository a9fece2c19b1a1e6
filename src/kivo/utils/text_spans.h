#pragma once

#include "kivo/models/control_view_model.h"
#include "ui/material/color_scheme.h"
#include "ui/painting/text_span.h"

#include <functional>
#include <vector>

// Rich text: the "textspan" children of a control turned into the toolkit's spans, with their tap,
// enter and exit events.
namespace kivo {

// What a span's events do: `send` reports an event of the span with the given identifier (spans
// send nothing without it); `open` hands an address and a target window to the address launcher.
struct SpanActions {
    std::function<void(const QString& spanId, const QString& name)> send;
    std::function<void(const QString& url, const QString& target)> open;
};

// One span per "textspan" child of `tree` (other children are dropped), recursively. A span reads
// "text", "style" (a text style object), "url", "urlTarget", "onClick", "onEnter", "onExit",
// "spellOut" and "semanticsLabel". It is disabled by its own "disabled" or `parentDisabled`; its
// children get `parentDisabled` only. An enabled span with "onClick" or a "url" taps: the address
// opens, then "click" is sent when "onClick" is set; "onEnter" and "onExit" send "enter" and
// "exit". A span that taps shows the clicking hand.
std::vector<ui::TextSpan> parseTextSpans(const ui::material::ColorScheme* theme,
                                         const ControlTreeViewModel& tree, bool parentDisabled,
                                         const SpanActions& actions);

}  // namespace kivo
