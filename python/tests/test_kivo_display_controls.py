"""Display control classes: the attributes they write and the camel-case events they hear."""

import pytest

from kivo.controls import (CircleAvatar, CupertinoActivityIndicator, Image, MergeSemantics, Placeholder,
                           ProgressBar, ProgressRing, Semantics, Text, VerticalDivider)
from kivo_mirror import make_session


@pytest.mark.parametrize("control, attrs", [
    (Image("a.png", src_base64="AAAA", border_radius=8, gapless_playback=True),
     {"src": "a.png", "srcbase64": "AAAA", "borderradius": "8", "gaplessplayback": "true"}),
    (ProgressBar(value=0.5, min_height=6, semantics_value=50), {"value": "0.5", "minheight": "6",
                                                                "semanticsvalue": "50"}),
    (ProgressRing(stroke_align=-1, stroke_cap="round"), {"strokealign": "-1", "strokecap": "round"}),
    (VerticalDivider(width=20, leading_indent=4), {"width": "20", "leadingindent": "4"}),
    (CircleAvatar(foreground_image_src="me.png", max_radius=30), {"foregroundimagesrc": "me.png",
                                                                   "maxradius": "30"}),
    (Placeholder(fallback_height=50), {"fallbackheight": "50"}),
    (CupertinoActivityIndicator(animating=False, radius=12), {"animating": "false", "radius": "12"}),
    (Semantics(label="Volume", button=True, max_value_length=3), {"label": "Volume", "button": "true",
                                                                  "maxvaluelength": "3"}),
])
def test_display_attributes_reach_the_wire(control, attrs):
    assert {k: v for k, v in control.wire_attrs().items() if k in attrs} == attrs


def test_semantics_actions_are_offered_by_their_handlers_and_hear_camel_case_events():
    seen = []
    sem = Semantics(Text("x"), on_scroll_left=lambda e: seen.append((e.name, e.data)),
                    on_move_cursor_forward_by_character=lambda e: seen.append((e.name, e.data)))
    page, session, conn, mirror = make_session(lambda p: p.add(sem, MergeSemantics(Text("y"))))
    attrs = session.snapshot()[sem.id]
    assert attrs["onscrollleft"] == "true" and attrs["onmovecursorforwardbycharacter"] == "true"
    assert "onclick" not in attrs
    for name, data in (("scrollLeft", ""), ("move_cursor_forward_by_character", "true")):
        session.receive_event({"eventTarget": sem.id, "eventName": name, "eventData": data})
    assert seen == [("scrollLeft", ""), ("move_cursor_forward_by_character", "true")]
    sem.off("scroll_left")
    assert "onscrollleft" not in sem.wire_attrs()


def test_circle_avatar_hears_image_errors_without_a_flag():
    seen = []
    avatar = CircleAvatar(Text("AB"), background_image_src="bg.png", on_image_error=lambda e: seen.append(e.data))
    page, session, conn, mirror = make_session(lambda p: p.add(avatar))
    assert not any(k.startswith("on") for k in session.snapshot()[avatar.id])
    session.receive_event({"eventTarget": avatar.id, "eventName": "imageError", "eventData": "background"})
    assert seen == ["background"]
