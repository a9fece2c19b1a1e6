"""Text and display controls: text styles and rich spans, icons, images, dividers, progress
indicators, avatars, placeholders, the activity indicator and semantics."""

import base64
from pathlib import Path

from kivo import Control
from kivo.controls import (CircleAvatar, Column, Container, CupertinoActivityIndicator, Divider, Icon, Image,
                           Placeholder, ProgressBar, ProgressRing, Row, Semantics, Text, TextSpan, VerticalDivider)

from common import EventLog, grid, section

HERE = Path(__file__).resolve().parent


def build(log: EventLog) -> Control:
    styles = Column(*[Text(name, theme_style=name) for name in
                      ("displaySmall", "headlineMedium", "titleLarge", "bodyLarge", "labelMedium")],
                    spacing=4)

    link = TextSpan(" a link", style={"color": "primary", "decoration": 1}, url="https://example.com")
    clickable = TextSpan(" clickable words", style={"weight": "bold", "color": "tertiary"})
    log.watch(clickable, "span", "click", "enter", "exit")
    rich = Text("Rich text with", clickable, TextSpan(" and"), link, TextSpan("."), size=16)

    selectable = Text("Select this sentence with the mouse.", selectable=True)
    log.watch(selectable, "selectable text", "selection_change")
    clipped = Text("A long sentence that does not fit on one line is cut off with an ellipsis at its end, "
                   "however wide the window is.", max_lines=1, overflow="ellipsis")

    icons = Row(*[Icon(name, size=32, color=color) for name, color in (
        ("home", "primary"), ("favorite", "error"), ("star_rounded", "tertiary"),
        ("settings_outlined", None), ("cloud_sharp", "secondary"), ("cupertino_heart_fill", "error"),
        ("cupertino_share", "primary"))], spacing=12, wrap=True)

    svg = (HERE / "assets" / "hills.svg").read_bytes()
    broken = Image("https://invalid.example/nothing.png", width=120, height=80)
    broken.slots["error_content"] = Container(Text("Could not load", theme_style="labelMedium"),
                                              bgcolor="errorContainer", width=120, height=80,
                                              alignment={"x": 0, "y": 0}, border_radius=8)
    images = Row(
        Image("hills.svg", width=120, height=80, fit="cover", border_radius=12),
        Image(src_base64=base64.b64encode(svg).decode(), width=120, height=80, fit="contain"),
        broken,
        spacing=12, wrap=True,
    )

    bar = ProgressBar(value=0.3, width=240)
    ring = ProgressRing(value=0.3)

    def advance() -> None:
        value = round((bar.value + 0.2) % 1.2, 2)
        bar.value = ring.value = value

    progress = Column(
        bar, ProgressBar(width=240), Row(ring, ProgressRing(), CupertinoActivityIndicator(),
                                          spacing=24, vertical_alignment="center"),
        Container(Text("Advance", theme_style="labelLarge"), padding=10, border_radius=20,
                  bgcolor="surfaceContainerHigh", ink=True, on_click=advance),
        spacing=16)

    bad_avatar = CircleAvatar(Text("?"), foreground_image_src="https://invalid.example/a.png")
    bad_avatar.on("image_error", log.handler("avatar"))
    avatars = Row(
        CircleAvatar(Text("AB"), bgcolor="primary", color="onPrimary"),
        CircleAvatar(Icon("person"), bgcolor="tertiaryContainer", radius=28),
        CircleAvatar(background_image_src="hills.svg", radius=28),
        bad_avatar,
        spacing=12, vertical_alignment="center")

    semantics = Semantics(Container(Text("Announced as a button"), padding=12, bgcolor="surfaceContainerHigh",
                                    border_radius=8), label="Example", button=True)
    log.watch(semantics, "semantics", "click")

    return grid(
        section("Text styles", styles),
        section("Rich text", rich, selectable, clipped, note="Spans send click, enter and exit; links open a browser."),
        section("Icons", icons, note="Material icons in their styles, and iOS-style ones."),
        section("Images", images, note="An asset, Base64 data, and a failed load with its error content."),
        section("Dividers",
                Text("Above"), Divider(), Text("Below"),
                Row(Text("Left"), VerticalDivider(width=24), Text("Right"), height=32)),
        section("Progress", progress, note="Determinate and indeterminate."),
        section("Avatars and placeholders", avatars,
                Placeholder(height=80, color="outline")),
        section("Semantics", semantics),
    )
