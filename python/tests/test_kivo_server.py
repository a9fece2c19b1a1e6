"""The server end to end over real loopback sockets: framed TCP, Unix socket and WebSocket."""

import asyncio
import json
import struct

import pytest

from kivo import MethodError, Server
from kivo.controls import Checkbox, ElevatedButton, Text, TextField

from kivo_client import TIMEOUT, FramedClient, WsClient, run


def counter_app(page):
    count = Text("0")

    def bump(e):
        count.value = str(int(count.value) + 1)

    page.title = "Counter"
    page.add(count, ElevatedButton("+", on_click=bump))


def find(controls, type_):
    return [c for c in controls.values() if c["t"] == type_]


async def connect(kind, server, unix_path):
    if kind == "tcp":
        port = await server.listen_tcp("127.0.0.1", 0)
        return lambda: FramedClient.tcp(port)
    if kind == "unix":
        await server.listen_unix(unix_path)
        return lambda: FramedClient.unix(unix_path)
    port = await server.listen_tcp("127.0.0.1", 0)
    return lambda: WsClient.connect(port)


@pytest.mark.parametrize("kind", ["tcp", "unix", "ws"])
def test_register_click_and_reconnect_with_the_session_id(kind, unix_path):
    async def main():
        server = Server(counter_app)
        open_client = await connect(kind, server, unix_path)
        client = await open_client()
        session = await client.register()
        controls = session["controls"]
        assert controls["page"]["title"] == "Counter"
        [label] = find(controls, "text")
        [button] = find(controls, "elevatedbutton")
        assert label["value"] == "0" and button["onclick"] == "true"

        await client.event(button["i"], "click")
        assert await client.recv() == ("updateControlProps", {"props": [{"i": label["i"], "value": "1"}]})
        await client.close()

        # The client comes back (for example after the connection dropped) with its session id.
        again = await open_client()
        resumed = await again.register(session["id"], pageRoute="/settings", pageWidth="1024.0")
        assert resumed["id"] == session["id"]
        assert resumed["controls"][label["i"]]["value"] == "1"  # controls intact
        assert resumed["controls"]["page"]["route"] == "/settings"
        assert resumed["controls"]["page"]["width"] == "1024.0"
        await again.event(button["i"], "click")
        assert await again.recv() == ("updateControlProps", {"props": [{"i": label["i"], "value": "2"}]})

        # A page value the program chose is not overridden by the client's report.
        resumed_platform = resumed["controls"]["page"]["platform"]
        assert resumed_platform == "windows"

        # A client without a session id gets a session of its own.
        other = await open_client()
        fresh = await other.register()
        assert fresh["id"] != session["id"]
        assert find(fresh["controls"], "text")[0]["value"] == "0"
        for c in (again, other):
            await c.close()
        await server.close()

    run(main())


def test_an_unknown_session_id_starts_a_new_session():
    async def main():
        server = Server(counter_app)
        port = await server.listen_tcp("127.0.0.1", 0)
        client = await FramedClient.tcp(port)
        session = await client.register("no-such-session")
        assert session["id"] != "no-such-session" and find(session["controls"], "text")
        await server.close()

    run(main())


def test_a_second_connection_with_the_same_id_takes_the_session_over():
    async def main():
        server = Server(counter_app)
        port = await server.listen_tcp("127.0.0.1", 0)
        first = await FramedClient.tcp(port)
        session = await first.register()
        second = await FramedClient.tcp(port)
        await second.register(session["id"])
        assert await asyncio.wait_for(first.recv_text(), TIMEOUT) is None  # the old one is closed
        [button] = find(session["controls"], "elevatedbutton")
        await second.event(button["i"], "click")
        action, _ = await second.recv()
        assert action == "updateControlProps"
        await server.close()

    run(main())


def test_edited_values_reach_handlers_async_handlers_and_method_calls():
    async def app(page):
        field = TextField(label="Name")
        done = Checkbox("Done")
        out = Text("")

        async def submit(e):
            # The value the user typed was written back before this event.
            clip = await page.get_clipboard()
            out.value = f"{field.value}/{done.value}/{clip}"

        async def fail(e):
            try:
                await page.invoke_method("getClipboard")
            except MethodError as error:
                out.value = f"error: {error}"

        field.on("submit", submit)
        page.on("keyboard_event", fail)
        page.add(field, done, out)

    async def main():
        server = Server(app)
        port = await server.listen_tcp("127.0.0.1", 0)
        client = await FramedClient.tcp(port)
        controls = (await client.register())["controls"]
        [field], [done], [out] = find(controls, "textfield"), find(controls, "checkbox"), find(controls, "text")
        assert controls["page"]["onkeyboardevent"] == "true"
        await client.props(field["i"], value="Zoë")
        await client.props(done["i"], value="true")
        await client.event(field["i"], "submit", "Zoë")
        action, call = await client.recv()
        assert action == "invokeMethod" and call["methodName"] == "getClipboard" and call["controlId"] == ""
        await client.event("page", "invoke_method_result",
                           json.dumps({"method_id": call["methodId"], "result": "clip", "error": None}))
        assert await client.recv() == ("updateControlProps", {"props": [{"i": out["i"], "value": "Zoë/True/clip"}]})

        await client.event("page", "keyboard_event", '{"key":"A","shift":true,"ctrl":false,"alt":false,"meta":false}')
        _, call = await client.recv()
        await client.event("page", "invoke_method_result",
                           json.dumps({"method_id": call["methodId"], "result": None, "error": "denied"}))
        assert await client.recv() == ("updateControlProps", {"props": [{"i": out["i"], "value": "error: denied"}]})
        await server.close()

    run(main())


