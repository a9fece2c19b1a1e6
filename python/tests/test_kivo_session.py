"""The session's tree bookkeeping, checked against a mirror of the client's reducer."""

import asyncio
import json
import random

import pytest

from kivo import Control, Page
from kivo.controls import Checkbox, Column, Container, Row, Text, TextField
from kivo_mirror import FakeConnection, make_session, sync


def test_registration_answer_carries_the_page_and_its_tree():
    page, session, conn, mirror = make_session(lambda p: p.add(Text("hi", size=20)))
    controls = session.snapshot()
    assert controls["page"]["t"] == "page" and controls["page"]["p"] == ""
    view_id, offstage_id = controls["page"]["c"]
    assert controls[view_id]["t"] == "view" and controls[offstage_id]["t"] == "offstage"
    [text_id] = controls[view_id]["c"]
    assert controls[text_id] == {"i": text_id, "p": view_id, "t": "text", "c": [], "value": "hi", "size": "20"}
    # The registration values are page attributes.
    assert page.route == "/" and page.width == 800.0 and page.platform == "windows"
    assert controls["page"]["windowwidth"] == "816.0"


def test_attribute_changes_send_one_update_and_nothing_when_unchanged():
    label = Text("0")
    box = Container(bgcolor="red", padding={"left": 4})
    page, session, conn, mirror = make_session(lambda p: p.add(label, box))
    label.value = "1"
    box.bgcolor = None
    box.padding = {"left": 8}
    messages = sync(session, conn, mirror)
    assert messages == [("updateControlProps", {"props": [
        {"i": label.id, "value": "1"},
        {"i": box.id, "padding": '{"left":8}', "bgcolor": ""},
    ]})]
    assert sync(session, conn, mirror) == []


def test_structural_and_attribute_changes_are_batched_into_one_message():
    a, b = Column(), Column()
    label = Text("x")
    page, session, conn, mirror = make_session(lambda p: p.add(a, b, label))
    a.add(Text("new in a"))
    b.add(Text("new in b"))
    label.value = "y"
    [(action, payload)] = sync(session, conn, mirror)
    assert action == "pageControlsBatch"
    assert [e["action"] for e in payload] == ["addPageControls", "addPageControls", "updateControlProps"]


def _tree():
    return Column(Row(Text("a"), Text("b"), Text("c")), Column(Text("d"), Row(Text("e"))), Text("f"))


def _children(ctrl):
    return ctrl.children


MUTATIONS = {
    "append": lambda root: root.children[0].add(Text("z")),
    "insert first": lambda root: root.children[0].children.insert(0, Text("z")),
    "insert middle": lambda root: root.children[0].children.insert(1, Text("z")),
    "remove middle": lambda root: root.children[0].children.pop(1),
    "swap": lambda root: root.children[0].children.reverse(),
    "rotate": lambda root: root.children[0].children.append(root.children[0].children.pop(0)),
    "move across parents": lambda root: root.children[1].add(root.children[0].children.pop(0)),
    "move subtree deeper": lambda root: root.children[1].children[1].add(root.children.pop(0)),
    "move child out of a removed parent": lambda root: root.add(root.children.pop(1).children[1]),
    "new nested subtree": lambda root: root.children.insert(1, Column(Row(Text("p"), Text("q")), Text("r"))),
    "clear": lambda root: root.children.clear(),
    "slot content": lambda root: root.add(Container(content=Text("inside"))),
    "replace all with fresh": lambda root: setattr(root, "children", [Text("only")]),
}


@pytest.mark.parametrize("mutation", MUTATIONS.values(), ids=MUTATIONS.keys())
def test_structural_changes_rebuild_the_same_tree_on_the_client(mutation):
    root = _tree()
    page, session, conn, mirror = make_session(lambda p: p.add(root))
    root.children[0].children[0].value = "changed too"
    mutation(root)
    messages = sync(session, conn, mirror)
    assert len(messages) == 1


def test_a_control_that_changes_its_name_under_the_same_parent_is_sent_again():
    first, second = Text("first"), Text("second")
    tile = Control("listtile", title=first, subtitle=second)
    page, session, conn, mirror = make_session(lambda p: p.add(tile))
    tile.slots["title"], tile.slots["subtitle"] = second, first
    sync(session, conn, mirror)
    assert mirror.controls[first.id]["n"] == "subtitle" and mirror.controls[second.id]["n"] == "title"
    tile.slots.pop("subtitle")
    tile.add(first)  # from a named child to an ordinary one
    sync(session, conn, mirror)
    assert mirror.controls[first.id]["n"] is None


