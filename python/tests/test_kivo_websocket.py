"""The WebSocket endpoint: handshake, frames, fragmentation, ping/pong and closing."""

import asyncio
import base64
import hashlib
import json
import struct

import pytest

from kivo import Server
from kivo.controls import Text
from kivo.server import websocket_endpoint
from kivo.websocket import OP_BINARY, OP_CLOSE, OP_CONTINUATION, OP_PING, OP_PONG, OP_TEXT, accept_key, apply_mask

from kivo_client import TIMEOUT, WsClient, run


def app(page):
    page.add(Text("hello"))


async def started(base_path=""):
    server = Server(app, base_path=base_path)
    port = await server.listen_tcp("127.0.0.1", 0)
    return server, port


def test_accept_key_matches_the_published_example():
    # The worked example of the WebSocket standard.
    assert accept_key("dGhlIHNhbXBsZSBub25jZQ==") == "s3pPLMBiTxaQ9kYGzzhZRbK+xOo="


def test_masking_round_trips_for_every_length():
    for n in range(0, 70):
        data = bytes(range(n))
        assert apply_mask(apply_mask(data, b"\x01\x02\x03\x04"), b"\x01\x02\x03\x04") == data
    assert apply_mask(b"\x00\x00\x00\x00\x00", b"\xff\x00\xff\x00") == b"\xff\x00\xff\x00\xff"


@pytest.mark.parametrize("base_path, endpoint", [("", "/ws"), ("/", "/ws"), ("/app/", "/app/ws"), ("app", "/app/ws"),
                                                 ("/a/b", "/a/b/ws")])
def test_endpoint_follows_the_address_path(base_path, endpoint):
    assert websocket_endpoint(base_path) == endpoint


def test_handshake_answers_with_the_accept_key_and_serves_messages():
    async def main():
        server, port = await started("/app/")
        client = await WsClient.connect(port, "/app/ws?x=1")
        assert client.status == "HTTP/1.1 101 Switching Protocols"
        expected = base64.b64encode(hashlib.sha1((client.key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11")
                                                 .encode()).digest()).decode()
        assert client.headers["sec-websocket-accept"] == expected
        session = await client.register()
        assert any(c["t"] == "text" for c in session["controls"].values())
        await server.close()

    run(main())


@pytest.mark.parametrize("request_text, status", [
    ("GET /elsewhere HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n", "404"),
    ("GET /ws HTTP/1.1\r\nHost: x\r\n\r\n", "426"),
    ("GET /ws HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 8\r\n\r\n", "426"),
    ("GET /ws HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
     "Sec-WebSocket-Key: short\r\nSec-WebSocket-Version: 13\r\n\r\n", "400"),
    ("GET  HTTP/1.1\r\n\r\n", "400"),
])
def test_bad_upgrade_requests_get_an_http_error(request_text, status):
    async def main():
        server, port = await started()
        reader, writer = await asyncio.open_connection("127.0.0.1", port)
        writer.write(request_text.encode())
        answer = await asyncio.wait_for(reader.read(), TIMEOUT)
        writer.close()
        assert answer.split(b" ")[1].decode() == status
        await server.close()

    run(main())


def test_fragmented_text_interleaved_ping_and_large_frames():
    async def main():
        server, port = await started()
        client = await WsClient.connect(port)
        text = json.dumps({"action": "registerWebClient", "payload": {"sessionId": "", "pageName": "é" * 40000}}, ensure_ascii=False)
        data = text.encode("utf-8")
        # Split inside a two-byte character; a ping between the fragments is answered at once.
        cut = data.index("é".encode()) + 1
        client.write_frame(OP_TEXT, data[:cut], fin=False)
        client.write_frame(OP_PING, b"are you there")
        client.write_frame(OP_CONTINUATION, data[cut:200], fin=False)
        client.write_frame(OP_CONTINUATION, data[200:], fin=True)
        fin, opcode, payload = await client.read_frame()
        assert (fin, opcode, payload) == (True, OP_PONG, b"are you there")
        action, payload = await client.recv()
        assert action == "registerWebClient" and payload["session"]["id"]
        await server.close()

    run(main())


def test_big_server_messages_use_extended_lengths():
    def big(page):
        page.add(Text("x" * 70000))

    async def main():
        server = Server(big)
        port = await server.listen_tcp("127.0.0.1", 0)
        client = await WsClient.connect(port)
        session = await client.register()
        assert any(c.get("value") == "x" * 70000 for c in session["controls"].values())
        await server.close()

    run(main())


def test_close_handshake_is_answered_with_the_same_code():
    async def main():
        server, port = await started()
        client = await WsClient.connect(port)
        await client.register()
        client.write_frame(OP_CLOSE, struct.pack(">H", 1001) + b"bye")
        fin, opcode, payload = await client.read_frame()
        assert opcode == OP_CLOSE and struct.unpack(">H", payload[:2])[0] == 1001
        assert await asyncio.wait_for(client.reader.read(), TIMEOUT) == b""
        await server.close()

    run(main())


@pytest.mark.parametrize("frames, code", [
    ([(OP_TEXT, b"{}", True, False)], 1002),                                  # unmasked client frame
    ([(OP_CONTINUATION, b"x", True, True)], 1002),                            # continuation without a start
    ([(OP_TEXT, b"{", False, True), (OP_TEXT, b"}", True, True)], 1002),      # new message inside a fragmented one
    ([(OP_PING, b"x", False, True)], 1002),                                   # fragmented control frame
    ([(OP_BINARY, b"\x00\x01", True, True)], 1003),                           # binary messages are refused
    ([(OP_TEXT, b"\xc3\x28", True, True)], 1007),                             # not UTF-8
    ([(0x3, b"", True, True)], 1002),                                         # reserved opcode
])
def test_protocol_violations_close_with_the_right_code(frames, code):
    async def main():
        server, port = await started()
        client = await WsClient.connect(port)
        for opcode, payload, fin, masked in frames:
            client.write_frame(opcode, payload, fin=fin, masked=masked)
        fin, opcode, payload = await client.read_frame()
        assert opcode == OP_CLOSE and struct.unpack(">H", payload[:2])[0] == code
        client.write_frame(OP_CLOSE, payload[:2])  # finish the closing handshake
        assert await asyncio.wait_for(client.reader.read(), TIMEOUT) == b""
        await server.close()

    run(main())