def test_page_events_see_the_page_values_the_client_updated():
    seen = []

    def app(page):
        page.on("route_change", lambda e: seen.append(("route", e.data, page.route)))
        page.on("resized", lambda e: seen.append(("size", e.json(), page.width)))
        page.on("window_event", lambda e: seen.append(("window", e.data, page.window_left)))

    async def main():
        server = Server(app)
        port = await server.listen_tcp("127.0.0.1", 0)
        client = await FramedClient.tcp(port)
        await client.register()
        await client.props("page", route="/b")
        await client.event("page", "route_change", "/b")
        await client.props("page", width="640.0", height="480.0")
        await client.event("page", "resized", '{"width":640.0,"height":480.0}')
        await client.props("page", windowleft="55.0")
        await client.event("page", "window_event", "moved")
        # A message that is not JSON is dropped; the connection stays usable.
        await client.send_text("not json")
        await client.send("registerWebClient", {"sessionId": ""})
        await client.recv()
        await server.close()

    run(main())
    assert seen == [("route", "/b", "/b"), ("size", {"width": 640.0, "height": 480.0}, 640.0),
                    ("window", "moved", 55.0)]


def test_framing_handles_split_joined_and_empty_frames():
    async def main():
        server = Server(counter_app)
        port = await server.listen_tcp("127.0.0.1", 0)
        client = await FramedClient.tcp(port)
        register = json.dumps({"action": "registerWebClient", "payload": {"sessionId": ""}}).encode()
        frame = struct.pack(">I", len(register)) + register
        # An empty frame, then the registration split inside its length prefix.
        client.writer.write(struct.pack(">I", 0) + frame[:2])
        await client.writer.drain()
        client.writer.write(frame[2:])
        action, payload = await client.recv()
        assert action == "registerWebClient"
        [button] = find(payload["session"]["controls"], "elevatedbutton")
        click = json.dumps({"action": "pageEventFromWeb", "payload": {
            "eventTarget": button["i"], "eventName": "click", "eventData": ""}}).encode()
        client.writer.write((struct.pack(">I", len(click)) + click) * 3)  # three frames in one write
        values = [(await client.recv())[1]["props"][0]["value"] for _ in range(3)]
        assert values == ["1", "2", "3"]
        await server.close()

    run(main())


def test_setup_that_updates_early_answers_the_registration_at_once():
    release = None

    async def app(page):
        nonlocal release
        page.add(Text("loading"))
        page.update()  # answers the registration with what exists now
        release = asyncio.Event()
        await release.wait()
        page.view.children[0].value = "ready"

    async def main():
        server = Server(app)
        port = await server.listen_tcp("127.0.0.1", 0)
        client = await FramedClient.tcp(port)
        session = await client.register()
        [text] = find(session["controls"], "text")
        assert text["value"] == "loading"
        release.set()
        assert await client.recv() == ("updateControlProps", {"props": [{"i": text["i"], "value": "ready"}]})
        await server.close()

    run(main())


def test_sessions_end_after_their_linger_time():
    async def main():
        server = Server(counter_app, session_linger=0.0)
        port = await server.listen_tcp("127.0.0.1", 0)
        client = await FramedClient.tcp(port)
        session = await client.register()
        assert session["id"] in server.sessions
        await client.close()
        gone = asyncio.Event()
        poll = asyncio.get_running_loop()

        def check():
            if session["id"] in server.sessions:
                poll.call_soon(check)
            else:
                gone.set()

        check()
        await asyncio.wait_for(gone.wait(), TIMEOUT)
        again = await FramedClient.tcp(port)
        assert (await again.register(session["id"]))["id"] != session["id"]
        await server.close()

    run(main())


