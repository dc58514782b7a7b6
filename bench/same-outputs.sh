#!/usr/bin/env bash
# Runs every command of two builds of the program on the benchmark corpus, on
# its UTF-8 form and on the same corpus in Windows-1252 (its UTF-8 form
# converted, so that its names and descriptions hold bytes of 0x80 and
# above), and compares their outputs byte for byte. For a change that must leave the outputs of those
# files as they were:
#   bench/same-outputs.sh EARLIER_PROGRAM PROGRAM CORPUS_GENERATOR
# e.g. a build of main and one of the change (each build's src/app/ombrixutils,
# and bench/ombrix_corpus of either). Prints one line a command and corpus and
# as its last line "N same, M different".
set -uo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 EARLIER_PROGRAM PROGRAM CORPUS_GENERATOR" >&2
  exit 2
fi
earlier=$(realpath "$1")
program=$(realpath "$2")
generator=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/corpus"
"$generator" "$work/corpus" >/dev/null
mkdir "$work/corpus/large-cp1252"
for file in "$work/corpus/large-utf8"/*; do
  name=$(basename "$file")
  if ! iconv -f UTF-8 -t WINDOWS-1252 "$file" >"$work/corpus/large-cp1252/$name"; then
    echo "cannot convert $name into Windows-1252" >&2
    exit 2
  fi
done
if ! LC_ALL=C grep -q -P '[\x80-\xFF]' "$work/corpus/large-cp1252/items.itm"; then
  echo "the Windows-1252 corpus holds no byte of 0x80 and above" >&2
  exit 2
fi

# Each command as "label|locale|arguments", the paths relative to the corpus
# folder. A typed heading beyond ASCII on a report of plain ASCII is written in
# the locale's encoding, so on the plain-ASCII corpus it is compared under
# LC_ALL=C only (Windows-1252, as before); under a UTF-8 locale it is UTF-8 now.
heading="--heading=S\xc3\xa9lection\xe2\x80\x98\xc3\xa9t\xc3\xa9\xe2\x80\x99"
commands=(
  "names two columns|C.UTF-8|names items.itm"
  "names straight list|C.UTF-8|names --straight-list items.itm"
  "twocol|C.UTF-8|twocol report.txt"
  "twocol, heading beyond ASCII|C|twocol $heading report.txt"
  "twocol, heading beyond ASCII, UTF-8 locale|C.UTF-8|twocol $heading report.txt"
  "pick ascending|C.UTF-8|pick --numbers-file range.txt items.itm"
  "pick descending|C.UTF-8|pick --numbers-file descending.txt items.itm"
  "pick random|C.UTF-8|pick --numbers-file random.txt items.itm"
  "mix|C.UTF-8|mix --verbose donor.itm recip.itm"
  "mix short items|C.UTF-8|mix --verbose donor-short.itm recip-short.itm"
)

same=0
different=0
for corpus in large large-utf8 large-cp1252; do
  for entry in "${commands[@]}"; do
    label=${entry%%|*}
    rest=${entry#*|}
    locale=${rest%%|*}
    if [ "$corpus" = large ] && [ "$label" = "twocol, heading beyond ASCII, UTF-8 locale" ]; then
      continue
    fi
    read -r -a words <<<"$(printf '%b' "${rest#*|}")"
    for side in earlier program; do
      rm -rf "$work/$side"
      cp -r "$work/corpus/$corpus" "$work/$side"
      (cd "$work/$side" && LC_ALL=$locale "${!side}" "${words[@]}" >"$work/$side.out" 2>"$work/$side.err"; echo $? >"$work/$side.status")
      rm -f "$work/$side"/.ombrix-*
    done
    if diff -r "$work/earlier" "$work/program" >/dev/null && cmp -s "$work/earlier.out" "$work/program.out" &&
      cmp -s "$work/earlier.err" "$work/program.err" && cmp -s "$work/earlier.status" "$work/program.status"; then
      same=$((same + 1))
      echo "same: $label ($corpus)"
    else
      different=$((different + 1))
      echo "DIFFERENT: $label ($corpus)"
      diff -r "$work/earlier" "$work/program" | head -n 5
    fi
  done
done
echo "$same same, $different different"
[ "$different" -eq 0 ]
