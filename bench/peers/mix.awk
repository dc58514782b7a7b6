# The two-file merge by a key: donor and recipient Items files, each sorted
# by name key; the recipient's heading, then the items of both in key order,
# a donor item taking the place of a recipient item of the same key. The
# donor's heading goes to the file named by remainder.
#   gawk -v remainder=DONOR.new -f mix.awk DONOR RECIPIENT > RECIPIENT.new
function nameKey(line,    key) {
    sub(/^ +/, "", line)
    sub(/ +$/, "", line)
    key = substr(line, 3, length(line) - 3)
    sub(/</, " <", key)
    sub(/^[^A-Z]+/, "", key)
    return key
}

# Reads the item that starts at the pending item line of side s into
# itemText[s], and the next item line into pending[s]; 0 when none is left.
function nextItem(s,    line, text) {
    if (!(s in pending))
        return 0
    text = pending[s] ORS
    itemKey[s] = nameKey(pending[s])
    delete pending[s]
    while ((getline line < path[s]) > 0) {
        if (line ~ /#/) {
            pending[s] = line
            break
        }
        text = text line ORS
    }
    itemText[s] = text
    return 1
}

function copyHeading(s, out,    line) {
    while ((getline line < path[s]) > 0) {
        if (line ~ /#/) {
            pending[s] = line
            return
        }
        if (out == "")
            print line
        else
            print line > out
    }
}

BEGIN {
    RS = "\r\n"
    ORS = "\r\n"
    path["d"] = ARGV[1]
    path["r"] = ARGV[2]
    copyHeading("d", remainder)
    copyHeading("r", "")
    donor = nextItem("d")
    recip = nextItem("r")
    while (donor && recip) {
        if (itemKey["d"] == itemKey["r"]) {
            recip = nextItem("r")
        } else if (itemKey["d"] < itemKey["r"]) {
            printf "%s", itemText["d"]
            donor = nextItem("d")
        } else {
            printf "%s", itemText["r"]
            recip = nextItem("r")
        }
    }
    for (; donor; donor = nextItem("d"))
        printf "%s", itemText["d"]
    for (; recip; recip = nextItem("r"))
        printf "%s", itemText["r"]
    exit
}
