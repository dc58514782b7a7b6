#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests, and runs every
# test headless: the unit and window tests under CTest, then each further
# stage in scripts/test-*.sh (real X server, sanitizers, fuzzing, packaging),
# found by that name, so a new stage only needs its script.
#
# What it prints: one line a stage with its time and result, the output of a
# stage that failed in full below its line, and as the very last line
# "N passed, M failed" over all stages. Each stage's whole output is kept in
# build/test-logs/STAGE.log.
#
# A stage reports its own counts: when the last line it prints is
# "N passed, M failed" those are its counts; otherwise the stage counts as
# one test, passed when it exits 0. A stage that exits non-zero has failed
# whatever it counted. A stage that runs CTest gets both from
# scripts/run-ctest.sh; one made of named checks, from scripts/checks.sh. A stage prints what a person needs when it fails and
# little else; tools' chatter goes to logs of their own.
set -uo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
logs=build/test-logs
mkdir -p "$logs"
rm -f "$logs"/*.log

# Qt wants a private runtime folder, as a desktop session gives one; a shell
# without a session has none and Qt warns about it in every program.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

total_passed=0
total_failed=0

# run_stage NAME COMMAND...: runs one stage with its output in its log.
run_stage() {
  local name=$1 log=$logs/$1.log start tenths status last passed failed result
  shift
  start=${EPOCHREALTIME//[.,]/}
  "$@" >"$log" 2>&1 </dev/null
  status=$?
  last=$(tail -n 1 "$log")
  if [[ $last =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
    passed=${BASH_REMATCH[1]}
    failed=${BASH_REMATCH[2]}
    if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then failed=1; fi
  elif [ "$status" -eq 0 ]; then
    passed=1 failed=0
  else
    passed=0 failed=1
  fi
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
  if [ "$failed" -eq 0 ]; then result="ok"; else result="FAILED"; fi
  tenths=$(((${EPOCHREALTIME//[.,]/} - start) / 100000))
  printf '%-12s %5d.%d s  %-6s %s passed, %s failed\n' "$name" $((tenths / 10)) $((tenths % 10)) \
    "$result" "$passed" "$failed"
  if [ "$failed" -ne 0 ]; then
    sed 's/^/    /' "$log"
  fi
  return "$failed"
}

finish() {
  echo "$total_passed passed, $total_failed failed"
  [ "$total_failed" -eq 0 ]
  exit
}

setup() { scripts/install-packages.sh --test; }
# The benchmarks are built too, so that they cannot break unnoticed; they run
# only through bench.sh.
build() {
  cmake --preset tests >/dev/null &&
    cmake --build build -j"$jobs" >/dev/null
}
unit() {
  QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 scripts/run-ctest.sh build -j"$jobs" --timeout 300
}

run_stage setup setup || finish
run_stage build build || finish
run_stage unit unit
for stage in scripts/test-*.sh; do
  [ -e "$stage" ] || continue
  name=${stage#scripts/test-}
  run_stage "${name%.sh}" bash "$stage"
done
finish
