#!/usr/bin/env bash
# Builds the benchmarks (Release, in bench-build/), generates the corpora into
# a temporary folder, runs every case and prints one table.
#   ./bench.sh [--record] [--runs N] [--only TEXT]
# --record also writes the table to bench/RESULTS.md; the other options go to
# the benchmark program (N runs per figure, at least 5; only the cases whose
# name holds TEXT).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh --test

record=0
args=()
for arg in "$@"; do
  if [ "$arg" = "--record" ]; then record=1; else args+=("$arg"); fi
done

cmake --preset bench >/dev/null
cmake --build bench-build --target bench_all -j"$(nproc)" >/dev/null

corpus=$(mktemp -d)
xvfb=
bus=
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  if [ -n "$bus" ]; then kill "$bus" 2>/dev/null || true; fi
  rm -rf "$corpus"
}
trap cleanup EXIT
mkdir -m 700 "$corpus/runtime"
export XDG_RUNTIME_DIR="$corpus/runtime" LANG=C.UTF-8
bench-build/bench/ombrix_corpus "$corpus"

# Start-up is also timed on a real X server: Xvfb tells its display number
# through -displayfd once it is ready.
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$corpus/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 50); do
    [ -s "$corpus/display" ] && break
    sleep 0.1
  done
  if [ -s "$corpus/display" ]; then
    args+=(--display ":$(head -n1 "$corpus/display")")
  fi
fi

# The windows are also timed on that X server with the accessibility bridge
# on: a D-Bus session of the benchmark's own, with fresh XDG folders, whose
# AT-SPI bus is started here; only those runs are given its address.
if [ -s "$corpus/display" ] && command -v dbus-daemon >/dev/null; then
  mkdir -p "$corpus/config" "$corpus/cache" "$corpus/data"
  export XDG_CONFIG_HOME="$corpus/config" XDG_CACHE_HOME="$corpus/cache" XDG_DATA_HOME="$corpus/data"
  { read -r address; read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  if DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    args+=(--session-bus "$address")
  fi
fi

if [ "$record" = 1 ]; then
  {
    echo "# Benchmark results"
    echo
    # nproc counts the processors the benchmark may use (taskset narrows
    # them); getconf those of the machine.
    echo "The table of the last \`./bench.sh --record\`, $(date -u '+%Y-%m-%d at %H:%M UTC'), on a machine with"
    echo "$(getconf _NPROCESSORS_ONLN) processors ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')),"
    echo "load average $(cut -d' ' -f1 /proc/loadavg), the benchmark held to $(nproc) of them."
    echo "How each figure is taken, and what stands behind a target missed: bench/README.md."
    echo
    bench-build/bench/ombrix_bench "$corpus" "${args[@]}"
  } | tee bench/RESULTS.md
else
  bench-build/bench/ombrix_bench "$corpus" "${args[@]}"
fi
