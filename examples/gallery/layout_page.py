"""Layout controls: containers, rows and columns, stacks, responsive rows, lists, grids, cards."""

from kivo import Control
from kivo.controls import (AnimatedSwitcher, Card, Column, Container, GridView, ListView, ResponsiveRow,
                           Row, SafeArea, SelectionArea, ShaderMask, Stack, Text, TransparentPointer)

from common import EventLog, grid, section

SWATCH = ["primaryContainer", "secondaryContainer", "tertiaryContainer", "errorContainer"]


def tile(label: str, color: str, **kwargs) -> Container:
    return Container(Text(label, theme_style="labelLarge"), bgcolor=color, border_radius=12,
                     alignment={"x": 0, "y": 0}, **{"width": 64, "height": 48, **kwargs})


def build(log: EventLog) -> Control:
    clicks = Container(
        Text("Click, long-press or hover me", theme_style="labelLarge", color="onPrimaryContainer"),
        bgcolor="primaryContainer", border_radius=16, padding=20, ink=True,
    )
    log.watch(clicks, "ink container", "click", "long_press", "hover")

    tap_down = Container(
        Text("Tap-down positions", theme_style="labelLarge"),
        bgcolor="secondaryContainer", border_radius=16, padding=20,
    )
    log.watch(tap_down, "container", "tap_down")

    growing = Container(bgcolor="tertiary", width=80, height=40, border_radius=8,
                        animate={"duration": 400, "curve": "easeInOut"})

    def grow() -> None:
        growing.width = 200 if growing.width == 80 else 80
        growing.bgcolor = "primary" if growing.bgcolor == "tertiary" else "tertiary"

    grower = Container(Text("Animate", theme_style="labelLarge"), padding=12, border_radius=20,
                       bgcolor="surfaceContainerHigh", ink=True, on_click=grow)
    log.watch(growing, "animated container", "animation_end")
    growing["onanimationend"] = True

    switcher = AnimatedSwitcher(Text("First", theme_style="headlineSmall"), transition="scale", duration=300)

    def flip() -> None:
        shown = switcher.content.value
        switcher.content = Text("Second" if shown == "First" else "First", theme_style="headlineSmall")

    items = [Container(Text(f"Item {i}"), padding=12, bgcolor=SWATCH[i % 4], border_radius=8)
             for i in range(1, 1001)]
    listing = ListView(*items, spacing=6, height=220, item_extent=44)
    log.watch(listing, "list", "onScroll")
    listing.on_scroll_interval = 500

    tiles = GridView(*[tile(str(i), SWATCH[i % 4], width=None, height=None) for i in range(60)],
                     runs_count=5, max_extent=None, spacing=8, run_spacing=8, height=220)

    stripes = Row(*[Container(bgcolor=["#e53935", "#fdd835", "#43a047", "#1e88e5", "#8e24aa"][i % 5],
                              width=22, height=120) for i in range(10)], spacing=0)
    frosted = Stack(stripes,
                    Container(Text("Frosted", theme_style="titleMedium"), blur=8, bgcolor="#66ffffff",
                              border_radius=16, padding=12, left=30, top=25, width=160, height=70),
                    width=220, height=120)
    rainbow = {"type": "linear", "colors": ["#e53935", "#fdd835", "#1e88e5"]}
    fade = {"type": "linear", "begin": {"x": 0, "y": -1}, "end": {"x": 0, "y": 1},
            "colors": ["#ff000000", "#00000000"]}
    effects = section(
        "Effects",
        Row(frosted,
            Column(ShaderMask(Text("Gradient text", theme_style="headlineMedium", weight="bold"),
                              shader=rainbow, blend_mode="srcIn"),
                   ShaderMask(Row(*[tile(str(i), SWATCH[i % 4], width=40) for i in range(5)], spacing=4),
                              shader=fade, blend_mode="dstIn"),
                   Container(Row(*[tile(str(i), SWATCH[i % 4], width=40) for i in range(5)], spacing=4),
                             color_filter={"color": "#ffb74d", "blend_mode": "modulate"}),
                   spacing=8),
            spacing=16, wrap=True),
        note="A blurred backdrop, gradient masks (srcIn, dstIn) and a colour filter (modulate).")

    selection = SelectionArea(Column(Text("Drag across these lines to select them together,"),
                                     Text("then copy the selection with Ctrl+C."), spacing=4))
    log.watch(selection, "selection area", "change")

    return Column(
        grid(
            effects,
            section("Containers", clicks, tap_down, Row(grower, growing, spacing=16,
                                                        vertical_alignment="center"),
                    note="Ink, tap-down positions and animated changes."),
            section("Row and column",
                    Row(*[tile(str(i), SWATCH[i % 4]) for i in range(3)], spacing=8, alignment="spaceBetween"),
                    Row(*[tile(str(i), SWATCH[i % 4], width=40 + 10 * i) for i in range(8)], wrap=True,
                        spacing=8, run_spacing=8),
                    note="Spacing, alignment and wrapping."),
            section("Stack",
                    Stack(Container(bgcolor="primaryContainer", width=220, height=120, border_radius=16),
                          Container(Text("Top right", color="onPrimary"), bgcolor="primary", padding=8,
                                    border_radius=8, right=8, top=8),
                          Container(Text("Bottom left"), bgcolor="tertiaryContainer", padding=8,
                                    border_radius=8, left=8, bottom=8),
                          width=220, height=120),
                    note="Positioned children over a background."),
            section("Responsive row",
                    ResponsiveRow(*[Container(Text(f"col {c}"), bgcolor=SWATCH[i % 4], padding=10,
                                              border_radius=8, col={"xs": 12, "sm": 6, "md": c})
                                    for i, c in enumerate([4, 4, 4, 6, 6])], spacing=8, run_spacing=8),
                    note="Resize the window: the columns follow its width."),
            section("List view", listing, note="1,000 items, built as they scroll into view."),
            section("Grid view", tiles, note="Five per row."),
            section("Cards",
                    Row(Card(Container(Text("Elevated"), padding=16)),
                        Card(Container(Text("Filled"), padding=16), variant="filled"),
                        Card(Container(Text("Outlined"), padding=16), variant="outlined"),
                        spacing=8, wrap=True)),
            section("Animated switcher",
                    Row(Container(switcher, width=140, height=48, alignment={"x": 0, "y": 0}),
                        Container(Text("Switch", theme_style="labelLarge"), padding=12, border_radius=20,
                                  bgcolor="surfaceContainerHigh", ink=True, on_click=flip),
                        spacing=16, vertical_alignment="center")),
            section("Safe area and transparent pointer",
                    SafeArea(Container(Text("Inside a safe area"), padding=12, bgcolor="surfaceContainerHigh",
                                       border_radius=8)),
                    TransparentPointer(Container(Text("Clicks pass through me"), padding=12,
                                                 bgcolor="surfaceContainerHighest", border_radius=8))),
            section("Selection area", selection, note="One selection across several texts."),
        ),
    )
