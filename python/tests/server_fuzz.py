"""Random and mutated client input against a running server, with two well-behaved sessions.

Each round opens a misbehaving connection (random bytes, mutated or ill-typed messages, frames
announced larger than the limit, invalid UTF-8, unknown actions, events for unknown controls,
broken WebSocket frames) or sends mutated messages on a good session's own connection. After
every round both good sessions (one framed, one WebSocket) must still answer a click; a frame
over the size limit must close its connection; and the server must never have to report an
unexpected failure.

    /usr/bin/python3 python/tests/server_fuzz.py --seconds 600 [--seed N]
"""

from __future__ import annotations

import argparse
import asyncio
import json
import os
import random
import struct
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "python"))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from kivo import Server, server as server_module, session as session_module, wire  # noqa: E402
from kivo.controls import ElevatedButton, Text  # noqa: E402
from kivo.websocket import OP_BINARY, OP_CLOSE, OP_CONTINUATION, OP_PING, OP_TEXT, build_frame  # noqa: E402
import kivo_client  # noqa: E402
from kivo_client import REGISTRATION, TIMEOUT, FramedClient, WsClient  # noqa: E402

ACTIONS = ["registerWebClient", "pageEventFromWeb", "updateControlProps", "invokeMethod", "bogus", ""]


def counter_app(page):
    # The count lives in the program: the fuzzer may overwrite the label's text from the client.
    label = Text("0")
    clicks = 0

    def bump():
        nonlocal clicks
        clicks += 1
        label.value = str(clicks)

    page.add(label, ElevatedButton("+", on_click=bump))


class Fuzzer:
    def __init__(self, rng: random.Random):
        self.rng = rng
        self.reports: list[str] = []
        self.rounds = 0
        self.closed_for_size = 0

    # ----- inputs ------------------------------------------------------------------------------

    def junk_value(self, depth: int = 0):
        r = self.rng.random()
        if depth > 2 or r < 0.3:
            return self.rng.choice([None, True, 0, -1, 1e308, "", "x", "page", "_1", "\udcff"[:0] + "é", []])
        if r < 0.6:
            return [self.junk_value(depth + 1) for _ in range(self.rng.randrange(3))]
        keys = ["i", "eventTarget", "eventName", "eventData", "props", "sessionId", "value", "method_id"]
        return {self.rng.choice(keys): self.junk_value(depth + 1) for _ in range(self.rng.randrange(4))}

    def message(self, ids: list[str], actions: list[str] = ACTIONS) -> bytes:
        """One message text: well-formed with odd contents, or mutated bytes of one."""
        rng = self.rng
        kind = rng.randrange(7)
        if kind == 0:
            payload = {"eventTarget": rng.choice(ids + ["nope", "page", ""]), "eventName":
                       rng.choice(["click", "change", "invoke_method_result", "zz"]),
                       "eventData": rng.choice(["", "{", '{"method_id":"m9","result":1}', "\x00"])}
            text = wire.encode("pageEventFromWeb", payload)
        elif kind == 1:
            record = {"i": rng.choice(ids + [["list"], {"d": 1}, 5, None]), "value": self.junk_value()}
            text = json.dumps({"action": "updateControlProps", "payload": {"props": [record, self.junk_value()]}})
        elif kind == 2:
            text = json.dumps({"action": rng.choice(actions), "payload": self.junk_value()})
        elif kind == 3:
            text = "[" * rng.randrange(1, 5000) + "]" * rng.randrange(2)
        elif kind == 4:
            return bytes(rng.randrange(256) for _ in range(rng.randrange(40)))
        elif kind == 5:
            text = json.dumps(self.junk_value())
        else:
            text = wire.encode("pageEventFromWeb", {"eventTarget": rng.choice(ids), "eventName": "click",
                                                   "eventData": ""})
        data = bytearray(text.encode("utf-8", "surrogatepass"))
        for _ in range(rng.randrange(3)):  # mutations
            if not data:
                break
            at = rng.randrange(len(data))
            op = rng.randrange(3)
            if op == 0:
                data[at] ^= 1 << rng.randrange(8)
            elif op == 1:
                del data[at:at + rng.randrange(1, 8)]
            else:
                data[at:at] = bytes([rng.choice([0x80, 0xC3, 0xFF, 0x00, 0x22, 0x7B])])
        return bytes(data)

    # ----- rounds ------------------------------------------------------------------------------

    async def framed_garbage(self, port: int, ids: list[str]) -> None:
        client = await FramedClient.tcp(port)
        if self.rng.random() < 0.5:
            await client.send("registerWebClient", {**REGISTRATION, "sessionId": self.rng.choice(["", "x"])})
        for _ in range(self.rng.randrange(1, 6)):
            body = self.message(ids)
            client.writer.write(struct.pack(">I", len(body)) + body)
        if self.rng.random() < 0.3:
            client.writer.write(os.urandom(self.rng.randrange(1, 64)))
        await client.writer.drain()
        await client.close()

    async def oversized(self, port: int) -> None:
        client = await FramedClient.tcp(port)
        length = self.rng.randrange(wire.MAX_MESSAGE_BYTES + 1, 1 << 32)
        client.writer.write(struct.pack(">I", length) + b"{}")
        await client.writer.drain()
        # The server closes the connection instead of waiting for the announced bytes.
        assert await asyncio.wait_for(client.reader.read(), TIMEOUT) == b""
        self.closed_for_size += 1

    async def websocket_garbage(self, port: int, ids: list[str]) -> None:
        client = await WsClient.connect(port)
        rng = self.rng
        for _ in range(rng.randrange(1, 5)):
            op = rng.choice([OP_TEXT, OP_TEXT, OP_BINARY, OP_CONTINUATION, OP_PING, OP_CLOSE, 0x3, 0xB])
            payload = self.message(ids)
            if op >= 0x8:
                payload = payload[:125]
            client.write_frame(op, payload, fin=rng.random() < 0.8, masked=rng.random() < 0.9)
        if rng.random() < 0.2:
            client.writer.write(bytes([0x81, 0xFF]) + struct.pack(">Q", 1 << 40) + b"mask")
        await client.writer.drain()
        await client.close()

    async def good_connection_mutations(self, client, ids: list[str]) -> None:
        # Not a registration: one without a session id rightly starts the connection a new session.
        actions = [a for a in ACTIONS if a != "registerWebClient"]
        for _ in range(self.rng.randrange(1, 5)):
            body = self.message(ids, actions)
            if isinstance(client, FramedClient):
                client.writer.write(struct.pack(">I", len(body)) + body)
            else:
                try:
                    body.decode("utf-8")
                except UnicodeDecodeError:
                    continue  # invalid text closes a WebSocket by design; not what this round tests
                client.write_frame(OP_TEXT, body)
        await client.writer.drain()


