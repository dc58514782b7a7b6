# Names with their numbers: every line that holds "#" is an item line; its
# name is the trimmed line less its first two characters and its last one.
# format=1: a straight list; format=2: two-column pages of per rows.
#   gawk -f twocolumn.awk -f names.awk -v format=2 -v per=60 ITEMS > Names.txt
BEGIN {
    RS = "\r\n"
    ORS = "\r\n"
    breakBefore = 1
    heading("Taxon list   " ARGV[1])
}

/#/ {
    line = trim($0)
    name = substr(line, 3, length(line) - 3)
    number = sprintf(" %-5d", ++names)
    if (format == 2) {
        if (substr(name, 1, 1) < "A")
            name = substr(name, 2)
        blank = index(name, " ")
        addEntry(number, substr(name, 1, blank), substr(name, blank + 1) " ")
    } else {
        print number name " "
    }
}

END {
    if (format == 2)
        writePage(1)
    closing(names)
}
