"""Convenient classes for the common control kinds.

Each is a `Control` with its type string fixed, the usual first argument
taken positionally and typed access to the attributes it is mostly used
with. Any other attribute can still be given as a keyword (see `Control`).
"""

from __future__ import annotations

import itertools
from typing import Any

from .control import Attr, Control
from .page import View

__all__ = [
    "AlertDialog", "AnimatedSwitcher", "AppBar", "Card", "Checkbox", "Column", "Container", "Divider",
    "Dropdown", "ElevatedButton", "FilledButton", "FloatingActionButton", "GridView", "Icon", "IconButton",
    "Image", "ListTile", "ListView", "Option", "OutlinedButton", "ProgressBar", "ProgressRing", "Radio",
    "RadioGroup", "ResponsiveRow", "Row", "SafeArea", "ShaderMask", "Slider", "SnackBar", "Stack", "Switch",
    "Text", "TextButton", "TextField", "TransparentPointer", "View", "scroll_command",
]
__all__ += ["MenuBar", "MenuItemButton", "PopupMenuButton", "PopupMenuItem", "Segment", "SegmentedButton",
            "SubmenuButton"]

_scroll_tokens = itertools.count(1)


def _kind(type_name: str):
    """Decorator giving a subclass its fixed type string."""

    def wrap(cls):
        cls.TYPE = type_name
        return cls

    return wrap


class _Fixed(Control):
    TYPE = ""

    def __init__(self, *children: Control | None, **kwargs: Any):
        super().__init__(self.TYPE, *children, **kwargs)


# ----- layout --------------------------------------------------------------------------------

def scroll_command(offset: float | None = None, *, delta: float | None = None, key: str | None = None,
                   duration: int | None = None, curve: str | None = None) -> dict[str, Any]:
    """The "method" value of a scroll request: to `offset` (negative: from the end, -1 is the
    very end), by `delta`, or until the control keyed `key` shows; over `duration` milliseconds
    along `curve`. Each request is unique, so the same one sent twice runs twice."""
    params: dict[str, Any] = {"seq": next(_scroll_tokens)}
    for name, value in (("offset", offset), ("delta", delta), ("key", key), ("duration", duration),
                        ("curve", curve)):
        if value is not None:
            params[name] = value
    return {"n": "scroll_to", "p": params}


class _Scrolling(_Fixed):
    """Controls that scroll: the scroll mode, auto-scroll and scroll requests, and scroll events
    (`on("onScroll", ...)`, JSON data, throttled per kind by `on_scroll_interval` milliseconds)."""

    scroll = Attr("scroll")
    auto_scroll = Attr("autoscroll", bool)
    on_scroll_interval = Attr("onscrollinterval", int)

    def scroll_to(self, offset: float | None = None, **kwargs: Any) -> None:
        """Asks the client to scroll (sent with the next update); see `scroll_command`."""
        self["method"] = scroll_command(offset, **kwargs)

    def _event_flag(self, event: str) -> str | None:
        # The client names the event "onScroll"; its flag is "onscroll".
        return "onscroll" if event == "onScroll" else super()._event_flag(event)


class _Flex(_Scrolling):
    spacing = Attr("spacing", float)
    alignment = Attr("alignment")
    vertical_alignment = Attr("verticalalignment")
    horizontal_alignment = Attr("horizontalalignment")
    tight = Attr("tight", bool)
    wrap = Attr("wrap", bool)
    run_spacing = Attr("runspacing", float)
    expand = Attr("expand", int)


@_kind("row")
class Row(_Flex):
    """Children side by side."""


@_kind("column")
class Column(_Flex):
    """Children one below the other."""


@_kind("stack")
class Stack(_Fixed):
    """Children on top of each other."""

    alignment = Attr("alignment", "json")
    fit = Attr("fit")
    clip_behavior = Attr("clipbehavior")


@_kind("responsiverow")
class ResponsiveRow(_Fixed):
    """Children spanning columns ("col" on each child) of a grid that depends on the page width.

    Numbers may be maps from breakpoint ("xs", "sm", "md", "lg", "xl", "xxl") to value."""

    columns = Attr("columns", "json")
    spacing = Attr("spacing", "json")
    run_spacing = Attr("runspacing", "json")
    alignment = Attr("alignment")
    vertical_alignment = Attr("verticalalignment")


@_kind("listview")
class ListView(_Scrolling):
    """A scrolling list built lazily by the client."""

    horizontal = Attr("horizontal", bool)
    spacing = Attr("spacing", float)
    divider_thickness = Attr("dividerthickness", float)
    item_extent = Attr("itemextent", float)
    first_item_prototype = Attr("firstitemprototype", bool)
    cache_extent = Attr("cacheextent", float)
    padding = Attr("padding", "json")
    reverse = Attr("reverse", bool)
    expand = Attr("expand", int)


@_kind("gridview")
class GridView(_Scrolling):
    horizontal = Attr("horizontal", bool)
    runs_count = Attr("runscount", int)
    max_extent = Attr("maxextent", float)
    spacing = Attr("spacing", float)
    run_spacing = Attr("runspacing", float)
    child_aspect_ratio = Attr("childaspectratio", float)
    cache_extent = Attr("cacheextent", float)
    padding = Attr("padding", "json")
    reverse = Attr("reverse", bool)
    expand = Attr("expand", int)


