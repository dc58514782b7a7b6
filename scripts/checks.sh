# shellcheck shell=bash
# Named checks for a stage script, sourced by scripts/test-*.sh:
#
#   check NAME COMMAND [ARGUMENTS...]
#       runs COMMAND (usually a function of the stage) as the check NAME, in
#       a subshell with errexit on, so that a failing check ends only itself
#       and the stage goes on with the next one. Prints "ok: NAME" when
#       COMMAND succeeds; otherwise the check counts as failed.
#   fail EXPECTED SEEN
#       ends the current check as failed with the one line
#       "FAIL: NAME: expected EXPECTED; saw SEEN". Outside a check (the
#       stage's set-up, which the later checks need) it ends the whole stage.
#   checks_end
#       prints "N passed, M failed", the stage's last line that test.sh
#       reads, and exits non-zero when a check failed. When one failed and
#       the stage defines a function on_failure, that runs first (to show a
#       log a person needs).
#
# A check that ends through a failing command without calling fail is
# reported with that command's exit status. State a check changes (shell
# variables) stays inside it: set-up that later checks need is done outside
# any check.

CHECKS_PASSED=0
CHECKS_FAILED=0
CHECK_NAME=

check() {
  local name=$1 status
  shift
  set +e
  (
    set -e
    CHECK_NAME=$name
    "$@"
  )
  status=$?
  set -e
  if [ "$status" -eq 0 ]; then
    CHECKS_PASSED=$((CHECKS_PASSED + 1))
    echo "ok: $name"
  else
    CHECKS_FAILED=$((CHECKS_FAILED + 1))
    # fail exits 99 after printing its own line.
    [ "$status" -eq 99 ] || echo "FAIL: $name: expected the check to run through; saw a step end with status $status"
  fi
}

fail() {
  local expected=${1//$'\n'/ | } seen=${2//$'\n'/ | }
  echo "FAIL: ${CHECK_NAME:-set-up}: expected $expected; saw $seen"
  if [ -n "$CHECK_NAME" ]; then
    exit 99
  fi
  CHECKS_FAILED=$((CHECKS_FAILED + 1))
  checks_end
}

checks_end() {
  if [ "$CHECKS_FAILED" -ne 0 ] && declare -F on_failure >/dev/null; then
    on_failure
  fi
  echo "$CHECKS_PASSED passed, $CHECKS_FAILED failed"
  [ "$CHECKS_FAILED" -eq 0 ] || exit 1
  exit 0
}
