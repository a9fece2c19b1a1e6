"""What the client knows of a session's control tree, and the messages that bring it up to date.

`TreeSync` is the part of a session that turns the Python controls into the client's records.
Controls report their changes (`Control._touch`), so an update looks only at the controls that
changed, the subtrees added under them and the controls they dropped: its cost follows the size
of the change, not of the page. Controls holding attribute values that can change in place
(lists, dicts, other objects) are looked at on every update. `_full_messages` compares the
whole tree instead; it gives the same messages and serves as the check of the tracking."""

from __future__ import annotations

import bisect
from dataclasses import dataclass, field
from typing import TYPE_CHECKING, Any, Callable

if TYPE_CHECKING:
    from .control import Control

_SCALARS = (str, int, float, bool)


@dataclass
class _Node:
    """A control as the client holds it."""

    parent: str
    type: str
    name: str | None
    children: list[str] = field(default_factory=list)
    attrs: dict[str, str] = field(default_factory=dict)

    def record(self, ident: str) -> dict[str, Any]:
        rec: dict[str, Any] = {"i": ident, "p": self.parent, "t": self.type}
        if self.name is not None:
            rec["n"] = self.name
        rec["c"] = list(self.children)
        rec.update(self.attrs)
        return rec


def _longest_increasing(seq: list[int]) -> set[int]:
    """Indices into `seq` of one longest strictly increasing subsequence."""
    tails: list[int] = []  # values
    tail_at: list[int] = []  # index in seq of each tail
    back: list[int] = [-1] * len(seq)
    for i, v in enumerate(seq):
        k = bisect.bisect_left(tails, v)
        if k == len(tails):
            tails.append(v)
            tail_at.append(i)
        else:
            tails[k] = v
            tail_at[k] = i
        back[i] = tail_at[k - 1] if k > 0 else -1
    out: set[int] = set()
    i = tail_at[-1] if tail_at else -1
    while i >= 0:
        out.add(i)
        i = back[i]
    return out


class _Delta:
    """The messages of one update, built node by node (parents before their children)."""

    def __init__(self, known: dict[str, _Node], current: Callable[[str], _Node]):
        self.known = known
        self.current = current
        self.dead: set[str] = set()  # known controls the client drops, and new ones: sent afresh
        self.removals: list[str] = []
        self.additions: list[dict[str, Any]] = []
        self.props: list[dict[str, str]] = []
        self.sent: set[str] = set()

    def kill(self, ident: str) -> None:
        stack = [ident]
        while stack:
            i = stack.pop()
            self.dead.add(i)
            was = self.known.get(i)
            if was is not None:
                stack.extend(was.children)

    def send(self, ident: str, records: list[dict[str, Any]]) -> None:
        stack = [ident]
        while stack:
            i = stack.pop()
            node = self.current(i)
            records.append(node.record(i))
            self.sent.add(i)
            stack.extend(reversed(node.children))

    def reconcile(self, ident: str, node: _Node, was: _Node) -> list[str] | None:
        """Messages for one control the client keeps. Returns its children that stay, or None
        when its list of children is unchanged."""
        if node.attrs != was.attrs:
            change = {k: v for k, v in node.attrs.items() if was.attrs.get(k) != v}
            change.update({k: "" for k in was.attrs if k not in node.attrs})
            self.props.append({"i": ident, **change})
        dead = self.dead
        if node.children == was.children and not any(c in dead for c in node.children):
            return None
        # Children the client keeps stay where they are when their order still holds;
        # the others are removed and sent again at their new place.
        position = {c: n for n, c in enumerate(c for c in was.children if c not in dead)}
        kept = [c for c in node.children if c in position]
        in_order = _longest_increasing([position[c] for c in kept])
        for n, child in enumerate(kept):
            if n not in in_order:
                self.removals.append(child)
                self.kill(child)
        staying = [c for c in node.children if c not in dead]
        records: list[dict[str, Any]] = []
        seen = 0
        for index, child in enumerate(node.children):
            if child not in dead:
                seen += 1
                continue
            first = len(records)
            self.send(child, records)
            if seen < len(staying):  # not the end of the client's list: say where
                records[first]["at"] = str(index)
        if records:
            self.additions.append({"action": "addPageControls", "payload": {"controls": records, "trimIDs": []}})
        return staying

    def envelopes(self) -> list[dict[str, Any]]:
        out: list[dict[str, Any]] = []
        if self.removals:
            out.append({"action": "removeControl", "payload": {"ids": self.removals}})
        out.extend(self.additions)
        if self.props:
            out.append({"action": "updateControlProps", "payload": {"props": self.props}})
        return out


