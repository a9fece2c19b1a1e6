"""Where an application keeps its files, as the desktop host hands it over.

Under the host these come from its environment; in a development run they
fall back to directories under ./storage, created on first use."""

from __future__ import annotations

import os
from pathlib import Path


def _directory(variable: str, fallback: str) -> Path:
    value = os.environ.get(variable)
    path = Path(value) if value else Path.cwd() / "storage" / fallback
    path.mkdir(parents=True, exist_ok=True)
    return path


def data_dir() -> Path:
    """Persistent per-application data ("KIVO_APP_STORAGE_DATA")."""
    return _directory("KIVO_APP_STORAGE_DATA", "data")


def temp_dir() -> Path:
    """Cache and temporary files ("KIVO_APP_STORAGE_TEMP")."""
    return _directory("KIVO_APP_STORAGE_TEMP", "temp")


def host_platform() -> str | None:
    """The platform the host runs on ("KIVO_PLATFORM"), or None outside the host."""
    return os.environ.get("KIVO_PLATFORM") or None