def test_slot_reassignment_replaces_the_named_child():
    box = Container(content=Text("one"))
    page, session, conn, mirror = make_session(lambda p: p.add(box))
    first = box.content
    box.content = Text("two")
    sync(session, conn, mirror)
    assert first.id not in mirror.controls
    assert mirror.controls[box.content.id]["n"] == "content"


def _walk(root):
    """Every control under root with its current parent (None for root)."""
    out, stack = [], [(root, None)]
    while stack:
        node, parent = stack.pop()
        out.append((node, parent))
        stack.extend((child, node) for child, _ in node.wire_children())
    return out


def _detach(control, parent):
    if any(c is control for c in parent.children):
        parent.remove(control)
    for slot, value in parent.slots.items():
        if value is control:
            parent.slots[slot] = None


def test_random_edits_keep_client_and_library_in_step():
    rng = random.Random(1234)
    root = Column()
    page, session, conn, mirror = make_session(lambda p: p.add(root))
    for step in range(400):
        for _ in range(rng.randint(1, 4)):
            walk = _walk(root)
            nodes = [n for n, _ in walk]
            containers = [n for n in nodes if n.type in ("column", "row")]
            boxes = [n for n in nodes if n.type == "container"]
            target, parent = rng.choice(walk)
            op = rng.random()
            if op < 0.3:
                new = rng.choice([Text(str(step)), Row(Text("r")), Column(), Container(content=Text("c"))])
                destination = rng.choice(containers)
                destination.children.insert(rng.randint(0, len(destination.children)), new)
            elif op < 0.45 and parent is not None:
                _detach(target, parent)
            elif op < 0.6:
                rng.shuffle(rng.choice(containers).children)
            elif op < 0.75 and parent is not None:
                # Move under a container (or into a box's slot) outside the moved subtree.
                inside = {id(n) for n, _ in _walk(target)}
                options = [c for c in containers + boxes if id(c) not in inside]
                if options:
                    _detach(target, parent)
                    destination = rng.choice(options)
                    if destination.type == "container":
                        destination.content = target
                    else:
                        destination.add(target)
            elif op < 0.8 and boxes:
                rng.choice(boxes).content = rng.choice([None, Text("swapped")])
            elif op < 0.9:
                target["tag"] = rng.choice([None, "", "x", str(step)])
            elif op < 0.95:
                style = target["style"]
                if isinstance(style, dict):
                    style["n"] = step  # changed in place, not set again
                else:
                    target["style"] = {"n": step}
            elif parent is not None:
                target.name = rng.choice([None, "a", "b"])
        sync(session, conn, mirror)
        # The changes were tracked: comparing the whole tree finds nothing left to send.
        session.update(full=True)
        assert conn.sent == [], conn.sent


def test_values_the_user_edits_are_reflected_before_the_handler_and_not_echoed():
    seen = []
    field = TextField(on_submit=lambda e: seen.append((e.data, field.value)))
    box = Checkbox("done", value=False, on_change=lambda e: seen.append(box.value))
    page, session, conn, mirror = make_session(lambda p: p.add(field, box))
    session.receive_props({"props": [{"i": field.id, "value": "héllo"}]})
    session.receive_event({"eventTarget": field.id, "eventName": "submit", "eventData": "héllo"})
    session.receive_props({"props": [{"i": box.id, "value": "true"}]})
    session.receive_event({"eventTarget": box.id, "eventName": "change", "eventData": "true"})
    assert seen == [("héllo", "héllo"), True]
    assert conn.take() == []  # nothing echoed back
    session.receive_props({"props": [{"i": field.id, "value": ""}]})  # empty text removes
    assert field.value == ""
    assert conn.take() == []


def test_handler_changes_are_sent_after_the_handler_returns():
    label = Text("0")

    def bump():
        label.value = str(int(label.value) + 1)

    button = Control("elevatedbutton", on_click=bump)
    page, session, conn, mirror = make_session(lambda p: p.add(label, button))
    session.receive_event({"eventTarget": button.id, "eventName": "click", "eventData": ""})
    assert conn.take() == [("updateControlProps", {"props": [{"i": label.id, "value": "1"}]})]