async def click_and_read(client, button: str, label: str) -> str:
    await client.event(button, "click")
    while True:
        action, payload = await client.recv()
        if action == "updateControlProps":
            for record in payload["props"]:
                if record.get("i") == label and "value" in record:
                    return record["value"]


async def run(rounds: int | None, seconds: float | None, seed: int) -> Fuzzer:
    rng = random.Random(seed)
    fuzzer = Fuzzer(rng)

    def report(message: str) -> None:
        fuzzer.reports.append(f"{message}: {sys.exc_info()[1]!r}")

    saved = (server_module._report, session_module._report)
    server_module._report = session_module._report = report
    server = Server(counter_app, session_linger=0.0)
    try:
        port = await server.listen_tcp("127.0.0.1", 0)
        good = []
        for client in (await FramedClient.tcp(port), await WsClient.connect(port)):
            session = await client.register()
            controls = session["controls"]
            label = next(c["i"] for c in controls.values() if c["t"] == "text")
            button = next(c["i"] for c in controls.values() if c["t"] == "elevatedbutton")
            good.append([client, label, button, 0])
        ids = [g[1] for g in good] + [g[2] for g in good]
        deadline = time.monotonic() + seconds if seconds else None
        while (rounds is None or fuzzer.rounds < rounds) and (deadline is None or time.monotonic() < deadline):
            kind = rng.randrange(5)
            if kind == 0:
                await fuzzer.framed_garbage(port, ids)
            elif kind == 1:
                await fuzzer.oversized(port)
            elif kind == 2:
                await fuzzer.websocket_garbage(port, ids)
            else:
                await fuzzer.good_connection_mutations(rng.choice(good)[0], ids)
            fuzzer.rounds += 1
            for entry in good:  # both sessions still work, and count every click once
                client, label, button, count = entry
                value = await click_and_read(client, button, label)
                assert int(value) > count, (value, count)
                entry[3] = int(value)
            assert not fuzzer.reports, fuzzer.reports
    finally:
        server_module._report, session_module._report = saved
        await server.close()
    return fuzzer


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seconds", type=float, default=60.0)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    options = parser.parse_args()
    started = time.monotonic()
    fuzzer = kivo_client.run(run(None, options.seconds, options.seed), limit=options.seconds + 60)
    elapsed = time.monotonic() - started
    print(f"seed {options.seed}: {fuzzer.rounds} rounds in {elapsed:.0f} s, "
          f"{fuzzer.closed_for_size} oversized frames refused, {len(fuzzer.reports)} unexpected failures")


if __name__ == "__main__":
    main()
