"""Convenient classes for the common control kinds.

Each is a `Control` with its type string fixed, the usual first argument
taken positionally and typed access to the attributes it is mostly used
with. Any other attribute can still be given as a keyword (see `Control`).
One module per family: layout, display, buttons, inputs, overlays, menus.
"""

from ..page import View
from .layout import (AnimatedSwitcher, Card, Column, Container, GridView, ListView, ResponsiveRow, Row,
                     SafeArea, SelectionArea, ShaderMask, Stack, TransparentPointer, scroll_command)
from .display import (CircleAvatar, CupertinoActivityIndicator, Divider, Icon, Image, MergeSemantics,
                      Placeholder, ProgressBar, ProgressRing, Semantics, Text, TextSpan, VerticalDivider)
from .buttons import (CupertinoButton, ElevatedButton, FilledButton, FilledTonalButton,
                      FloatingActionButton, IconButton, OutlinedButton, TextButton)
from .inputs import (Checkbox, Dropdown, Option, Radio, RadioGroup, Slider, Switch, TextField)
from .overlays import (AlertDialog, AppBar, ListTile, SnackBar)
from .menus import (MenuBar, MenuItemButton, PopupMenuButton, PopupMenuItem, Segment, SegmentedButton,
                    SubmenuButton)

__all__ = [
    "AlertDialog", "AnimatedSwitcher", "AppBar", "Card", "Checkbox", "CircleAvatar", "Column",
    "Container", "CupertinoActivityIndicator", "CupertinoButton", "Divider", "Dropdown",
    "ElevatedButton", "FilledButton", "FilledTonalButton", "FloatingActionButton", "GridView",
    "Icon", "IconButton", "Image", "ListTile", "ListView", "MenuBar", "MenuItemButton",
    "MergeSemantics", "Option", "OutlinedButton", "Placeholder", "PopupMenuButton", "PopupMenuItem",
    "ProgressBar", "ProgressRing", "Radio", "RadioGroup", "ResponsiveRow", "Row", "SafeArea",
    "scroll_command", "Segment", "SegmentedButton", "SelectionArea", "Semantics", "ShaderMask", "Slider",
    "SnackBar", "Stack", "SubmenuButton", "Switch", "Text", "TextButton", "TextField", "TextSpan",
    "TransparentPointer", "VerticalDivider", "View",
]
