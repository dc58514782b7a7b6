#!/usr/bin/env bash
# Builds the fuzz targets in build-fuzz/ (clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs each of them in turn:
#   ./fuzz.sh SECONDS       each target for that many seconds, its corpus kept
#                           in build-fuzz/corpus/TARGET for the next time
#   ./fuzz.sh --runs N      each target for N inputs from a fixed seed, from the
#                           seed inputs only (what ./test.sh runs)
# A target that finds a crash or a broken property shows the end of its log,
# with the input that caused it saved in build-fuzz/, and the script goes on
# with the next target; the last line counts the targets as
# "N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--runs" ] && [ -n "${2:-}" ]; then
  limit=(-runs="$2" -seed=1)
  fresh=1
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  limit=(-max_total_time="$1")
  fresh=0
else
  echo "usage: $0 SECONDS | --runs N" >&2
  exit 2
fi
scripts/install-packages.sh --test

cmake --preset fuzz >/dev/null
if ! cmake --build build-fuzz --target fuzzers -j"$(nproc)" >build-fuzz/build.log 2>&1; then
  tail -n 40 build-fuzz/build.log
  exit 1
fi
# The targets run the tools' cores alone: no GUI library may come with them.
cmake -DFILES="$(sed 's|^|build-fuzz/fuzz/|' build-fuzz/fuzz-targets.txt | paste -sd';')" \
  -P cmake/CheckNoGuiLinked.cmake >/dev/null

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
passed=0
failed=0
while read -r target; do
  corpus=build-fuzz/corpus/$target
  [ "$fresh" = 1 ] && rm -rf "$corpus"
  mkdir -p "$corpus"
  [ -d "fuzz/seeds/$target" ] && cp -n fuzz/seeds/"$target"/* "$corpus"/
  echo "== $target"
  log=build-fuzz/$target.log
  start=${EPOCHREALTIME//[.,]/}
  if ! (cd build-fuzz && "fuzz/$target" "${limit[@]}" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
          -print_final_stats=1 "corpus/$target") >"$log" 2>&1; then
    tail -n 40 "$log"
    failed=$((failed + 1))
    continue
  fi
  # libFuzzer counts whole seconds, which makes a short run "0 per second":
  # the rate is taken from the run's own time instead.
  micros=$((${EPOCHREALTIME//[.,]/} - start))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  printf '%s inputs in %d.%d s (%d per second), nothing found\n' "$runs" $((micros / 1000000)) \
    $((micros / 100000 % 10)) $((runs * 1000000 / (micros > 0 ? micros : 1)))
  passed=$((passed + 1))
done < build-fuzz/fuzz-targets.txt
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
