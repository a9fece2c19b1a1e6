"""The client's side of the control tree, as its reducer applies server messages.

Used to check that what the library sends rebuilds exactly the tree it holds."""

from __future__ import annotations

import copy
import json

from kivo import Page, Session

from kivo_client import REGISTRATION


class ReducerError(Exception):
    pass


class Mirror:
    def __init__(self):
        self.controls: dict[str, dict] = {}

    # A control: {"p", "t", "n", "c": [...], "attrs": {...}}
    @staticmethod
    def _from_record(rec):
        for key in ("i", "p", "t", "c"):
            if key not in rec:
                raise ReducerError(f"record without {key!r}")
        attrs = {}
        for key, value in rec.items():
            if key in ("i", "p", "t", "n", "c"):
                continue
            if not isinstance(value, str):
                raise ReducerError(f"attribute {key!r} is not a text")
            attrs[key] = value
        return {"p": rec["p"], "t": rec["t"].lower(), "n": rec.get("n"), "c": list(rec["c"]), "attrs": attrs}

    def register(self, session):
        self.controls = {i: self._from_record(r) for i, r in session["controls"].items()}

    def apply(self, action, payload):
        work = copy.deepcopy(self.controls)
        if action == "pageControlsBatch":
            for env in payload:
                self._apply_one(work, env["action"], env["payload"])
        else:
            self._apply_one(work, action, payload)
        self.controls = work  # only when the whole action succeeded

    def _apply_one(self, work, action, payload):
        if action == "addPageControls":
            self._add(work, payload["controls"])
            self._remove(work, payload["trimIDs"])
        elif action == "removeControl":
            self._remove(work, payload["ids"])
        elif action == "cleanControl":
            for ident in payload["ids"]:
                if ident not in work:
                    raise ReducerError(f"no control {ident}")
                for d in self._descendants(work, ident):
                    del work[d]
                work[ident]["c"] = []
        elif action == "updateControlProps":
            for rec in payload["props"]:
                c = work.get(rec["i"])
                if c is None:
                    continue
                for k, v in rec.items():
                    if k == "i":
                        continue
                    if v in (None, ""):
                        c["attrs"].pop(k, None)
                    else:
                        c["attrs"][k] = v
        else:
            raise ReducerError(f"unexpected action {action}")

    def _descendants(self, work, ident):
        out = []
        for child in work[ident]["c"]:
            if child in work:
                out.append(child)
                out.extend(self._descendants(work, child))
        return out

    def _add(self, work, records):
        anchor = ""
        for rec in records:
            c = self._from_record(rec)
            if anchor == "":
                anchor = c["p"]
            existing = work.get(rec["i"])
            if existing is not None:
                c["c"] = existing["c"]
            work[rec["i"]] = c
            if c["p"] == anchor and existing is None:
                parent = work.get(c["p"])
                if parent is None:
                    raise ReducerError(f"no parent {c['p']}")
                at = c["attrs"].get("at")
                if at is not None:
                    n = int(at)
                    if not 0 <= n <= len(parent["c"]):
                        raise ReducerError(f"at {n} out of range")
                    parent["c"].insert(n, rec["i"])
                else:
                    parent["c"].append(rec["i"])

    def _remove(self, work, ids):
        for ident in ids:
            if ident not in work:
                raise ReducerError(f"no control {ident} to remove")
            for d in self._descendants(work, ident):
                del work[d]
            parent = work[ident]["p"]
            del work[ident]
            if parent in work:
                work[parent]["c"] = [c for c in work[parent]["c"] if c != ident]

    def tree(self, ident="page"):
        """A comparable nested form without the positional "at" hints."""
        c = self.controls[ident]
        attrs = {k: v for k, v in c["attrs"].items() if k != "at"}
        return (c["t"], c["n"], tuple(sorted(attrs.items())), tuple(self.tree(x) for x in c["c"]))


def snapshot_tree(controls, ident="page"):
    rec = controls[ident]
    attrs = {k: v for k, v in rec.items() if k not in ("i", "p", "t", "n", "c")}
    return (rec["t"], rec.get("n"), tuple(sorted(attrs.items())), tuple(snapshot_tree(controls, x) for x in rec["c"]))


class FakeConnection:
    def __init__(self):
        self.sent = []
        self.is_open = True

    def send(self, text):
        assert text.isascii()
        self.sent.append(json.loads(text))

    def take(self):
        out, self.sent = self.sent, []
        return [(m["action"], m["payload"]) for m in out]


def make_session(build=None):
    page = Page()
    session = Session("s1", page)
    if build is not None:
        build(page)
    conn = FakeConnection()
    session.attach(conn, dict(REGISTRATION), answer_now=True)
    [(action, payload)] = conn.take()
    assert action == "registerWebClient"
    mirror = Mirror()
    mirror.register(payload["session"])
    return page, session, conn, mirror


def sync(session, conn, mirror):
    """update(), apply what was sent to the mirror, check it equals the session's view."""
    session.update()
    messages = conn.take()
    for action, payload in messages:
        mirror.apply(action, payload)
    expected = snapshot_tree(session.snapshot())
    assert mirror.tree() == expected, _difference(mirror.tree(), expected)
    return messages


def _difference(got, want, path="page"):
    if got[:3] != want[:3]:
        return f"at {path}: client has {got[:3]}, library has {want[:3]}"
    if len(got[3]) != len(want[3]):
        return f"at {path}: client has {len(got[3])} children, library has {len(want[3])}"
    for n, (g, w) in enumerate(zip(got[3], want[3])):
        if g != w:
            return _difference(g, w, f"{path}/{n}")
    return "same"
