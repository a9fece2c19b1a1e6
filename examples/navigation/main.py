"""Navigation: two routes with app bars, a dialog, a snack bar, the clipboard and the theme.

    /usr/bin/python3 examples/navigation/main.py --port 8550
"""

import sys
from pathlib import Path

try:
    import kivo
except ImportError:  # running from a source checkout
    sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "python"))
    import kivo

from kivo import View
from kivo.controls import AlertDialog, AppBar, FilledButton, SnackBar, Switch, Text, TextButton


def setup(page: kivo.Page) -> None:
    page.title = "Navigation"
    page.theme_mode = "light"

    about = AlertDialog(
        title=Text("About"),
        content=Text("Views follow the route; the back button pops to the start."),
    )
    copied = SnackBar(Text("Session id copied"))
    page.overlay.extend([about, copied])

    def close_about() -> None:
        about.open = False

    about.slots["action"] = [TextButton("Close", on_click=close_about)]

    async def copy_session_id() -> None:
        await page.set_clipboard(page.session_id or "")
        copied.open = True  # the client shows it once and resets "open" itself

    dark = Switch("Dark theme", value=False)

    def switch_theme() -> None:
        page.theme_mode = "dark" if dark.value else "light"

    dark.on("change", switch_theme)

    home = View(
        AppBar(title=Text("Home")),
        Text("Start here.", size=18),
        FilledButton("Settings", on_click=lambda: go("/settings")),
        route="/",
    )
    settings = View(
        AppBar(title=Text("Settings")),
        dark,
        TextButton("About", on_click=lambda: about.set(open=True)),
        FilledButton("Copy session id", on_click=copy_session_id),
        route="/settings",
    )

    def show(route: str) -> None:
        page.views = [home, settings] if route == "/settings" else [home]

    def go(route: str) -> None:
        page.route = route  # the client follows and reports "route_change"
        show(route)

    page.on("route_change", lambda e: show(e.data))
    page.on("view_pop", lambda e: go("/"))
    show(page.route)


if __name__ == "__main__":
    kivo.run(setup)
