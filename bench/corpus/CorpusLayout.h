#pragma once

#include <string>

namespace ombrix::bench {

// Where the corpus generator puts each input of one corpus size, and how
// many items and names it holds. The benchmark and the generator share it.
struct CorpusLayout {
    std::string folder;
    int items = 0;

    static CorpusLayout small(const std::string& root) { return {root + "/small", 3200}; }
    static CorpusLayout large(const std::string& root) { return {root + "/large", 32000}; }
    // The large corpus in UTF-8, with accented letters and curly quotes in
    // its names and descriptions.
    static CorpusLayout largeUtf8(const std::string& root) { return {root + "/large-utf8", 32000}; }
    // Inputs of a few items whose last line, without a line end, is 2 GiB
    // long: a hole of a sparse file, which takes no disk and reads fast.
    static constexpr const char* kLongLine = "2 GB line";
    static constexpr unsigned long long kLongLineBytes = 2ULL * 1024 * 1024 * 1024;
    static CorpusLayout longLine(const std::string& root) { return {root + "/long-line", 3}; }
    // By the size names the benchmark uses: "small", "large", "large UTF-8",
    // "2 GB line".
    static CorpusLayout named(const std::string& size, const std::string& root)
    {
        if (size == "large")
            return large(root);
        if (size == "large UTF-8")
            return largeUtf8(root);
        if (size == kLongLine)
            return longLine(root);
        return small(root);
    }

    std::string itemsFile() const { return folder + "/items.itm"; }
    std::string report() const { return folder + "/report.txt"; }
    std::string donor() const { return folder + "/donor.itm"; }
    std::string recipient() const { return folder + "/recip.itm"; }
    // The same pair with items of one line or two: the merge is short, and
    // the names replaced are as many.
    std::string shortDonor() const { return folder + "/donor-short.itm"; }
    std::string shortRecipient() const { return folder + "/recip-short.itm"; }
    // Pick's numbers files: the one range over all items, every item counted
    // down, and random numbers.
    std::string rangeNumbers() const { return folder + "/range.txt"; }
    std::string descendingNumbers() const { return folder + "/descending.txt"; }
    std::string randomNumbers() const { return folder + "/random.txt"; }
    std::string allItemsRange() const { return "1-" + std::to_string(items); }
    int mixItems() const { return items / 2; }
    int moveNewFiles() const { return items / 16; }
    static constexpr int kRandomNumbers = 1000;
};

} // namespace ombrix::bench
