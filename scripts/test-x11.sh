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
# FILE in the tools' boxes. Also: each choose-target dialog of a run is
# activated; Return, keypad Enter and Escape as real keys; Mix's order
# warnings stopped by their check box over AT-SPI; the help text read over
# AT-SPI; the windows' pictures the same under a dark qt6ct scheme and
# another font; Pick on a 1280 x 1024 screen at twice the scale. (Screen
# readers are tested over AT-SPI directly, not through Orca.)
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
  local tries=0
  drive clicks frmMoveNew cmdCancel
  /usr/bin/python3 tests/x11/atspi_press.py "$DRIVER_PID" MoveNew Cancel
  # Nothing happens only once the press has reached the button.
  until drive clicks frmMoveNew cmdCancel && [ "$ANSWER" = "clicks 1" ]; do
    tries=$((tries + 1))
    [ $tries -le 200 ] || fail "the press over AT-SPI to click MoveNew's Cancel within 10 s" "$ANSWER"
    sleep 0.05
  done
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
  # The window manager has made the help window active; the program draws
  # once it has taken that activation in, which may come after the driver's
  # next question.
  local want=$((drawn + text_lines)) tries=0
  drive drawn frmPickHelp
  while [ "${ANSWER#drawn }" -lt "$want" ] && [ "$tries" -lt 100 ]; do
    sleep 0.05
    tries=$((tries + 1))
    drive drawn frmPickHelp
  done
  [ "${ANSWER#drawn }" = "$want" ] ||
    fail "$want lines drawn after a return from the launcher (the text once more)" "${ANSWER#drawn }"
}
check "a return from another application leaves the help window as it was; one from the launcher draws its text again" \
  help_return
stop_driver
# Two choose-target dialogs in one MoveNew run (q.new and r.new, neither with
# its file): each showing is an activation, for the program (the dialog is
# its active window, the focus on the entry selected) and for a screen reader
# (window:activate over AT-SPI). Both are answered with real keys.
start_driver QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wait_window frmOmbrixUtils
two_dialogs() {
  local folder=$SESSION_TMP/two-dialogs ready=$SESSION_TMP/activations.ready listener base tries
  mkdir -p "$folder"
  : >"$folder/q.new"
  : >"$folder/r.new"
  rm -f "$ready"
  /usr/bin/python3 tests/x11/atspi_activations.py "$DRIVER_PID" "Choose name to change" 2 "$ready" \
    >"$SESSION_TMP/activations.log" 2>&1 &
  listener=$!
  tries=0
  until [ -s "$ready" ]; do
    tries=$((tries + 1))
    [ $tries -le 200 ] || fail "the AT-SPI listener ready" "$(cat "$SESSION_TMP/activations.log")"
    sleep 0.05
  done
  drive tool optMovenew
  wait_window frmMoveNew
  drive text frmMoveNew txtPath "$folder"
  drive click frmMoveNew cmdOK
  for base in q r; do
    tries=0
    until drive tag frmMoveNew && [ "$ANSWER" = "tag $base" ]; do
      tries=$((tries + 1))
      [ $tries -le 200 ] || fail "the dialog's question about $base.new" "$ANSWER"
      sleep 0.05
    done
    wait_window frmChooseName
    tries=0
    until drive active && [ "$ANSWER" = "active frmChooseName lstChoice" ]; do
      tries=$((tries + 1))
      [ $tries -le 200 ] || fail "the dialog about $base.new active, the focus in its list" "$ANSWER"
      sleep 0.05
    done
    wm keys "$WINID" Alt+k
  done
  wait "$listener" || fail "two window:activate events of the dialog over AT-SPI" "$(tail -n 1 "$SESSION_TMP/activations.log")"
  # The run ends once the second pick is taken; then Cancel can be pressed.
  tries=0
  until drive windows && [[ " $ANSWER " != *" frmChooseName:"* ]]; do
    tries=$((tries + 1))
    [ $tries -le 200 ] || fail "the dialog gone after the second pick" "$ANSWER"
    sleep 0.05
  done
  drive click frmMoveNew cmdCancel
}
check "each of two choose-target dialogs in one MoveNew run is activated" two_dialogs

# The keys people press, as real key events: Return on the launcher's
# focused OK opens the tool; Return in Pick's numbers box enters the line;
# Escape leaves a tool window.
keys_pressed() {
  local items=$SESSION_TMP/keys/items.itm launcher pick tries
  mkdir -p "${items%/*}"
  printf '# Aaa bbb/\r\na\r\n# Ccc ddd/\r\nc\r\n' >"$items"
  wait_window frmOmbrixUtils
  launcher=$WINID
  # Pick chosen (the launcher keeps the tool chosen last), the focus on OK.
  drive click frmOmbrixUtils optPick
  drive focus frmOmbrixUtils cmdOK
  wm keys "$launcher" Return
  tries=0
  until drive windows && [[ " $ANSWER " == *" frmPick:"* ]]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || { drive active; fail "the Pick window opened by Return on the launcher's OK" "$ANSWER"; }
    sleep 0.05
  done
  wait_window frmPick
  pick=$WINID
  drive windows
  [[ " $ANSWER " != *" frmOmbrixUtils:"* ]] || fail "the launcher hidden after Return on its OK" "$ANSWER"
  drive text frmPick txtPathname "$items"
  drive focus frmPick txtNumbers
  wm keys "$pick" 2 Return
  drive rows frmPick lstPicked
  [ "$ANSWER" = "rows 1" ] || fail "one row in the list after 2 and Return in the numbers box" "$ANSWER"
  wm keys "$pick" KP_Enter
  drive rows frmPick lstPicked
  [ "$ANSWER" = "rows 1" ] || fail "nothing more taken by keypad Enter in the empty box" "$ANSWER"
  drive click frmPick cmdFinish
  tries=0
  until drive windows && [[ " $ANSWER " == *" messageBox:"* ]]; do
    tries=$((tries + 1))
    [ $tries -le 200 ] || fail "Finish's closing message" "$ANSWER"
    sleep 0.05
  done
  drive ok
  wm keys "$pick" Escape
  wait_window frmOmbrixUtils
  drive windows
  [[ " $ANSWER " != *" frmPick:"* ]] || fail "the Pick window left after Escape" "$ANSWER"
}
check "Return presses a focused OK and enters Pick's numbers, Escape leaves a tool window (real keys)" keys_pressed

