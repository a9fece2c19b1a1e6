"""Gallery: every control kind the client draws, one page per family, with the events echoed.

    /usr/bin/python3 examples/gallery/main.py --port 8550

Ctrl+D (or the switch at the top) toggles the dark theme; the tabs at the top change the page.
"""

import json
import sys
from pathlib import Path

try:
    import kivo
except ImportError:  # running from a source checkout
    sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "python"))
    import kivo

from kivo import View
from kivo.controls import Column, Container

import common
import display_page
import layout_page
import buttons_page

PAGES = [
    ("/", "Layout", layout_page.build),
    ("/display", "Text and display", display_page.build),
    ("/buttons", "Buttons and menus", buttons_page.build),
]


def setup(page: kivo.Page) -> None:
    page.title = "Kivo gallery"
    page.window_width = 1200
    page.window_height = 860
    page.theme_mode = "light"
    page.theme = {"color_scheme_seed": "#4a5fc1", "use_material3": True}
    page.dark_theme = {"color_scheme_seed": "#4a5fc1", "use_material3": True}

    log = common.EventLog()
    views: dict[str, View] = {}

    def toggle_theme() -> None:
        page.theme_mode = "light" if page.theme_mode == "dark" else "dark"
        for view in views.values():
            view.data.set_dark(page.theme_mode == "dark")

    def go(route: str) -> None:
        page.route = route
        show(route)

    def show(route: str) -> None:
        if route not in views:
            route = "/"
        page.views = [views[route]]

    for route, title, build in PAGES:
        header = common.Header(title, [(r, t) for r, t, _ in PAGES], route, go, toggle_theme)
        view = View(
            header.control,
            Column(Container(build(log), padding=24), scroll="auto", expand=1),
            log.control(),
            route=route,
            padding=0,
            spacing=0,
            horizontal_alignment="stretch",
            scroll=None,
        )
        view.data = header
        views[route] = view

    @page.on("keyboard_event")
    def on_key(event) -> None:
        key = json.loads(event.data or "{}")
        if key.get("ctrl") and key.get("key", "").lower() == "d":
            toggle_theme()

    page.on("route_change", lambda e: show(e.data))
    show(page.route)


if __name__ == "__main__":
    kivo.run(setup)