def test_a_failing_handler_is_reported_and_the_session_goes_on(capsys):
    label = Text("0")

    def broken(e):
        label.value = "partial"
        raise RuntimeError("boom")

    bad = Control("elevatedbutton", on_click=broken)
    good = Control("elevatedbutton", on_click=lambda: setattr(label, "value", "ok"))
    page, session, conn, mirror = make_session(lambda p: p.add(label, bad, good))
    session.receive_event({"eventTarget": bad.id, "eventName": "click", "eventData": ""})
    err = capsys.readouterr().err
    assert "RuntimeError: boom" in err and "Traceback" in err
    assert conn.take() == [("updateControlProps", {"props": [{"i": label.id, "value": "partial"}]})]
    session.receive_event({"eventTarget": good.id, "eventName": "click", "eventData": ""})
    assert conn.take() == [("updateControlProps", {"props": [{"i": label.id, "value": "ok"}]})]


def test_unknown_targets_and_malformed_payloads_are_ignored():
    page, session, conn, mirror = make_session()
    session.receive_event({"eventTarget": "_999", "eventName": "click", "eventData": ""})
    session.receive_event("not a dict")
    session.receive_props({"props": [{"i": "_999", "value": "x"}, "junk"]})
    session.receive_props({"props": "junk"})
    assert conn.take() == []


def test_event_flags_and_wire_names():
    field = TextField(on_change=print, on_long_press=print, bar_hint_text="x")
    assert field.attrs["onchange"] is True and field.attrs["onlongpress"] is True
    assert field.attrs["barhinttext"] == "x"
    field.off("change")
    assert "onchange" not in field.attrs
    page = Page()
    page.on("keyboard_event", print)
    page.on("route_change", print)
    assert page.attrs == {"onkeyboardevent": True}
    with pytest.raises(ValueError):
        Control("text", c="reserved")


def test_a_control_placed_twice_is_refused_without_sending_anything():
    shared = Text("twice")
    page, session, conn, mirror = make_session(lambda p: p.add(Row(shared)))
    page.view.add(shared)
    with pytest.raises(ValueError, match="twice"):
        session.update()
    assert conn.take() == []
    page.view.children.pop()
    assert sync(session, conn, mirror) == []


def test_non_ascii_text_is_escaped_on_the_wire():
    label = Text("")
    page, session, conn, mirror = make_session(lambda p: p.add(label))
    captured = []
    conn.send = captured.append
    label.value = "é ✓ 😀"
    session.update()
    [text] = captured
    assert text.isascii() and "\\u00e9" in text and "\\ud83d\\ude00" in text
    assert json.loads(text)["payload"]["props"][0]["value"] == "é ✓ 😀"


def test_method_results_resolve_calls_and_disconnect_fails_them():
    async def main():
        page, session, conn, mirror = make_session()
        call = asyncio.ensure_future(page.get_clipboard())
        await asyncio.sleep(0)  # let the call go out
        [(action, payload)] = conn.take()
        assert action == "invokeMethod"
        assert payload == {"methodId": payload["methodId"], "methodName": "getClipboard", "controlId": "",
                           "arguments": {}}
        result = {"method_id": payload["methodId"], "result": "clip", "error": None}
        session.receive_event({"eventTarget": "page", "eventName": "invoke_method_result",
                               "eventData": json.dumps(result)})
        assert await call == "clip"

        failing = asyncio.ensure_future(page.invoke_method("getClipboard"))
        await asyncio.sleep(0)
        [(_, payload)] = conn.take()
        session.receive_event({"eventTarget": "page", "eventName": "invoke_method_result",
                               "eventData": json.dumps({"method_id": payload["methodId"], "result": None,
                                                        "error": "no clipboard"})})
        from kivo import MethodError
        with pytest.raises(MethodError, match="no clipboard"):
            await failing

        orphan = asyncio.ensure_future(page.invoke_method("getClipboard"))
        await asyncio.sleep(0)
        session.detach(conn, None)
        with pytest.raises(ConnectionError):
            await orphan
        with pytest.raises(ConnectionError):
            await page.get_clipboard()

    asyncio.run(asyncio.wait_for(main(), 10))


def test_python_fields_methods_and_attributes_do_not_mix():
    class Item(Row):
        label: Text

        def __init__(self, text):
            self.label = Text(text)
            super().__init__(self.label)

    item = Item("x")
    assert item.label.value == "x" and "label" not in item.attrs
    item.data = {"kept": "in Python"}
    item.focus = "7"  # a method name used as a keyword or assignment is the attribute
    field = Control("textfield", clear="yes")
    assert item.attrs == {"focus": "7"} and field.attrs == {"clear": "yes"}
    assert callable(Control.focus) and field.children == []
    with pytest.raises(AttributeError):
        item.id = "mine"  # identifiers belong to the session


