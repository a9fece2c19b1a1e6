"""Counter: a number and two buttons.

    /usr/bin/python3 examples/counter/main.py --port 8550
"""

import sys
from pathlib import Path

try:
    import kivo
except ImportError:  # running from a source checkout
    sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "python"))
    import kivo

from kivo.controls import FilledButton, Image, OutlinedButton, Row, Text


def setup(page: kivo.Page) -> None:
    page.title = "Counter"
    page.view.horizontal_alignment = "center"
    page.view.vertical_alignment = "center"

    count = Text("0", size=48, weight="bold")

    def step(by: int):
        def press() -> None:
            count.value = str(int(count.value) + by)

        return press

    page.add(
        Image("logo.svg", width=64, height=64),
        count,
        Row(
            OutlinedButton("-1", on_click=step(-1)),
            FilledButton("+1", on_click=step(+1)),
            alignment="center",
            spacing=12,
        ),
    )


if __name__ == "__main__":
    kivo.run(setup)
