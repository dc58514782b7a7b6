#include "corpus/CorpusGenerator.h"
#include "corpus/CorpusLayout.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

using namespace ombrix::bench;

namespace {

void writeCorpus(const CorpusLayout& layout, std::uint64_t seed, bool utf8 = false)
{
    ::mkdir(layout.folder.c_str(), 0777);
    CorpusGenerator generator(seed, utf8);
    generator.writeItemsFile(layout.itemsFile(), layout.items);
    generator.writeTwoColReport(layout.report(), layout.items);
    generator.writeMixPair(layout.donor(), layout.recipient(), layout.mixItems());
    std::ofstream(layout.rangeNumbers(), std::ios::binary) << layout.allItemsRange() << "\r\n";
    generator.writeDescendingNumbers(layout.descendingNumbers(), layout.items);
    generator.writeRandomNumbers(layout.randomNumbers(), CorpusLayout::kRandomNumbers, layout.items);
    // Last, so that every other input keeps its bytes.
    generator.writeMixPair(layout.shortDonor(), layout.shortRecipient(), layout.mixItems(),
                           CorpusGenerator::kShortItems);
}

// text, then zero bytes up to the 2 GiB of the file.
void writeEndingInLongLine(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
    if (::truncate(path.c_str(), static_cast<off_t>(CorpusLayout::kLongLineBytes)) != 0)
        throw std::runtime_error("cannot make " + path + " 2 GiB long");
}

// The inputs that end in a 2 GiB line: an item line, a report's name line.
void writeLongLineCorpus(const CorpusLayout& layout)
{
    ::mkdir(layout.folder.c_str(), 0777);
    const std::string items = "*HEADING\r\n\r\n# Abies alba <fir>\r\ndescription\r\n# Larix decidua\r\n"
                              "description\r\n# Picea ";
    writeEndingInLongLine(layout.itemsFile(), items);
    writeEndingInLongLine(layout.recipient(), items);
    writeEndingInLongLine(layout.report(), "Aaa bbb ~ (fam) p. 1\r\nCcc ");
    std::ofstream(layout.donor(), std::ios::binary) << "*DONOR\r\n# Abies balsamea\r\ndescription\r\n";
}

} // namespace

// ombrix_corpus FOLDER [SEED]: writes the small and the large corpus into
// FOLDER/small and FOLDER/large, the large one in UTF-8 into
// FOLDER/large-utf8, and the inputs ending in a 2 GiB line into
// FOLDER/long-line.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [SEED]\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20070401;
    try {
        writeCorpus(CorpusLayout::small(root), seed);
        writeCorpus(CorpusLayout::large(root), seed + 1);
        writeCorpus(CorpusLayout::largeUtf8(root), seed + 1, true);
        writeLongLineCorpus(CorpusLayout::longLine(root));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
