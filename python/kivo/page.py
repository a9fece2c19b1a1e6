"""The page (the root control of a session), its views and page-level services."""

from __future__ import annotations

import json
from typing import TYPE_CHECKING, Any, Awaitable, Callable

from .control import Attr, Control

if TYPE_CHECKING:
    import asyncio


class View(Control):
    """One full-window route of the page: app bar, scrolling body, bottom bar."""

    route = Attr("route")
    padding = Attr("padding", "json")
    spacing = Attr("spacing", float)
    bgcolor = Attr("bgcolor")
    vertical_alignment = Attr("verticalalignment")
    horizontal_alignment = Attr("horizontalalignment")
    scroll = Attr("scroll")
    auto_scroll = Attr("autoscroll", bool)
    on_scroll_interval = Attr("onscrollinterval", int)

    def __init__(self, *controls: Control | None, route: str | None = None, **kwargs: Any):
        super().__init__("view", *controls, route=route, **kwargs)

    def scroll_to(self, offset: float | None = None, **kwargs: Any) -> None:
        """Asks the client to scroll the view's body (see `kivo.controls.scroll_command`)."""
        from .controls import scroll_command

        self["method"] = scroll_command(offset, **kwargs)

    def _event_flag(self, event: str) -> str | None:
        return "onscroll" if event == "onScroll" else super()._event_flag(event)


# Page events. Only "keyboard_event" has to be asked for (attribute "onKeyboardEvent").
PAGE_EVENTS = (
    "route_change", "resized", "window_event", "keyboard_event", "view_pop",
    "platformBrightnessChange", "mediaChange", "app_lifecycle_state_change",
)


class Page(Control):
    """The control "page": the application window's content for one session.

    Its views are `page.views` (a list; `page.view` is the first), its overlay
    controls (dialogs, snack bars, service controls) `page.overlay`. The client
    keeps the registration values up to date: `route`, `width`, `height`,
    `platform`, `platform_brightness`, `media` and the window geometry."""

    _PLAIN = Control._PLAIN | {"overlay"}

    route = Attr("route", str, "")
    title = Attr("title")
    width = Attr("width", float)
    height = Attr("height", float)
    platform = Attr("platform")
    platform_brightness = Attr("platformbrightness")
    media = Attr("media", "json")
    theme_mode = Attr("thememode")
    theme = Attr("theme", "json")
    dark_theme = Attr("darktheme", "json")
    window_width = Attr("windowwidth", float)
    window_height = Attr("windowheight", float)
    window_top = Attr("windowtop", float)
    window_left = Attr("windowleft", float)

    def __init__(self) -> None:
        super().__init__("page")
        self.children.append(View(route="/"))
        object.__setattr__(self, "_offstage", Control("offstage"))
        self.overlay: list[Control] = []
        object.__setattr__(self, "client_storage", ClientStorage(self))

    def __setattr__(self, name: str, value: Any) -> None:
        if name == "overlay":
            # The overlay is the offstage control's list of children, tracked like any other.
            self._offstage.children = value
            object.__setattr__(self, name, self._offstage.children)
        else:
            super().__setattr__(name, value)

    @property
    def views(self) -> list[Control]:
        return self.children

    @views.setter
    def views(self, views: list[Control]) -> None:
        self.children = list(views)

    @property
    def view(self) -> View:
        """The first view (the page starts with one, route "/")."""
        if not self.children:
            self.children.append(View(route="/"))
        return self.children[0]

    @property
    def session_id(self) -> str | None:
        return self._session.id if self._session is not None else None

    def add(self, *controls: Control) -> "Page":
        """Views are appended to the views; anything else to the first view."""
        for control in controls:
            if isinstance(control, View):
                self.children.append(control)
            elif control is not None:
                self.view.add(control)
        return self

    def wire_children(self):
        yield from super().wire_children()
        yield self._offstage, None

    def _event_flag(self, event: str) -> str | None:
        return "onkeyboardevent" if event == "keyboard_event" else None

    def update(self) -> None:
        if self._session is not None:
            self._session.update()

    def run_task(self, work: Awaitable[Any], *, update_after: bool = True) -> "asyncio.Task":
        """Runs a coroutine alongside the session (for timers, background work)."""
        if self._session is None:
            raise RuntimeError("the page has no session")
        return self._session.run_task(work, update_after=update_after)

    def call_from_thread(self, fn: Callable[..., Any], *args: Any) -> None:
        """Runs `fn(*args)` on the session's event loop, from any thread, then sends what it changed.

        Controls are not thread-safe: code running in other threads changes them through this."""
        if self._session is None:
            raise RuntimeError("the page has no session")
        self._session.call_from_thread(fn, *args)

    async def invoke_method(self, method: str, arguments: dict[str, Any] | None = None,
                            *, wait: bool = True, timeout: float | None = None) -> str | None:
        """Calls a page method of the client; returns its result text."""
        if self._session is None:
            raise RuntimeError("the page has no session")
        return await self._session.invoke_method("", method, arguments, wait=wait, timeout=timeout)

    # Page methods the client answers. Those that send no answer on success are not awaited.

    async def get_clipboard(self, timeout: float | None = None) -> str | None:
        return await self.invoke_method("getClipboard", timeout=timeout)

    async def set_clipboard(self, text: str) -> None:
        await self.invoke_method("setClipboard", {"data": text}, wait=False)

    async def launch_url(self, url: str, *, window_name: str | None = None, popup: bool | None = None,
                         window_width: int | None = None, window_height: int | None = None) -> None:
        args = {"url": url, "web_window_name": window_name, "web_popup_window": popup,
                "window_width": window_width, "window_height": window_height}
        await self.invoke_method("launchUrl", args, wait=False)

    async def can_launch_url(self, url: str, timeout: float | None = None) -> bool:
        return await self.invoke_method("canLaunchUrl", {"url": url}, timeout=timeout) == "true"

    async def window_to_front(self) -> None:
        await self.invoke_method("windowToFront", wait=False)


class ClientStorage:
    """The client's persistent key-value store for this application.

    Values are stored as JSON texts, so any JSON-able value comes back as it went in."""

    def __init__(self, page: Page):
        self._page = page

    async def _call(self, operation: str, arguments: dict[str, Any] | None = None) -> str | None:
        return await self._page.invoke_method("clientStorage:" + operation, arguments)

    async def set(self, key: str, value: Any) -> bool:
        from .values import json_text

        return await self._call("set", {"key": key, "value": json_text(value)}) == "true"

    async def get(self, key: str, default: Any = None) -> Any:
        result = await self._call("get", {"key": key})
        if result is None or result == "null":
            return default
        try:
            text = json.loads(result)
        except ValueError:
            return default
        if not isinstance(text, str):
            return text
        try:
            return json.loads(text)
        except ValueError:
            return text

    async def contains_key(self, key: str) -> bool:
        return await self._call("containskey", {"key": key}) == "true"

    async def get_keys(self, prefix: str = "") -> list[str]:
        result = await self._call("getkeys", {"key_prefix": prefix})
        try:
            keys = json.loads(result) if result else []
        except ValueError:
            return []
        return [str(k) for k in keys] if isinstance(keys, list) else []

    async def remove(self, key: str) -> bool:
        return await self._call("remove", {"key": key}) == "true"

    async def clear(self) -> bool:
        return await self._call("clear") == "true"
