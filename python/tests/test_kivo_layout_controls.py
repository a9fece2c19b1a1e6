"""Layout control classes: the attributes they write and the scroll requests they send."""

import json

import pytest

from kivo import Page
from kivo.controls import (AnimatedSwitcher, Column, GridView, ListView, ResponsiveRow, Row, SafeArea,
                           SelectionArea, ShaderMask, Stack, Text, TransparentPointer, scroll_command)
from kivo_mirror import make_session, sync


@pytest.mark.parametrize("control, attrs", [
    (Column(tight=True, wrap=True, run_spacing=4, horizontal_alignment="center", scroll="auto"),
     {"tight": "true", "wrap": "true", "runspacing": "4", "horizontalalignment": "center", "scroll": "auto"}),
    (Row(vertical_alignment="end", on_scroll_interval=100), {"verticalalignment": "end", "onscrollinterval": "100"}),
    (Stack(fit="expand", alignment={"x": 1, "y": 1}), {"fit": "expand", "alignment": '{"x":1,"y":1}'}),
    (ResponsiveRow(columns={"md": 6, "lg": 12}, run_spacing=5),
     {"columns": '{"md":6,"lg":12}', "runspacing": "5"}),
    (ListView(horizontal=True, divider_thickness=1, item_extent=40, first_item_prototype=True, auto_scroll=True),
     {"horizontal": "true", "dividerthickness": "1", "itemextent": "40", "firstitemprototype": "true",
      "autoscroll": "true"}),
    (GridView(runs_count=3, child_aspect_ratio=1.5, max_extent=150),
     {"runscount": "3", "childaspectratio": "1.5", "maxextent": "150"}),
    (SafeArea(minimum_padding={"l": 8}, bottom=False), {"minimumpadding": '{"l":8}', "bottom": "false"}),
    (AnimatedSwitcher(transition="scale", duration=300, switch_in_curve="easeIn"),
     {"transition": "scale", "duration": "300", "switchincurve": "easeIn"}),
    (ShaderMask(shader={"type": "linear", "colors": ["red", "blue"]}, blend_mode="dstIn"),
     {"shader": '{"type":"linear","colors":["red","blue"]}', "blendmode": "dstIn"}),
])
def test_layout_attributes_reach_the_wire(control, attrs):
    assert {k: v for k, v in control.wire_attrs().items() if k in attrs} == attrs


def test_wrappers_hold_their_content_in_the_content_slot():
    page, session, conn, mirror = make_session(
        lambda p: p.add(TransparentPointer(Text("x")), AnimatedSwitcher(Text("y")), SafeArea(Text("z")),
                        SelectionArea(Text("w"))))
    controls = session.snapshot()
    for kind in ("transparentpointer", "animatedswitcher", "safearea", "selectionarea"):
        [wrapper] = [c for c in controls.values() if c["t"] == kind]
        [child] = wrapper["c"]
        assert controls[child]["n"] == "content" and controls[child]["t"] == "text"


def test_scroll_requests_are_unique_and_carry_their_parameters():
    first, second = scroll_command(-1), scroll_command(-1)
    assert first["n"] == "scroll_to" and first["p"]["offset"] == -1
    assert first != second  # the client carries out a request text once
    keyed = scroll_command(key="row7", duration=500, curve="easeOut")
    assert keyed["p"].keys() == {"seq", "key", "duration", "curve"}


def test_scroll_to_sends_a_method_and_on_scroll_asks_for_events():
    col = Column(Text("a"), scroll="auto")
    seen = []
    col.on("onScroll", lambda e: seen.append(e.json()))
    page, session, conn, mirror = make_session(lambda p: p.add(col))
    assert session.snapshot()[col.id]["onscroll"] == "true"
    col.scroll_to(delta=30, duration=200)
    [(action, payload)] = sync(session, conn, mirror)
    assert action == "updateControlProps"
    [props] = payload["props"]
    method = json.loads(props["method"])
    assert method["n"] == "scroll_to" and method["p"]["delta"] == 30 and method["p"]["duration"] == 200


def test_view_scrolls_like_a_column():
    page = Page()
    view = page.view
    view.scroll = "always"
    view.on("onScroll", lambda: None)
    view.scroll_to(0)
    attrs = view.wire_attrs()
    assert attrs["scroll"] == "always" and attrs["onscroll"] == "true"
    assert json.loads(attrs["method"])["p"]["offset"] == 0
