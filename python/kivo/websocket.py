"""A small WebSocket server endpoint on asyncio streams.

Handles the HTTP upgrade handshake, masked client frames, text messages split
into fragments, ping/pong and the closing handshake. Binary messages are
refused: the protocol carries JSON texts only.
"""

from __future__ import annotations

import asyncio
import base64
import hashlib
import struct
from dataclasses import dataclass, field
from urllib.parse import urlsplit

from .wire import MAX_MESSAGE_BYTES

GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"
MAX_HEADER_BYTES = 16 * 1024

OP_CONTINUATION = 0x0
OP_TEXT = 0x1
OP_BINARY = 0x2
OP_CLOSE = 0x8
OP_PING = 0x9
OP_PONG = 0xA

CLOSE_NORMAL = 1000
CLOSE_PROTOCOL_ERROR = 1002
CLOSE_UNSUPPORTED = 1003
CLOSE_INVALID_DATA = 1007
CLOSE_TOO_BIG = 1009


def accept_key(key: str) -> str:
    """The Sec-WebSocket-Accept value answering a Sec-WebSocket-Key."""
    digest = hashlib.sha1((key.strip() + GUID).encode("ascii")).digest()
    return base64.b64encode(digest).decode("ascii")


@dataclass
class HttpRequest:
    method: str
    target: str
    version: str
    headers: dict[str, str] = field(default_factory=dict)

    @property
    def path(self) -> str:
        return urlsplit(self.target).path

    def header(self, name: str) -> str:
        return self.headers.get(name.lower(), "")


class HandshakeError(Exception):
    def __init__(self, status: str, message: str, extra_headers: dict[str, str] | None = None):
        super().__init__(message)
        self.status = status
        self.extra_headers = extra_headers or {}


async def read_request(reader: asyncio.StreamReader, already: bytes = b"") -> HttpRequest:
    """Reads an HTTP request head (request line and headers)."""
    data = already
    while b"\r\n\r\n" not in data:
        if len(data) > MAX_HEADER_BYTES:
            raise HandshakeError("431 Request Header Fields Too Large", "request head too large")
        chunk = await reader.read(4096)
        if not chunk:
            raise HandshakeError("400 Bad Request", "connection closed during the request head")
        data += chunk
    head, _, rest = data.partition(b"\r\n\r\n")
    if rest:
        # A client must wait for our answer before it sends frames.
        raise HandshakeError("400 Bad Request", "data after the request head")
    lines = head.decode("latin-1").split("\r\n")
    parts = lines[0].split(" ")
    if len(parts) != 3 or not parts[1] or not parts[2].startswith("HTTP/"):
        raise HandshakeError("400 Bad Request", "malformed request line")
    request = HttpRequest(parts[0], parts[1], parts[2])
    for line in lines[1:]:
        name, sep, value = line.partition(":")
        if not sep:
            raise HandshakeError("400 Bad Request", "malformed header line")
        key = name.strip().lower()
        value = value.strip()
        request.headers[key] = f"{request.headers[key]}, {value}" if key in request.headers else value
    return request


def check_upgrade(request: HttpRequest, endpoint: str) -> str:
    """Validates a WebSocket upgrade request for `endpoint`; returns the accept key."""
    if request.method != "GET":
        raise HandshakeError("405 Method Not Allowed", "only GET is served", {"Allow": "GET"})
    if request.path != endpoint:
        raise HandshakeError("404 Not Found", f"no endpoint at {request.path}")
    if "websocket" not in request.header("upgrade").lower():
        raise HandshakeError("426 Upgrade Required", "WebSocket upgrade expected", {"Upgrade": "websocket"})
    if "upgrade" not in [t.strip().lower() for t in request.header("connection").split(",")]:
        raise HandshakeError("400 Bad Request", "Connection: Upgrade expected")
    if request.header("sec-websocket-version") != "13":
        raise HandshakeError("426 Upgrade Required", "WebSocket version 13 expected", {"Sec-WebSocket-Version": "13"})
    key = request.header("sec-websocket-key")
    try:
        if len(base64.b64decode(key, validate=True)) != 16:
            raise ValueError
    except ValueError:
        raise HandshakeError("400 Bad Request", "bad Sec-WebSocket-Key") from None
    return accept_key(key)


def http_response(status: str, headers: dict[str, str], body: bytes = b"") -> bytes:
    lines = [f"HTTP/1.1 {status}"] + [f"{k}: {v}" for k, v in headers.items()]
    if status.startswith("101"):
        return ("\r\n".join(lines) + "\r\n\r\n").encode("latin-1")
    lines += [f"Content-Length: {len(body)}", "Connection: close"]
    return ("\r\n".join(lines) + "\r\n\r\n").encode("latin-1") + body


def build_frame(opcode: int, payload: bytes, fin: bool = True, mask: bytes | None = None) -> bytes:
    """One frame; servers send unmasked frames, `mask` is for test clients."""
    first = (0x80 if fin else 0) | opcode
    n = len(payload)
    mask_bit = 0x80 if mask is not None else 0
    if n < 126:
        head = struct.pack(">BB", first, mask_bit | n)
    elif n < 1 << 16:
        head = struct.pack(">BBH", first, mask_bit | 126, n)
    else:
        head = struct.pack(">BBQ", first, mask_bit | 127, n)
    if mask is not None:
        return head + mask + apply_mask(payload, mask)
    return head + payload


