#!/usr/bin/env bash
# A Wayland session with XWayland, as weston gives one headless: started with
# QT_QPA_PLATFORM unset, the program shows its launcher through XWayland, an
# X window that the X display lists; started with QT_QPA_PLATFORM=wayland, as
# a user may choose, it runs on Wayland and shows no X window.
# OMBRIX_BUILD_DIR names the build folder (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=checks.sh
source scripts/checks.sh
build=${OMBRIX_BUILD_DIR:-build}
cmake --build "$build" --target ombrixutils -j"$(nproc)" >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# XWayland binds its socket in /tmp/.X11-unix, a folder that any X server
# started before would have made; on a fresh machine none has, and XWayland
# does not make it itself. Made as an X server makes it: sticky, open to all.
if [ ! -d /tmp/.X11-unix ]; then
  mkdir -p -m 1777 /tmp/.X11-unix
fi
weston --backend=headless-backend.so --xwayland --socket=wayland-ombrix --idle-time=0 \
  >"$work/weston.log" 2>&1 &
pids+=($!)
tries=0
until display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log") && [ -n "$display" ]; do
  tries=$((tries + 1))
  [ $tries -le 200 ] || fail "weston to give an X display within 20 s" "$(tail -n 5 "$work/weston.log")"
  sleep 0.1
done
export WAYLAND_DISPLAY=wayland-ombrix DISPLAY=$display XDG_SESSION_TYPE=wayland

launcher="Ombrix utilities.  April 2007.  Pelmark"
x_windows() { xwininfo -root -tree 2>/dev/null || true; }

# Starts the program with the extra environment given, waits until it has
# shown its launcher or a while has passed, and ends it again; the number of
# X windows that are the launcher in $shown.
run_program() {
  env "$@" "$build/src/app/ombrixutils" >>"$work/program.log" 2>&1 &
  local pid=$! tries=0
  pids+=($pid)
  until x_windows | grep -qF "\"$launcher\"" || [ $tries -ge 50 ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program running" "it ended; $(tail -n 5 "$work/program.log")"
    tries=$((tries + 1))
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null || fail "the program running" "it ended; $(tail -n 5 "$work/program.log")"
  shown=$(x_windows | grep -cF "\"$launcher\"" || true)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

on_xwayland() {
  run_program -u QT_QPA_PLATFORM
  [ "$shown" -eq 1 ] || fail "1 X window that is the launcher, without QT_QPA_PLATFORM" "$shown"
}
check "in a Wayland session with XWayland the launcher is an X window" on_xwayland

on_wayland() {
  run_program QT_QPA_PLATFORM=wayland
  [ "$shown" -eq 0 ] || fail "no X window that is the launcher, with QT_QPA_PLATFORM=wayland" "$shown"
}
check "a platform the user chose is kept" on_wayland
checks_end
