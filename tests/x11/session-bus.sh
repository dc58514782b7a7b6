# shellcheck shell=bash
# Sourced at the top of a stage that needs a D-Bus session of its own (the
# accessibility bus starts clean in it): re-runs the sourcing script inside
# dbus-run-session with fresh XDG folders and exits with its status. Inside
# the session the script has its own stdout and stderr back; the bus
# daemons' chatter goes to a log, which show_bus_log prints (a stage calls it
# when a check failed, before its count line); the log is printed after the
# stage's output when the stage ended some other way.
if [ -z "${OMBRIX_IN_SESSION_BUS:-}" ]; then
  bus_xdg=$(mktemp -d)
  trap 'rm -rf "$bus_xdg"' EXIT
  mkdir -p "$bus_xdg/runtime" "$bus_xdg/config" "$bus_xdg/cache" "$bus_xdg/data"
  chmod 700 "$bus_xdg/runtime"
  bus_status=0
  OMBRIX_IN_SESSION_BUS=$bus_xdg XDG_RUNTIME_DIR=$bus_xdg/runtime XDG_CONFIG_HOME=$bus_xdg/config \
    XDG_CACHE_HOME=$bus_xdg/cache XDG_DATA_HOME=$bus_xdg/data \
    dbus-run-session -- bash "$0" "$@" </dev/null 3>&2 4>&1 >"$bus_xdg/bus.log" 2>&1 || bus_status=$?
  if [ $bus_status -ne 0 ] && [ ! -e "$bus_xdg/bus.log.shown" ]; then
    echo "-- D-Bus session log:" >&2
    tail -n 20 "$bus_xdg/bus.log" >&2
  fi
  exit $bus_status
fi
exec 1>&4 2>&3 3>&- 4>&-

show_bus_log() {
  echo "-- D-Bus session log:"
  tail -n 20 "$OMBRIX_IN_SESSION_BUS/bus.log"
  : >"$OMBRIX_IN_SESSION_BUS/bus.log.shown"
}
