#pragma once

#include <string>
#include <vector>

namespace ombrix::test {

// Items of an Items file, each as its lines, behind a heading; the bytes of
// the file and of the Pikitems that a list of item numbers must give are
// built from the same lines.
struct ItemsFixture {
    std::vector<std::string> heading;
    std::vector<std::vector<std::string>> items;
    // The file ends without a line end after its last line.
    bool openLastLine = false;

    // count items named "# Genus<k> species<k>/", item k with k % 3
    // description lines.
    static ItemsFixture numbered(int count);

    std::string bytes() const;
    // Pikitems for these item numbers, taken in this order (numbers beyond
    // the last item take nothing).
    std::string pikitems(const std::vector<int>& numbers) const;
    // The list rows for these item numbers.
    std::vector<std::string> rows(const std::vector<int>& numbers) const;
};

// The five head lines of every Pikitems.
std::string pikitemsHead();
// A list row: the number with its sign blank, padded to 8, then the name.
std::string listRow(int number, const std::string& name);
std::string notFoundMessage(int number, int count);

} // namespace ombrix::test
