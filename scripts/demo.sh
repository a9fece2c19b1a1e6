#!/usr/bin/env bash
# Sets up, builds and starts the demo. Until the desktop host and the application
# shell land, the demo is the toolkit gallery (texts, layouts, decorations, icons,
# images drawn by our own toolkit). With no display it runs under Xvfb and saves a
# screenshot to build/demo.png instead of opening a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR=${KIVO_BUILD_DIR:-build}
GALLERY="$BUILD_DIR/examples/toolkit_gallery/toolkit_gallery"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  xvfb-run -a "$GALLERY" --screenshot "$BUILD_DIR/demo.png" "$@"
  echo "demo: no display; screenshot saved to $BUILD_DIR/demo.png"
  exit 0
fi
exec "$GALLERY" "$@"
