#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: C++ (CTest), Python (pytest)
# and the node-based checks. Exits non-zero when anything fails.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh || exit 1
bash scripts/build.sh || exit 1
BUILD_DIR=${KIVO_BUILD_DIR:-build}

status=0
# Every C++ source follows the repository's .clang-format.
unformatted=$(git ls-files -- '*.cpp' '*.h' 2>/dev/null | xargs -r clang-format --dry-run 2>&1 | grep -o '^[^:]*: warning' | cut -d: -f1 | sort -u)
if [[ -n "$unformatted" ]]; then
  echo "format check: these files differ from .clang-format (run clang-format -i on them):"
  echo "$unformatted"
  status=1
else
  echo "format check: all C++ sources formatted"
fi

ctest --test-dir "$BUILD_DIR" --output-on-failure -j2 || status=1

pytest_dirs=()
for dir in python/tests tests/python; do
  [[ -d "$dir" ]] && pytest_dirs+=("$dir")
done
if ((${#pytest_dirs[@]})); then
  # Debian's interpreter: the one the host embeds and the one python3-pytest serves.
  KIVO_BUILD_DIR="$BUILD_DIR" /usr/bin/python3 -m pytest -q "${pytest_dirs[@]}"
  rc=$?
  # pytest exits 5 when it collected nothing; that is not a failure here.
  if [[ $rc -ne 0 && $rc -ne 5 ]]; then status=1; fi
fi

for check in tests/node/*.mjs; do
  [[ -e "$check" ]] || continue
  echo "node check: $check"
  KIVO_BUILD_DIR="$BUILD_DIR" node "$check" || status=1
done

exit $status