# A recipient kept in another order, three items out of order: the first
# warning's check box ticked over AT-SPI, then only the closing message, with
# its count of the warnings not shown.
order_warnings() {
  local mix=$SESSION_TMP/order
  mkdir -p "$mix"
  printf '*SHOW: D\r\n# Zzz zzz/\r\nz\r\n' >"$mix/donor.itm"
  printf '*SHOW: R\r\n# Ddd ddd/\r\nd\r\n# Ccc ccc/\r\nc\r\n# Bbb bbb/\r\nb\r\n# Aaa aaa/\r\na\r\n' >"$mix/recip.itm"
  drive launcher
  drive tool optMix
  wait_window frmMix
  drive text frmMix txtDonor "$mix/donor.itm"
  drive text frmMix txtRecip "$mix/recip.itm"
  drive click frmMix cmdOK
  /usr/bin/python3 tests/x11/atspi_order_warnings.py "$DRIVER_PID" \
    "Your output files are $mix/recip.new and $mix/donor.new"$'\n'"2 more items out of order were not shown." ||
    fail "one warning box, its check box ticked, then the closing message" "see above"
  drive click frmMix cmdCancel
}
check "Mix's order warnings are stopped by the check box, ticked over AT-SPI" order_warnings

# The help text as a screen reader reads it.
help_text() {
  drive help mnuPick
  wait_window frmPickHelp
  # Drawn once, or again on a return from another window of the program.
  drive drawn frmPickHelp
  /usr/bin/python3 tests/x11/atspi_help_text.py "$DRIVER_PID" "Pick help" tests/x11/pick-help.txt \
    $((${ANSWER#drawn } / $(wc -l <tests/x11/pick-help.txt)))
  drive click frmPickHelp cmdCancel
}
check "a screen reader reads the Pick help text line by line, where it is drawn" help_text
stop_driver

# The look under a dark desktop colour scheme and another font (qt6ct's
# "darker" with Fusion, DejaVu Serif 14): the launcher, the Pick help window
# and the Pick window, as the X server shows them, are the same pixels as
# under the default look.
shoot() { xwd -id "$WINID" -silent | convert xwd:- "$1"; }
take_pictures() {
  local look=$1 shots=$SESSION_TMP/shots/$1
  mkdir -p "$shots"
  if [ "$look" = dark ]; then
    start_driver QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$SESSION_TMP/qt6ct-config"
  else
    start_driver
  fi
  trap stop_driver EXIT
  wait_window frmOmbrixUtils
  shoot "$shots/launcher.png"
  drive help mnuPick
  wait_window frmPickHelp
  shoot "$shots/pick-help.png"
  drive tool optPick
  wait_window frmPick
  # A steady focus frame in place of the text cursor, which blinks.
  drive focus frmPick cmdCancel
  wait_window frmPick
  shoot "$shots/pick.png"
}
mkdir -p "$SESSION_TMP/qt6ct-config/qt6ct"
printf '%s\n' '[Appearance]' 'color_scheme_path=/usr/share/qt6ct/colors/darker.conf' 'custom_palette=true' \
  'style=Fusion' '[Fonts]' 'general="DejaVu Serif,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"' \
  >"$SESSION_TMP/qt6ct-config/qt6ct/qt6ct.conf"
check "the windows' pictures under the default look" take_pictures plain
check "the windows' pictures under a dark colour scheme and another font" take_pictures dark
same_pictures() {
  local picture differing
  for picture in launcher pick-help pick; do
    differing=$(compare -metric AE -fuzz 3% "$SESSION_TMP/shots/plain/$picture.png" \
      "$SESSION_TMP/shots/dark/$picture.png" null: 2>&1) || true
    [ "$differing" = 0 ] || fail "$picture the same under both looks" "$differing pixels differ"
  done
}
check "the windows look the same under a dark colour scheme and another font" same_pictures

# Pick at twice the scale on a screen of 1280 x 1024 pixels (a second X
# server with its own window manager) stands wholly on the screen.
start_x 1280x1024x24
on_small_screen() {
  local x y width height screen_width screen_height
  start_driver QT_SCALE_FACTOR=2
  trap stop_driver EXIT
  wait_window frmOmbrixUtils
  drive tool optPick
  wait_window frmPick
  read -r x y width height screen_width screen_height < <(wm outer "$WINID")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$screen_width" ] &&
    [ $((y + height)) -le "$screen_height" ] ||
    fail "Pick's frame within ${screen_width}x$screen_height" "${width}x$height at $x,$y"
}
check "Pick at twice the scale on a 1280 x 1024 screen stands on the screen" on_small_screen
checks_end
