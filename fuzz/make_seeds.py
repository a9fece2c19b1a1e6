#!/usr/bin/env python3
"""Writes the seed corpora of the harnesses from the test fixtures.

    python3 fuzz/make_seeds.py

reducer: the registered page of tests/data/session_page.json followed by changes to it;
attributes: the attribute texts the C++ value tests use, each with the reader bytes of its kind
(see the table in attributes_fuzz.cpp); frame_reader and web_socket: framed fixture messages.
Seeds are named by the hash of their bytes, so running the script again adds nothing twice."""

from __future__ import annotations

import hashlib
import json
import re
import struct
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"

# Reader bytes of attributes_fuzz.cpp by the value test file whose texts suit them.
READERS = {
    "tst_colors.cpp": [0, 1, 2, 3],
    "tst_numbers.cpp": [4, 5, 6, 7],
    "tst_keywords.cpp": [8],
    "tst_geometry.cpp": [9, 10, 11, 12, 13, 19, 20, 21, 22],
    "tst_boxes.cpp": [14, 15, 16, 17, 18, 23, 24, 25, 26, 27],
    "tst_images.cpp": [28, 29],
    "tst_text_style_values.cpp": [30, 31],
    "tst_interaction_styles.cpp": [32, 33, 34],
    "tst_themes.cpp": [35, 36, 37],
}
MAX_TEXTS_PER_FILE = 80


def write(harness: str, data: bytes) -> None:
    folder = CORPUS / harness
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)


def frame(text: str) -> bytes:
    body = text.encode("utf-8")
    return struct.pack(">I", len(body)) + body


def ws_frame(opcode: int, payload: bytes, fin: bool = True) -> bytes:
    first = (0x80 if fin else 0) | opcode
    n = len(payload)
    if n < 126:
        return struct.pack(">BB", first, n) + payload
    if n < 1 << 16:
        return struct.pack(">BBH", first, 126, n) + payload
    return struct.pack(">BBQ", first, 127, n) + payload


def envelope(action: str, payload) -> str:
    return json.dumps({"action": action, "payload": payload}, separators=(",", ":"))


def string_literals(source: str) -> list[str]:
    """The texts of the string literals of a C++ source, #include lines left out."""
    out = []
    code = "\n".join(line for line in source.splitlines() if not line.startswith("#"))
    for match in re.finditer(r'"((?:[^"\\]|\\.)*)"', code):
        try:
            text = match.group(1).encode("latin-1", "backslashreplace").decode("unicode_escape")
        except UnicodeDecodeError:
            continue
        if text and text not in out:
            out.append(text)
    return out


def main() -> None:
    page = (ROOT / "tests" / "data" / "session_page.json").read_text().strip()
    changes = [
        envelope("updateControlProps", {"props": [{"i": "_4", "value": "Changed"}, {"i": "_9", "bgcolor": ""}]}),
        envelope("appendControlProps", {"props": [{"i": "_4", "value": " more"}]}),
        envelope("addPageControls", {"controls": [
            {"i": "_900", "p": "_8", "t": "text", "c": ["_901"], "at": "0", "value": "new"},
            {"i": "_901", "p": "_900", "t": "icon", "c": []}], "trimIDs": []}),
        envelope("removeControl", {"ids": ["_6"]}),
        envelope("cleanControl", {"ids": ["_2"]}),
        envelope("replacePageControls", {"ids": ["_3"], "remove": False, "controls": [
            {"i": "_902", "p": "_3", "t": "text", "c": [], "value": "x"}]}),
        envelope("pageControlsBatch", [
            {"action": "removeControl", "payload": {"ids": ["_9"]}},
            {"action": "addPageControls", "payload": {"controls": [
                {"i": "_903", "p": "page", "t": "view", "c": []}], "trimIDs": []}},
            {"action": "updateControlProps", "payload": {"props": [{"i": "_903", "route": "/b"}]}}]),
        envelope("sessionCrashed", {"message": "boom"}),
        envelope("invokeMethod", {"methodId": "m1", "methodName": "getClipboard", "controlId": "",
                                  "arguments": {}}),
        envelope("appBecomeInactive", {}),
        envelope("appBecomeActive", {}),
    ]
    write("reducer", ("\n".join([page] + changes)).encode())
    small = envelope("registerWebClient", {"session": {"id": "s", "controls": {
        "page": {"i": "page", "p": "", "t": "page", "c": ["_1"]},
        "_1": {"i": "_1", "p": "page", "t": "view", "c": ["_2"]},
        "_2": {"i": "_2", "p": "_1", "t": "text", "c": [], "value": "hi"}}}, "appInactive": False, "error": ""})
    write("reducer", "\n".join([small] + changes).encode())
    for change in changes:
        write("reducer", (small + "\n" + change).encode())

    for name, selectors in READERS.items():
        texts = string_literals((ROOT / "tests" / "kivo" / "utils" / name).read_text())[:MAX_TEXTS_PER_FILE]
        for n, text in enumerate(texts):
            write("attributes", bytes([selectors[n % len(selectors)]]) + text.encode("utf-8"))
    theme = json.dumps(json.loads((ROOT / "tests" / "data" / "theme_full.json").read_text()))
    for selector in READERS["tst_themes.cpp"]:
        write("attributes", bytes([selector]) + theme.encode())

    texts = [page] + changes
    stream = b"".join(frame(t) for t in texts[1:6])
    write("frame_reader", b"\x00" + stream)
    write("frame_reader", b"\x03\x01\x05\x40" + stream)
    write("frame_reader", b"\x02\x04\x03" + frame("") + frame("caf\u00e9 \u2713") + frame("z"))
    write("frame_reader", b"\x00" + frame(page))

    write("web_socket", b"\x00" + b"".join(ws_frame(0x1, t.encode()) for t in texts[1:4]))
    write("web_socket", b"\x02\x03\x07" + ws_frame(0x1, texts[1].encode()[:20], fin=False)
          + ws_frame(0x9, b"ping") + ws_frame(0x0, texts[1].encode()[20:]))
    write("web_socket", b"\x00" + ws_frame(0x2, texts[2].encode()) + ws_frame(0x8, struct.pack(">H", 1000)))
    write("web_socket", b"\x01\x10" + ws_frame(0x1, page.encode()))


if __name__ == "__main__":
    main()
