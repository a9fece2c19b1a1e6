"""A minimal client for the tests: framed sockets and WebSocket, registration helpers."""

from __future__ import annotations

import asyncio
import base64
import json
import os
import struct
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "python"))

from kivo.websocket import OP_CLOSE, OP_PING, OP_PONG, OP_TEXT, build_frame  # noqa: E402

# Upper bound for any single wait; tests finish as soon as what they wait for arrives.
TIMEOUT = 10.0

REGISTRATION = {
    "pageName": "", "pageRoute": "/", "pageWidth": "800.0", "pageHeight": "600.0",
    "windowWidth": "816.0", "windowHeight": "639.0", "windowTop": "10.0", "windowLeft": "20.0",
    "isPWA": "false", "isWeb": "false", "isDebug": "false", "platform": "windows",
    "platformBrightness": "light",
    "media": '{"padding":{"top":0.0,"right":0.0,"bottom":0.0,"left":0.0},'
             '"view_padding":{"top":0.0,"right":0.0,"bottom":0.0,"left":0.0},'
             '"view_insets":{"top":0.0,"right":0.0,"bottom":0.0,"left":0.0}}',
    "sessionId": "",
}


_open_writers: list = []


def run(coro, limit: float = 4 * TIMEOUT):
    """Runs one test coroutine with an overall upper bound; closes the clients it opened."""

    async def guarded():
        try:
            return await asyncio.wait_for(coro, limit)
        finally:
            for writer in _open_writers:
                writer.close()
            _open_writers.clear()

    return asyncio.run(guarded())


class Client:
    """What every test client does once its transport is open."""

    def encode(self, action, payload) -> str:
        return json.dumps({"action": action, "payload": payload}, separators=(",", ":"))

    async def send(self, action, payload):
        await self.send_text(self.encode(action, payload))

    async def recv(self):
        text = await asyncio.wait_for(self.recv_text(), TIMEOUT)
        assert text is not None, "connection closed"
        assert text.isascii(), "server sent non-ASCII text"
        message = json.loads(text)
        return message["action"], message["payload"]

    async def register(self, session_id="", **values):
        await self.send("registerWebClient", {**REGISTRATION, **values, "sessionId": session_id})
        action, payload = await self.recv()
        assert action == "registerWebClient", (action, payload)
        assert payload["error"] == "" and payload["appInactive"] is False
        return payload["session"]

    async def event(self, target, name, data=""):
        await self.send("pageEventFromWeb", {"eventTarget": target, "eventName": name, "eventData": data})

    async def props(self, ident, **props):
        await self.send("updateControlProps", {"props": [{"i": ident, **props}]})


class FramedClient(Client):
    def __init__(self, reader, writer):
        self.reader, self.writer = reader, writer
        _open_writers.append(writer)
        self.raw = b""

    @classmethod
    async def tcp(cls, port, host="127.0.0.1"):
        return cls(*await asyncio.open_connection(host, port))

    @classmethod
    async def unix(cls, path):
        return cls(*await asyncio.open_unix_connection(path))

    async def send_text(self, text):
        body = text.encode("utf-8")
        self.writer.write(struct.pack(">I", len(body)) + body)
        await self.writer.drain()

    async def recv_text(self):
        try:
            (length,) = struct.unpack(">I", await self.reader.readexactly(4))
            body = await self.reader.readexactly(length)
        except asyncio.IncompleteReadError:
            return None
        return body.decode("latin-1")  # the client reads one character per byte

    async def close(self):
        self.writer.close()


class WsClient(Client):
    MASK = b"\x37\xfa\x21\x3d"

    def __init__(self, reader, writer):
        self.reader, self.writer = reader, writer
        _open_writers.append(writer)

    @classmethod
    async def connect(cls, port, path="/ws", host="127.0.0.1"):
        reader, writer = await asyncio.open_connection(host, port)
        key = base64.b64encode(os.urandom(16)).decode()
        writer.write((f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
                      f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                      "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        head = await asyncio.wait_for(reader.readuntil(b"\r\n\r\n"), TIMEOUT)
        client = cls(reader, writer)
        client.status = head.split(b"\r\n")[0].decode()
        client.headers = {
            k.strip().lower(): v.strip()
            for k, _, v in (line.partition(":") for line in head.decode().split("\r\n")[1:] if line)
        }
        client.key = key
        return client

    def write_frame(self, opcode, payload: bytes, fin=True, masked=True):
        self.writer.write(build_frame(opcode, payload, fin, self.MASK if masked else None))

    async def send_text(self, text):
        self.write_frame(OP_TEXT, text.encode("utf-8"))
        await self.writer.drain()

    async def read_frame(self):
        b0, b1 = await asyncio.wait_for(self.reader.readexactly(2), TIMEOUT)
        assert not b1 & 0x80, "server frames are not masked"
        length = b1 & 0x7F
        if length == 126:
            (length,) = struct.unpack(">H", await self.reader.readexactly(2))
        elif length == 127:
            (length,) = struct.unpack(">Q", await self.reader.readexactly(8))
        return bool(b0 & 0x80), b0 & 0x0F, await self.reader.readexactly(length)

    async def recv_text(self):
        while True:
            try:
                fin, opcode, payload = await self.read_frame()
            except asyncio.IncompleteReadError:
                return None
            if opcode == OP_TEXT:
                assert fin
                return payload.decode("utf-8")
            if opcode == OP_CLOSE:
                return None
            if opcode in (OP_PING, OP_PONG):
                continue

    async def close(self):
        self.writer.close()
