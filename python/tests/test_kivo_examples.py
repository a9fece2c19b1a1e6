"""The example applications, driven like a client would drive them."""

import importlib.util


from kivo_mirror import make_session, sync

from kivo_client import ROOT


def load(name):
    spec = importlib.util.spec_from_file_location(f"example_{name}", ROOT / "examples" / name / "main.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def of_type(page, type_):
    found, stack = [], [page]
    while stack:
        control = stack.pop()
        if control.type == type_:
            found.append(control)
        stack.extend(reversed([child for child, _ in control.wire_children()]))
    return found


def click(session, control, name="click", data=""):
    session.receive_event({"eventTarget": control.id, "eventName": name, "eventData": data})


def test_counter_counts_both_ways():
    page, session, conn, mirror = make_session(load("counter").setup)
    [count] = of_type(page, "text")
    [minus] = of_type(page, "outlinedbutton")
    [plus] = of_type(page, "filledbutton")
    for button, expected in [(plus, "1"), (plus, "2"), (minus, "1"), (minus, "0"), (minus, "-1")]:
        click(session, button)
        [(action, payload)] = conn.take()
        assert (action, payload) == ("updateControlProps", {"props": [{"i": count.id, "value": expected}]})


def test_todo_adds_checks_filters_and_deletes():
    page, session, conn, mirror = make_session(load("todo").setup)
    [entry] = of_type(page, "textfield")
    [add] = of_type(page, "floatingactionbutton")

    def step(action):
        action()  # the handler's changes go out when it returns
        for a, p in conn.take():
            mirror.apply(a, p)
        assert sync(session, conn, mirror) == []  # nothing left over, and the client is in step

    def edit(control, value):
        # The client writes an edited value locally and to the library, then sends the event.
        payload = {"props": [{"i": control.id, "value": value}]}
        mirror.apply("updateControlProps", payload)
        session.receive_props(payload)

    def type_and_submit(text):
        edit(entry, text)
        click(session, entry, "submit", text)

    for text in ["milk", "bread", "tea"]:
        step(lambda: type_and_submit(text))
    assert entry.value == "" and entry["focus"] is not None  # cleared and focused for the next one
    step(lambda: edit(entry, "   "))
    step(lambda: click(session, add))  # blank entries are not added
    rows = [r for r in of_type(page, "row") if of_type(r, "checkbox")]
    assert [of_type(r, "checkbox")[0].label for r in rows] == ["milk", "bread", "tea"]

    bread_box = of_type(rows[1], "checkbox")[0]

    def check_bread():
        edit(bread_box, "true")
        click(session, bread_box, "change", "true")

    step(check_bread)
    left = [t for t in of_type(page, "text") if t.value.endswith("left")][0]
    assert left.value == "2 items left"
    assert mirror.controls[left.id]["attrs"]["value"] == "2 items left"

    buttons = {b.text: b for b in of_type(page, "textbutton")}
    step(lambda: click(session, buttons["Completed"]))
    visible = [r for r in rows if mirror.controls[r.id]["attrs"].get("visible") != "false"]
    assert visible == [rows[1]]
    assert mirror.controls[buttons["Completed"].id]["attrs"]["disabled"] == "true"

    step(lambda: click(session, buttons["All"]))
    step(lambda: click(session, of_type(rows[0], "iconbutton")[0]))  # delete "milk"
    assert rows[0].id not in mirror.controls
    step(lambda: click(session, buttons["Clear completed"]))
    remaining = [r for r in of_type(page, "row") if of_type(r, "checkbox")]
    assert [of_type(r, "checkbox")[0].label for r in remaining] == ["tea"]
    assert left.value == "1 item left"


def test_navigation_follows_routes_pops_and_uses_the_overlay():
    import asyncio

    async def main():
        page, session, conn, mirror = make_session(load("navigation").setup)

        def routes():
            return [mirror.controls[v]["attrs"].get("route") for v in mirror.controls["page"]["c"]
                    if mirror.controls[v]["t"] == "view"]

        def flush():
            for a, p in conn.take():
                mirror.apply(a, p)

        assert routes() == ["/"]
        [settings_button] = [b for b in of_type(page, "filledbutton") if b.text == "Settings"]
        click(session, settings_button)
        flush()
        assert routes() == ["/", "/settings"] and mirror.controls["page"]["attrs"]["route"] == "/settings"

        session.receive_event({"eventTarget": "page", "eventName": "view_pop", "eventData": "/settings"})
        flush()
        assert routes() == ["/"] and mirror.controls["page"]["attrs"]["route"] == "/"

        # A route the client opens by itself (a deep link) arrives as "route_change".
        mirror.apply("updateControlProps", {"props": [{"i": "page", "route": "/settings"}]})
        session.receive_props({"props": [{"i": "page", "route": "/settings"}]})
        session.receive_event({"eventTarget": "page", "eventName": "route_change", "eventData": "/settings"})
        flush()
        assert routes() == ["/", "/settings"]

        [dialog] = of_type(page, "alertdialog")
        [about] = [b for b in of_type(page, "textbutton") if b.text == "About"]
        click(session, about)
        flush()
        assert mirror.controls[dialog.id]["attrs"]["open"] == "true"
        [close] = [b for b in of_type(dialog, "textbutton")]
        click(session, close)
        flush()
        assert mirror.controls[dialog.id]["attrs"]["open"] == "false"

        [switch] = of_type(page, "switch")
        mirror.apply("updateControlProps", {"props": [{"i": switch.id, "value": "true"}]})
        session.receive_props({"props": [{"i": switch.id, "value": "true"}]})
        click(session, switch, "change", "true")
        flush()
        assert mirror.controls["page"]["attrs"]["thememode"] == "dark"

        [copy] = [b for b in of_type(page, "filledbutton") if b.text == "Copy session id"]
        click(session, copy)
        await asyncio.wait_for(asyncio.gather(*list(session._tasks)), 10)  # the async handler's task
        (call, payload), (update, props) = conn.take()
        assert call == "invokeMethod" and payload["methodName"] == "setClipboard"
        assert payload["arguments"] == {"data": session.id}
        [snack] = of_type(page, "snackbar")
        assert props == {"props": [{"i": snack.id, "open": "true"}]}
        mirror.apply(update, props)
        assert sync(session, conn, mirror) == []  # the client holds exactly the library's tree

    asyncio.run(asyncio.wait_for(main(), 10))


def test_gallery_switches_pages_and_theme_and_logs_events():
    import sys
    sys.path.insert(0, str(ROOT / "examples" / "gallery"))
    try:
        page, session, conn, mirror = make_session(load("gallery").setup)
    finally:
        sys.path.remove(str(ROOT / "examples" / "gallery"))
    assert [v.route for v in page.views] == ["/"]
    tabs = [b for b in of_type(page, "textbutton") if b.text == "Text and display"]
    click(session, tabs[0])
    assert [v.route for v in page.views] == ["/display"]
    assert page.theme_mode == "light"
    click(session, page, "keyboard_event", '{"key":"D","shift":false,"ctrl":true,"alt":false,"meta":false}')
    assert page.theme_mode == "dark"
    [log_strip] = [t for t in of_type(page.views[0], "text") if t.value == "Events show here."]
    [avatar] = [a for a in of_type(page.views[0], "circleavatar") if a["foregroundimagesrc"]]
    click(session, avatar, "imageError", "foreground")
    assert log_strip.value == "avatar imageError: foreground"
