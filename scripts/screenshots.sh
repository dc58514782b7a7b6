#!/usr/bin/env bash
# Writes a PNG of every window of the program to docs/screenshots/, as the
# xfwm4 window manager shows them on an Xvfb screen: the launcher, each tool
# in each of its modes, MoveNew after a run and its choose-target dialog with
# a sample list, the five help windows with their text, a message box, and
# the launcher and the Names window at twice the size (QT_SCALE_FACTOR=2).
# OMBRIX_BUILD_DIR names the build folder (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=checks.sh
source scripts/checks.sh
# shellcheck source=../tests/x11/session.sh
source tests/x11/session.sh

out=docs/screenshots
mkdir -p "$out"
build_driver "${OMBRIX_BUILD_DIR:-build}"
start_x 2048x1536x24

# Shoots the window NAME with its frame once it looks the same twice running
# (the window manager draws the frame after the program has painted). The
# frame and the window are read each on its own and laid together: Xvfb
# gives a window shown over another one of the program only through the
# window itself.
shoot() {
  local name=$1 file=$out/$2.png previous="" current tries=0 frame x y
  wait_window "$name"
  while :; do
    read -r frame x y < <(/usr/bin/python3 tests/x11/wm.py frame "$WINID")
    xwd -silent -id "$frame" >"$SESSION_TMP/frame.xwd"
    xwd -silent -id "$WINID" >"$SESSION_TMP/window.xwd"
    convert "xwd:$SESSION_TMP/frame.xwd" "xwd:$SESSION_TMP/window.xwd" -geometry "+$x+$y" -composite \
      "$SESSION_TMP/shot.ppm"
    current=$(md5sum <"$SESSION_TMP/shot.ppm")
    [ "$current" = "$previous" ] && break
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "$name to come to rest on screen within 10 s" "it still changed"
    previous=$current
    sleep 0.1
  done
  convert "$SESSION_TMP/shot.ppm" -strip -define png:compression-level=9 "$file"
  echo "$file"
}

# A sample Items file, and two folders for MoveNew: one whose .new files all
# have their FILE, one whose REPORT.NEW has none.
samples=$SESSION_TMP/samples
mkdir -p "$samples/install" "$samples/ask"
printf '*SHOW: Sample taxa.\r\n \r\n*ITEM DESCRIPTIONS\r\n \r\n# Aaa bbb/\r\n1,2\r\n' >"$samples/Items.txt"
for name in Genera.txt Genera.txt.new Keys.txt Keys.txt.new Keys.txt.old; do : >"$samples/install/$name"; done
for name in REPORT.NEW REPORT.TXT report.bak REPORT2.TXT; do : >"$samples/ask/$name"; done

start_driver
shoot frmOmbrixUtils launcher

drive tool optNames
shoot frmNames names
drive click frmNames optLongList
shoot frmNames names-straight-list
drive click frmNames cmdCancel

drive tool optPick
shoot frmPick pick-keyboard
drive click frmPick optFile
shoot frmPick pick-file
drive click frmPick cmdCancel

drive tool optMix
shoot frmMix mix
drive click frmMix cmdCancel

drive tool optTwoCol
shoot frmTwoCol twocol
drive click frmTwoCol cmdCancel

for pair in mnuNames:frmNamesHelp:names mnuPick:frmPickHelp:pick mnuMix:frmMixHelp:mix \
            mnuMovenew:frmMoveNewHelp:movenew mnuTwoCol:frmTwoColHelp:twocol; do
  IFS=: read -r item window file <<<"$pair"
  wait_window frmOmbrixUtils
  drive help "$item"
  shoot "$window" "help-$file"
  drive click "$window" cmdCancel
done

drive tool optMovenew
shoot frmMoveNew movenew
drive text frmMoveNew txtPath "$samples/install"
drive click frmMoveNew cmdOK
shoot frmMoveNew movenew-after-run
drive click frmMoveNew cmdCancel
drive tool optMovenew
drive text frmMoveNew txtPath "$samples/ask"
drive click frmMoveNew cmdOK
shoot frmChooseName movenew-choose-name
stop_driver

start_driver
drive tool optNames
drive text frmNames txtPathname "$samples/Items.txt"
drive click frmNames cmdOK
shoot messageBox message-box
stop_driver

start_driver QT_SCALE_FACTOR=2
shoot frmOmbrixUtils launcher-scale2
drive tool optNames
shoot frmNames names-scale2
stop_driver
