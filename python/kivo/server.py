"""The application server: accepts clients, registers sessions, runs the application.

One listening socket serves both transports: a connection that opens with
"GET " is an HTTP request (the WebSocket endpoint); anything else is the
length-prefixed socket transport (the first four bytes are a frame length).
"""

from __future__ import annotations

import argparse
import asyncio
import inspect
import os
import sys
import uuid
from typing import Any, Awaitable, Callable

from . import wire
from .page import Page
from .session import Session, _report
from .websocket import HandshakeError, WebSocket, check_upgrade, http_response, read_request

Setup = Callable[[Page], "Awaitable[Any] | Any"]

DEFAULT_PORT = 8550


class _FramedConnection:
    def __init__(self, writer: asyncio.StreamWriter):
        self._writer = writer

    @property
    def is_open(self) -> bool:
        return not self._writer.is_closing()

    def send(self, text: str) -> None:
        if not self._writer.is_closing():
            self._writer.write(wire.frame(text))

    def close(self) -> None:
        self._writer.close()


class _WebSocketConnection:
    def __init__(self, ws: WebSocket, writer: asyncio.StreamWriter):
        self._ws = ws
        self._writer = writer

    @property
    def is_open(self) -> bool:
        return not self._writer.is_closing()

    def send(self, text: str) -> None:
        self._ws.send(text)

    def close(self) -> None:
        asyncio.get_running_loop().create_task(self._ws.close())


def websocket_endpoint(base_path: str = "") -> str:
    """The endpoint path for an address path: "" gives "/ws", "/app/" gives "/app/ws"."""
    path = base_path.strip("/")
    return f"/{path}/ws" if path else "/ws"


class Server:
    """Serves one application to any number of clients, one session (and page) each.

    `setup(page)` (sync or async) builds the UI of each new session. A client
    that re-registers with its session id (after a reconnect) gets the same
    session back with its controls; a session without a client is dropped
    after `session_linger` seconds (None: never)."""

    def __init__(self, setup: Setup, *, base_path: str = "", session_linger: float | None = 600.0):
        self.setup = setup
        self.endpoint = websocket_endpoint(base_path)
        self.session_linger = session_linger
        self.sessions: dict[str, Session] = {}
        self._servers: list[asyncio.AbstractServer] = []
        self._connections: set[asyncio.Task] = set()

    # ----- listening ----------------------------------------------------------------------

    async def listen_tcp(self, host: str | None = "localhost", port: int = 0) -> int:
        """Listens on a TCP port and returns it (port 0: a free one).

        "localhost" listens on both loopback addresses, 127.0.0.1 and ::1, with
        the same port, since a client may resolve the name to either."""
        if host not in (None, "localhost"):
            server = await asyncio.start_server(self._accept, host, port)
            self._servers.append(server)
            return server.sockets[0].getsockname()[1]
        server = await asyncio.start_server(self._accept, "127.0.0.1", port)
        self._servers.append(server)
        port = server.sockets[0].getsockname()[1]
        try:
            self._servers.append(await asyncio.start_server(self._accept, "::1", port))
        except OSError:
            pass  # no IPv6 loopback here, or the port is taken there: 127.0.0.1 serves
        return port

    async def listen_unix(self, path: str) -> None:
        server = await asyncio.start_unix_server(self._accept, path)
        self._servers.append(server)

    async def serve_forever(self) -> None:
        await asyncio.gather(*(s.serve_forever() for s in self._servers))

    async def close(self) -> None:
        for server in self._servers:
            server.close()
        for task in list(self._connections):
            task.cancel()
        for session in list(self.sessions.values()):
            session.close()
        for server in self._servers:
            await server.wait_closed()

    # ----- connections --------------------------------------------------------------------

    async def _accept(self, reader: asyncio.StreamReader, writer: asyncio.StreamWriter) -> None:
        task = asyncio.current_task()
        self._connections.add(task)
        try:
            head = await reader.readexactly(4)
            if head == b"GET ":
                await self._serve_websocket(reader, writer, head)
            else:
                await self._serve_framed(reader, writer, head)
        except (asyncio.IncompleteReadError, ConnectionError):
            pass
        except wire.FrameError as error:
            # A broken or hostile stream: this connection ends, every other one goes on.
            print(f"kivo: closed a connection: {error}", file=sys.stderr)
        except asyncio.CancelledError:
            raise
        except Exception:
            _report("connection failed")
        finally:
            self._connections.discard(task)
            writer.close()

    async def _serve_framed(self, reader: asyncio.StreamReader, writer: asyncio.StreamWriter, head: bytes) -> None:
        connection = _FramedConnection(writer)
        prefix: bytes | None = head

        async def messages():
            nonlocal prefix
            while True:
                text = await wire.read_frame(reader, prefix)
                prefix = None
                if text is None:
                    return
                yield text

        await self._serve(connection, messages())

    async def _serve_websocket(self, reader: asyncio.StreamReader, writer: asyncio.StreamWriter, head: bytes) -> None:
        try:
            request = await read_request(reader, head)
            accept = check_upgrade(request, self.endpoint)
        except HandshakeError as error:
            body = (str(error) + "\n").encode()
            headers = {"Content-Type": "text/plain; charset=utf-8", **error.extra_headers}
            writer.write(http_response(error.status, headers, body))
            await writer.drain()
            return
        writer.write(http_response("101 Switching Protocols", {
            "Upgrade": "websocket", "Connection": "Upgrade", "Sec-WebSocket-Accept": accept}))
        ws = WebSocket(reader, writer)
        connection = _WebSocketConnection(ws, writer)

        async def messages():
            while True:
                text = await ws.receive()
                if text is None:
                    return
                yield text

        await self._serve(connection, messages())

    async def _serve(self, connection, messages) -> None:
        session: Session | None = None
        try:
            async for text in messages:
                try:
                    action, payload = wire.decode(text)
                except ValueError:
                    print("kivo: dropped a message that is not JSON", file=sys.stderr)
                    continue
                try:
                    if action == "registerWebClient":
                        session = self._register(connection, payload if isinstance(payload, dict) else {}, session)
                    elif session is None or session.connection is not connection:
                        continue
                    elif action == "updateControlProps":
                        session.receive_props(payload)
                    elif action == "pageEventFromWeb":
                        session.receive_event(payload)
                except Exception:
                    _report(f"handling {action!r} failed")
        finally:
            if session is not None:
                session.detach(connection, self.session_linger)

    def _register(self, connection, registration: dict[str, Any], current: Session | None) -> Session:
        wanted = registration.get("sessionId")
        session = self.sessions.get(wanted) if isinstance(wanted, str) and wanted else None
        if current is not None and current is not session:
            current.detach(connection, self.session_linger)
        if session is not None:
            previous = session.connection
            if previous is not None and previous is not connection:
                session.detach(previous, None)  # a newer connection takes the session over
                previous.close()
            session.attach(connection, registration, answer_now=True)
            return session
        session = Session(uuid.uuid4().hex, Page(), on_expire=self._forget)
        self.sessions[session.id] = session
        session.attach(connection, registration, answer_now=False)
        session.run_task(self._start(session), update_after=True)
        return session

    async def _start(self, session: Session) -> None:
        try:
            result = self.setup(session.page)
            if inspect.isawaitable(result):
                await result
        except Exception as error:
            # Without its page the application is of no use: say why instead of showing nothing.
            _report("the application's setup failed")
            session.update()
            session.crash(f"{type(error).__name__}: {error}")

    def _forget(self, session: Session) -> None:
        if self.sessions.get(session.id) is session:
            del self.sessions[session.id]


