#include "core/common/Utf8Counting.h"
#include "core/common/Utf8Sequences.h"
#include "support/TestSupport.h"

#include <QByteArrayView>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace ombrix;
using namespace ombrix::test;

namespace {

struct Counted {
    bool wellFormed;
    unsigned long long sequences;
    bool longer;
};

Counted counted(const std::string& text, bool portably)
{
    unsigned long long sequences = 1000;
    bool longer = false;
    const bool wellFormed = portably ? countWellFormedUtf8Portably(text, sequences, longer)
                                     : countWellFormedUtf8(text, sequences, longer);
    return {wellFormed, sequences - 1000, longer};
}

// What longer must be for a well-formed text: a byte of 0xCC or above.
bool holdsLongerSequence(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xCC; });
}

// The count the sequences of a well-formed text must have, one at a time.
unsigned long long sequencesOneByOne(const std::string& text)
{
    unsigned long long n = 0;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = utf8SequenceAt(text.data() + at, text.size() - at, c);
        n += length > 1 ? 1 : 0;
        at += length > 0 ? length : 1;
    }
    return n;
}

} // namespace

// Every fault, where the 32 bytes the fast form takes together cut it, or a
// sequence, in any place: both forms find what Qt's validation and the
// one-sequence decoder find, and count the same sequences.
TEST(Utf8Counting, FindsTheFaultsAndCountsTheSequencesAnywhere)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool wellFormed;
        unsigned long long sequences;
    };
    const Case cases[] = {
        {"nothing", "", true, 0},
        {"ASCII", "Abies alba", true, 0},
        {"two bytes", "\xC3\xA9", true, 1},
        {"three bytes", "\xE2\x86\x92", true, 1},
        {"four bytes", "\xF0\x9F\x8C\xB2", true, 1},
        {"the lowest of each length", "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", true, 3},
        {"the highest of each length", "\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", true, 3},
        {"around the surrogates", "\xED\x9F\xBF\xEE\x80\x80", true, 2},
        {"overlong two bytes C0", "\xC0\xAF", false, 0},
        {"overlong two bytes C1", "\xC1\xBF", false, 0},
        {"overlong three bytes", "\xE0\x9F\xBF", false, 0},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", false, 0},
        {"a surrogate", "\xED\xA0\x80", false, 0},
        {"the last surrogate", "\xED\xBF\xBF", false, 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, 0},
        {"F5", "\xF5\x80\x80\x80", false, 0},
        {"FF", "\xFF", false, 0},
        {"a stray continuation", "\x80", false, 0},
        {"a continuation too many", "\xC3\xA9\xA9", false, 0},
        {"a lead, then ASCII", "\xC3" "a", false, 0},
        {"a three-byte lead, then one continuation and ASCII", "\xE2\x86" "a", false, 0},
        {"a four-byte lead, then two continuations and a lead", "\xF0\x9F\x8C\xC3\xA9", false, 0},
        {"cut by the end: two bytes", "\xC3", false, 0},
        {"cut by the end: three bytes", "\xE2\x86", false, 0},
        {"cut by the end: four bytes", "\xF0\x9F\x8C", false, 0},
        {"Windows-1252 e-acute", "caf\xE9", false, 0},
        {"many mixed", "\xC3\xA9t\xC3\xA9 \xE2\x80\x98q\xE2\x80\x99 \xC2\xB2 \xF0\x9F\x8C\xB2.", true, 6},
        {"the highest two bytes below U+0300, then U+0300", "\xCB\xBF\xCC\x80", true, 2},
    };
    const std::string ascii(70, 'x');
    for (const Case& c : cases) {
        // In front of it 0 to 69 bytes of ASCII, behind it 0, 1 or 40: every
        // place relative to the blocks of 32 bytes and to the end.
        for (std::size_t front = 0; front < ascii.size(); ++front) {
            for (const std::size_t back : {std::size_t{0}, std::size_t{1}, std::size_t{40}}) {
                const std::string text = ascii.substr(0, front) + c.bytes + ascii.substr(0, back);
                SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(front) + " bytes in front, " +
                             std::to_string(back) + " behind");
                ASSERT_EQ(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8(), c.wellFormed);
                ASSERT_EQ(isWellFormedUtf8(text), c.wellFormed);
                for (const bool portably : {false, true}) {
                    const Counted result = counted(text, portably);
                    EXPECT_EQ(result.wellFormed, c.wellFormed) << (portably ? "portable" : "fast");
                    EXPECT_EQ(result.sequences, c.wellFormed ? c.sequences : 0) << (portably ? "portable" : "fast");
                    EXPECT_EQ(result.longer, c.wellFormed && holdsLongerSequence(text))
                        << (portably ? "portable" : "fast");
                }
            }
        }
    }
}

// Random texts of sequences and faults, seeded: the fast form agrees with
// the one-sequence decoder on every one.
TEST(Utf8Counting, AgreesWithTheDecoderOnRandomTexts)
{
    const std::string pieces[] = {"a", "\r\n", "\xC3\xA9", "\xE2\x86\x92", "\xF0\x9F\x8C\xB2", "\xED\x9F\xBF",
                                  "\xC3", "\xE2\x86", "\x80", "\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                  "\xC0\xAF", "\xE0\x9F\xBF", "\xFF", "\xF0\x9F\x8C"};
    std::mt19937 random(20270102);
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        const int count = static_cast<int>(random() % 120);
        // Mostly well-formed pieces, so that many texts are well-formed.
        const unsigned faulty = round % 2 == 0 ? 6 : 16;
        for (int i = 0; i < count; ++i)
            text += pieces[random() % faulty];
        SCOPED_TRACE(escaped(text));
        const bool wellFormed = isWellFormedUtf8(text);
        const Counted fast = counted(text, false);
        ASSERT_EQ(fast.wellFormed, wellFormed);
        ASSERT_EQ(fast.sequences, wellFormed ? sequencesOneByOne(text) : 0);
        ASSERT_EQ(fast.longer, wellFormed && holdsLongerSequence(text));
    }
}
