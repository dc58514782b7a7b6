#!/usr/bin/env bash
# run-ctest.sh BUILD [CTEST ARGUMENTS...]: runs the CTest tests of the build
# folder BUILD and prints only what a person needs: the output of each test
# that failed, the list of them, and as its last line "N passed, M failed".
# Exits non-zero when a test failed or CTest did not run.
set -uo pipefail
build=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT

ctest --test-dir "$build" --output-on-failure "$@" >"$log" 2>&1
status=$?
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
if [ -z "$summary" ]; then
  cat "$log"
  echo "0 passed, 1 failed"
  exit 1
fi
# A test's result line, then (when it did not pass) its output up to the next
# line of CTest's own; and CTest's list of the tests that failed.
awk '
  /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { show = ($0 !~ /\.\.\. +Passed +[0-9.]+ sec$/) }
  /^ *Start +[0-9]+: / { show = 0; next }
  /^[0-9]+% tests passed, / { show = 0 }
  /^The following tests (FAILED|did not run):/ { list = 1 }
  /^Errors while running CTest/ { list = 0 }
  show || list { print }
' "$log"
read -r failed total < <(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1 \2/' <<<"$summary")
echo "$((total - failed)) passed, $failed failed"
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ]
