"""Controls as Python objects.

A control has a type string, attributes (any Python values, sent as texts),
ordinary children, named children ("slots") and event handlers. The session
gives it an identifier the first time it appears in the tree and tracks what
the client already knows, so that `update()` sends only what changed.
"""

from __future__ import annotations

import inspect
import itertools
import json
from typing import TYPE_CHECKING, Any, Callable

from . import values
from .tracking import TrackedDict, TrackedList

if TYPE_CHECKING:
    from .page import Page
    from .session import Session

Handler = Callable[..., Any]

# The client moves the focus whenever "focus" changes, so each request is a new token.
_focus_tokens = itertools.count(1)

_MISSING = object()

# Keys of the control record on the wire; never attribute names.
RESERVED_KEYS = frozenset({"i", "p", "t", "n", "c"})


def attr_name(name: str) -> str:
    """Wire name of an attribute given in Python: lower case, underscores dropped.

    `vertical_alignment`, `verticalAlignment` and `verticalalignment` all
    become "verticalalignment"."""
    wire = name.replace("_", "").lower()
    if not wire or wire in RESERVED_KEYS:
        raise ValueError(f"{name!r} cannot be an attribute name")
    return wire


def event_flag(event: str) -> str:
    """The attribute that asks the client to report an event: "on" + the name."""
    return "on" + event.replace("_", "").lower()


class Attr:
    """A typed attribute on a control class.

    Reading converts what the client sent back (always text) into `kind`;
    values the program set are returned as they were set."""

    def __init__(self, wire: str, kind: type | str = str, default: Any = None):
        self.wire = wire.lower()
        self.kind = kind
        self.default = default

    def __set_name__(self, owner: type, name: str) -> None:
        self.python_name = name

    def __get__(self, obj: "Control | None", owner: type | None = None) -> Any:
        if obj is None:
            return self
        raw = obj._attrs.get(self.wire)
        if raw is None:
            return self.default
        if not isinstance(raw, str) or self.kind is str:
            return raw
        if self.kind is bool:
            return values.parse_bool(raw, self.default)
        if self.kind is float:
            return values.parse_float(raw, self.default)
        if self.kind is int:
            return values.parse_int(raw, self.default)
        if self.kind == "json":
            return values.parse_json(raw, self.default)
        return raw

    def __set__(self, obj: "Control", value: Any) -> None:
        obj._set_attr(self.wire, value)

    def __delete__(self, obj: "Control") -> None:
        obj._attrs.pop(self.wire, None)
        obj._touch()


class Event:
    """One event reported by the client."""

    __slots__ = ("control", "name", "data")

    def __init__(self, control: "Control", name: str, data: str):
        self.control = control
        self.name = name
        self.data = data

    @property
    def page(self) -> "Page | None":
        return self.control.page

    def json(self, default: Any = None) -> Any:
        """The event data decoded as JSON (structured events send compact JSON)."""
        try:
            return json.loads(self.data)
        except ValueError:
            return default

    def __repr__(self) -> str:
        return f"Event({self.control!r}, {self.name!r}, {self.data!r})"


def _wants_event(handler: Handler) -> bool:
    """True when the handler takes the event as a positional argument."""
    try:
        signature = inspect.signature(handler)
    except (TypeError, ValueError):
        return True
    for p in signature.parameters.values():
        if p.kind in (p.POSITIONAL_ONLY, p.POSITIONAL_OR_KEYWORD, p.VAR_POSITIONAL):
            return True
    return False


