#!/usr/bin/env bash
# Installs everything Kivo needs on a Debian 12 machine (run as root) and the
# node packages from the lockfile. Safe to run again: it only acts on what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

DEBIAN_PACKAGES=(
  cmake ninja-build g++ lld ccache pkg-config clang-format
  qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev
  qt6-websockets-dev qt6-svg-dev qt6-shader-baker qt6-shadertools-dev libgl-dev
  fonts-roboto libmd4c-dev libpython3-dev python3 python3-pytest python3-certifi
  xvfb xauth nodejs npm
)

missing=()
for pkg in "${DEBIAN_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
# node and npm may come from elsewhere than Debian; only ask apt for them when absent.
if command -v node >/dev/null && command -v npm >/dev/null; then
  filtered=()
  for pkg in "${missing[@]}"; do
    [[ "$pkg" == nodejs || "$pkg" == npm ]] || filtered+=("$pkg")
  done
  missing=("${filtered[@]+"${filtered[@]}"}")
fi

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [[ ! -d node_modules ]] || [[ package-lock.json -nt node_modules/.package-lock.json ]]; then
  echo "setup: installing node packages"
  npm ci --no-audit --no-fund --loglevel=error
fi
echo "setup: ready"
