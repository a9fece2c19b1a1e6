"""Input controls. The client writes the value the user edits back before it sends the event."""

from __future__ import annotations

from typing import Any

from ..control import Attr, Control
from ._base import _Fixed, _kind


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
