#!/usr/bin/env bash
# Sets up, builds and starts the demo. Until the Python host lands, this starts the
# desktop program on its own (an empty window); use Xvfb when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR=${KIVO_BUILD_DIR:-build}
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  exec xvfb-run -a "$BUILD_DIR/src/host/kivo" "$@"
fi
exec "$BUILD_DIR/src/host/kivo" "$@"
