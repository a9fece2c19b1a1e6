"""The bundle tool: what it packs, its hash, and that the unpacked bundle runs on its own."""

import asyncio
import hashlib
import io
import json
import os
import re
import subprocess
import sys
import zipfile

import pytest

from kivo_client import ROOT, TIMEOUT, FramedClient, run

PACK = ROOT / "tools" / "kivo-pack"


def pack(app, out, *extra):
    result = subprocess.run([sys.executable, str(PACK), str(app), "-o", str(out), *extra],
                            capture_output=True, text=True, timeout=60)
    assert result.returncode == 0, result.stderr
    return out / "app" / "app.zip", out / "app" / "app.zip.hash"


@pytest.fixture
def app_dir(tmp_path):
    app = tmp_path / "src"
    (app / "assets" / "img").mkdir(parents=True)
    (app / "assets" / "img" / "dot.svg").write_text("<svg/>")
    (app / "helpers").mkdir()
    (app / "helpers" / "__init__.py").write_text("GREETING = 'hé'\n")
    (app / "extra.py").write_text("VALUE = 7\n")
    (app / "notes.txt").write_text("not packed")
    (app / "main.py").write_text(
        "import kivo, extra, helpers\n"
        "from kivo.controls import Text, ElevatedButton\n"
        "def setup(page):\n"
        "    t = Text(helpers.GREETING + str(extra.VALUE))\n"
        "    page.add(t, ElevatedButton('x', on_click=lambda: t.set(value='clicked')))\n"
        "if __name__ == '__main__':\n"
        "    kivo.run(setup)\n")
    return app


def test_archive_layout_hash_and_reproducibility(app_dir, tmp_path):
    archive, hash_file = pack(app_dir, tmp_path / "one")
    data = archive.read_bytes()
    assert hash_file.read_text().strip() == hashlib.sha256(data).hexdigest()
    names = set(zipfile.ZipFile(io.BytesIO(data)).namelist())
    assert {"main.pyc", "extra.py", "helpers/__init__.py", "assets/img/dot.svg", "bundle.json",
            "kivo/__init__.py", "kivo/server.py", "kivo/websocket.py"} <= names
    assert "main.py" not in names and "notes.txt" not in names
    assert not any("__pycache__" in n for n in names)
    meta = json.loads(zipfile.ZipFile(io.BytesIO(data)).read("bundle.json"))
    assert meta["python"] == f"{sys.version_info.major}.{sys.version_info.minor}"
    # The same inputs give the same archive, so the host does not unpack again needlessly.
    again, _ = pack(app_dir, tmp_path / "two")
    assert again.read_bytes() == data
    (app_dir / "extra.py").write_text("VALUE = 8\n")
    changed, _ = pack(app_dir, tmp_path / "three")
    assert changed.read_bytes() != data


def test_a_wrong_interpreter_version_is_refused(app_dir, tmp_path):
    result = subprocess.run([sys.executable, str(PACK), str(app_dir), "-o", str(tmp_path / "x"), "--python", "2.7"],
                            capture_output=True, text=True, timeout=60)
    assert result.returncode != 0 and "2.7" in result.stderr
    assert not (tmp_path / "x").exists()


def test_a_syntax_error_in_main_fails_the_pack(app_dir, tmp_path):
    (app_dir / "main.py").write_text("def broken(:\n")
    result = subprocess.run([sys.executable, str(PACK), str(app_dir), "-o", str(tmp_path / "x")],
                            capture_output=True, text=True, timeout=60)
    assert result.returncode != 0 and "SyntaxError" in result.stderr


@pytest.mark.parametrize("example", ["bundled test app", "examples/counter", "examples/todo", "examples/navigation"])
def test_the_unpacked_bundle_runs_as_module_main_without_an_installed_library(example, app_dir, tmp_path):
    source = app_dir if example == "bundled test app" else ROOT / example
    archive, _ = pack(source, tmp_path / "dist")
    target = tmp_path / "unpacked"
    zipfile.ZipFile(archive).extractall(target)

    # What the host does: the unpacked directory is the current directory and on the module
    # path, the port comes from KIVO_SERVER_PORT ("0": any free port, printed on stderr), and
    # "main" runs as __main__. Isolated mode keeps the source checkout out of reach.
    launcher = ("import os, runpy, sys; here = os.getcwd(); sys.path.insert(0, here); sys.argv = ['']; "
                "import kivo; assert kivo.__file__.startswith(here), kivo.__file__; "
                "runpy.run_module('main', run_name='__main__')")
    env = {k: v for k, v in os.environ.items() if not k.startswith("PYTHON")}
    env["KIVO_SERVER_PORT"] = "0"

    async def main():
        process = await asyncio.create_subprocess_exec(
            sys.executable, "-I", "-c", launcher, cwd=target, env=env,
            stdout=asyncio.subprocess.PIPE, stderr=asyncio.subprocess.PIPE)
        try:
            line = (await asyncio.wait_for(process.stderr.readline(), TIMEOUT)).decode()
            match = re.search(r"tcp://\S+:(\d+)", line)
            assert match, line + (await process.stderr.read()).decode()
            client = await FramedClient.tcp(int(match.group(1)))
            session = await client.register()
            controls = session["controls"]
            types = {c["t"] for c in controls.values()}
            if example == "bundled test app":
                [text] = [c for c in controls.values() if c["t"] == "text"]
                assert text["value"] == "hé7"
                [button] = [c for c in controls.values() if c["t"] == "elevatedbutton"]
                await client.event(button["i"], "click")
                assert await client.recv() == ("updateControlProps", {"props": [{"i": text["i"], "value": "clicked"}]})
            elif example == "examples/counter":
                assert {"text", "filledbutton", "outlinedbutton", "image"} <= types
            elif example == "examples/todo":
                assert {"textfield", "column", "floatingactionbutton"} <= types
            else:
                assert {"view", "appbar", "alertdialog", "snackbar"} <= types
            await client.close()
        finally:
            process.kill()
            await process.wait()

    run(main())
