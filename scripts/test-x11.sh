#!/usr/bin/env bash
# The program's windows on a real X server with a real window manager (xfwm4):
# every window shows the program's icon; no window's title bar offers a window
# menu, a close, minimise or maximise button; the window manager's close
# request (WM_DELETE_WINDOW, as Alt+F4 sends it) neither hides nor ends any
# window; every window placed at a given position stands there by its frame;
# a return from another application runs no window's Activate;
# a screen reader reaches the controls of every window by name over AT-SPI,
# finds every window a frame and the dialog a dialog, no wait label out of
# view among the controls, and runs Names through them; and the program started with --open FILE shows
# FILE in the tools' boxes.
#
# Runs inside its own D-Bus session with fresh XDG folders, so the
# accessibility bus starts clean. OMBRIX_BUILD_DIR names the build folder
# (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${OMBRIX_IN_SESSION_BUS:-}" ]; then
  xdg=$(mktemp -d)
  trap 'rm -rf "$xdg"' EXIT
  mkdir -p "$xdg/runtime" "$xdg/config" "$xdg/cache" "$xdg/data"
  chmod 700 "$xdg/runtime"
  # The bus daemons' chatter goes to a log, shown only when the stage fails;
  # the stage's own output keeps this stdout and stderr (fds 4 and 3).
  status=0
  OMBRIX_IN_SESSION_BUS=1 XDG_RUNTIME_DIR=$xdg/runtime XDG_CONFIG_HOME=$xdg/config \
    XDG_CACHE_HOME=$xdg/cache XDG_DATA_HOME=$xdg/data \
    dbus-run-session -- bash "$0" "$@" </dev/null 3>&2 4>&1 >"$xdg/bus.log" 2>&1 || status=$?
  if [ $status -ne 0 ]; then
    echo "-- D-Bus session log:" >&2
    tail -n 20 "$xdg/bus.log" >&2
  fi
  exit $status
fi
exec 1>&4 2>&3 3>&- 4>&-

# shellcheck source=../tests/x11/session.sh
source tests/x11/session.sh
wm() { /usr/bin/python3 tests/x11/wm.py "$@"; }

build_driver "${OMBRIX_BUILD_DIR:-build}"
start_x
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null

tools=(optNames:frmNames optPick:frmPick optMix:frmMix optMovenew:frmMoveNew optTwoCol:frmTwoCol)
helps=(mnuNames:frmNamesHelp mnuPick:frmPickHelp mnuMix:frmMixHelp mnuMovenew:frmMoveNewHelp
       mnuTwoCol:frmTwoColHelp)

