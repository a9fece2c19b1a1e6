"""Lists and overlays: list tiles, app bars, dialogs and snack bars."""

from __future__ import annotations

from typing import Any

from ..control import Attr, Control
from ._base import _Fixed, _kind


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
