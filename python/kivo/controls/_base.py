"""What the control classes share: the fixed-type base, the content wrapper and camel-case events."""

from __future__ import annotations

from typing import Any

from ..control import Control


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


class _CamelEvents(_Fixed):
    """Controls that send some events in camel case; handlers attach by either spelling
    (`on_image_error` or `on("imageError")`)."""

    _CAMEL: dict[str, str] = {}

    def on(self, event: str, handler: Any = None) -> Any:
        return super().on(self._CAMEL.get(event, event), handler)

    def off(self, event: str) -> None:
        super().off(self._CAMEL.get(event, event))
