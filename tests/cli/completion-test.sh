#!/usr/bin/env bash
# The bash completion offers the commands, each command's own options and the
# files or folders its arguments name.  completion-test.sh COMPLETION-FILE
set -euo pipefail
source "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir data
touch trees.itm REPORT.NEW notes.txt data/FILE.NEW data/file.txt data/FILE.OLD data/other.txt data/Report.new

failed=0
# expect "WORDS..." "EXPECTED": the completion of the last word.
expect() {
    read -ra COMP_WORDS <<<"$1"
    [[ $1 == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _ombrixutils
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    if [[ $got != "$2 " ]]; then
        echo "FAIL: '$1' completes to '$got', not '$2'"
        failed=1
    fi
}
expect 'ombrixutils n' 'names'
expect 'ombrixutils --' '--help --open --version'
expect 'ombrixutils names --' '--help --output --per-column --quiet --straight-list'
expect 'ombrixutils twocol --h' '--heading --help'
expect 'ombrixutils pick --' '--help --numbers-file --output --quiet --strict --verbose'
expect 'ombrixutils mix --' '--help --output --quiet --remainder --strict --verbose'
expect 'ombrixutils movenew --' '--choose --help --strict --verbose'
expect 'ombrixutils names t' 'trees.itm'
expect 'ombrixutils pick --numbers-file n' 'notes.txt'
expect 'ombrixutils movenew d' 'data'
expect 'ombrixutils movenew --choose R' 'REPORT.NEW='
# FOLDER's .new files, and the answers for one of them.
expect 'ombrixutils movenew data --choose ' 'FILE.NEW= Report.new='
expect 'ombrixutils movenew data --choose FILE.NEW=' 'FILE.NEW=FILE FILE.NEW=FILE.NEW FILE.NEW=FILE.OLD FILE.NEW=file.txt'
expect 'ombrixutils movenew data --choose FILE.NEW = f' 'file.txt'
expect 'ombrixutils names -o n' 'notes.txt'
expect 'ombrixutils mix --remainder n' 'notes.txt'
# Nothing where a number or a line of numbers goes.
expect 'ombrixutils pick trees.itm ' ''
expect 'ombrixutils pick --verbose trees.itm 1 ' ''
expect 'ombrixutils pick -o out trees.itm ' ''
expect 'ombrixutils pick ' 'REPORT.NEW data notes.txt trees.itm'
expect 'ombrixutils --open tr' 'trees.itm'
expect 'ombrixutils names --per-column ' ''
exit $failed
