# TwoCol's job: every line that holds "~" is a name line, "name ~ text";
# the text loses the character after its first ")"; two-column pages of per
# rows, a form-feed line after every page but the last.
#   gawk -f twocolumn.awk -f twocol.awk -v per=60 REPORT > TwoCol.txt
BEGIN {
    RS = "\r\n"
    ORS = "\r\n"
    breakAfter = 1
    heading("Selected names")
}

/~/ {
    line = trim($0)
    at = index(line, "~")
    suffix = trim(substr(line, at + 1))
    close_ = index(suffix, ")")
    if (close_)
        suffix = substr(suffix, 1, close_) substr(suffix, close_ + 2)
    name = trim(substr(line, 1, at - 1))
    blank = index(name, " ")
    addEntry("", substr(name, 1, blank), substr(name, blank + 1) "  " suffix)
    names++
}

END {
    writePage(1)
    closing(names)
}
