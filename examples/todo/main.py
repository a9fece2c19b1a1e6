"""To-do list: a text field, checkboxes, a list, delete buttons and filters.

    /usr/bin/python3 examples/todo/main.py --port 8550
"""

import sys
from pathlib import Path

try:
    import kivo
except ImportError:  # running from a source checkout
    sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "python"))
    import kivo

from kivo import Control
from kivo.controls import Checkbox, Column, FloatingActionButton, IconButton, Row, Text, TextButton, TextField


class Task(Row):
    """One to-do: a checkbox with the task's text and a delete button."""

    done: Checkbox

    def __init__(self, text: str, on_changed, on_delete):
        self.done = Checkbox(text, value=False, expand=1, on_change=lambda: on_changed())
        super().__init__(
            self.done,
            IconButton("delete_outline", tooltip="Delete", on_click=lambda: on_delete(self)),
            vertical_alignment="center",
        )

    @property
    def completed(self) -> bool:
        return bool(self.done.value)


FILTERS = ("all", "active", "completed")


def setup(page: kivo.Page) -> None:
    page.title = "To-do"
    state = {"filter": "all"}

    entry = TextField(hint_text="What needs to be done?", expand=1, autofocus=True)
    tasks = Column(spacing=4)
    left = Text("")
    filter_buttons = {name: TextButton(name.capitalize()) for name in FILTERS}

    def refresh() -> None:
        for task in tasks.children:
            shown = state["filter"] == "all" or (state["filter"] == "completed") == task.completed
            task.visible = None if shown else False
        remaining = sum(1 for task in tasks.children if not task.completed)
        left.value = f"{remaining} item{'s' if remaining != 1 else ''} left"
        for name, button in filter_buttons.items():
            button.disabled = name == state["filter"]

    def delete(task: Control) -> None:
        tasks.remove(task)
        refresh()

    def add() -> None:
        text = entry.value.strip()
        if text:
            tasks.add(Task(text, refresh, delete))
            entry.value = ""
            entry.focus()
            refresh()

    def choose(name: str):
        def press() -> None:
            state["filter"] = name
            refresh()

        return press

    def clear_completed() -> None:
        tasks.children = [task for task in tasks.children if not task.completed]
        refresh()

    entry.on("submit", add)
    for name, button in filter_buttons.items():
        button.on("click", choose(name))

    page.add(
        Text("To-do", theme_style="headlineMedium"),
        Row(entry, FloatingActionButton(icon="add", on_click=add)),
        tasks,
        Row(left, *filter_buttons.values(), TextButton("Clear completed", on_click=clear_completed),
            alignment="spaceBetween", vertical_alignment="center"),
    )
    refresh()


if __name__ == "__main__":
    kivo.run(setup)