class _Wrapper(_Fixed):
    """A control around one "content" child."""

    def __init__(self, content: Control | None = None, **kwargs: Any):
        super().__init__(**kwargs)
        if content is not None:
            self.slots["content"] = content

    @property
    def content(self) -> Control | None:
        return self.slots.get("content")

    @content.setter
    def content(self, control: Control | None) -> None:
        self.slots["content"] = control


@_kind("transparentpointer")
class TransparentPointer(_Wrapper):
    """Its content hears pointers, and so do the controls behind it."""


@_kind("animatedswitcher")
class AnimatedSwitcher(_Wrapper):
    """Animates from one content control to the next ("fade", "scale" or "rotation")."""

    duration = Attr("duration", int)
    reverse_duration = Attr("reverseduration", int)
    switch_in_curve = Attr("switchincurve")
    switch_out_curve = Attr("switchoutcurve")
    transition = Attr("transition")


@_kind("shadermask")
class ShaderMask(_Wrapper):
    shader = Attr("shader", "json")
    blend_mode = Attr("blendmode")
    border_radius = Attr("borderradius", "json")


@_kind("container")
class Container(_Fixed):
    """A box around one child: padding, colour, border, size, click."""

    padding = Attr("padding", "json")
    margin = Attr("margin", "json")
    bgcolor = Attr("bgcolor")
    width = Attr("width", float)
    height = Attr("height", float)
    alignment = Attr("alignment", "json")
    border_radius = Attr("borderradius", "json")
    border = Attr("border", "json")
    shadow = Attr("shadow", "json")
    gradient = Attr("gradient", "json")
    shape = Attr("shape")
    clip_behavior = Attr("clipbehavior")
    blend_mode = Attr("blendmode")
    image = Attr("image", "json")
    image_src = Attr("imagesrc")
    image_src_base64 = Attr("imagesrcbase64")
    image_fit = Attr("imagefit")
    image_repeat = Attr("imagerepeat")
    image_opacity = Attr("imageopacity", float)
    foreground_decoration = Attr("foregrounddecoration", "json")
    expand = Attr("expand", int)

    def __init__(self, content: Control | None = None, **kwargs: Any):
        super().__init__(**kwargs)
        if content is not None:
            self.slots["content"] = content

    @property
    def content(self) -> Control | None:
        return self.slots.get("content")

    @content.setter
    def content(self, control: Control | None) -> None:
        self.slots["content"] = control


@_kind("card")
class Card(_Wrapper):
    """Its content on a Material surface: "elevated", "filled" or "outlined" (`variant`)."""

    variant = Attr("variant")
    elevation = Attr("elevation", float)
    color = Attr("color")
    shadow_color = Attr("shadowcolor")
    surface_tint_color = Attr("surfacetintcolor")
    shape = Attr("shape", "json")
    margin = Attr("margin", "json")
    clip_behavior = Attr("clipbehavior")
    expand = Attr("expand", int)


@_kind("safearea")
class SafeArea(_Wrapper):
    """Pads its content away from the parts of the window the system draws over."""

    left = Attr("left", bool)
    top = Attr("top", bool)
    right = Attr("right", bool)
    bottom = Attr("bottom", bool)
    minimum_padding = Attr("minimumpadding", "json")
    maintain_bottom_view_padding = Attr("maintainbottomviewpadding", bool)


# ----- text and display ---------------------------------------------------------------------

@_kind("text")
class Text(_Fixed):
    value = Attr("value", str, "")
    size = Attr("size", float)
    weight = Attr("weight")
    color = Attr("color")
    italic = Attr("italic", bool)
    selectable = Attr("selectable", bool)
    text_align = Attr("textalign")
    max_lines = Attr("maxlines", int)
    style = Attr("style")
    theme_style = Attr("theme_style")
    bgcolor = Attr("bgcolor")
    font_family = Attr("fontfamily")
    overflow = Attr("overflow")
    no_wrap = Attr("nowrap", bool)
    semantics_label = Attr("semanticslabel")

    def __init__(self, value: Any = None, **kwargs: Any):
        super().__init__(value=None if value is None else str(value), **kwargs)


@_kind("icon")
class Icon(_Fixed):
    icon = Attr("name")
    color = Attr("color")
    size = Attr("size", float)

    def __init__(self, icon: str | None = None, **kwargs: Any):
        super().__init__(**kwargs)
        self["name"] = icon


@_kind("image")
class Image(_Fixed):
    src = Attr("src")
    width = Attr("width", float)
    height = Attr("height", float)
    fit = Attr("fit")

    def __init__(self, src: str | None = None, **kwargs: Any):
        super().__init__(src=src, **kwargs)


@_kind("divider")
class Divider(_Fixed):
    height = Attr("height", float)
    thickness = Attr("thickness", float)
    color = Attr("color")


@_kind("progressbar")
class ProgressBar(_Fixed):
    value = Attr("value", float)


