#!/usr/bin/env python3
"""Cost of one Python `update()` after one attribute changed, on pages of 10,000 and 100,000 controls.

"tracked" is the update as the library runs it (only changed controls are looked at); "full"
compares the whole tree with what the client knows (`update(full=True)`), which is what every
update cost before changes were tracked. Figures are the median of the repetitions, in ms.

    /usr/bin/python3 bench/bench_python_update.py [--reps N]
"""

from __future__ import annotations

import argparse
import json
import statistics
import sys
import time
from pathlib import Path

# --library DIR measures another copy of the library (one from before changes were tracked,
# whose update() always compares the whole tree: its figures show as "tracked").
if "--library" in sys.argv:
    sys.path.insert(0, sys.argv[sys.argv.index("--library") + 1])
else:
    sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "python"))

from kivo import Page, Session  # noqa: E402
from kivo.controls import Column, Row, Text  # noqa: E402


class Connection:
    is_open = True

    def __init__(self):
        self.bytes = 0

    def send(self, text: str) -> None:
        self.bytes += len(text)


def page_of(count: int) -> tuple[Session, Connection, list[Text]]:
    texts = [Text(str(i)) for i in range(count - count // 10)]
    rows = [Row(*texts[i:i + 9]) for i in range(0, len(texts), 9)]
    page = Page()
    page.add(Column(*rows))
    session = Session("bench", page)
    connection = Connection()
    session.attach(connection, {}, answer_now=True)
    return session, connection, texts


def measure(session: Session, texts: list[Text], reps: int, full: bool) -> float:
    times = []
    for n in range(reps):
        texts[(n * 7919) % len(texts)].value = f"changed {n}"
        start = time.perf_counter()
        session.update(full=True) if full else session.update()
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("--reps", type=int, default=9)
    parser.add_argument("--library")
    options = parser.parse_args()
    figures = {}
    for count in (10_000, 100_000):
        session, connection, texts = page_of(count)
        controls = len(session._known)
        old = options.library is not None
        tracked = measure(session, texts, options.reps if old else options.reps * 10, full=False)
        full = tracked if old else measure(session, texts, options.reps, full=True)
        sent = connection.bytes
        print(f"{controls} controls: tracked update {tracked:.3f} ms, full comparison {full:.1f} ms "
              f"({full / tracked:.0f}x), {sent} bytes sent")
        label = f"{count // 1000}k"
        figures[f"tracked_{label}_ms"] = round(tracked, 3)
        figures[f"full_{label}_ms"] = round(full, 1)
    print("result: " + " ".join(f"{k}={v}" for k, v in figures.items()))


if __name__ == "__main__":
    main()