def test_page_services_send_the_right_calls_and_read_their_answers():
    async def main():
        page, session, conn, mirror = make_session()

        async def answer(call, result):
            task = asyncio.ensure_future(call)
            await asyncio.sleep(0)
            [(action, payload)] = conn.take()
            assert action == "invokeMethod"
            if result is not ...:
                session.receive_event({"eventTarget": "page", "eventName": "invoke_method_result",
                                       "eventData": json.dumps({"method_id": payload["methodId"], "result": result,
                                                                "error": None})})
            return payload, await task

        payload, value = await answer(page.client_storage.get("prefs"), json.dumps('{"dark":true}'))
        assert payload["methodName"] == "clientStorage:get" and payload["arguments"] == {"key": "prefs"}
        assert value == {"dark": True}
        payload, value = await answer(page.client_storage.set("prefs", {"dark": False}), "true")
        assert payload["arguments"] == {"key": "prefs", "value": '{"dark":false}'} and value is True
        payload, value = await answer(page.client_storage.get("missing", "dflt"), None)
        assert value == "dflt"
        payload, value = await answer(page.can_launch_url("https://example.org"), "false")
        assert payload["methodName"] == "canLaunchUrl" and value is False
        # Methods the client does not answer on success return at once.
        payload, value = await answer(page.launch_url("https://example.org", popup=True), ...)
        assert payload["arguments"] == {"url": "https://example.org", "web_popup_window": "true"}
        payload, value = await answer(page.set_clipboard("x"), ...)
        assert payload == {"methodId": payload["methodId"], "methodName": "setClipboard", "controlId": "",
                           "arguments": {"data": "x"}}

        # A control's own methods carry its identifier; pending changes go out before the call.
        chart = Control("linechart")
        with pytest.raises(RuntimeError, match="not on a page"):
            await chart.invoke_method("reset")
        page.add(chart)
        page.update()
        chart.data_points = 3
        task = asyncio.ensure_future(chart.invoke_method("reset", {"animate": True}))
        await asyncio.sleep(0)
        (props_action, props), (action, payload) = conn.take()[-2:]
        assert props_action == "updateControlProps" and props["props"][0]["i"] == chart.id
        assert payload["controlId"] == chart.id and payload["arguments"] == {"animate": "true"}
        session.receive_event({"eventTarget": "page", "eventName": "invoke_method_result",
                               "eventData": json.dumps({"method_id": payload["methodId"], "result": None,
                                                        "error": None})})
        assert await task is None
        with pytest.raises(asyncio.TimeoutError):
            await page.invoke_method("getClipboard", timeout=0)

    asyncio.run(asyncio.wait_for(main(), 10))


def test_changes_from_other_threads_go_through_the_loop():
    import threading

    async def main():
        label = Text("0")
        page, session, conn, mirror = make_session(lambda p: p.add(label))
        done = asyncio.Event()
        loop = asyncio.get_running_loop()

        def worker():
            page.call_from_thread(setattr, label, "value", "from thread")
            loop.call_soon_threadsafe(lambda: loop.call_soon(done.set))

        threading.Thread(target=worker).start()
        await asyncio.wait_for(done.wait(), 10)
        assert conn.take() == [("updateControlProps", {"props": [{"i": label.id, "value": "from thread"}]})]

    asyncio.run(main())


def test_reregistration_updates_client_values_but_keeps_the_programs_platform():
    page, session, conn, mirror = make_session(lambda p: setattr(p, "platform", "ios"))
    assert page.platform == "ios"  # the program's choice wins over the client's "windows"
    session.detach(conn, None)
    again = FakeConnection()
    session.attach(again, {"pageRoute": "/b", "pageWidth": "1000.0", "windowLeft": "5.0", "platform": "windows",
                           "platformBrightness": "dark", "media": ""}, answer_now=True)
    [(action, payload)] = again.take()
    record = payload["session"]["controls"]["page"]
    assert (record["route"], record["width"], record["windowleft"]) == ("/b", "1000.0", "5.0")
    assert record["platform"] == "ios" and record["platformbrightness"] == "dark"
    assert "media" in record  # an empty value leaves the old one
    assert page.route == "/b" and page.width == 1000.0
    session.update()
    assert again.take() == []  # the client already holds these
