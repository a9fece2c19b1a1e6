"""Buttons: the Material kinds, icon and floating buttons, and the iOS-style button."""

from __future__ import annotations

from typing import Any

from ..control import Attr, Control
from ._base import _Fixed, _kind


class _Button(_Fixed):
    """A labelled Material button: `text`, or `icon` and `text`, or a "content" child.

    Presses send "click" (and open `url`, in `url_target`); `on_long_press` and `on_hover`
    handlers ask for those events; "focus" and "blur" report focus changes. `style` is a button
    style object (per-state values keyed by state names). With `adaptive` the button is drawn
    iOS-style on Apple platforms."""

    text = Attr("text", str, "")
    icon = Attr("icon")
    icon_color = Attr("iconcolor")
    url = Attr("url")
    url_target = Attr("urltarget")
    autofocus = Attr("autofocus", bool)
    clip_behavior = Attr("clipbehavior")
    style = Attr("style", "json")
    adaptive = Attr("adaptive", bool)
    disabled = Attr("disabled", bool, False)
    tooltip = Attr("tooltip")

    def __init__(self, text: str | None = None, content: Control | None = None, **kwargs: Any):
        super().__init__(text=text, **kwargs)
        if content is not None:
            self.slots["content"] = content

    @property
    def content(self) -> Control | None:
        return self.slots.get("content")

    @content.setter
    def content(self, control: Control | None) -> None:
        self.slots["content"] = control


@_kind("elevatedbutton")
class ElevatedButton(_Button):
    pass


@_kind("filledbutton")
class FilledButton(_Button):
    pass


@_kind("filledtonalbutton")
class FilledTonalButton(_Button):
    pass


@_kind("outlinedbutton")
class OutlinedButton(_Button):
    pass


@_kind("textbutton")
class TextButton(_Button):
    pass


@_kind("iconbutton")
class IconButton(_Fixed):
    """A round button showing `icon` (or a "content" child); `selected_icon` while `selected`.
    Presses send "click" (and open `url`); "focus" and "blur" report focus changes."""

    icon = Attr("icon")
    selected_icon = Attr("selectedicon")
    icon_color = Attr("iconcolor")
    selected_icon_color = Attr("selectediconcolor")
    icon_size = Attr("iconsize", float)
    selected = Attr("selected", bool)
    bgcolor = Attr("bgcolor")
    disabled_color = Attr("disabledcolor")
    highlight_color = Attr("highlightcolor")
    hover_color = Attr("hovercolor")
    splash_color = Attr("splashcolor")
    focus_color = Attr("focuscolor")
    splash_radius = Attr("splashradius", float)
    padding = Attr("padding", "json")
    alignment = Attr("alignment", "json")
    size_constraints = Attr("sizeconstraints", "json")
    autofocus = Attr("autofocus", bool)
    enable_feedback = Attr("enablefeedback", bool)
    url = Attr("url")
    url_target = Attr("urltarget")
    mouse_cursor = Attr("mousecursor")
    visual_density = Attr("visualdensity")
    style = Attr("style", "json")
    adaptive = Attr("adaptive", bool)
    disabled = Attr("disabled", bool, False)
    tooltip = Attr("tooltip")

    def __init__(self, icon: str | None = None, content: Control | None = None, **kwargs: Any):
        super().__init__(icon=icon, **kwargs)
        if content is not None:
            self.slots["content"] = content


@_kind("floatingactionbutton")
class FloatingActionButton(_Fixed):
    """The page's raised action: `icon`, `text`, both (the extended button) or a "content"
    child; `mini` for the small size. Presses send "click" (and open `url`)."""

    text = Attr("text")
    icon = Attr("icon")
    url = Attr("url")
    url_target = Attr("urltarget")
    mini = Attr("mini", bool)
    bgcolor = Attr("bgcolor")
    foreground_color = Attr("foregroundcolor")
    splash_color = Attr("splashcolor")
    hover_color = Attr("hovercolor")
    focus_color = Attr("focuscolor")
    elevation = Attr("elevation", float)
    disabled_elevation = Attr("disabledelevation", float)
    hover_elevation = Attr("hoverelevation", float)
    highlight_elevation = Attr("highlightelevation", float)
    focus_elevation = Attr("focuselevation", float)
    shape = Attr("shape", "json")
    clip_behavior = Attr("clipbehavior")
    autofocus = Attr("autofocus", bool)
    enable_feedback = Attr("enablefeedback", bool)
    mouse_cursor = Attr("mousecursor")
    disabled = Attr("disabled", bool, False)
    tooltip = Attr("tooltip")

    def __init__(self, text: str | None = None, content: Control | None = None, **kwargs: Any):
        super().__init__(text=text, **kwargs)
        if content is not None:
            self.slots["content"] = content


@_kind("cupertinobutton")
class CupertinoButton(_Fixed):
    """An iOS-style button: `text`, `icon`, both, or a "content" child; filled with `bgcolor`.
    Presses send "click" (and open `url`)."""

    text = Attr("text")
    icon = Attr("icon")
    selected_icon = Attr("selectedicon")
    selected = Attr("selected", bool)
    icon_size = Attr("iconsize", float)
    icon_color = Attr("iconcolor")
    selected_icon_color = Attr("selectediconcolor")
    color = Attr("color")
    bgcolor = Attr("bgcolor")
    disabled_bgcolor = Attr("disabledbgcolor")
    opacity_on_click = Attr("opacityonclick", float)
    min_size = Attr("minsize", float)
    border_radius = Attr("borderradius", "json")
    padding = Attr("padding", "json")
    alignment = Attr("alignment", "json")
    url = Attr("url")
    url_target = Attr("urltarget")
    style = Attr("style", "json")
    disabled = Attr("disabled", bool, False)
    tooltip = Attr("tooltip")

    def __init__(self, text: str | None = None, content: Control | None = None, **kwargs: Any):
        super().__init__(text=text, **kwargs)
        if content is not None:
            self.slots["content"] = content