# Every window of the program shown at once, each reached through the
# launcher's own controls.
start_driver QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
declare -A ids=()
wait_window frmOmbrixUtils
ids[frmOmbrixUtils]=$WINID
for pair in "${tools[@]}"; do
  drive tool "${pair%%:*}"
  wait_window "${pair##*:}"
  ids[${pair##*:}]=$WINID
  drive launcher
done
for pair in "${helps[@]}"; do
  drive help "${pair%%:*}"
  wait_window "${pair##*:}"
  ids[${pair##*:}]=$WINID
done

# Checks the title bar of the window NAME, then asks the window manager's way
# to close it and checks that it refused and stayed.
check_window() {
  local name=$1 id=${ids[$1]}
  wm managed "$id" || fail "$name was not taken by the window manager"
  wm title-bar "$id" || fail "$name offers a way to close, minimise or maximise it"
  wm icon "$id" || fail "$name shows no icon"
  wm close "$id"
  await_close "$name"
  wm viewable "$id" || fail "the close request hid $name"
  drive windows
  [[ " $ANSWER " == *" $name:$id "* ]] || fail "$name is gone after the close request: $ANSWER"
  echo "ok: $name has its icon and a bare title bar, and refuses the close request"
}

for name in "${!ids[@]}"; do
  check_window "$name"
done

# Every window placed at a given position stands there by the outer edge of
# its frame, those made taller to hold their lowest control too. Positions in
# twips, 15 to a pixel.
declare -A placed=([frmOmbrixUtils]="3540 3780" [frmNames]="3750 3075" [frmPick]="3540 2670"
  [frmMix]="3540 3075" [frmMoveNew]="3750 2880" [frmTwoCol]="3750 3690" [frmTwoColHelp]="1905 3075"
  [frmChooseName]="5175 3690")
check_placed() {
  local name=$1 left top x y
  read -r left top <<<"${placed[$name]}"
  read -r x y < <(wm origin "${ids[$name]}")
  [ "$x $y" = "$(((left + 7) / 15)) $(((top + 7) / 15))" ] ||
    fail "$name's frame stands at $x $y, not at $(((left + 7) / 15)) $(((top + 7) / 15))"
  echo "ok: $name stands by its frame where it is placed"
}
for name in frmOmbrixUtils frmNames frmPick frmMix frmMoveNew frmTwoCol frmTwoColHelp; do
  check_placed "$name"
done

# Alt+F4 pressed on the keyboard, which the window manager turns into the
# same request.
CLOSES=()
drive launcher
wm alt-f4 "${ids[frmOmbrixUtils]}"
await_close frmOmbrixUtils
wm viewable "${ids[frmOmbrixUtils]}" || fail "Alt+F4 hid the launcher"
echo "ok: Alt+F4 leaves the launcher in place"

# A run that shows three message boxes, one after the other: two order
# warnings («<a form>» in a name is no markup) and the closing message. Each
# sits over the Mix window, the later ones too.
mix=$SESSION_TMP/mix
mkdir -p "$mix"
printf '*SHOW: D\r\n# Bbb bbb <a form>/\r\nb\r\n# Aaa aaa/\r\na\r\n# Ddd ddd/\r\nd\r\n# Ccc ccc/\r\nc\r\n' \
  >"$mix/donor.itm"
printf '*SHOW: R\r\n# Bbb bbb <a form>/\r\nr\r\n# Zzz zzz/\r\nz\r\n' >"$mix/recip.itm"
drive tool optMix
drive text frmMix txtDonor "$mix/donor.itm"
drive text frmMix txtRecip "$mix/recip.itm"
drive click frmMix cmdOK
# The box is shown from inside the run: asked for in turn with "windows",
# which the box's own event loop answers.
for box in 1 2 3; do
  tries=0
  until [[ " $ANSWER " =~ \ messageBox:(0x[0-9a-f]+)\  ]]; do
    tries=$((tries + 1))
    [ $tries -le 200 ] || fail "message box $box of the Mix run never came"
    sleep 0.05
    drive windows
  done
  wm managed "${BASH_REMATCH[1]}"
  wm over "${BASH_REMATCH[1]}" "${ids[frmMix]}" || fail "message box $box of the Mix run is not over the Mix window"
  drive ok
  ANSWER=
done
echo "ok: every message box of a run sits over its window"
drive launcher

# The one modal window, MoveNew's choose-target dialog: a FILE.NEW whose FILE
# is missing brings it up.
folder=$SESSION_TMP/movenew
mkdir -p "$folder"
: >"$folder/Lone.new"
drive tool optMovenew
drive text frmMoveNew txtPath "$folder"
drive click frmMoveNew cmdOK
wait_window frmChooseName
ids[frmChooseName]=$WINID
check_window frmChooseName
check_placed frmChooseName

driver_alive || fail "the program ended"

# What a screen reader finds in all of them, the launcher shown again beside
# the dialog.
drive launcher
/usr/bin/python3 tests/x11/atspi_all_named.py "$DRIVER_PID" "Ombrix utilities.  April 2007.  Pelmark" \
  Names Pick Mix MoveNew TwoCol "Names help" "Pick help" MixHelp "MoveNew help" "TwoCol help" \
  --dialog "Choose name to change"

# While the dialog is up, a screen reader can still press MoveNew's Cancel,
# which the dialog blocks for the user: it does nothing.
/usr/bin/python3 tests/x11/atspi_press.py "$DRIVER_PID" MoveNew Cancel
sleep 0.5
drive windows
[[ " $ANSWER " == *" frmMoveNew:"* && " $ANSWER " == *" frmChooseName:"* ]] ||
  fail "Cancel pressed over AT-SPI while the dialog was up ran: $ANSWER"
echo "ok: MoveNew's Cancel does nothing while the dialog is up, pressed over AT-SPI"
stop_driver

# A screen reader's view of the Names window, and a run of it, over AT-SPI.
items=$SESSION_TMP/names/Items.txt
mkdir -p "${items%/*}"
printf '*SHOW: Test taxa.\r\n \r\n*ITEM DESCRIPTIONS\r\n \r\n# Aaa bbb/\r\n1,2 3,4\r\n# Ccc ddd eee/\r\n5,6\r\n' >"$items"
start_driver QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
drive tool optNames
wait_window frmNames
/usr/bin/python3 tests/x11/atspi_names.py "$DRIVER_PID" "$items"
stop_driver

# The program itself started as a file manager's "Open with" starts it.
opened="$SESSION_TMP/open/Mes items é.txt"
mkdir -p "${opened%/*}"
printf '# Aaa bbb/\r\n' >"$opened"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${OMBRIX_BUILD_DIR:-build}/src/app/ombrixutils" --open "$opened" \
  2>>"$SESSION_TMP/program.log" &
program=$!
SESSION_PIDS+=($program)
/usr/bin/python3 tests/x11/atspi_open.py "$program" "$opened" || fail "--open: $(tail -n 5 "$SESSION_TMP/program.log")"
kill "$program"
wait "$program" 2>/dev/null || true
# A return from another application (another process's window) is no return
# from a window of the program: a help window draws its text once more only
# when the user comes back to it from another window of the program.
start_driver
wait_window frmOmbrixUtils
launcher=$WINID
drive help mnuPick
wait_window frmPickHelp
help=$WINID
drive drawn frmPickHelp
text_lines=${ANSWER#drawn }
[ "$text_lines" -gt 0 ] || fail "the Pick help window drew nothing"
wm activate "$help"
drive drawn frmPickHelp
drawn=${ANSWER#drawn }
xlogo -geometry 120x120+1400+40 >/dev/null 2>&1 &
SESSION_PIDS+=($!)
other=$(wm find xlogo)
wm activate "$other"
wm activate "$help"
drive drawn frmPickHelp
[ "${ANSWER#drawn }" = "$drawn" ] || fail "a return from another application drew the help text again ($drawn, then ${ANSWER#drawn } lines)"
wm activate "$launcher"
wm activate "$help"
drive drawn frmPickHelp
[ "${ANSWER#drawn }" = $((drawn + text_lines)) ] || fail "a return from the launcher did not draw the help text below the first ($drawn, then ${ANSWER#drawn } lines)"
echo "ok: a return from another application leaves the help window as it was; one from the launcher draws its text again"
stop_driver
echo "test-x11: all checks passed"
