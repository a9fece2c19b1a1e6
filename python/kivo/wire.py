"""Message envelopes and the length-prefixed framing of the socket transport."""

from __future__ import annotations

import asyncio
import json
import struct
from typing import Any

# A frame longer than this is taken as a broken stream rather than buffered.
MAX_MESSAGE_BYTES = 64 * 1024 * 1024


def encode(action: str, payload: Any) -> str:
    """The JSON text of one message: compact, every non-ASCII character escaped."""
    return json.dumps({"action": action, "payload": payload}, separators=(",", ":"), ensure_ascii=True)


def decode(text: str) -> tuple[str, Any]:
    """Splits a received message text into its action and payload.

    Raises ValueError when the text is not an envelope (nesting too deep to read included)."""
    try:
        message = json.loads(text)
    except RecursionError:
        raise ValueError("message nested too deeply") from None
    if not isinstance(message, dict) or not isinstance(message.get("action"), str):
        raise ValueError("message without an action")
    return message["action"], message.get("payload")


def frame(text: str) -> bytes:
    """4-byte big-endian byte count followed by the UTF-8 bytes of the text."""
    body = text.encode("utf-8")
    return struct.pack(">I", len(body)) + body


class FrameError(Exception):
    pass


async def read_frame(reader: asyncio.StreamReader, prefix: bytes | None = None) -> str | None:
    """Reads one non-empty frame; None at the end of the stream.

    `prefix` holds length bytes already taken from the stream. Frames announced
    as empty carry nothing and are skipped."""
    while True:
        try:
            head = prefix if prefix is not None else await reader.readexactly(4)
        except asyncio.IncompleteReadError:
            return None
        prefix = None
        (length,) = struct.unpack(">I", head)
        if length == 0:
            continue
        if length > MAX_MESSAGE_BYTES:
            raise FrameError(f"frame of {length} bytes is too large")
        try:
            body = await reader.readexactly(length)
        except asyncio.IncompleteReadError:
            return None
        return body.decode("utf-8", errors="replace")
