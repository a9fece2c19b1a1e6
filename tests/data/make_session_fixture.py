#!/usr/bin/env python3
"""Writes session_page.json: a realistic "registerWebClient" answer.

A page with an app bar, a navigation rail, a form, a list of a few hundred
tiles with icons and buttons, a data table and a dialog. Deterministic, so the
file can be regenerated and compared.

    python3 tests/data/make_session_fixture.py [count] > tests/data/session_page.json
"""
import json
import sys


def build(tiles: int) -> dict:
    controls = {}
    counter = [0]

    def add(type_, parent, name=None, **attrs):
        counter[0] += 1
        cid = "_%d" % counter[0] if type_ not in ("page",) else "page"
        record = {"i": cid, "p": parent, "t": type_, "n": name, "c": []}
        record.update({k.lower(): v for k, v in attrs.items()})
        controls[cid] = record
        if parent:
            controls[parent]["c"].append(cid)
        return cid

    page = add("page", "", route="/", title="Orders", theme_mode="light",
               theme='{"color_scheme_seed":"indigo","use_material3":true}', width="1280.0", height="800.0")
    view = add("view", page, route="/", padding='{"l":0,"t":0,"r":0,"b":0}', vertical_alignment="start")
    bar = add("appbar", view, title="Orders", bgcolor="surfacevariant", center_title="false")
    add("text", bar, name="title", value="Orders \u2014 \u00e9t\u00e9 2026", size="22.0")
    add("iconbutton", bar, name="actions", icon="refresh", tooltip="Reload")
    row = add("row", view, expand="1", spacing="0.0", vertical_alignment="stretch")
    rail = add("navigationrail", row, selected_index="0", label_type="all", min_width="72.0",
               destinations='[{"icon":"inbox","label":"Inbox"},{"icon":"send","label":"Sent"}]')
    col = add("column", row, expand="1", spacing="8.0", scroll="auto", horizontal_alignment="stretch")
    form = add("container", col, padding="16", bgcolor="#ffffff", border_radius="12",
               border='{"l":{"w":1,"c":"outlinevariant"},"t":{"w":1,"c":"outlinevariant"}}')
    frow = add("row", form, spacing="12.0", wrap="true")
    add("textfield", frow, label="Customer", value="", hint_text="Name or e-mail", width="320.0")
    add("dropdown", frow, label="Status", value="open",
        options='[{"key":"open"},{"key":"closed"},{"key":"all"}]')
    add("elevatedbutton", frow, text="Search", icon="search", disabled="false")
    lv = add("listview", col, expand="1", spacing="4.0", item_extent="56.0")
    for i in range(tiles):
        tile = add("listtile", lv, key="order-%d" % i, dense="true", selected="true" if i % 17 == 0 else "false")
        add("icon", tile, name="leading", name_icon="receipt_long", color="primary", size="24.0")
        add("text", tile, name="title", value="Order #%05d" % (10000 + i), weight="w600")
        add("text", tile, name="subtitle", value="%d items \u00b7 %.2f EUR" % (i % 9 + 1, (i * 7.31) % 500),
            color="onsurfacevariant")
        add("checkbox", tile, name="trailing", value="true" if i % 3 == 0 else "false")
    table = add("datatable", col, show_checkbox_column="true", heading_row_color="surfacecontainer")
    for name in ("Order", "Customer", "Total"):
        column = add("datacolumn", table, name="c", numeric="true" if name == "Total" else "false")
        add("text", column, name="label", value=name)
    for r in range(5):
        drow = add("datarow", table, selected="false")
        for c in range(3):
            cell = add("datacell", drow)
            add("text", cell, value="r%dc%d" % (r, c))
    dialog = add("alertdialog", page, open="false", modal="true", title_padding='{"l":24,"t":24,"r":24,"b":0}')
    add("text", dialog, name="title", value="Delete order?")
    add("textbutton", dialog, name="action", text="Cancel")
    add("filledbutton", dialog, name="action", text="Delete", style='{"bgcolor":{"":"error"}}')
    return {"action": "registerWebClient",
            "payload": {"session": {"id": "b5c1a7e0-0000-4000-8000-000000000001", "controls": controls},
                        "appInactive": False, "error": ""}}


if __name__ == "__main__":
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 80
    json.dump(build(count), sys.stdout, separators=(",", ":"), ensure_ascii=True)
    sys.stdout.write("\n")
