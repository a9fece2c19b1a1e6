"""Buttons and menus: every button kind and style, the floating button, popup menus, the menu bar
and segmented buttons."""

from kivo import Control
from kivo.controls import (Column, ElevatedButton, FilledButton, FilledTonalButton, FloatingActionButton,
                           IconButton, MenuBar, MenuItemButton, OutlinedButton, PopupMenuButton, PopupMenuItem, Row,
                           Segment, SegmentedButton, SubmenuButton, Text, TextButton)

from common import EventLog, grid, section


def build(log: EventLog) -> Control:
    def watched(control: Control, who: str) -> Control:
        return log.watch(control, who, "click", "long_press", "hover", "focus", "blur")

    kinds = [("Elevated", ElevatedButton), ("Filled", FilledButton), ("Tonal", FilledTonalButton),
             ("Outlined", OutlinedButton), ("Text", TextButton)]
    plain = Row(*[watched(cls(name), name.lower()) for name, cls in kinds], spacing=8, wrap=True,
                run_spacing=8)
    with_icons = Row(*[watched(cls(name, icon="add"), name.lower() + " with icon") for name, cls in kinds],
                     spacing=8, wrap=True, run_spacing=8)
    disabled = Row(*[cls(name, disabled=True) for name, cls in kinds], spacing=8, wrap=True, run_spacing=8)

    icon_buttons = Row(
        watched(IconButton("favorite_border", tooltip="Standard"), "icon"),
        watched(IconButton("favorite", style={"bgcolor": "primary", "color": "onPrimary"},
                           tooltip="Filled look"), "filled icon"),
        watched(IconButton("bookmark", selected=True, selected_icon="bookmark_added"), "selected icon"),
        IconButton("delete", disabled=True),
        spacing=8)

    fabs = Row(
        watched(FloatingActionButton(icon="add", mini=True), "small fab"),
        watched(FloatingActionButton(icon="edit"), "fab"),
        watched(FloatingActionButton("Compose", icon="create"), "extended fab"),
        spacing=16, vertical_alignment="center")

    styled = Row(
        watched(FilledButton("Rounded square", style={"shape": {"type": "roundedRectangle", "radius": 6}}),
                "styled"),
        watched(OutlinedButton("Thick side", style={"side": {"width": 2, "color": "tertiary"}}), "styled"),
        watched(ElevatedButton("Opens a web page", url="https://example.com"), "link"),
        spacing=8, wrap=True, run_spacing=8)

    wrap_item = PopupMenuItem("Word wrap", checked=True)

    def toggle_wrap(event) -> None:
        wrap_item.checked = event.data == "true"
        log.add(f"popup menu: word wrap {event.data}")

    wrap_item.on("click", toggle_wrap)
    popup = PopupMenuButton(
        PopupMenuItem("Copy", icon="content_copy"),
        PopupMenuItem("Paste", icon="content_paste"),
        PopupMenuItem(),
        wrap_item,
        PopupMenuItem("Delete", icon="delete", disabled=True),
        tooltip="More",
    )
    log.watch(popup, "popup menu", "open", "select", "cancel")

    def item(label: str, shortcut: str | None = None) -> MenuItemButton:
        button = MenuItemButton(label)
        if shortcut:
            button.slots["trailing"] = Text(shortcut, theme_style="labelMedium", color="onSurfaceVariant")
        return log.watch(button, f"menu {label}", "click")

    bar = MenuBar(
        SubmenuButton("File", [item("New", "Ctrl+N"), item("Open", "Ctrl+O"),
                               SubmenuButton("Recent", [item("notes.txt"), item("plan.md")]), item("Quit")]),
        SubmenuButton("Edit", [item("Undo", "Ctrl+Z"), item("Redo", "Ctrl+Y")]),
        SubmenuButton("View", [item("Zoom in"), item("Zoom out")]),
    )

    single = SegmentedButton(Segment("day", "Day"), Segment("week", "Week"), Segment("month", "Month"),
                             selected=["week"])
    log.watch(single, "segments", "change")
    multi = SegmentedButton(Segment("s", "S"), Segment("m", "M"), Segment("l", "L"), Segment("xl", "XL"),
                            selected=["m", "l"], allow_multiple_selection=True, allow_empty_selection=True)
    log.watch(multi, "sizes", "change")

    return Column(
        grid(
            section("Buttons", plain, with_icons, disabled),
            section("Icon buttons", icon_buttons, note="Standard, filled, selected and disabled."),
            section("Floating buttons", fabs),
            section("Styles and links", styled),
            section("Menus", Row(bar, popup, spacing=16, vertical_alignment="center"),
                    note="Hover the bar once a menu is open; arrow keys move through the items."),
            section("Segmented buttons", single, multi, note="One choice; several, or none."),
        ),
        spacing=16,
    )
