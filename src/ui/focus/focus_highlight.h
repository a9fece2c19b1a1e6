// The focus highlight mode: whether focused controls should show a focus ring now.
#pragma once

namespace ui {

// keyboard: the user moves around with keys, focused controls draw a focus ring.
// pointer: the last input was a pointer press (mouse, touch, pen); focus rings stay hidden.
enum class FocusHighlightMode { pointer, keyboard };

}  // namespace ui
