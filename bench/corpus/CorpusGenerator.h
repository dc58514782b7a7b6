#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ombrix::bench {

// Writes the benchmark inputs: Items files with realistic taxon names and
// long descriptions, a TwoCol list report, a Mix pair and a MoveNew folder.
// The same seed always gives the same bytes.
class CorpusGenerator {
public:
    // utf8: the same corpus for the same seed, with some syllables, word
    // endings and description words in their UTF-8 forms with accents and
    // curly quotes (the random draws are the same, only the words differ).
    explicit CorpusGenerator(std::uint64_t seed, bool utf8 = false);

    // An Items file of itemCount items with 20 to 40 continuation lines each.
    void writeItemsFile(const std::string& path, int itemCount);
    // How many continuation lines an item has: at least, and at most.
    struct ItemLines {
        int least;
        int most;
    };
    static constexpr ItemLines kLongItems{20, 40};
    static constexpr ItemLines kShortItems{0, 1};

    // Two sorted Items files of itemCount items each; a quarter of each
    // file's names are in the other one too.
    void writeMixPair(const std::string& donorPath, const std::string& recipPath, int itemCount,
                      ItemLines lines = kLongItems);
    // A list report of nameCount name lines ("name ~ text") with page
    // headings between them.
    void writeTwoColReport(const std::string& path, int nameCount);
    // Numbers files for Pick: count down from itemCount to 1, one a line;
    // and count numbers drawn from 1 to itemCount, one a line.
    void writeDescendingNumbers(const std::string& path, int itemCount);
    void writeRandomNumbers(const std::string& path, int count, int itemCount);
    // fileCount FILE.new files, each with its FILE and FILE.OLD.
    void makeMoveNewFolder(const std::string& folder, int fileCount);

private:
    struct Taxon {
        std::string name;
        // The name as Mix orders it: a blank in front of a comment.
        std::string sortKey;
    };

    std::uint64_t below(std::uint64_t bound);
    bool chance(int percent);
    std::string genus();
    std::string epithet();
    std::string commonName();
    std::vector<Taxon> sortedTaxa(int count, bool withMarks);
    std::string itemLine(const std::string& name);
    std::string descriptionLine();
    void appendItem(std::string& out, const std::string& name, ItemLines lines = kLongItems);
    void appendHeading(std::string& out, const std::string& title);

    std::mt19937_64 m_random;
    bool m_utf8;
};

} // namespace ombrix::bench
