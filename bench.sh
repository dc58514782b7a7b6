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

cmake -S . -B bench-build -DCMAKE_BUILD_TYPE=Release -DOMBRIX_BUILD_TESTS=OFF -DOMBRIX_BUILD_BENCH=ON >/dev/null
cmake --build bench-build --target bench_all -j4 >/dev/null

corpus=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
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

if [ "$record" = 1 ]; then
  {
    echo "# Benchmark results"
    echo
    echo "The table of the last \`./bench.sh --record\`, $(date -u +%Y-%m-%d), on a machine with"
    echo "$(nproc) processors online ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'))."
    echo "How each figure is taken, and what stands behind a target missed: bench/README.md."
    echo
    bench-build/bench/ombrix_bench "$corpus" "${args[@]}"
  } | tee bench/RESULTS.md
else
  bench-build/bench/ombrix_bench "$corpus" "${args[@]}"
fi
