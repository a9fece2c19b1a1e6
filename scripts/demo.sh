#!/usr/bin/env bash
# Sets up, builds, packs a Python application (examples/gallery) with tools/kivo-pack and starts it
# in a window through the kivo program. With no display it runs under Xvfb and saves a screenshot
# to build/demo.png instead. `--toolkit-gallery` shows the toolkit's own gallery instead of the
# application; other arguments go to the program that is started.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR=${KIVO_BUILD_DIR:-build}
HEADLESS=
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then HEADLESS=1; fi

if [[ "${1:-}" == "--toolkit-gallery" ]]; then
  shift
  GALLERY="$BUILD_DIR/examples/toolkit_gallery/toolkit_gallery"
  if [[ -n "$HEADLESS" ]]; then
    xvfb-run -a "$GALLERY" --screenshot "$BUILD_DIR/demo.png" "$@"
    echo "demo: no display; screenshot of the gallery saved to $BUILD_DIR/demo.png"
    exit 0
  fi
  exec "$GALLERY" "$@"
fi

APP=${KIVO_DEMO_APP:-examples/gallery}
BUNDLE="$BUILD_DIR/demo-bundle"
/usr/bin/python3 tools/kivo-pack "$APP" -o "$BUNDLE"
KIVO="$BUILD_DIR/src/host/kivo"
if [[ -n "$HEADLESS" ]]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$KIVO" "$BUNDLE" --screenshot "$BUILD_DIR/demo.png" --after 4000 "$@"
  echo "demo: no display; $APP ran in kivo under Xvfb, screenshot saved to $BUILD_DIR/demo.png"
  exit 0
fi
exec "$KIVO" "$BUNDLE" "$@"
