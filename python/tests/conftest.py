"""Test setup: the library from this checkout, and shared fixtures."""

import sys
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "python"))
sys.path.insert(0, str(Path(__file__).resolve().parent))


@pytest.fixture
def unix_path(tmp_path):
    return str(tmp_path / "kivo.sock")