class TreeSync:
    """Mixin of Session: needs `page`, `_ids`, `closed`; sets up its own state in `_init_tree`."""

    def _init_tree(self) -> None:
        self._known: dict[str, _Node] = {}
        self._objects: dict[str, Control] = {}
        self._changed: set[Control] = set()  # controls changed since the last update
        self._volatile: set[Control] = set()  # controls with attribute values that change in place

    def _claim(self, control: "Control") -> str:
        owner = control._session
        if owner is not None and owner is not self and not owner.closed:
            raise ValueError(f"{control!r} belongs to another session")
        if owner is not self:
            object.__setattr__(control, "_session", self)
            object.__setattr__(control, "_id", f"_{next(self._ids)}")
        return control._id

    def _node(self, control: "Control", parent: str, name: str | None) -> _Node:
        if all(type(v) in _SCALARS for v in control._attrs.values()):
            self._volatile.discard(control)
        else:
            self._volatile.add(control)
        return _Node(parent, control._type, name, [], control.wire_attrs())

    # ----- the whole tree -----------------------------------------------------------------

    def _collect(self) -> dict[str, tuple["Control", _Node]]:
        out: dict[str, tuple[Control, _Node]] = {}

        def visit(control: Control, parent: str, name: str | None) -> str:
            ident = self._claim(control)
            if ident in out:
                raise ValueError(f"{control!r} is placed twice in the tree")
            node = self._node(control, parent, name)
            out[ident] = (control, node)
            for child, child_name in control.wire_children():
                child_id = visit(child, ident, child_name)
                object.__setattr__(child, "_parent", control)
                node.children.append(child_id)
            return ident

        self._volatile = set()
        visit(self.page, "", None)
        return out

    def _commit(self, current: dict[str, tuple["Control", _Node]]) -> None:
        for ident, control in self._objects.items():
            if ident not in current:
                object.__setattr__(control, "_parent", None)
        self._known = {ident: node for ident, (_, node) in current.items()}
        self._objects = {ident: control for ident, (control, _) in current.items()}
        self._changed = set()

    def _full_messages(self) -> list[dict[str, Any]]:
        """Compares the whole tree with what the client knows; commits the tree."""
        current = self._collect()
        known = self._known
        if not known:
            self._commit(current)
            return []
        delta = _Delta(known, lambda ident: current[ident][1])
        # Controls the client must drop: gone, or moved under another parent or name (parents first).
        stack = ["page"]
        while stack:
            ident = stack.pop()
            node = known[ident]
            now = current.get(ident)
            if ident != "page" and (now is None or now[1].parent != node.parent or now[1].name != node.name):
                delta.removals.append(ident)
                delta.kill(ident)
            else:
                stack.extend(reversed(node.children))
        # New controls have never been known, so they count as dead (to be sent).
        delta.dead.update(ident for ident in current if ident not in known)
        stack = ["page"]
        while stack:
            ident = stack.pop()
            staying = delta.reconcile(ident, current[ident][1], known[ident])
            stack.extend(reversed(current[ident][1].children if staying is None else staying))
        self._commit(current)
        return delta.envelopes()

    # ----- the changed controls -----------------------------------------------------------

    def _changed_messages(self) -> list[dict[str, Any]]:
        """Compares the controls changed since the last update; commits them."""
        changed = self._changed | self._volatile
        self._changed = set()
        try:
            return self._sync(changed)
        except Exception:
            self._changed |= changed  # looked at again by the next update
            raise

    def _sync(self, changed: set["Control"]) -> list[dict[str, Any]]:
        known, objects = self._known, self._objects
        evaluated: dict[str, tuple[Control, _Node]] = {}  # changed controls and added subtrees
        placed: dict[str, tuple[str, str | None]] = {}  # child -> (parent, name) under evaluated ones

        def evaluate(control: Control, parent: str, name: str | None) -> None:
            stack = [(control, parent, name)]
            while stack:
                control, parent, name = stack.pop()
                ident = control._id
                node = self._node(control, parent, name)
                evaluated[ident] = (control, node)
                for child, child_name in control.wire_children():
                    child_id = self._claim(child)
                    if child_id in placed or child_id == "page":
                        raise ValueError(f"{child!r} is placed twice in the tree")
                    placed[child_id] = (ident, child_name)
                    node.children.append(child_id)
                    object.__setattr__(child, "_parent", control)
                    if objects.get(child_id) is not child:  # not on the client: sent with its subtree
                        if child_id in evaluated:
                            raise ValueError(f"{child!r} is placed twice in the tree")
                        stack.append((child, ident, child_name))

        for control in changed:
            ident = control._id
            if control._session is self and ident is not None and objects.get(ident) is control \
                    and ident not in evaluated:
                was = known[ident]
                evaluate(control, was.parent, was.name)
        if not evaluated:
            return []
        relocated: dict[str, tuple[Control, _Node]] = {}  # unchanged controls under another parent
        for child_id, (parent, name) in placed.items():
            if child_id in evaluated:
                node = evaluated[child_id][1]
                node.parent, node.name = parent, name
            else:
                was = known[child_id]
                if (was.parent, was.name) != (parent, name):
                    relocated[child_id] = (objects[child_id], _Node(parent, was.type, name, list(was.children),
                                                                    was.attrs))

        def current(ident: str) -> _Node:
            entry = evaluated.get(ident) or relocated.get(ident)
            return entry[1] if entry is not None else known[ident]

        depths: dict[str, int] = {"page": 0}

        def depth(ident: str) -> int:
            path = []
            while ident not in depths:
                path.append(ident)
                ident = known[ident].parent
            d = depths[ident]
            for i in reversed(path):
                d += 1
                depths[i] = d
            return depths[path[0]] if path else d

        def order(ident: str) -> tuple[int, int]:  # parents first; then in the order of the ids
            return depth(ident), int(ident[1:]) if ident.startswith("_") and ident[1:].isdigit() else 0

        delta = _Delta(known, current)
        kept = sorted((ident for ident, (control, _) in evaluated.items() if objects.get(ident) is control),
                      key=order)
        # Children the changed controls dropped, or that moved under another parent or name.
        for ident in kept:
            if ident in delta.dead:
                continue
            for child in known[ident].children:
                if child not in delta.dead and placed.get(child) != (ident, known[child].name):
                    delta.removals.append(child)
                    delta.kill(child)
        for child_id, (parent, _) in placed.items():
            was = known.get(child_id)
            if was is not None and objects.get(child_id) is not None and was.parent != parent \
                    and was.parent not in evaluated and was.parent not in delta.dead:
                raise ValueError(f"{objects[child_id]!r} is placed twice in the tree")
        delta.dead.update(ident for ident, (control, _) in evaluated.items() if objects.get(ident) is not control)
        for ident in kept:
            if ident not in delta.dead:
                delta.reconcile(ident, evaluated[ident][1], known[ident])

        # Commit: controls dropped and not sent again leave; the others take their new records.
        for ident in delta.dead - delta.sent:
            control = objects.pop(ident, None)
            known.pop(ident, None)
            if control is not None:
                object.__setattr__(control, "_parent", None)
                self._volatile.discard(control)
        for ident, (control, node) in (evaluated | relocated).items():
            if ident in known or ident in delta.sent:
                known[ident] = node
                objects[ident] = control
        self._volatile = {c for c in self._volatile if objects.get(c._id) is c}
        return delta.envelopes()
