"""Pieces every gallery page uses: the header with its tabs, section cards and the event log."""

from typing import Any, Callable

from kivo import Control
from kivo.controls import Card, Column, Container, FilledTonalButton, IconButton, Row, Text, TextButton


class EventLog:
    """The last events of any control, newest first, in a strip at the bottom of every page."""

    SIZE = 6

    def __init__(self) -> None:
        self._lines: list[list[Text]] = []  # one list per page's strip

    def control(self) -> Control:
        lines = [Text("", size=12, font_family="monospace", no_wrap=True, overflow="ellipsis")
                 for _ in range(self.SIZE)]
        self._lines.append(lines)
        lines[0].value = "Events show here."
        return Container(
            Column(Text("Events", theme_style="labelLarge"), *lines, spacing=2),
            padding={"l": 24, "r": 24, "t": 8, "b": 8},
            bgcolor="surfaceContainerHighest",
        )

    def add(self, text: str) -> None:
        for lines in self._lines:
            for newer, older in zip(reversed(lines[:-1]), reversed(lines[1:])):
                older.value = newer.value
            lines[0].value = text

    def handler(self, who: str) -> Callable[[Any], None]:
        """An event handler that writes "who event: data" to the log."""

        def log(event) -> None:
            data = f": {event.data}" if event.data else ""
            self.add(f"{who} {event.name}{data}")

        return log

    def watch(self, control: Control, who: str, *events: str) -> Control:
        for name in events:
            control.on(name, self.handler(who))
        return control


def _goer(go: Callable[[str], None], route: str) -> Callable[[], None]:
    return lambda: go(route)


class Header:
    """The page's title row: a tab per page and the theme switch."""

    def __init__(self, title: str, tabs: list[tuple[str, str]], current: str,
                 go: Callable[[str], None], toggle_theme: Callable[[], None]) -> None:
        buttons: list[Control] = []
        for route, label in tabs:
            if route == current:
                buttons.append(FilledTonalButton(label))
            else:
                buttons.append(TextButton(label, on_click=_goer(go, route)))
        self._theme = IconButton("dark_mode_outlined", tooltip="Dark theme (Ctrl+D)", on_click=toggle_theme)
        self.control = Container(
            Row(
                Text("Gallery", theme_style="titleLarge", weight="w600"),
                Row(*buttons, spacing=4, expand=1, alignment="center"),
                self._theme,
                vertical_alignment="center",
            ),
            padding={"l": 24, "r": 16, "t": 10, "b": 10},
            bgcolor="surfaceContainer",
        )

    def set_dark(self, dark: bool) -> None:
        self._theme.icon = "light_mode_outlined" if dark else "dark_mode_outlined"


def section(title: str, *controls: Control, note: str | None = None, **kwargs: Any) -> Control:
    """A titled card holding one example."""
    head: list[Control] = [Text(title, theme_style="titleMedium")]
    if note:
        head.append(Text(note, theme_style="bodySmall", color="onSurfaceVariant"))
    return Card(
        Container(Column(*head, *controls, spacing=12, **kwargs), padding=20),
        variant="outlined",
    )


def grid(*cards: Control) -> Control:
    """Cards side by side, as many per row as the window allows."""
    from kivo.controls import ResponsiveRow

    for card in cards:
        card["col"] = {"xs": 12, "md": 6, "xl": 4}
    return ResponsiveRow(*cards, spacing=16, run_spacing=16)
