"""Layout controls: rows, columns, stacks, lists, grids, containers, cards and wrappers."""

from __future__ import annotations

import itertools
from typing import Any

from ..control import Attr, Control
from ._base import _Fixed, _Wrapper, _kind

_scroll_tokens = itertools.count(1)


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


@_kind("transparentpointer")
class TransparentPointer(_Wrapper):
    """Its content hears pointers, and so do the controls behind it."""


@_kind("selectionarea")
class SelectionArea(_Wrapper):
    """The texts of its content can be selected together with the mouse and copied. Each change
    of the selection sends "change" with the selected text (empty when the selection is cleared)."""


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
    ink = Attr("ink", bool)
    ink_color = Attr("inkcolor")
    url = Attr("url")
    url_target = Attr("urltarget")
    animate = Attr("animate", "json")
    ignore_interactions = Attr("ignoreinteractions", bool)
    blur = Attr("blur", "json")
    color_filter = Attr("colorfilter", "json")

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
