#!/usr/bin/env bash
# A line of 2 GB, the last of its file and without a line end, in each tool
# that reads lines (Names, TwoCol, Pick, Mix), each run a process of the
# program under `ulimit -v` far below the size of the line. The line is a
# hole of a sparse file (zero bytes that take no disk and read fast), with
# text around it. Each output is compared byte for byte with what the same
# command writes from a file whose hole is short: the same where the tool
# cuts what it writes of a line, the short hole grown to the long one where it
# writes the line whole. OMBRIX_BUILD_DIR names the build folder (default
# build/).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=checks.sh
source scripts/checks.sh
build=${OMBRIX_BUILD_DIR:-build}
cmake --build "$build" --target ombrixutils -j"$(nproc)" >/dev/null
build=$(cd "$build" && pwd)
program=$build/src/app/ombrixutils

# In the build folder, not /tmp: two of the outputs are 2 GB of data, which a
# /tmp in memory (tmpfs) would hold in memory.
work=$(mktemp -d "$build/test-memory.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The program's own start takes about 60 MB of address space (its libraries).
limit_kb=$((256 * 1024))
long_hole=$((2 * 1024 * 1024 * 1024))
short_hole=1000

# make_input FILE BEFORE HOLE [AFTER]: BEFORE, HOLE zero bytes, then AFTER.
make_input() {
  printf '%b' "$2" >"$1"
  truncate -s "+$3" "$1"
  if [ -n "${4:-}" ]; then printf '%b' "$4" >>"$1"; fi
}

# run_in DIR LIMIT COMMAND...: the command in DIR, under LIMIT KB of address
# space when LIMIT is not 0; its messages in DIR/messages.
run_in() {
  local dir=$1 limit=$2 status=0
  shift 2
  (
    cd "$dir"
    if [ "$limit" -ne 0 ]; then ulimit -v "$limit"; fi
    exec "$program" "$@"
  ) >"$dir/messages" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "exit status 0" "$status: $(head -c 300 "$dir/messages")"
}

# grown SHORT OUTPUT: the output written from the short hole with its run of
# zero bytes as long as the long hole.
grown() {
  local short=$1 at
  at=$(grep -m 1 -obUaP '\x00+' "$short" | cut -d: -f1)
  head -c "$at" "$short" >"$2"
  truncate -s "+$long_hole" "$2"
  tail -c "+$((at + short_hole + 1))" "$short" >>"$2"
}

# same EXPECTED ACTUAL
same() {
  cmp -s "$1" "$2" || fail "$(basename "$2") as from the short hole ($(stat -c %s "$1") bytes)" \
    "$(stat -c %s "$2") bytes, $(cmp "$1" "$2" 2>&1 | head -n 1)"
}

# long_line_case INPUTS OUTPUT WHOLE COMMAND...: makes the inputs with
# the short hole and with the long one (INPUTS: "FILE|BEFORE|AFTER" items,
# the last one holding the hole; the others are written as they are), runs
# the command in both folders, the long one under the limit, and compares
# OUTPUT; WHOLE 1 when the tool writes the line whole.
long_line_case() {
  local inputs=$1 output=$2 whole=$3 entry file before after hole
  shift 3
  for size in short long; do
    mkdir -p "$work/$size"
    rm -f "$work/$size"/*
  done
  local -a entries
  IFS=';' read -ra entries <<<"$inputs"
  for entry in "${entries[@]}"; do
    IFS='|' read -r file before after hole <<<"$entry"
    if [ "$hole" = 1 ]; then
      make_input "$work/short/$file" "$before" "$short_hole" "$after"
      make_input "$work/long/$file" "$before" "$long_hole" "$after"
    else
      printf '%b' "$before" >"$work/short/$file"
      printf '%b' "$before" >"$work/long/$file"
    fi
  done
  run_in "$work/short" 0 "$@"
  run_in "$work/long" "$limit_kb" "$@"
  if [ "$whole" = 1 ]; then
    grown "$work/short/$output" "$work/expected"
    same "$work/expected" "$work/long/$output"
  else
    same "$work/short/$output" "$work/long/$output"
  fi
}

names_two_columns() {
  long_line_case 'items.itm|*HEADING\r\n# Abies alba\r\nx\r\n# Picea ||1' Names.txt 0 names items.itm
}
names_straight_list() {
  long_line_case 'items.itm|# Abies alba\r\n# Picea | abies/|1' Names.txt 1 names --straight-list items.itm
}
twocol() {
  long_line_case 'report.txt|Aaa bbb ~ s1\r\nCcc | ~ s2|1' TwoCol.txt 0 twocol report.txt
}
pick_around() {
  long_line_case 'items.itm|*H\r\n# Abies alba\r\nx\r\n# Picea |\r\n# Pinus nigra\r\ny\r\n|1' Pikitems 0 \
    pick items.itm "1 3"
}
mix() {
  long_line_case 'donor.itm|*D\r\n# Abies balsamea\r\ny\r\n||0;recip.itm|*R\r\n# Abies alba\r\nx\r\n# Picea ||1' \
    recip.new 1 mix donor.itm recip.itm
}

check "names, two-column pages: a 2 GB item line under ulimit -v $limit_kb" names_two_columns
check "names, straight list: a 2 GB name written whole under ulimit -v $limit_kb" names_straight_list
check "twocol: a 2 GB name line under ulimit -v $limit_kb" twocol
check "pick: items around a 2 GB item line under ulimit -v $limit_kb" pick_around
check "mix: a 2 GB item line merged whole under ulimit -v $limit_kb" mix
checks_end
