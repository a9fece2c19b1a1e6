"""Button control classes: the attributes they write, the event flags their handlers set and
their "content" child."""

import pytest

from kivo.controls import (CupertinoButton, ElevatedButton, FilledButton, FilledTonalButton,
                           FloatingActionButton, IconButton, OutlinedButton, Text, TextButton)


@pytest.mark.parametrize("control, type_name, attrs", [
    (ElevatedButton("Go", icon="add", icon_color="red", url="https://example.com", url_target="_blank"),
     "elevatedbutton",
     {"text": "Go", "icon": "add", "iconcolor": "red", "url": "https://example.com", "urltarget": "_blank"}),
    (FilledButton("Go", style={"bgcolor": {"hovered": "green", "": "blue"}}), "filledbutton",
     {"text": "Go", "style": '{"bgcolor":{"hovered":"green","":"blue"}}'}),
    (FilledTonalButton("Go", adaptive=True, autofocus=True), "filledtonalbutton",
     {"text": "Go", "adaptive": "true", "autofocus": "true"}),
    (OutlinedButton("Go", clip_behavior="hardEdge"), "outlinedbutton", {"text": "Go", "clipbehavior": "hardEdge"}),
    (TextButton("Go", disabled=True), "textbutton", {"text": "Go", "disabled": "true"}),
    (IconButton("favorite", selected_icon="add", selected=True, bgcolor="primary", icon_size=30,
                size_constraints={"min_width": 48}), "iconbutton",
     {"icon": "favorite", "selectedicon": "add", "selected": "true", "bgcolor": "primary", "iconsize": "30",
      "sizeconstraints": '{"min_width":48}'}),
    (FloatingActionButton("New", icon="add", mini=True, hover_elevation=8), "floatingactionbutton",
     {"text": "New", "icon": "add", "mini": "true", "hoverelevation": "8"}),
    (CupertinoButton("Go", bgcolor="blue", opacity_on_click=0.5), "cupertinobutton",
     {"text": "Go", "bgcolor": "blue", "opacityonclick": "0.5"}),
])
def test_attributes(control, type_name, attrs):
    assert control.type == type_name
    assert control.wire_attrs() == attrs


@pytest.mark.parametrize("event, flag", [("long_press", "onlongpress"), ("hover", "onhover")])
def test_optional_events_set_their_flags(event, flag):
    button = ElevatedButton("Go")
    button.on(event, lambda: None)
    assert button.wire_attrs()[flag] == "true"
    button.off(event)
    assert flag not in button.wire_attrs()


@pytest.mark.parametrize("kind", [ElevatedButton, OutlinedButton, TextButton, IconButton, FloatingActionButton])
def test_content_child(kind):
    label = Text("inside")
    button = kind(content=label)
    assert button.wire_children() == [(label, "content")]


def test_focus_writes_a_new_value_each_time():
    button = TextButton("Go")
    button.focus()
    first = button["focus"]
    button.focus()
    assert button["focus"] != first
