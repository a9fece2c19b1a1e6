"""Text and display controls: text and spans, icons, images, dividers, progress, avatars, semantics."""

from __future__ import annotations

from typing import Any

from ..control import Attr, Control
from ._base import _CamelEvents, _Fixed, _Wrapper, _kind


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

    def __init__(self, value: Any = None, *spans: Control, **kwargs: Any):
        super().__init__(*spans, value=None if value is None else str(value), **kwargs)


@_kind("textspan")
class TextSpan(_Fixed):
    """A run of rich text inside a `Text` (or another span): its own style, an address it opens
    on click, and "click", "enter" and "exit" events."""

    text = Attr("text", str, "")
    style = Attr("style", "json")
    url = Attr("url")
    url_target = Attr("urltarget")
    semantics_label = Attr("semanticslabel")
    spell_out = Attr("spellout", bool)

    def __init__(self, text: str | None = None, *spans: Control, **kwargs: Any):
        super().__init__(*spans, text=text, **kwargs)


@_kind("icon")
class Icon(_Fixed):
    icon = Attr("name")
    color = Attr("color")
    size = Attr("size", float)
    semantics_label = Attr("semanticslabel")
    fill = Attr("fill", float)
    grade = Attr("grade", float)
    weight = Attr("weight", float)
    optical_size = Attr("opticalsize", float)
    shadows = Attr("shadows", "json")

    def __init__(self, icon: str | None = None, **kwargs: Any):
        super().__init__(**kwargs)
        self["name"] = icon


@_kind("image")
class Image(_Fixed):
    """A picture from an address, an asset, SVG markup or Base64 data (`src_base64`); the
    `error_content` slot shows where it fails to load."""

    src = Attr("src")
    width = Attr("width", float)
    height = Attr("height", float)
    fit = Attr("fit")
    src_base64 = Attr("srcbase64")
    repeat = Attr("repeat")
    color = Attr("color")
    color_blend_mode = Attr("colorblendmode")
    semantics_label = Attr("semanticslabel")
    gapless_playback = Attr("gaplessplayback", bool)
    exclude_from_semantics = Attr("excludefromsemantics", bool)
    filter_quality = Attr("filterquality")
    border_radius = Attr("borderradius", "json")

    def __init__(self, src: str | None = None, **kwargs: Any):
        super().__init__(src=src, **kwargs)


@_kind("divider")
class Divider(_Fixed):
    height = Attr("height", float)
    thickness = Attr("thickness", float)
    color = Attr("color")
    leading_indent = Attr("leadingindent", float)
    trailing_indent = Attr("trailingindent", float)


@_kind("progressbar")
class ProgressBar(_Fixed):
    """Fills to `value` (0 to 1); without one it slides."""

    value = Attr("value", float)
    min_height = Attr("minheight", float)
    color = Attr("color")
    bgcolor = Attr("bgcolor")
    semantics_label = Attr("semanticslabel")
    semantics_value = Attr("semanticsvalue", float)
    border_radius = Attr("borderradius", "json")


@_kind("progressring")
class ProgressRing(_Fixed):
    """Fills to `value` (0 to 1); without one it spins."""

    value = Attr("value", float)
    stroke_width = Attr("strokewidth", float)
    stroke_align = Attr("strokealign", float)
    stroke_cap = Attr("strokecap")
    color = Attr("color")
    bgcolor = Attr("bgcolor")
    semantics_label = Attr("semanticslabel")
    semantics_value = Attr("semanticsvalue", float)


@_kind("verticaldivider")
class VerticalDivider(_Fixed):
    width = Attr("width", float)
    thickness = Attr("thickness", float)
    color = Attr("color")
    leading_indent = Attr("leadingindent", float)
    trailing_indent = Attr("trailingindent", float)


@_kind("circleavatar")
class CircleAvatar(_CamelEvents):
    """A circle with a picture, or its `content` (initials, an icon) where there is none. A
    picture that fails to load sends "imageError" with "foreground" or "background"."""

    _CAMEL = {"image_error": "imageError"}

    foreground_image_src = Attr("foregroundimagesrc")
    background_image_src = Attr("backgroundimagesrc")
    bgcolor = Attr("bgcolor")
    color = Attr("color")
    radius = Attr("radius", float)
    min_radius = Attr("minradius", float)
    max_radius = Attr("maxradius", float)

    def __init__(self, content: Control | None = None, **kwargs: Any):
        super().__init__(**kwargs)
        if content is not None:
            self.slots["content"] = content

    def _event_flag(self, event: str) -> str | None:
        return None  # the image errors are always sent


@_kind("placeholder")
class Placeholder(_Fixed):
    """A crossed box where content will go; its first child, if any, sizes it."""

    fallback_width = Attr("fallbackwidth", float)
    fallback_height = Attr("fallbackheight", float)
    color = Attr("color")
    stroke_width = Attr("strokewidth", float)


@_kind("cupertinoactivityindicator")
class CupertinoActivityIndicator(_Fixed):
    radius = Attr("radius", float)
    animating = Attr("animating", bool)
    color = Attr("color")


@_kind("semantics")
class Semantics(_CamelEvents):
    """Tells assistive technology what its `content` is. Each handler offers an action:
    `on_click`, `on_long_press`, `on_increase`, `on_decrease`, `on_dismiss`, `on_scroll_left`
    (and right, up, down), `on_copy`, `on_cut`, `on_paste`, `on_move_cursor_forward_by_character`
    and backward (data "true" when the selection extends), `on_did_gain_accessibility_focus`,
    `on_did_lose_accessibility_focus`."""

    _CAMEL = {"scroll_left": "scrollLeft", "scroll_right": "scrollRight", "scroll_up": "scrollUp",
              "scroll_down": "scrollDown"}

    label = Attr("label")
    value = Attr("value")
    hint = Attr("hint")
    tooltip = Attr("tooltip")
    button = Attr("button", bool)
    header = Attr("header", bool)
    selected = Attr("selected", bool)
    checked = Attr("checked", bool)
    container = Attr("container", bool)
    max_value_length = Attr("maxvaluelength", int)

    def __init__(self, content: Control | None = None, **kwargs: Any):
        super().__init__(**kwargs)
        if content is not None:
            self.slots["content"] = content


@_kind("mergesemantics")
class MergeSemantics(_Wrapper):
    """Assistive technology reads its content as one whole."""
