"""Text and container classes: spans as children of a text, and the container's event attributes."""

from kivo.controls import Container, Text, TextSpan
from kivo_mirror import make_session


def test_spans_are_children_of_their_text_and_of_each_other():
    clicks = []
    inner = TextSpan("inner", style={"italic": True})
    outer = TextSpan(" outer", inner, url="https://example.com", on_click=lambda: clicks.append(1))
    page, session, conn, mirror = make_session(lambda p: p.add(Text("Hello", outer)))
    controls = session.snapshot()
    [text] = [c for c in controls.values() if c["t"] == "text"]
    [outer_id] = text["c"]
    assert controls[outer_id]["t"] == "textspan"
    assert controls[outer_id]["url"] == "https://example.com"
    assert controls[outer_id]["onclick"] == "true"
    [inner_id] = controls[outer_id]["c"]
    assert controls[inner_id]["text"] == "inner" and controls[inner_id]["style"] == '{"italic":true}'


def test_container_event_attributes_reach_the_wire():
    box = Container(ink=True, url="https://example.com", animate={"duration": 300}, ignore_interactions=False,
                    on_long_press=lambda: None)
    attrs = box.wire_attrs()
    assert attrs["ink"] == "true" and attrs["url"] == "https://example.com"
    assert attrs["animate"] == '{"duration":300}' and attrs["ignoreinteractions"] == "false"
    assert attrs["onlongpress"] == "true"