# ----- running an application -------------------------------------------------------------

def _options(argv: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--port", type=int)
    parser.add_argument("--host")
    parser.add_argument("--unix")
    parser.add_argument("--base-path", default=None)
    options, _ = parser.parse_known_args(argv)  # the host may pass arguments of its own
    return options


async def serve(setup: Setup, *, port: int | None = None, host: str | None = None, unix: str | None = None,
                base_path: str | None = None, argv: list[str] | None = None,
                ready: Callable[[str], None] | None = None) -> None:
    """Serves `setup` until cancelled. See `run` for where it listens."""
    options = _options(sys.argv[1:] if argv is None else argv)
    port = port if port is not None else options.port
    host = host or options.host or "localhost"
    unix = unix or options.unix
    base_path = base_path if base_path is not None else (options.base_path or "")
    if port is None and unix is None:
        env_port = os.environ.get("KIVO_SERVER_PORT")
        port = int(env_port) if env_port else DEFAULT_PORT
    server = Server(setup, base_path=base_path)
    addresses = []
    if port is not None:
        bound = await server.listen_tcp(host, port)
        addresses.append(f"tcp://{host}:{bound} (WebSocket: http://{host}:{bound}{server.endpoint[:-2]})")
    if unix is not None:
        if os.path.exists(unix):
            os.unlink(unix)
        await server.listen_unix(unix)
        addresses.append(unix)
    message = "kivo: serving on " + ", ".join(addresses)
    print(message, file=sys.stderr, flush=True)
    if ready is not None:
        ready(message)
    try:
        await server.serve_forever()
    finally:
        await server.close()


def run(setup: Setup, *, port: int | None = None, host: str | None = None, unix: str | None = None,
        base_path: str | None = None) -> None:
    """Runs the application server until interrupted.

    Where it listens, first that applies: the arguments; the command line
    (`--port N`, `--host H`, `--unix PATH`, `--base-path /app`); the port the
    desktop host hands over in KIVO_SERVER_PORT; port 8550. Port 0 picks a free
    port; the line printed on standard error names it."""
    try:
        asyncio.run(serve(setup, port=port, host=host, unix=unix, base_path=base_path))
    except KeyboardInterrupt:
        pass
