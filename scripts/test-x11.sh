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
# Each of these is a named check (scripts/checks.sh); the set-up they share
# is not. Runs inside its own D-Bus session with fresh XDG folders, so the
# accessibility bus starts clean. OMBRIX_BUILD_DIR names the build folder
# (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=../tests/x11/session-bus.sh
source tests/x11/session-bus.sh
# shellcheck source=checks.sh
source scripts/checks.sh
# shellcheck source=../tests/x11/session.sh
source tests/x11/session.sh
wm() { /usr/bin/python3 tests/x11/wm.py "$@"; }
on_failure() { show_bus_log; }

build_driver "${OMBRIX_BUILD_DIR:-build}"
start_x
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >"$SESSION_TMP/a11y.log" 2>&1 || fail "the accessibility bus in the session" "$(tail -n 2 "$SESSION_TMP/a11y.log")"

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
  wm managed "$id" || fail "$name taken by the window manager" "it was not"
  wm title-bar "$id" || fail "$name's title bar without a window menu, close, minimise or maximise button" "one of them"
  wm icon "$id" || fail "$name to show the program's icon" "no icon"
  wm close "$id"
  await_close "$name"
  wm viewable "$id" || fail "$name still shown after the close request" "it hidden"
  drive windows
  [[ " $ANSWER " == *" $name:$id "* ]] || fail "$name:$id among the windows after the close request" "$ANSWER"
}

for name in "${!ids[@]}"; do
  check "$name has its icon and a bare title bar, and refuses the close request" check_window "$name"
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
    fail "$name's frame at $(((left + 7) / 15)) $(((top + 7) / 15))" "$x $y"
}
for name in frmOmbrixUtils frmNames frmPick frmMix frmMoveNew frmTwoCol frmTwoColHelp; do
  check "$name stands by its frame where it is placed" check_placed "$name"
done

# Alt+F4 pressed on the keyboard, which the window manager turns into the
# same request.
alt_f4() {
  CLOSES=()
  drive launcher
  wm alt-f4 "${ids[frmOmbrixUtils]}"
  await_close frmOmbrixUtils
  wm viewable "${ids[frmOmbrixUtils]}" || fail "the launcher still shown after Alt+F4" "it hidden"
}
check "Alt+F4 leaves the launcher in place" alt_f4

# A run that shows three message boxes, one after the other: two order
# warnings («<a form>» in a name is no markup) and the closing message. Each
# sits over the Mix window, the later ones too.
mix_boxes() {
  local mix=$SESSION_TMP/mix box tries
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
      [ $tries -le 200 ] || fail "message box $box of the Mix run within 10 s" "${ANSWER:-no box}"
      sleep 0.05
      drive windows
    done
    wm managed "${BASH_REMATCH[1]}" || fail "message box $box taken by the window manager" "it was not"
    wm over "${BASH_REMATCH[1]}" "${ids[frmMix]}" || fail "message box $box of the Mix run over the Mix window" "it elsewhere"
    drive ok
    ANSWER=
  done
}
check "every message box of a run sits over its window" mix_boxes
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
check "frmChooseName has its icon and a bare title bar, and refuses the close request" check_window frmChooseName
check "frmChooseName stands by its frame where it is placed" check_placed frmChooseName

still_running() { driver_alive || fail "the program running after every close request" "it had ended"; }
check "the program outlives every close request" still_running

# What a screen reader finds in all of them, the launcher shown again beside
# the dialog.
all_named() {
  drive launcher
  /usr/bin/python3 tests/x11/atspi_all_named.py "$DRIVER_PID" "Ombrix utilities.  April 2007.  Pelmark" \
    Names Pick Mix MoveNew TwoCol "Names help" "Pick help" MixHelp "MoveNew help" "TwoCol help" \
    --dialog "Choose name to change"
}
check "a screen reader reaches every window's controls by name" all_named

# While the dialog is up, a screen reader can still press MoveNew's Cancel,
# which the dialog blocks for the user: it does nothing.
blocked_cancel() {
  /usr/bin/python3 tests/x11/atspi_press.py "$DRIVER_PID" MoveNew Cancel
  sleep 0.5
  drive windows
  [[ " $ANSWER " == *" frmMoveNew:"* && " $ANSWER " == *" frmChooseName:"* ]] ||
    fail "frmMoveNew and frmChooseName still shown after Cancel pressed over AT-SPI" "$ANSWER"
}
check "MoveNew's Cancel does nothing while the dialog is up, pressed over AT-SPI" blocked_cancel
stop_driver

# A screen reader's view of the Names window, and a run of it, over AT-SPI.
items=$SESSION_TMP/names/Items.txt
mkdir -p "${items%/*}"
printf '*SHOW: Test taxa.\r\n \r\n*ITEM DESCRIPTIONS\r\n \r\n# Aaa bbb/\r\n1,2 3,4\r\n# Ccc ddd eee/\r\n5,6\r\n' >"$items"
start_driver QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
drive tool optNames
wait_window frmNames
check "a screen reader reads and runs the Names window" \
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
open_file() {
  /usr/bin/python3 tests/x11/atspi_open.py "$program" "$opened" ||
    fail "$opened in the tools' boxes after --open" "$(tail -n 5 "$SESSION_TMP/program.log")"
}
check "--open FILE shows FILE in the tools' boxes" open_file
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
help_return() {
  local text_lines drawn other
  drive drawn frmPickHelp
  text_lines=${ANSWER#drawn }
  [ "$text_lines" -gt 0 ] || fail "the Pick help window to draw its text" "$text_lines lines"
  wm activate "$help"
  drive drawn frmPickHelp
  drawn=${ANSWER#drawn }
  xlogo -geometry 120x120+1400+40 >/dev/null 2>&1 &
  # Ended with the check, whose list of the session's processes is its own.
  trap "kill $! 2>/dev/null || true" EXIT
  other=$(wm find xlogo)
  wm activate "$other"
  wm activate "$help"
  drive drawn frmPickHelp
  [ "${ANSWER#drawn }" = "$drawn" ] ||
    fail "$drawn lines drawn after a return from another application, as before" "${ANSWER#drawn }"
  wm activate "$launcher"
  wm activate "$help"
  drive drawn frmPickHelp
  [ "${ANSWER#drawn }" = $((drawn + text_lines)) ] ||
    fail "$((drawn + text_lines)) lines drawn after a return from the launcher (the text once more)" "${ANSWER#drawn }"
}
check "a return from another application leaves the help window as it was; one from the launcher draws its text again" \
  help_return
stop_driver
checks_end
