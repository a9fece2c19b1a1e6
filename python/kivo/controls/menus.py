"""Menus and segmented buttons."""

from __future__ import annotations

from typing import Any

from ..control import Attr, Control
from .display import Text
from ._base import _Fixed, _kind


@_kind("popupmenuitem")
class PopupMenuItem(_Fixed):
    """One entry of a `PopupMenuButton`: its `content`, else its icon and text, else its text; with
    neither text nor content a divider. Setting `checked` makes a checkable entry. Its "click"
    event (`on_click`) carries "true" or "false" for a checkable entry: the state it asks for."""

    text = Attr("text", str, "")
    icon = Attr("icon")
    checked = Attr("checked", bool)
    height = Attr("height", float, 48.0)
    padding = Attr("padding", "json")
    disabled = Attr("disabled", bool, False)
    mouse_cursor = Attr("mousecursor")

    def __init__(self, text: str | None = None, content: Control | None = None, **kwargs: Any):
        super().__init__(text=text, **kwargs)
        if content is not None:
            self.slots["content"] = content


@_kind("popupmenubutton")
class PopupMenuButton(_Fixed):
    """A button (its `content`, else `icon`, else three dots) that opens a menu of its items.
    Events: "open", "select" (data: the chosen item's id), "cancel" and "cancelled"."""

    icon = Attr("icon")
    icon_size = Attr("iconsize", float)
    icon_color = Attr("iconcolor")
    bgcolor = Attr("bgcolor")
    elevation = Attr("elevation", float)
    shape = Attr("shape", "json")
    padding = Attr("padding", "json")
    menu_padding = Attr("menupadding", "json")
    menu_position = Attr("menuposition")
    style = Attr("style", "json")
    disabled = Attr("disabled", bool, False)
    tooltip = Attr("tooltip")

    def __init__(self, *items: PopupMenuItem | None, content: Control | None = None, **kwargs: Any):
        super().__init__(*items, **kwargs)
        if content is not None:
            self.slots["content"] = content


@_kind("menuitembutton")
class MenuItemButton(_Fixed):
    """A choice of a menu or a menu bar (`content`, `leading`, `trailing`); choosing it closes the
    menu unless `close_on_click` is false. Events: "click", "hover", "focus", "blur"."""

    close_on_click = Attr("closeonclick", bool, True)
    focus_on_hover = Attr("focusonhover", bool, True)
    autofocus = Attr("autofocus", bool)
    style = Attr("style", "json")
    disabled = Attr("disabled", bool, False)

    def __init__(self, content: Control | str | None = None, **kwargs: Any):
        super().__init__(**kwargs)
        if content is not None:
            self.slots["content"] = Text(content) if isinstance(content, str) else content


@_kind("submenubutton")
class SubmenuButton(_Fixed):
    """Opens a menu of `controls` (menu item and submenu buttons): below it in a menu bar, beside
    it in a menu. Events: "open", "close", "hover", "focus", "blur"."""

    alignment_offset = Attr("alignmentoffset", "json")
    style = Attr("style", "json")
    menu_style = Attr("menustyle", "json")
    disabled = Attr("disabled", bool, False)

    def __init__(self, content: Control | str | None = None, controls: list[Control] | None = None,
                 **kwargs: Any):
        super().__init__(**kwargs)
        if content is not None:
            self.slots["content"] = Text(content) if isinstance(content, str) else content
        if controls:
            self.slots["controls"] = list(controls)


@_kind("menubar")
class MenuBar(_Fixed):
    """A bar of submenu and menu item buttons."""

    style = Attr("style", "json")
    clip_behavior = Attr("clipbehavior")


class Segment(Control):
    """One segment of a `SegmentedButton`: its `value`, an `icon` and a `label`."""

    value = Attr("value")
    tooltip = Attr("tooltip", "json")
    disabled = Attr("disabled", bool, False)

    def __init__(self, value: Any, label: Control | str | None = None, icon: Control | None = None,
                 **kwargs: Any):
        super().__init__("segment", name="segment", value=str(value), **kwargs)
        if label is not None:
            self.slots["label"] = Text(label) if isinstance(label, str) else label
        if icon is not None:
            self.slots["icon"] = icon


@_kind("segmentedbutton")
class SegmentedButton(_Fixed):
    """Segments of which one (or, with `allow_multiple_selection`, several) are selected. The
    client keeps `selected` (a list of segment values) current and sends "change" with it."""

    selected = Attr("selected", "json")
    allow_empty_selection = Attr("allowemptyselection", bool, False)
    allow_multiple_selection = Attr("allowmultipleselection", bool, False)
    show_selected_icon = Attr("showselectedicon", bool, True)
    style = Attr("style", "json")
    disabled = Attr("disabled", bool, False)

    def __init__(self, *segments: Segment | None, selected: list[Any] | None = None,
                 selected_icon: Control | None = None, **kwargs: Any):
        super().__init__(*segments, **kwargs)
        if selected is not None:
            self.selected = [str(v) for v in selected]
        if selected_icon is not None:
            self.slots["selectedIcon"] = selected_icon
