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
    "Text", "TextButton", "TextSpan", "TextField", "TransparentPointer", "View", "scroll_command",
]
__all__ += ["MenuBar", "MenuItemButton", "PopupMenuButton", "PopupMenuItem", "Segment", "SegmentedButton",
            "SubmenuButton"]

__all__ += ["CupertinoButton", "FilledTonalButton"]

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
    ink = Attr("ink", bool)
    ink_color = Attr("inkcolor")
    url = Attr("url")
    url_target = Attr("urltarget")
    animate = Attr("animate", "json")
    ignore_interactions = Attr("ignoreinteractions", bool)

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


class _CamelEvents(_Fixed):
    """Controls that send some events in camel case; handlers attach by either spelling
    (`on_image_error` or `on("imageError")`)."""

    _CAMEL: dict[str, str] = {}

    def on(self, event: str, handler: Any = None) -> Any:
        return super().on(self._CAMEL.get(event, event), handler)

    def off(self, event: str) -> None:
        super().off(self._CAMEL.get(event, event))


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


__all__ += ["CircleAvatar", "CupertinoActivityIndicator", "MergeSemantics", "Placeholder", "Semantics",
            "VerticalDivider"]


# ----- buttons ------------------------------------------------------------------------------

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
