# Two-column pages, shared by the Names and TwoCol peers. Entries gather a
# page at a time (2 x per); the first half runs down the left column, the
# second half down the right; a first word that repeats the one above it in
# the same column is blanked; cells are cut to 38 characters and the right
# cell starts at column 40. breakBefore / breakAfter choose where the
# form-feed line between pages goes.
function addEntry(prefix, word, rest) {
    count++
    entryPrefix[count] = prefix
    entryWord[count] = word
    entryRest[count] = rest
    if (count == 2 * per)
        writePage(0)
}

function cell(j, top,    word) {
    word = entryWord[j]
    if (!top && word == entryWord[j - 1])
        word = "    "
    return substr(entryPrefix[j] word entryRest[j], 1, 38)
}

function writePage(last,    half, i) {
    if (count % 2) {
        count++
        entryPrefix[count] = entryWord[count] = entryRest[count] = " "
    }
    half = count / 2
    if (pagesWritten++ && breakBefore)
        print "\f"
    for (i = 1; i <= half; i++)
        printf "%-39s%s\r\n", cell(i, i == 1), cell(i + half, i == 1)
    if (!last && breakAfter)
        print "\f"
    count = 0
}

function trim(text) {
    sub(/^ +/, "", text)
    sub(/ +$/, "", text)
    return text
}

function heading(title) {
    print ""
    print ""
    print title "   " strftime("%d/%m/%Y")
    print ""
    print ""
    print ""
}

function closing(names) {
    print ""
    print "Number of names =   " names " "
}
