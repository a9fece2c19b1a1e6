"""Containers that tell their control when they change, so a session knows what to look at.

A control's `children` is a TrackedList and its `slots` a TrackedDict (whose list values are
TrackedLists too); every change through them marks the owning control as changed."""

from __future__ import annotations

from typing import Any


class TrackedList(list):
    __slots__ = ("_owner",)

    def __init__(self, items: Any = (), owner: Any = None):
        super().__init__(items)
        self._owner = owner

    def _changed(self) -> None:
        if self._owner is not None:
            self._owner._touch()

    def append(self, item):
        super().append(item)
        self._changed()

    def extend(self, items):
        super().extend(items)
        self._changed()

    def insert(self, index, item):
        super().insert(index, item)
        self._changed()

    def remove(self, item):
        super().remove(item)
        self._changed()

    def pop(self, index=-1):
        item = super().pop(index)
        self._changed()
        return item

    def clear(self):
        super().clear()
        self._changed()

    def sort(self, *args, **kwargs):
        super().sort(*args, **kwargs)
        self._changed()

    def reverse(self):
        super().reverse()
        self._changed()

    def __setitem__(self, index, value):
        super().__setitem__(index, value)
        self._changed()

    def __delitem__(self, index):
        super().__delitem__(index)
        self._changed()

    def __iadd__(self, items):
        super().__iadd__(items)
        self._changed()
        return self

    def __imul__(self, times):
        super().__imul__(times)
        self._changed()
        return self


class TrackedDict(dict):
    __slots__ = ("_owner",)

    def __init__(self, items: Any = (), owner: Any = None):
        super().__init__()
        self._owner = owner
        for key, value in dict(items).items():
            super().__setitem__(key, self._adopt(value))

    def _adopt(self, value):
        return TrackedList(value, self._owner) if isinstance(value, list) and not isinstance(value, TrackedList) \
            else value

    def _changed(self) -> None:
        if self._owner is not None:
            self._owner._touch()

    def __setitem__(self, key, value):
        super().__setitem__(key, self._adopt(value))
        self._changed()

    def __delitem__(self, key):
        super().__delitem__(key)
        self._changed()

    def pop(self, *args):
        value = super().pop(*args)
        self._changed()
        return value

    def popitem(self):
        item = super().popitem()
        self._changed()
        return item

    def clear(self):
        super().clear()
        self._changed()

    def setdefault(self, key, default=None):
        if key not in self:
            self[key] = default
        return super().__getitem__(key)

    def update(self, *args, **kwargs):
        for key, value in dict(*args, **kwargs).items():
            super().__setitem__(key, self._adopt(value))
        self._changed()
