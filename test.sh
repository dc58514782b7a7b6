#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests, and runs every
# test headless: the unit and window tests, then each further stage in
# scripts/test-*.sh (real X server, sanitizers, fuzzing, packaging).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh --test
jobs=$(nproc)

# The benchmarks are built too, so that they cannot break unnoticed; they run
# only through bench.sh.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DOMBRIX_BUILD_TESTS=ON -DOMBRIX_BUILD_BENCH=ON >/dev/null
cmake --build build -j"$jobs" >/dev/null
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 ctest --test-dir build --output-on-failure -j"$jobs" --timeout 300

for stage in scripts/test-*.sh; do
  [ -e "$stage" ] || continue
  echo "== $stage"
  bash "$stage"
done
