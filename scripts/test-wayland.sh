#!/usr/bin/env bash
# A Wayland session with XWayland, as weston gives one headless: started with
# QT_QPA_PLATFORM unset, the program shows its launcher through XWayland, an
# X window that the X display lists; started with QT_QPA_PLATFORM=wayland, as
# a user may choose, it runs on Wayland: its launcher is a Wayland toplevel
# (seen in the program's own Wayland requests) and no X window.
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
# The launcher's X windows, and its Wayland toplevels: the program's Wayland
# requests (WAYLAND_DEBUG) that give a toplevel the launcher's title.
x_launchers() { x_windows | grep -cF "\"$launcher\"" || true; }
wayland_launchers() { grep -acF "set_title(\"$launcher\")" "$work/program.log" || true; }

# Starts the program with the extra environment given, waits until it has
# shown its launcher either way (or 10 s have passed), and ends it again; the
# launcher's X windows in $x_shown, its Wayland toplevels in $wayland_shown.
run_program() {
  WAYLAND_DEBUG=client env "$@" "$build/src/app/ombrixutils" >"$work/program.log" 2>&1 &
  local pid=$! tries=0
  pids+=($pid)
  until [ "$(x_launchers)" -gt 0 ] || [ "$(wayland_launchers)" -gt 0 ] || [ $tries -ge 100 ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program running" "it ended; $(grep -av '^\[' "$work/program.log" | tail -n 5)"
    tries=$((tries + 1))
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null || fail "the program running" "it ended; $(grep -av '^\[' "$work/program.log" | tail -n 5)"
  x_shown=$(x_launchers)
  wayland_shown=$(wayland_launchers)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

on_xwayland() {
  run_program -u QT_QPA_PLATFORM
  [ "$x_shown $wayland_shown" = "1 0" ] ||
    fail "the launcher as 1 X window and no Wayland toplevel, without QT_QPA_PLATFORM" \
      "$x_shown X windows, $wayland_shown Wayland toplevels"
}
check "in a Wayland session with XWayland the launcher is an X window" on_xwayland

on_wayland() {
  run_program QT_QPA_PLATFORM=wayland
  [ "$x_shown $wayland_shown" = "0 1" ] ||
    fail "the launcher as 1 Wayland toplevel and no X window, with QT_QPA_PLATFORM=wayland" \
      "$x_shown X windows, $wayland_shown Wayland toplevels"
}
check "a platform the user chose is kept: the launcher is a Wayland toplevel" on_wayland
checks_end
