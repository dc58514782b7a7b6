#!/usr/bin/env bash
# The bash completion offers the commands, each command's own options and the
# files or folders its arguments name.  completion-test.sh COMPLETION-FILE
set -euo pipefail
source "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir data
touch trees.itm REPORT.NEW notes.txt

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
expect 'ombrixutils names --' '--help --per-column --straight-list'
expect 'ombrixutils twocol --h' '--heading --help'
expect 'ombrixutils pick --' '--help --numbers-file --verbose'
expect 'ombrixutils mix --' '--help --verbose'
expect 'ombrixutils movenew --' '--choose --help --verbose'
expect 'ombrixutils names t' 'trees.itm'
expect 'ombrixutils pick --numbers-file n' 'notes.txt'
expect 'ombrixutils movenew d' 'data'
expect 'ombrixutils movenew --choose R' 'REPORT.NEW='
expect 'ombrixutils --open tr' 'trees.itm'
expect 'ombrixutils names --per-column ' ''
exit $failed