class Control:
    """Any control of the client's type table.

    Keyword arguments become attributes, except: `on_<event>=callable` attaches
    a handler; a Control (or a list of Controls) becomes a named child under the
    keyword as written (`content=Text("x")`, `barTrailing=Icon(...)`).
    Positional arguments are the ordinary children.

    Setting an undeclared public name sets an attribute (`box.bgcolor = "red"`).
    A subclass keeps plain Python fields by annotating them in its class body
    (`done: Checkbox`); `data` is always free for the application's own use."""

    # Names set on instances directly, never taken as attributes.
    _PLAIN = frozenset({"children", "slots", "name", "data"})

    def __init__(self, type: str, *children: "Control | None", name: str | None = None, **kwargs: Any):
        object.__setattr__(self, "_type", type.lower())
        object.__setattr__(self, "_attrs", {})
        object.__setattr__(self, "_handlers", {})
        object.__setattr__(self, "_id", None)
        object.__setattr__(self, "_session", None)
        object.__setattr__(self, "_parent", None)
        self.children: list[Control] = [c for c in children if c is not None]
        self.slots: dict[str, Control | list[Control] | None] = {}
        self.name = name
        self.data: Any = None  # free for the application's own use; never sent
        for key, value in kwargs.items():
            self._apply_keyword(key, value)

    # ----- keyword and attribute handling -------------------------------------------------

    def _apply_keyword(self, key: str, value: Any) -> None:
        if key.startswith("on_") and callable(value):
            self.on(key[3:], value)
        elif isinstance(value, Control) or (
            isinstance(value, (list, tuple)) and value and all(isinstance(v, Control) for v in value)
        ):
            self.slots[key] = list(value) if isinstance(value, (list, tuple)) else value
        else:
            setattr(self, key, value)

    def _set_attr(self, wire: str, value: Any) -> None:
        if value is None:
            self._attrs.pop(wire, None)
        else:
            values.attr_text(value)  # fail now, not at the next update, on a value we cannot send
            self._attrs[wire] = value
        self._touch()

    def _touch(self) -> None:
        """Marks the control as changed for its session's next update."""
        session = self._session
        if session is not None:
            session._changed.add(self)

    def __getattr__(self, name: str) -> Any:
        # Only reached for names the class does not define: generic attributes.
        if name.startswith("_"):
            raise AttributeError(name)
        return self._attrs.get(attr_name(name))

    @classmethod
    def _is_plain(cls, name: str) -> bool:
        """Python-only names: private ones, class members and names annotated in a class body.

        A method name is not one: `Control("textfield", focus="1")` sets the attribute."""
        if name.startswith("_"):
            return True
        member = getattr(cls, name, _MISSING)
        if member is not _MISSING:
            return not inspect.isfunction(member)
        plain = cls.__dict__.get("_plain_names")
        if plain is None:
            plain = set(cls._PLAIN)
            for klass in cls.__mro__:
                plain.update(klass.__dict__.get("__annotations__", {}))
            type.__setattr__(cls, "_plain_names", frozenset(plain))
        return name in plain

    def __setattr__(self, name: str, value: Any) -> None:
        if name == "children":
            object.__setattr__(self, name, TrackedList(value, self))
            self._touch()
        elif name == "slots":
            object.__setattr__(self, name, TrackedDict(value, self))
            self._touch()
        elif name == "name":
            object.__setattr__(self, name, value)
            if self._parent is not None:  # the name is part of the parent's list of children
                self._parent._touch()
        elif self._is_plain(name):
            object.__setattr__(self, name, value)
        else:
            self._set_attr(attr_name(name), value)

    def __delattr__(self, name: str) -> None:
        if self._is_plain(name):
            object.__delattr__(self, name)
        else:
            self._attrs.pop(attr_name(name), None)
            self._touch()

    def __getitem__(self, name: str) -> Any:
        """The raw value of an attribute by its wire name (case-insensitive)."""
        return self._attrs.get(name.lower())

    def __setitem__(self, name: str, value: Any) -> None:
        """Sets an attribute by its exact wire name (only lower-cased)."""
        wire = name.lower()
        if wire in RESERVED_KEYS:
            raise ValueError(f"{name!r} cannot be an attribute name")
        self._set_attr(wire, value)

    def __delitem__(self, name: str) -> None:
        self._attrs.pop(name.lower(), None)
        self._touch()

    def set(self, **attrs: Any) -> "Control":
        """Sets several attributes (or handlers, or named children) at once; returns self."""
        for key, value in attrs.items():
            self._apply_keyword(key, value)
        return self

    @property
    def attrs(self) -> dict[str, Any]:
        """A copy of the attributes by wire name."""
        return dict(self._attrs)

    # ----- identity and tree --------------------------------------------------------------

    @property
    def type(self) -> str:
        return self._type

    @property
    def id(self) -> str | None:
        """The identifier given by the session; None before the control was first sent."""
        return self._id

    @property
    def parent(self) -> "Control | None":
        """The parent as of the last update (None before the control was sent or after removal)."""
        return self._parent

    @property
    def session(self) -> "Session | None":
        return self._session

    @property
    def page(self) -> "Page | None":
        return self._session.page if self._session is not None else None

    def add(self, *controls: "Control") -> "Control":
        """Appends ordinary children; returns self."""
        self.children.extend(c for c in controls if c is not None)
        return self

    def remove(self, *controls: "Control") -> "Control":
        """Removes ordinary children (by identity); returns self."""
        for control in controls:
            for index, child in enumerate(self.children):
                if child is control:
                    del self.children[index]
                    break
            else:
                raise ValueError(f"{control!r} is not a child of {self!r}")
        return self

    def clear(self) -> "Control":
        self.children.clear()
        return self

    def wire_children(self) -> list[tuple["Control", str | None]]:
        """The children as sent: named children first (in slot order), then the rest."""
        out: list[tuple[Control, str | None]] = []
        for slot, value in self.slots.items():
            if value is None:
                continue
            for child in value if isinstance(value, list) else (value,):
                if child is not None:
                    out.append((child, slot))
        out.extend((child, child.name) for child in self.children if child is not None)
        return out

    def wire_attrs(self) -> dict[str, str]:
        """The attribute texts as sent. An empty text is no attribute: the client
        removes an attribute that is updated to "", so it is never sent as a value."""
        out: dict[str, str] = {}
        for key, value in self._attrs.items():
            text = value if type(value) is str else values.attr_text(value)
            if text:
                out[key] = text
        return out

    # ----- events -------------------------------------------------------------------------

    def on(self, event: str, handler: Handler | None = None) -> Any:
        """Attaches a handler (sync or async) for an event; usable as a decorator.

        The handler receives an `Event` (or nothing, if it takes no argument).
        Attaching also sets the attribute "on<event>" to true, which is how
        controls are asked to report optional events ("onChange", "onHover")."""

        def attach(fn: Handler) -> Handler:
            self._handlers[event] = (fn, _wants_event(fn))
            flag = self._event_flag(event)
            if flag is not None:
                self._attrs[flag] = True
                self._touch()
            return fn

        return attach if handler is None else attach(handler)

    def off(self, event: str) -> None:
        """Detaches the handler of an event (and clears its "on<event>" flag)."""
        self._handlers.pop(event, None)
        flag = self._event_flag(event)
        if flag is not None:
            self._attrs.pop(flag, None)
            self._touch()

    def _event_flag(self, event: str) -> str | None:
        return event_flag(event)

    def handler(self, event: str) -> tuple[Handler, bool] | None:
        return self._handlers.get(event)

    def _before_event(self, event: str, data: str) -> None:
        """Hook for control kinds that keep state from their events."""

    # ----- conveniences -------------------------------------------------------------------

    def focus(self) -> None:
        """Asks the client to move the keyboard focus to this control."""
        self["focus"] = str(next(_focus_tokens))

    def update(self) -> None:
        """Sends what changed anywhere in this control's session (no-op before it is attached)."""
        if self._session is not None:
            self._session.update()

    async def invoke_method(self, method: str, arguments: dict[str, Any] | None = None,
                            *, wait: bool = True, timeout: float | None = None) -> str | None:
        """Calls a method the client-side control answers; returns its result text."""
        if self._session is None or self._id is None:
            raise RuntimeError(f"{self!r} is not on a page yet: add it and call update() first")
        return await self._session.invoke_method(self._id, method, arguments, wait=wait, timeout=timeout)

    def __repr__(self) -> str:
        ident = f" {self._id}" if self._id else ""
        return f"<{type(self).__name__} {self._type}{ident}>"
