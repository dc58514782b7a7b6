# A desktop session for the program under a real X server, sourced by the
# stages that need one (scripts/test-x11.sh, scripts/screenshots.sh):
# Xvfb, the xfwm4 window manager and the window driver (WindowDriver.cpp),
# all ended again when the sourcing script exits. Needs fail EXPECTED SEEN
# from scripts/checks.sh.

SESSION_PIDS=()
SESSION_TMP=$(mktemp -d)
CLOSES=()

session_cleanup() {
  local pid
  for pid in "${SESSION_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${SESSION_PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$SESSION_TMP"
}
trap session_cleanup EXIT

# Builds the driver in the build folder $1 unless it is there; sets DRIVER_BIN.
build_driver() {
  local build=$1
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake --preset tests -B "$build" >/dev/null
  fi
  cmake --build "$build" --target ombrix-window-driver -j"$(nproc)" >/dev/null
  DRIVER_BIN=$build/tests/x11/ombrix-window-driver
}

# Starts Xvfb on a display it picks itself (-displayfd) and xfwm4 on it, and
# waits until the window manager has taken the screen.
start_x() {
  local size=${1:-1600x1200x24}
  # The program must meet this X server, whatever platform the caller chose
  # for its own headless tests.
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$SESSION_TMP/runtime}
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # A file of its own for each server, so that a second one is read afresh.
  local fdfile
  fdfile=$(mktemp -p "$SESSION_TMP" display.XXXXXX)
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$fdfile" >"$SESSION_TMP/xvfb.log" 2>&1 &
  SESSION_PIDS+=($!)
  local tries=0
  until [ -s "$fdfile" ]; do
    tries=$((tries + 1))
    [ $tries -le 200 ] || fail "Xvfb to start within 20 s" "$(tail -n 3 "$SESSION_TMP/xvfb.log")"
    sleep 0.1
  done
  export DISPLAY=:$(head -n1 "$fdfile")
  xfwm4 --compositor=off --sm-client-disable >"$SESSION_TMP/xfwm4.log" 2>&1 &
  SESSION_PIDS+=($!)
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    [ $tries -le 600 ] || fail "xfwm4 to take the screen within 60 s" "$(tail -n 3 "$SESSION_TMP/xfwm4.log")"
    sleep 0.1
  done
}

# Starts the driver (the program with its launcher shown); extra arguments are
# environment assignments for it.
start_driver() {
  coproc DRIVER { exec env "$@" "$DRIVER_BIN" 2>>"$SESSION_TMP/driver.log"; }
  # Copies of the coprocess's pipes, which unlike its own reach the
  # subshell that a check runs in.
  exec {DRIVER_IN}>&"${DRIVER[1]}" {DRIVER_OUT}<&"${DRIVER[0]}"
  SESSION_PIDS+=($DRIVER_PID)
  CLOSES=()
}

stop_driver() {
  kill "$DRIVER_PID" 2>/dev/null || true
  wait "$DRIVER_PID" 2>/dev/null || true
  exec {DRIVER_IN}>&- {DRIVER_OUT}<&-
}

driver_alive() { kill -0 "$DRIVER_PID" 2>/dev/null; }

# Sends one command to the driver and leaves its answer in ANSWER; a close
# report read on the way is kept in CLOSES.
drive() {
  driver_alive || fail "the program running to answer: $*" "it had ended; $(tail -n 5 "$SESSION_TMP/driver.log")"
  printf '%s\n' "$*" >&"$DRIVER_IN"
  local line
  while IFS= read -r -t 30 -u "$DRIVER_OUT" line; do
    case $line in
    "close "*) CLOSES+=("${line#close }") ;;
    error*) fail "an answer to: $*" "$line" ;;
    *)
      ANSWER=$line
      return 0
      ;;
    esac
  done
  fail "an answer to: $*" "none within 30 s; $(tail -n 5 "$SESSION_TMP/driver.log")"
}

# Waits until the window NAME is shown and painted; its X window id in WINID.
wait_window() {
  drive wait "$1"
  WINID=${ANSWER##* }
}

# True when the driver has reported a close request to the window NAME.
close_reported() {
  local name
  for name in "${CLOSES[@]}"; do
    [ "$name" = "$1" ] && return 0
  done
  return 1
}

# Waits until the driver reports a close request to the window NAME.
await_close() {
  local tries=0
  until close_reported "$1"; do
    tries=$((tries + 1))
    [ $tries -le 200 ] || fail "a close request reported by $1" "none within 10 s"
    sleep 0.05
    drive windows
  done
}