def test_localhost_listens_on_both_loopback_addresses_with_one_port():
    async def main():
        server = Server(counter_app)
        port = await server.listen_tcp("localhost", 0)
        hosts = ["127.0.0.1"]
        try:
            probe = await asyncio.open_connection("::1", port)
            probe[1].close()
            hosts.append("::1")
        except OSError:
            pass  # this machine has no IPv6 loopback
        for host in hosts:
            client = await FramedClient.tcp(port, host)
            assert (await client.register())["id"]
            await client.close()
        await server.close()

    run(main())


@pytest.mark.parametrize("argv, env_port, explicit", [
    (["", "--debug", "--port", "0"], "1", None),   # the command line wins over the environment
    ([""], "0", None),                             # the host's KIVO_SERVER_PORT
    (["--port", "1"], "1", 0),                     # an argument of run()/serve() wins over both
])
def test_serve_finds_its_port(argv, env_port, explicit, monkeypatch):
    import re

    from kivo import serve

    monkeypatch.setenv("KIVO_SERVER_PORT", env_port)

    async def main():
        ready = asyncio.get_running_loop().create_future()
        task = asyncio.ensure_future(serve(counter_app, port=explicit, argv=argv, ready=ready.set_result))
        line = await asyncio.wait_for(ready, TIMEOUT)
        port = int(re.search(r"tcp://localhost:(\d+)", line).group(1))
        assert port > 1
        client = await FramedClient.tcp(port)
        assert (await client.register())["id"]
        await client.close()
        task.cancel()
        with pytest.raises(asyncio.CancelledError):
            await task

    run(main())


def test_a_failing_setup_is_shown_to_the_user_and_a_bad_tree_answers_with_an_error(capsys):
    def broken(page):
        page.add(Text("half"))
        raise KeyError("config")

    shared = Text("twice")

    def duplicated(page):
        page.add(shared, shared)

    async def main():
        server = Server(broken)
        port = await server.listen_tcp("127.0.0.1", 0)
        client = await FramedClient.tcp(port)
        session = await client.register()
        assert find(session["controls"], "text")[0]["value"] == "half"
        assert await client.recv() == ("sessionCrashed", {"message": "KeyError: 'config'"})
        await server.close()

        server = Server(duplicated)
        port = await server.listen_tcp("127.0.0.1", 0)
        client = await FramedClient.tcp(port)
        await client.send("registerWebClient", {"sessionId": ""})
        action, payload = await client.recv()
        assert action == "registerWebClient" and payload["session"] is None and "twice" in payload["error"]
        await server.close()

    run(main())
    assert "KeyError: 'config'" in capsys.readouterr().err


@pytest.mark.parametrize("body", [
    pytest.param(b"[" * 100000, id="nested-too-deep"),
    pytest.param(b'{"action":"updateControlProps","payload":{"props":[{"i":{"a":1},"value":"x"},{"i":["l"]}]}}',
                 id="ids-of-other-types"),
    pytest.param(b'{"action":"pageEventFromWeb","payload":{"eventTarget":"_999","eventName":"click","eventData":""}}',
                 id="event-for-unknown-control"),
    pytest.param(b'{"action":"noSuchAction","payload":{}}', id="unknown-action"),
    pytest.param(b'{"action":"pageEventFromWeb","payload":"\xff\xfe"}', id="invalid-utf8"),
])
def test_a_bad_message_is_dropped_and_the_connection_keeps_working(body, capsys):
    async def main():
        server = Server(counter_app)
        port = await server.listen_tcp("127.0.0.1", 0)
        client = await FramedClient.tcp(port)
        controls = (await client.register())["controls"]
        [label] = find(controls, "text")
        [button] = find(controls, "elevatedbutton")
        client.writer.write(struct.pack(">I", len(body)) + body)
        await client.event(button["i"], "click")
        assert await client.recv() == ("updateControlProps", {"props": [{"i": label["i"], "value": "1"}]})
        await server.close()

    run(main())
    assert "Traceback" not in capsys.readouterr().err


def test_a_frame_over_the_limit_closes_only_its_connection(capsys):
    async def main():
        server = Server(counter_app)
        port = await server.listen_tcp("127.0.0.1", 0)
        good = await FramedClient.tcp(port)
        controls = (await good.register())["controls"]
        [label] = find(controls, "text")
        [button] = find(controls, "elevatedbutton")
        bad = await FramedClient.tcp(port)
        await bad.register()
        bad.writer.write(struct.pack(">I", 64 * 1024 * 1024 + 1) + b"{}")
        assert await asyncio.wait_for(bad.reader.read(), TIMEOUT) == b""
        await good.event(button["i"], "click")
        assert await good.recv() == ("updateControlProps", {"props": [{"i": label["i"], "value": "1"}]})
        await server.close()

    run(main())
    err = capsys.readouterr().err
    assert "closed a connection: frame of 67108865 bytes is too large" in err and "Traceback" not in err
