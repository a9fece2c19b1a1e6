import datetime as dt
import enum
import math

import pytest

from kivo.values import attr_text, parse_bool, parse_float, parse_int


class Mode(enum.Enum):
    DARK = "dark"


@pytest.mark.parametrize("value, text", [
    (True, "true"),
    (False, "false"),
    (0, "0"),
    (-42, "-42"),
    (12.5, "12.5"),
    (800.0, "800.0"),
    (0.1, "0.1"),
    (1e21, "1e+21"),
    (math.inf, "inf"),
    (-math.inf, "-inf"),
    ("plain", "plain"),
    ("", ""),
    ({"border_radius": 8, "color": "red"}, '{"border_radius":8,"color":"red"}'),
    ([1, 2.5, True, None], "[1,2.5,true,null]"),
    ({"nested": {"on": False}, "t": (1, 2)}, '{"nested":{"on":false},"t":[1,2]}'),
    (Mode.DARK, "dark"),
    ({"mode": Mode.DARK}, '{"mode":"dark"}'),
    (dt.date(2024, 2, 29), "2024-02-29"),
    (dt.datetime(2024, 2, 29, 13, 5, 7), "2024-02-29T13:05:07"),
    (dt.time(9, 5), "9:05"),
    ({"é": "ü"}, '{"é":"ü"}'),  # escaped once, by the message encoder
])
def test_attribute_texts(value, text):
    assert attr_text(value) == text


def test_none_means_no_attribute_and_unknown_types_fail():
    assert attr_text(None) is None
    with pytest.raises(TypeError):
        attr_text(object())
    with pytest.raises(ValueError):
        attr_text({"x": math.nan})  # NaN is not JSON


def test_nan_float_attribute_reads_back_as_nan():
    assert attr_text(math.nan) == "NaN"
    assert math.isnan(parse_float("NaN"))


@pytest.mark.parametrize("reader, text, expected", [
    (parse_bool, "true", True),
    (parse_bool, "TRUE", True),
    (parse_bool, "yes", False),
    (parse_bool, None, None),
    (parse_float, "12.5", 12.5),
    (parse_float, " 3 ", 3.0),
    (parse_float, "abc", None),
    (parse_int, "0x1F", 31),
    (parse_int, "3.0", None),
    (parse_int, "-7", -7),
])
def test_reading_client_texts(reader, text, expected):
    assert reader(text) == expected


def test_storage_directories_come_from_the_host_or_fall_back_locally(tmp_path, monkeypatch):
    import kivo

    monkeypatch.chdir(tmp_path)
    for name in ("KIVO_APP_STORAGE_DATA", "KIVO_APP_STORAGE_TEMP", "KIVO_PLATFORM"):
        monkeypatch.delenv(name, raising=False)
    assert kivo.data_dir() == tmp_path / "storage" / "data" and kivo.data_dir().is_dir()
    assert kivo.host_platform() is None
    monkeypatch.setenv("KIVO_APP_STORAGE_DATA", str(tmp_path / "host" / "data"))
    monkeypatch.setenv("KIVO_APP_STORAGE_TEMP", str(tmp_path / "host" / "tmp"))
    monkeypatch.setenv("KIVO_PLATFORM", "windows")
    assert kivo.data_dir() == tmp_path / "host" / "data" and kivo.data_dir().is_dir()
    assert kivo.temp_dir() == tmp_path / "host" / "tmp" and kivo.temp_dir().is_dir()
    assert kivo.host_platform() == "windows"
