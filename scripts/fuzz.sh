#!/usr/bin/env bash
# Runs the libFuzzer harnesses one after the other and prints a table of what each run found.
#
#   bash scripts/fuzz.sh [--time SECONDS | --runs N] [--no-build] [HARNESS...]
#
# Harnesses: frame_reader reducer attributes web_socket (default: all). Each runs in libFuzzer's
# fork mode (it goes on after a crash) from a working copy of its stored corpus, with its
# dictionary; findings and logs go to $KIVO_FUZZ_BUILD_DIR/fuzz-findings/<date>/<harness>/, each
# sanitizer report (with its stack, which fork mode would drop) as sanitizer.<pid> there. The fuzzing
# build (KIVO_FUZZ_BUILD_DIR, default build-fuzz) is configured and built first when missing; it
# links the libraries of the plain build (KIVO_BUILD_DIR, default build). --no-build runs the
# harnesses as they were last built (while the plain build is busy, say).
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
FUZZ_DIR=${KIVO_FUZZ_BUILD_DIR:-build-fuzz}
PLAIN_DIR=${KIVO_BUILD_DIR:-build}
limit=(-max_total_time=60)
harnesses=()
build=1
while (($#)); do
  case $1 in
    --time) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    --no-build) build=0; shift ;;
    -h|--help) sed -n 2,11p "$0"; exit 0 ;;
    *) harnesses+=("$1"); shift ;;
  esac
done
((${#harnesses[@]})) || harnesses=(frame_reader reducer attributes web_socket)

if ((build)) && [[ ! -f $FUZZ_DIR/build.ninja ]]; then
  cmake --build "$PLAIN_DIR" -j2 --target kivo_client kivo_ui_core kivo_ui_material kivo_ui_qt_private || exit 1
  cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" -DKIVO_FUZZ=ON \
    -DKIVO_FUZZ_PREBUILT="$ROOT/$PLAIN_DIR" -DKIVO_BUILD_TESTS=OFF -DKIVO_BUILD_BENCH=OFF || exit 1
fi
if ((build)); then
  cmake --build "$FUZZ_DIR" -j2 --target "${harnesses[@]/#/fuzz_}" || exit 1
fi

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export LSAN_OPTIONS=suppressions=$ROOT/fuzz/lsan.supp
rows=()
status=0
stamp=$(date +%Y%m%d-%H%M%S)
for name in "${harnesses[@]}"; do
  work=$FUZZ_DIR/fuzz-work/$name
  findings=$FUZZ_DIR/fuzz-findings/$stamp/$name
  mkdir -p "$work" "$findings"
  cp -n fuzz/corpus/"$name"/* "$work"/ 2>/dev/null
  log=$findings.log
  reports=$(cd "$findings" && pwd)/sanitizer
  export ASAN_OPTIONS=detect_leaks=1:log_path=$reports UBSAN_OPTIONS=print_stacktrace=1:log_path=$reports
  inputs=("$work")
  # reproducers of fixed faults, where a harness has any
  [[ -d fuzz/regressions/$name ]] && inputs+=(fuzz/regressions/"$name")
  /usr/bin/time -f 'peak_rss_kb %M' -o "$log.time" \
    "$FUZZ_DIR/fuzz/fuzz_$name" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -timeout=20 -rss_limit_mb=2048 -dict="fuzz/dicts/$name.dict" -artifact_prefix="$findings/" \
    "${limit[@]}" "${inputs[@]}" >"$log" 2>&1
  runs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  count() { ls "$findings" | grep -c "^$1"; }
  crashes=$(count crash-) timeouts=$(count timeout-) leaks=$(count leak-) ooms=$(count oom-)
  reports=$(count sanitizer.)
  peak=$(awk '/peak_rss_kb/ {printf "%d", $2 / 1024}' "$log.time")
  rows+=("$(printf '%-14s %12s %8s %9s %6s %5s %8s %10s' "$name" "${runs:-0}" "$crashes" "$timeouts" "$leaks" \
    "$ooms" "$reports" "${peak:-?} MiB")")
  ((crashes + timeouts + leaks + ooms + reports)) && status=1
  # a harness that never ran (it could not start) found nothing and proves nothing
  if [[ ${runs:-0} == 0 ]]; then
    echo "fuzz: $name did not run; see $log" >&2
    status=1
  fi
done
printf '%-14s %12s %8s %9s %6s %5s %8s %10s\n' harness runs crashes timeouts leaks ooms reports peak-rss
printf '%s\n' "${rows[@]}"
exit $status