@_kind("progressring")
class ProgressRing(_Fixed):
    value = Attr("value", float)


# ----- buttons ------------------------------------------------------------------------------

class _Button(_Fixed):
    text = Attr("text", str, "")
    icon = Attr("icon")
    disabled = Attr("disabled", bool, False)
    tooltip = Attr("tooltip")

    def __init__(self, text: str | None = None, **kwargs: Any):
        super().__init__(text=text, **kwargs)


@_kind("elevatedbutton")
class ElevatedButton(_Button):
    pass


@_kind("filledbutton")
class FilledButton(_Button):
    pass


@_kind("outlinedbutton")
class OutlinedButton(_Button):
    pass


@_kind("textbutton")
class TextButton(_Button):
    pass


@_kind("iconbutton")
class IconButton(_Fixed):
    icon = Attr("icon")
    icon_color = Attr("iconcolor")
    icon_size = Attr("iconsize", float)
    selected = Attr("selected", bool)
    disabled = Attr("disabled", bool, False)
    tooltip = Attr("tooltip")

    def __init__(self, icon: str | None = None, **kwargs: Any):
        super().__init__(icon=icon, **kwargs)


@_kind("floatingactionbutton")
class FloatingActionButton(_Fixed):
    text = Attr("text")
    icon = Attr("icon")
    tooltip = Attr("tooltip")

    def __init__(self, text: str | None = None, **kwargs: Any):
        super().__init__(text=text, **kwargs)


# ----- input --------------------------------------------------------------------------------
# The client writes the value the user edits back into "value" before it sends the
# event, so these properties are current inside handlers.

@_kind("textfield")
class TextField(_Fixed):
    value = Attr("value", str, "")
    label = Attr("label")
    hint_text = Attr("hinttext")
    password = Attr("password", bool)
    multiline = Attr("multiline", bool)
    read_only = Attr("readonly", bool)
    autofocus = Attr("autofocus", bool)
    disabled = Attr("disabled", bool, False)
    expand = Attr("expand", int)

    def __init__(self, value: str | None = None, **kwargs: Any):
        super().__init__(value=value, **kwargs)


@_kind("checkbox")
class Checkbox(_Fixed):
    value = Attr("value", bool, False)
    label = Attr("label")
    tristate = Attr("tristate", bool)
    disabled = Attr("disabled", bool, False)

    def __init__(self, label: str | None = None, value: bool | None = None, **kwargs: Any):
        super().__init__(label=label, value=value, **kwargs)


@_kind("switch")
class Switch(_Fixed):
    value = Attr("value", bool, False)
    label = Attr("label")
    disabled = Attr("disabled", bool, False)

    def __init__(self, label: str | None = None, value: bool | None = None, **kwargs: Any):
        super().__init__(label=label, value=value, **kwargs)


@_kind("slider")
class Slider(_Fixed):
    value = Attr("value", float)
    min = Attr("min", float, 0.0)
    max = Attr("max", float, 1.0)
    divisions = Attr("divisions", int)
    label = Attr("label")
    disabled = Attr("disabled", bool, False)


@_kind("radiogroup")
class RadioGroup(_Fixed):
    value = Attr("value")

    def __init__(self, content: Control | None = None, **kwargs: Any):
        super().__init__(**kwargs)
        if content is not None:
            self.slots["content"] = content


@_kind("radio")
class Radio(_Fixed):
    value = Attr("value")
    label = Attr("label")

    def __init__(self, label: str | None = None, value: str | None = None, **kwargs: Any):
        super().__init__(label=label, value=value, **kwargs)


@_kind("dropdown")
class Dropdown(_Fixed):
    value = Attr("value")
    label = Attr("label")
    hint_text = Attr("hinttext")

    def __init__(self, *options: "Option", **kwargs: Any):
        super().__init__(*options, **kwargs)


class Option(Control):
    """One choice of a `Dropdown`."""

    key = Attr("key")
    text = Attr("text")

    def __init__(self, key: str, text: str | None = None, **kwargs: Any):
        super().__init__("option", key=key, text=text, **kwargs)


# ----- lists and overlays -------------------------------------------------------------------

@_kind("listtile")
class ListTile(_Fixed):
    """A row with leading, title, subtitle and trailing parts (named children)."""

    selected = Attr("selected", bool)
    dense = Attr("dense", bool)


@_kind("appbar")
class AppBar(_Fixed):
    """The app bar of a view: put it among the view's controls."""

    center_title = Attr("centertitle", bool)
    bgcolor = Attr("bgcolor")


@_kind("alertdialog")
class AlertDialog(_Fixed):
    """A dialog; put it in `page.overlay` and set `open` to show it."""

    open = Attr("open", bool, False)
    modal = Attr("modal", bool)


@_kind("snackbar")
class SnackBar(_Fixed):
    """A brief message at the bottom; put it in `page.overlay` and set `open`."""

    open = Attr("open", bool, False)

    def __init__(self, content: Control | None = None, **kwargs: Any):
        super().__init__(**kwargs)
        if content is not None:
            self.slots["content"] = content




# ----- menus and segmented buttons ----------------------------------------------------------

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
