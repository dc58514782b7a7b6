/*
 * Builds the benchmark's input files out of one seeded stream of random numbers. The names start
 * in sortedTaxa, which joins syllables and endings, drops duplicates and sorts them; appendItem
 * puts drawn description lines under a name. Each writer gathers its file as one string in memory
 * and hands it to writeWhole, which throws when the file can't be written. The methods that draw
 * share m_random, so adding, removing or reordering a draw, or the calls on one object, changes
 * what is written after it.
 */
#include "corpus/CorpusGenerator.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string_view>

namespace ombrix::bench {

namespace {

// Every syllable is lower-case ASCII. capitalised depends on it, and so does the abbreviation in
// sortedTaxa, which takes the first byte of a genus for its first letter.
constexpr std::array<std::string_view, 40> kSyllables = {
    "ab", "ac", "al", "an", "ar", "bo", "ca", "cer", "cor", "da", "dra", "el", "fa", "gal",
    "hel", "il", "la", "lis", "ma", "mi", "na", "or", "pa", "phy", "ra", "sa", "sor", "ta",
    "tri", "ul", "va", "xy", "zo", "ne", "pi", "ro", "se", "tho", "ly", "mo"};
constexpr std::array<std::string_view, 8> kGenusEndings = {"a", "us", "um", "is", "ia", "ella", "on", "ops"};
constexpr std::array<std::string_view, 10> kEpithetEndings = {"a", "us", "um", "is", "ensis", "oides", "ata", "ii",
                                                              "ifolia", "ina"};
constexpr std::array<std::string_view, 3> kRanks = {"var.", "subsp.", "f."};
constexpr std::array<std::string_view, 5> kMarks = {"*", "\"", "?", "'", "("};
// First and second words alternate: an even index holds the first word of a common name, the odd
// index after it a second one. A new pair must keep that order.
constexpr std::array<std::string_view, 12> kCommonWords = {"Silver", "fir", "Mountain", "ash", "Red", "cedar",
                                                           "White", "box", "River", "gum", "Swamp", "oak"};
constexpr std::array<std::string_view, 48> kDescriptionWords = {
    "leaves", "ovate", "lanceolate", "margin", "serrate", "entire", "apex", "acute", "obtuse", "base",
    "cuneate", "petiole", "mm", "cm", "long", "wide", "glabrous", "pubescent", "hairs", "simple",
    "stellate", "flowers", "solitary", "axillary", "sepals", "petals", "white", "yellow", "pink", "stamens",
    "ovary", "superior", "fruit", "capsule", "berry", "seeds", "numerous", "bark", "smooth", "fissured",
    "branchlets", "terete", "angular", "inflorescence", "panicle", "raceme", "umbel", "bracts"};
// The UTF-8 forms: the same number of words, so that the same draws pick
// them. A genus never starts with a letter beyond ASCII, as Mix needs a
// capital A to Z in front of its name key.
constexpr std::array<std::string_view, 8> kGenusEndingsUtf8 = {"a", "us", "um", "is", "\u00EFa", "ella", "on", "\u00F4ps"};
constexpr std::array<std::string_view, 10> kEpithetEndingsUtf8 = {"a", "us", "um", "is", "\u00E9nsis", "o\u00EFdes",
                                                                  "ata", "ii", "ifolia", "\u00EDna"};
// Matches kDescriptionWords place for place, so one index means the same word in both tables; an
// edit to one needs the same edit in the other.
constexpr std::array<std::string_view, 48> kDescriptionWordsUtf8 = {
    "leaves", "ovate", "lanc\u00E9olate", "margin", "serrate", "entire", "apex", "acute", "obtuse", "base",
    "cun\u00E9ate", "p\u00E9tiole", "mm", "cm\u00B2", "long", "wide", "glabrous", "pubescent", "hairs", "simple",
    "\u2018stellate\u2019", "flowers", "solitary", "axillary", "s\u00E9pals", "petals", "white", "yellow", "pink",
    "stamens", "ovary", "sup\u00E9rieur", "fruit", "capsule", "berry", "seeds", "numerous", "bark", "smooth",
    "fissured", "branchlets", "terete", "angular", "inflorescence", "panicle", "raceme", "umbel", "bract\u00E9es"};
constexpr std::array<std::string_view, 6> kFamilies = {"Pinaceae", "Myrtaceae", "Fagaceae", "Rosaceae",
                                                       "Proteaceae", "Fabaceae"};
constexpr std::array<std::string_view, 6> kFamiliesUtf8 = {"Pinace\u00E6", "Myrtaceae", "Fagace\u00E6",
                                                           "Rosaceae", "Prote\u00E1ceae", "Fabaceae"};

// Binary mode keeps each CR LF as given. A failed open sets the stream's error state as well, so
// the one test after the write also catches a folder that does not exist.
void writeWhole(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string capitalised(std::string word)
{
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z')
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

} // namespace

// A second writer called on the same object goes on in the stream where the first one stopped, so
// its output differs from that of a fresh object with the same seed.
CorpusGenerator::CorpusGenerator(std::uint64_t seed, bool utf8) : m_random(seed), m_utf8(utf8) {}

// The raw generator only: the distributions of the standard library differ
// between library versions, and the corpus must not.
std::uint64_t CorpusGenerator::below(std::uint64_t bound) { return m_random() % bound; }

// below(100) gives 0 to 99, so 5 percent is true for 0 to 4. A number is drawn whatever the
// percentage.
bool CorpusGenerator::chance(int percent) { return below(100) < static_cast<std::uint64_t>(percent); }

std::string CorpusGenerator::genus()
{
    std::string word;
    const int syllables = 1 + static_cast<int>(below(3));
    for (int i = 0; i < syllables; ++i)
        word += kSyllables[below(kSyllables.size())];
    // Both tables have the same array type, and so the same length, which makes an index drawn for
    // one valid in the other.
    word += (m_utf8 ? kGenusEndingsUtf8 : kGenusEndings)[below(kGenusEndings.size())];
    return capitalised(word);
}

std::string CorpusGenerator::epithet()
{
    std::string word;
    const int syllables = 1 + static_cast<int>(below(3));
    for (int i = 0; i < syllables; ++i)
        word += kSyllables[below(kSyllables.size())];
    word += (m_utf8 ? kEpithetEndingsUtf8 : kEpithetEndings)[below(kEpithetEndings.size())];
    return word;
}

std::string CorpusGenerator::commonName()
{
    // The two halves are drawn apart, so words of different pairs can meet: draws of 0 and 1 take
    // indexes 0 and 3, "Silver ash".
    std::string name(kCommonWords[2 * below(kCommonWords.size() / 2)]);
    name += ' ';
    name += kCommonWords[2 * below(kCommonWords.size() / 2) + 1];
    return name;
}

// Genera with a run of species each, in the order Mix wants; with marks,
// some names carry a leading mark or an abbreviated genus, as users' files do.
std::vector<CorpusGenerator::Taxon> CorpusGenerator::sortedTaxa(int count, bool withMarks)
{
    std::vector<Taxon> taxa;
    std::set<std::string> keys;
    // Runs until exactly count distinct names are there, so count must stay well below the number
    // of names the tables can form. A duplicate uses up one of the genus's species, and a genus
    // can therefore give fewer than were drawn for it.
    while (static_cast<int>(taxa.size()) < count) {
        const std::string g = genus();
        const int species = 1 + static_cast<int>(below(30));
        for (int s = 0; s < species && static_cast<int>(taxa.size()) < count; ++s) {
            std::string name = g + ' ' + epithet();
            // 0 to 9 adds a rank and a second epithet, 10 to 17 a common name in angle brackets,
            // and the other 82 values leave the name plain.
            const int kind = static_cast<int>(below(100));
            if (kind < 10) {
                name += ' ';
                name += kRanks[below(kRanks.size())];
                name += ' ';
                name += epithet();
            } else if (kind < 18) {
                name += " <" + commonName() + ">";
            }
            std::string key = name;
            // The name already has one blank before the "<", so its key has two: "Abies alba
            // <Silver fir>" is ordered as "Abies alba  <Silver fir>".
            if (const std::size_t lt = key.find('<'); lt != std::string::npos)
                key.insert(lt, 1, ' ');
            if (!keys.insert(key).second)
                continue;
            // The key is already taken, so these changes show in the written name but do not move
            // it in the order. With the genus "Abies", "Abies alba" becomes "A. alba": one letter,
            // a full stop, and the rest from byte 5 on. The first species drawn for a genus is
            // never abbreviated.
            if (withMarks) {
                if (chance(5))
                    name = std::string(kMarks[below(kMarks.size())]) + name;
                else if (s > 0 && chance(4))
                    name = name.substr(0, 1) + "." + name.substr(g.size());
            }
            taxa.push_back({name, key});
        }
    }
    // The keys are distinct, so the order has only one possible result even though std::sort is
    // not stable.
    std::sort(taxa.begin(), taxa.end(), [](const Taxon& a, const Taxon& b) { return a.sortKey < b.sortKey; });
    return taxa;
}

std::string CorpusGenerator::itemLine(const std::string& name)
{
    std::string line = chance(2) ? "   # " : "# ";
    line += name;
    line += '/';
    return line;
}

// A description line of 10 to 90 characters, sometimes with a character
// code in front or a comment in angle brackets; never a "#".
std::string CorpusGenerator::descriptionLine()
{
    const std::size_t target = 10 + below(81);
    std::string line;
    if (chance(30))
        line = std::to_string(1 + below(40)) + "," + std::to_string(1 + below(9)) + " ";
    while (line.size() < target) {
        if (chance(5)) {
            line += "<see fig. " + std::to_string(1 + below(200)) + "> ";
            continue;
        }
        line += (m_utf8 ? kDescriptionWordsUtf8 : kDescriptionWords)[below(kDescriptionWords.size())];
        line += chance(15) ? ", " : " ";
    }
    // The loop stops at or beyond target, so this only shortens. In UTF-8 the next loop also
    // removes a whole accented character that happens to end the line, and the line can come out
    // shorter than target.
    line.resize(target);
    // The cut may fall inside a UTF-8 character: it goes whole.
    while (m_utf8 && static_cast<unsigned char>(line.back()) >= 0x80)
        line.pop_back();
    // A cut just after a word would leave a blank at the end; it becomes a full stop.
    if (line.back() == ' ')
        line.back() = '.';
    return line;
}

void CorpusGenerator::appendItem(std::string& out, const std::string& name, ItemLines lines)
{
    out += itemLine(name);
    out += "\r\n";
    // Both limits are included: for 20 and 40 the bound is 21, giving 20 to 40. most must not be
    // below least, as a bound of 0 would divide by zero.
    const int continuation = lines.least + static_cast<int>(below(static_cast<std::uint64_t>(lines.most - lines.least + 1)));
    for (int i = 0; i < continuation; ++i) {
        out += descriptionLine();
        out += "\r\n";
    }
}

void CorpusGenerator::appendHeading(std::string& out, const std::string& title)
{
    out += "*SHOW: " + title + "\r\n";
    out += "\r\n";
    out += "*CHARACTER LIST\r\n";
    out += "Descriptions checked against the herbarium sheets.\r\n";
    out += "\r\n";
    out += "*ITEM DESCRIPTIONS\r\n";
    out += "\r\n";
}

void CorpusGenerator::writeItemsFile(const std::string& path, int itemCount)
{
    std::string out;
    appendHeading(out, "Trees of the region");
    for (const Taxon& taxon : sortedTaxa(itemCount, true))
        appendItem(out, taxon.name);
    writeWhole(path, out);
}

void CorpusGenerator::writeMixPair(const std::string& donorPath, const std::string& recipPath, int itemCount,
                                   ItemLines lines)
{
    // The division rounds down, yet each file still gets itemCount items: for 10, shared is 2 and
    // own is 8, so 18 names are needed and each file takes 8 + 2.
    const int shared = itemCount / 4;
    const int own = itemCount - shared;
    std::vector<Taxon> taxa = sortedTaxa(shared + 2 * own, false);
    // 0 the recipient only, 1 the donor only, 2 both; shuffled in place.
    std::vector<int> owner;
    owner.insert(owner.end(), static_cast<std::size_t>(own), 0);
    owner.insert(owner.end(), static_cast<std::size_t>(own), 1);
    owner.insert(owner.end(), static_cast<std::size_t>(shared), 2);
    // A Fisher-Yates shuffle on below, since the draws std::shuffle makes are left to the library.
    // Only the owners are shuffled; the names stay sorted, and so do both files.
    for (std::size_t i = owner.size(); i > 1; --i)
        std::swap(owner[i - 1], owner[below(i)]);

    std::string donor;
    std::string recip;
    appendHeading(donor, "New descriptions");
    appendHeading(recip, "Trees of the region");
    // A shared name is appended once to each file with lines drawn separately, so the two items
    // agree in name but not in description.
    for (std::size_t i = 0; i < taxa.size(); ++i) {
        if (owner[i] != 0)
            appendItem(donor, taxa[i].name, lines);
        if (owner[i] != 1)
            appendItem(recip, taxa[i].name, lines);
    }
    writeWhole(donorPath, donor);
    writeWhole(recipPath, recip);
}

void CorpusGenerator::writeTwoColReport(const std::string& path, int nameCount)
{
    std::string out;
    int page = 0;
    // Starts as a full page, so that a heading comes before the first name. 120 names make three
    // pages, of 50, 50 and 20.
    int onPage = 50;
    for (const Taxon& taxon : sortedTaxa(nameCount, false)) {
        if (onPage == 50) {
            out += "\r\nSpecies list\tPage " + std::to_string(++page) + "\r\n\r\n";
            onPage = 0;
        }
        ++onPage;
        out += taxon.name;
        out += " ~ ";
        if (chance(80)) {
            out += '(';
            out += (m_utf8 ? kFamiliesUtf8 : kFamilies)[below(kFamilies.size())];
            out += ") ";
        }
        out += "p. " + std::to_string(1 + below(900)) + "\r\n";
    }
    writeWhole(path, out);
}

void CorpusGenerator::writeDescendingNumbers(const std::string& path, int itemCount)
{
    std::string out = "Items in descending order\r\n";
    for (int n = itemCount; n >= 1; --n)
        out += std::to_string(n) + "\r\n";
    writeWhole(path, out);
}

void CorpusGenerator::writeRandomNumbers(const std::string& path, int count, int itemCount)
{
    std::string out = "Items in no order\r\n";
    // Numbers can repeat. itemCount must be at least 1 when count is above 0, as it is the bound
    // of the draw.
    for (int i = 0; i < count; ++i)
        out += std::to_string(1 + below(static_cast<std::uint64_t>(itemCount))) + "\r\n";
    writeWhole(path, out);
}

void CorpusGenerator::makeMoveNewFolder(const std::string& folder, int fileCount)
{
    // mkdir fails on a folder that is already there, so the caller must pass a path not yet made,
    // inside a folder that exists.
    if (::mkdir(folder.c_str(), 0777) != 0)
        throw std::runtime_error("cannot create " + folder);
    for (int i = 1; i <= fileCount; ++i) {
        char base[32];
        // Padded to four digits and longer beyond 9999; the buffer has room for any int.
        std::snprintf(base, sizeof base, "Trees%04d", i);
        const std::string file = folder + "/" + base;
        writeWhole(file + ".new", "*SHOW: New version " + std::to_string(i) + "\r\n");
        // Written before its mode is changed below: every 25th of these files ends up read-only, 2
        // of 60, while its .new and .old stay as created.
        writeWhole(file, "*SHOW: Version " + std::to_string(i) + "\r\n");
        writeWhole(file + ".old", "*SHOW: Old version " + std::to_string(i) + "\r\n");
        // A few read-only files, as users keep them.
        if (i % 25 == 0)
            ::chmod(file.c_str(), 0444);
    }
}

} // namespace ombrix::bench
