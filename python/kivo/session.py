"""One client session: its page, the controls the client knows, events and method calls."""

from __future__ import annotations

import asyncio
import inspect
import itertools
import json
import sys
import traceback
from typing import TYPE_CHECKING, Any, Awaitable, Callable, Protocol

from . import values, wire
from .control import Control, Event
from .tree_sync import TreeSync

if TYPE_CHECKING:
    from .page import Page


class MethodError(Exception):
    """A method call that the client answered with an error."""


class Connection(Protocol):
    def send(self, text: str) -> None: ...

    @property
    def is_open(self) -> bool: ...


# Values the client registers with, and the page attributes that hold them.
REGISTRATION_ATTRS = {
    "pageRoute": "route",
    "pageWidth": "width",
    "pageHeight": "height",
    "windowWidth": "windowwidth",
    "windowHeight": "windowheight",
    "windowTop": "windowtop",
    "windowLeft": "windowleft",
    "platform": "platform",
    "platformBrightness": "platformbrightness",
    "media": "media",
}


def _report(message: str) -> None:
    print(f"kivo: {message}", file=sys.stderr)
    traceback.print_exc(file=sys.stderr)
    sys.stderr.flush()


class Session(TreeSync):
    """The state of one page as one client (or its reconnects) sees it."""

    def __init__(self, session_id: str, page: "Page", *, on_expire: Callable[["Session"], None] | None = None):
        self.id = session_id
        self.page = page
        self.connection: Connection | None = None
        self.closed = False
        self._on_expire = on_expire
        self._answered = False  # the registration answer for the current connection went out
        self._init_tree()
        self._ids = itertools.count(1)
        self._method_ids = itertools.count(1)
        self._pending: dict[str, asyncio.Future] = {}
        self._tasks: set[asyncio.Task] = set()
        self._expiry: asyncio.TimerHandle | None = None
        try:
            self._loop: asyncio.AbstractEventLoop | None = asyncio.get_running_loop()
        except RuntimeError:
            self._loop = None
        page._id = "page"
        page._session = self

    # ----- connection ---------------------------------------------------------------------

    @property
    def connected(self) -> bool:
        return self.connection is not None and self.connection.is_open

    def attach(self, connection: Connection, registration: dict[str, Any], answer_now: bool) -> None:
        """Binds a (re)registering connection; answers at once when `answer_now`."""
        if self._expiry is not None:
            self._expiry.cancel()
            self._expiry = None
        self.connection = connection
        self._answered = False
        self._apply_registration(registration)
        if answer_now:
            self._answer()

    def detach(self, connection: Connection, linger: float | None) -> None:
        """The connection ended; keeps the session for `linger` seconds for a reconnect."""
        if self.connection is not connection:
            return
        self.connection = None
        self._answered = False
        for future in self._pending.values():
            if not future.done():
                future.set_exception(ConnectionError("the client disconnected before answering"))
        self._pending.clear()
        if linger is not None and not self.closed:
            self._expiry = asyncio.get_running_loop().call_later(linger, self.close)

    def close(self) -> None:
        """Ends the session: cancels its tasks; a later registration with its id starts anew."""
        if self.closed:
            return
        self.closed = True
        if self._expiry is not None:
            self._expiry.cancel()
        for task in list(self._tasks):
            task.cancel()
        if self._on_expire is not None:
            self._on_expire(self)

    def _apply_registration(self, registration: dict[str, Any]) -> None:
        attrs = self.page._attrs
        known = self._known.get("page")
        for key, attr in REGISTRATION_ATTRS.items():
            value = registration.get(key)
            if not isinstance(value, str) or value == "":
                continue
            if attr == "platform" and attrs.get(attr) is not None:
                # "platform" is also the program's choice of design (an iOS look on a desktop);
                # the client's own platform only fills it in, never overrides it on a reconnect.
                continue
            attrs[attr] = value
            if known is not None:
                known.attrs[attr] = value

    def _answer(self) -> None:
        self._answered = True
        try:
            controls = self.snapshot()
        except Exception as error:
            _report("the page cannot be sent")
            self._send("registerWebClient", {"session": None, "appInactive": False, "error": str(error)})
            return
        self._send("registerWebClient", {
            "session": {"id": self.id, "controls": controls},
            "appInactive": False,
            "error": "",
        })

    def crash(self, message: str) -> None:
        """Shows `message` to the user in place of the page (the session stays)."""
        self._send("sessionCrashed", {"message": message})

    def _send(self, action: str, payload: Any) -> None:
        if self.connected:
            self.connection.send(wire.encode(action, payload))

    # ----- the tree -----------------------------------------------------------------------

    def snapshot(self) -> dict[str, dict[str, Any]]:
        """Every control as a wire record; what the client now knows."""
        current = self._collect()
        self._commit(current)
        return {ident: node.record(ident) for ident, (_, node) in current.items()}

    def update(self, *, full: bool = False) -> None:
        """Sends the client what changed since the last update, in one message.

        Only the controls changed since then are looked at; `full` compares the whole tree."""
        if self.connected and not self._answered:
            self._answer()
            return
        envelopes = self._full_messages() if full or not self._known else self._changed_messages()
        if not envelopes:
            return
        if len(envelopes) == 1:
            self._send(envelopes[0]["action"], envelopes[0]["payload"])
        else:
            self._send("pageControlsBatch", envelopes)

    def control(self, ident: str) -> Control | None:
        """The control the client knows under an identifier."""
        return self._objects.get(ident)

    # ----- messages from the client -------------------------------------------------------

    def receive_props(self, payload: Any) -> None:
        """Values the user edited: reflected in the controls before their event arrives."""
        records = payload.get("props") if isinstance(payload, dict) else None
        if not isinstance(records, list):
            return
        for record in records:
            if not isinstance(record, dict):
                continue
            ident = record.get("i")
            control = self._objects.get(ident) if isinstance(ident, str) else None
            if control is None:
                continue
            node = self._known[ident]
            for key, value in record.items():
                if key == "i" or not isinstance(value, str):
                    continue
                key = key.lower()
                if value == "":
                    control._attrs.pop(key, None)
                    node.attrs.pop(key, None)
                else:
                    control._attrs[key] = value
                    node.attrs[key] = value

    def receive_event(self, payload: Any) -> None:
        if not isinstance(payload, dict):
            return
        target = payload.get("eventTarget")
        name = payload.get("eventName")
        data = payload.get("eventData")
        if not isinstance(target, str) or not isinstance(name, str):
            return
        data = data if isinstance(data, str) else ""
        if target == "page" and name == "invoke_method_result":
            self._method_result(data)
            return
        control = self._objects.get(target)
        if control is None:
            return
        control._before_event(name, data)
        entry = control.handler(name)
        if entry is None:
            return
        handler, wants_event = entry
        event = Event(control, name, data)
        try:
            result = handler(event) if wants_event else handler()
        except Exception:
            _report(f"handler of {name!r} on {control!r} failed")
            self._update_quietly()
            return
        if inspect.isawaitable(result):
            self.run_task(result, update_after=True)
        else:
            self._update_quietly()

    def _update_quietly(self) -> None:
        try:
            self.update()
        except Exception:
            _report("update failed")

    # ----- tasks and method calls ---------------------------------------------------------

    def call_from_thread(self, fn: Callable[..., Any], *args: Any) -> None:
        """Schedules `fn(*args)` on the session's loop from another thread; sends what it changed."""
        if self._loop is None:
            raise RuntimeError("the session has no event loop")

        def call() -> None:
            if self.closed:
                return
            try:
                fn(*args)
            except Exception:
                _report("call from a thread failed")
            self._update_quietly()

        self._loop.call_soon_threadsafe(call)

    def run_task(self, work: Awaitable[Any], *, update_after: bool = True) -> asyncio.Task:
        """Runs a coroutine for this session; a failure is reported, not raised.

        Tasks end with the session. With `update_after`, changes made by the
        task are sent when it finishes."""

        async def guarded() -> Any:
            try:
                return await work
            except asyncio.CancelledError:
                raise
            except Exception:
                _report("task failed")
            finally:
                if update_after and not self.closed:
                    self._update_quietly()

        task = asyncio.get_running_loop().create_task(guarded())
        self._tasks.add(task)
        task.add_done_callback(self._tasks.discard)
        return task

    async def invoke_method(self, control_id: str, method: str, arguments: dict[str, Any] | None = None,
                            *, wait: bool = True, timeout: float | None = None) -> str | None:
        """Asks the client to run a method; with `wait`, returns its result text.

        Raises MethodError when the client answers with an error, ConnectionError
        when there is no client, asyncio.TimeoutError after `timeout` seconds."""
        self.update()  # the target must exist on the client before the call arrives
        if not self.connected:
            raise ConnectionError("no client is connected")
        method_id = f"m{next(self._method_ids)}"
        args = {}
        for key, value in (arguments or {}).items():
            text = values.attr_text(value)
            if text is not None:
                args[key] = text
        future: asyncio.Future | None = None
        if wait:
            future = asyncio.get_running_loop().create_future()
            self._pending[method_id] = future
        self._send("invokeMethod", {"methodId": method_id, "methodName": method, "controlId": control_id,
                                    "arguments": args})
        if future is None:
            return None
        try:
            return await asyncio.wait_for(asyncio.shield(future), timeout)
        finally:
            self._pending.pop(method_id, None)

    def _method_result(self, data: str) -> None:
        try:
            result = json.loads(data)
        except ValueError:
            return
        if not isinstance(result, dict):
            return
        future = self._pending.pop(str(result.get("method_id")), None)
        if future is None or future.done():
            return
        if result.get("error") is not None:
            future.set_exception(MethodError(str(result["error"])))
        else:
            value = result.get("result")
            future.set_result(None if value is None else str(value))
