"""Kivo: write desktop user interfaces in Python.

    import kivo
    from kivo.controls import Text, FilledButton

    def setup(page):
        label = Text("Hello")
        page.add(label, FilledButton("Greet", on_click=lambda: label.set(value="Hello, world")))

    kivo.run(setup)

See README for the whole story.
"""

from .control import Attr, Control, Event
from .environment import data_dir, host_platform, temp_dir
from .page import ClientStorage, Page, View
from .server import Server, run, serve
from .session import MethodError, Session
from .values import attr_text

__all__ = [
    "Attr", "ClientStorage", "Control", "Event", "MethodError", "Page", "Server", "Session", "View",
    "attr_text", "data_dir", "host_platform", "run", "serve", "temp_dir",
]
__version__ = "0.1.0"
