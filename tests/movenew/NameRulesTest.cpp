/*
 * Checks the rules for file names: wildcard matching, folding to lower case, and splitting a name
 * into base name, stem and extension.
 */
#include "core/movenew/NameRules.h"

#include <gtest/gtest.h>

#include <string>

using namespace ombrix;

TEST(NameRules, WildcardsMatchWithoutRegardToCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A name without a dot matches as if it ended in one, so FILE fits both *.* and FILE.*. A name
    // that has a dot gets no second one: x.ab does not fit *b.*. A question mark stands for
    // exactly one character, not one byte, so it takes the two-byte Ä.
    const Case cases[] = {
        {"FILE.NEW", "*.new", true},      {"File.New", "*.new", true},    {"file.new", "*.NEW", true},
        {"FILE.NEW.bak", "*.new", false}, {"FILE.NEWS", "*.new", false},  {"FILENEW", "*.new", false},
        {"a.b.new", "*.new", true},       {"x.old", "*.old", true},       {"x.old", "*.new", false},
        {"FILE", "*.*", true},            {"FILE.TXT", "*.*", true},      {"FILE", "FILE.*", true},
        {"FILE.", "*.*", true},           {"x.ab", "*b.*", false},        {"REPORT.TXT", "REP?RT.*", true},
        {"REPRT.TXT", "REP?RT.*", false}, {"ÄPFEL.NEW", "äpfel.*", true}, {"Ä.txt", "?.txt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " against " + c.pattern);
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches);
    }
}

TEST(NameRules, NamesAreFoldedToLowerCase)
{
    EXPECT_EQ(foldCase("Data.NEW"), "data.new");
    EXPECT_EQ(foldCase("ÄPFEL"), "äpfel");
    // Not UTF-8: the ASCII letters only.
    EXPECT_EQ(foldCase("A\xC4.NEW"), "a\xC4.new");
}

// The base name loses only the last extension, while the stem ends at the first dot.
TEST(NameRules, BaseNamesStemsAndTheNewExtension)
{
    EXPECT_EQ(baseNameOf("FILE.NEW"), "FILE");
    EXPECT_EQ(baseNameOf("Data.new"), "Data");
    EXPECT_EQ(baseNameOf("FILE.TXT.NEW"), "FILE.TXT");
    EXPECT_EQ(stemOf("REPORT.TXT.OLD"), "REPORT");
    EXPECT_EQ(stemOf("REPORT"), "REPORT");
    EXPECT_EQ(stemOf(".hidden"), "");
    EXPECT_TRUE(hasNewExtension("OTHER.NeW"));
    EXPECT_FALSE(hasNewExtension("REPORT.TXT"));
    EXPECT_FALSE(hasNewExtension("new"));
}
