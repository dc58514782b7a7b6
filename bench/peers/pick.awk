# Items by number: first the numbers file (lines that begin with a digit,
# numbers and ranges n-m cut at blanks), then the Items file; the items
# asked for are written in the order asked, each with all its lines. Numbers
# in ascending order stream; any other order keeps the items asked for.
#   gawk -f pick.awk NUMBERS ITEMS > Pikitems
BEGIN {
    RS = "\r\n"
    ORS = "\r\n"
}

NR == FNR {
    sub(/^ +/, "")
    if ($0 !~ /^[0-9]/)
        next
    for (i = 1; i <= NF; i++) {
        split($i, range, "-")
        first = range[1] + 0
        last = index($i, "-") ? range[2] + 0 : first
        for (k = first; k <= last; k++) {
            asked[++askedCount] = k
            if (k <= previous)
                unordered = 1
            previous = k
            wanted[k] = 1
        }
    }
    next
}

FNR == 1 {
    print ""
    print "*SHOW:  Selected items."
    print ""
    print "*ITEM DESCRIPTIONS"
    print ""
}

/#/ {
    item++
}

item in wanted {
    if (unordered)
        kept[item] = kept[item] $0 ORS
    else
        print
}

END {
    if (unordered)
        for (i = 1; i <= askedCount; i++)
            printf "%s", kept[asked[i]]
}
