"""Attribute values: how Python values become the texts the client reads, and back.

Every attribute travels as a text. Booleans are "true"/"false", numbers decimal
text, dictionaries and lists compact JSON, dates ISO 8601 and times "H:MM".
"""

from __future__ import annotations

import datetime as _dt
import enum
import json
import math
from typing import Any

__all__ = ["attr_text", "json_text", "parse_bool", "parse_float", "parse_int", "parse_json"]


def _jsonable(value: Any) -> Any:
    """Turns a value into plain JSON data (dict, list, str, int, float, bool, None)."""
    if value is None or isinstance(value, (bool, str)):
        return value
    if isinstance(value, enum.Enum):
        return _jsonable(value.value)
    if isinstance(value, (int, float)):
        return value
    if isinstance(value, dict):
        return {str(k): _jsonable(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [_jsonable(v) for v in value]
    if isinstance(value, (_dt.datetime, _dt.date)):
        return value.isoformat()
    if isinstance(value, _dt.time):
        return f"{value.hour}:{value.minute:02d}"
    hook = getattr(value, "__kivo_value__", None)
    if callable(hook):
        return _jsonable(hook())
    raise TypeError(f"cannot send a value of type {type(value).__name__} as an attribute")


def json_text(value: Any) -> str:
    """Compact JSON text of a value (no white space between tokens)."""
    return json.dumps(_jsonable(value), separators=(",", ":"), ensure_ascii=False, allow_nan=False)


def _float_text(value: float) -> str:
    if math.isnan(value):
        return "NaN"
    if math.isinf(value):
        return "inf" if value > 0 else "-inf"
    # repr is the shortest text that reads back to the same float ("12.5", "800.0").
    return repr(value)


def attr_text(value: Any) -> str | None:
    """The attribute text of a Python value; None means "no attribute"."""
    if value is None:
        return None
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, enum.Enum):
        return attr_text(value.value)
    if isinstance(value, str):
        return value
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        return _float_text(value)
    if isinstance(value, (dict, list, tuple)):
        return json_text(value)
    if isinstance(value, (_dt.datetime, _dt.date)):
        return value.isoformat()
    if isinstance(value, _dt.time):
        return f"{value.hour}:{value.minute:02d}"
    hook = getattr(value, "__kivo_value__", None)
    if callable(hook):
        return attr_text(hook())
    raise TypeError(f"cannot send a value of type {type(value).__name__} as an attribute")


# Readers for texts that come back from the client (values the user edited).

def parse_bool(text: Any, default: bool | None = None) -> bool | None:
    if text is None:
        return default
    if isinstance(text, bool):
        return text
    if isinstance(text, str):
        if text == "":
            return default
        return text.strip().lower() == "true"
    return bool(text)


def parse_float(text: Any, default: float | None = None) -> float | None:
    if text is None or isinstance(text, bool):
        return default
    if isinstance(text, (int, float)):
        return float(text)
    try:
        return float(str(text).strip())
    except ValueError:
        return default


def parse_int(text: Any, default: int | None = None) -> int | None:
    if text is None or isinstance(text, bool):
        return default
    if isinstance(text, int):
        return text
    if isinstance(text, float):
        return int(text) if text.is_integer() else default
    s = str(text).strip()
    try:
        return int(s, 16) if s.lower().startswith(("0x", "-0x", "+0x")) else int(s)
    except ValueError:
        return default


def parse_json(text: Any, default: Any = None) -> Any:
    if text is None:
        return default
    if not isinstance(text, str):
        return text
    try:
        return json.loads(text)
    except ValueError:
        return default
