#pragma once

#include "core/common/Blanks.h"

#include <string>
#include <vector>

namespace ombrix::test {

// An Items file of n items named "Gen<i> ep<i>", each with a continuation
// line, behind a two-line heading.
inline std::string numberedItems(int n)
{
    std::string file = "*HEADING\r\nno items here\r\n";
    for (int i = 1; i <= n; ++i)
        file += "# Gen" + std::to_string(i) + " ep" + std::to_string(i) + "/\r\ndescription " + std::to_string(i) +
                "\r\n";
    return file;
}

// The cell of name i of numberedItems: nothing in it repeats.
inline std::string numberedCell(int i)
{
    return padRight(" " + std::to_string(i), 6) + "Gen" + std::to_string(i) + " ep" + std::to_string(i) + " ";
}

inline std::vector<std::string> namesHeading(const std::string& fileName, const std::string& date)
{
    return {"", "", "Taxon list   " + fileName + "   " + date, "", "", ""};
}

// Lines of one part of a file followed by those of the next.
inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace ombrix::test