def apply_mask(payload: bytes, mask: bytes) -> bytes:
    if not payload:
        return payload
    # XOR with the 4-byte key repeated over the payload, done as one big integer.
    key = (mask * (len(payload) // 4 + 1))[: len(payload)]
    value = int.from_bytes(payload, "big") ^ int.from_bytes(key, "big")
    return value.to_bytes(len(payload), "big")


class WebSocketClosed(Exception):
    pass


class WebSocket:
    """The server side of an accepted WebSocket connection."""

    def __init__(self, reader: asyncio.StreamReader, writer: asyncio.StreamWriter):
        self._reader = reader
        self._writer = writer
        self._close_sent = False
        self.close_code: int | None = None

    async def receive(self) -> str | None:
        """The next text message; None once the connection has closed."""
        fragments: list[bytes] | None = None
        size = 0
        while True:
            try:
                fin, opcode, payload = await self._read_frame()
            except _ProtocolViolation as violation:
                await self.close(violation.code)
                return None
            except (asyncio.IncompleteReadError, ConnectionError):
                self._writer.close()
                return None
            if opcode == OP_PING:
                self._send_frame(OP_PONG, payload)
                continue
            if opcode == OP_PONG:
                continue
            if opcode == OP_CLOSE:
                await self._answer_close(payload)
                return None
            if opcode == OP_CONTINUATION:
                if fragments is None:
                    await self.close(CLOSE_PROTOCOL_ERROR)
                    return None
            elif opcode in (OP_TEXT, OP_BINARY):
                if fragments is not None:
                    await self.close(CLOSE_PROTOCOL_ERROR)
                    return None
                if opcode == OP_BINARY:
                    await self.close(CLOSE_UNSUPPORTED)
                    return None
                fragments = []
                size = 0
            else:
                await self.close(CLOSE_PROTOCOL_ERROR)
                return None
            size += len(payload)
            if size > MAX_MESSAGE_BYTES:
                await self.close(CLOSE_TOO_BIG)
                return None
            fragments.append(payload)
            if fin:
                data = b"".join(fragments)
                fragments = None
                try:
                    return data.decode("utf-8")
                except UnicodeDecodeError:
                    await self.close(CLOSE_INVALID_DATA)
                    return None

    async def _read_frame(self) -> tuple[bool, int, bytes]:
        b0, b1 = await self._reader.readexactly(2)
        fin = bool(b0 & 0x80)
        if b0 & 0x70:
            raise _ProtocolViolation(CLOSE_PROTOCOL_ERROR)  # no extension was agreed
        opcode = b0 & 0x0F
        if not b1 & 0x80:
            raise _ProtocolViolation(CLOSE_PROTOCOL_ERROR)  # client frames must be masked
        length = b1 & 0x7F
        if opcode >= 0x8 and (not fin or length > 125):
            raise _ProtocolViolation(CLOSE_PROTOCOL_ERROR)
        if length == 126:
            (length,) = struct.unpack(">H", await self._reader.readexactly(2))
        elif length == 127:
            (length,) = struct.unpack(">Q", await self._reader.readexactly(8))
        if length > MAX_MESSAGE_BYTES:
            raise _ProtocolViolation(CLOSE_TOO_BIG)
        mask = await self._reader.readexactly(4)
        payload = apply_mask(await self._reader.readexactly(length), mask)
        return fin, opcode, payload

    async def _answer_close(self, payload: bytes) -> None:
        code = CLOSE_NORMAL
        if len(payload) >= 2:
            (code,) = struct.unpack(">H", payload[:2])
        elif len(payload) == 1:
            code = CLOSE_PROTOCOL_ERROR
        self.close_code = code
        if not self._close_sent:
            self._close_sent = True
            echo = code if _valid_close_code(code) else CLOSE_PROTOCOL_ERROR
            self._writer.write(build_frame(OP_CLOSE, struct.pack(">H", echo)))
        await self._shutdown()

    def send(self, text: str) -> None:
        if self._close_sent or self._writer.is_closing():
            return
        self._send_frame(OP_TEXT, text.encode("utf-8"))

    def _send_frame(self, opcode: int, payload: bytes) -> None:
        if not self._writer.is_closing():
            self._writer.write(build_frame(opcode, payload))

    async def close(self, code: int = CLOSE_NORMAL, wait: float = 2.0) -> None:
        """Starts the closing handshake and waits (at most `wait` seconds) for the answer."""
        if not self._close_sent and not self._writer.is_closing():
            self._close_sent = True
            self._writer.write(build_frame(OP_CLOSE, struct.pack(">H", code)))
            try:
                await asyncio.wait_for(self._drain_until_close(), wait)
            except (asyncio.TimeoutError, asyncio.IncompleteReadError, ConnectionError, _ProtocolViolation):
                pass
        await self._shutdown()

    async def _drain_until_close(self) -> None:
        while True:
            _, opcode, _ = await self._read_frame()
            if opcode == OP_CLOSE:
                return

    async def _shutdown(self) -> None:
        try:
            await self._writer.drain()
        except ConnectionError:
            pass
        self._writer.close()


def _valid_close_code(code: int) -> bool:
    return (1000 <= code <= 1011 and code not in (1004, 1005, 1006)) or 3000 <= code <= 4999


class _ProtocolViolation(Exception):
    def __init__(self, code: int):
        super().__init__(code)
        self.code = code
