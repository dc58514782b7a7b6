#include "core/common/ChannelTable.h"
#include "core/common/EncodingDetector.h"
#include "core/common/Failure.h"
#include "core/common/SystemCalls.h"
#include "core/common/Windows1252Fit.h"
#include "support/TestSupport.h"
#include "support/NextLine.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace ombrix;
using namespace ombrix::test;

namespace {

constexpr auto kUtf8 = TextEncoding::Utf8;
constexpr auto kCp1252 = TextEncoding::Windows1252;

// Feeds blocks of blockSize bytes and stops early once the detector has decided; finish is called
// even so, since it returns the form. Empty input skips the loop, so finish alone has to give an
// answer.
TextForm formOf(const std::string& bytes, std::size_t blockSize)
{
    EncodingDetector detector;
    for (std::size_t at = 0; at < bytes.size() && !detector.decided(); at += blockSize)
        detector.feed(std::string_view(bytes).substr(at, blockSize));
    return detector.finish();
}

} // namespace

TEST(EncodingDetector, DecidesOnceForTheWholeFile)
{
    struct Case {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        bool byteOrderMark;
        bool plainAscii;
        bool utf16 = false;
        // Well-formed UTF-8 without a mark, of two-byte sequences below
        // U+0300 only.
        bool twoByteSequencesOnly = false;
    };
    const std::string bom = "\xEF\xBB\xBF";
    const std::string longAscii(300, 'a');
    const Case cases[] = {
        {"empty", "", kCp1252, false, true},
        {"plain ASCII", "# Abies alba/\r\n", kCp1252, false, true},
        {"UTF-8 accents and curly quotes", "# \xC3\x89. Desv. \xE2\x80\x98muhly\xE2\x80\x99/\r\n", kUtf8, false,
         false},
        {"UTF-8 with a character Windows-1252 lacks", "# Abies \xE2\x86\x92 alba/", kUtf8, false, false},
        {"UTF-8, four bytes", "x\xF0\x9F\x8C\xB2y", kUtf8, false, false},
        {"UTF-8 letters of two bytes only", "Pinace\xC3\xA6 5\xC2\xB2 \xCB\xBF", kUtf8, false, false, false, true},
        {"UTF-8 of two bytes and a combining mark of two", "Pinace\xC3\xA6 e\xCC\x81", kUtf8, false, false},
        {"UTF-8 of two bytes past a long ASCII start, then one of three",
         longAscii + "\xC3\xA9" + longAscii + "\xE2\x80\x99", kUtf8, false, false},
        {"byte-order mark and two-byte letters", bom + "\xC3\xA9", kUtf8, true, false},
        {"two-byte letters and a stray byte", "\xC3\xA9\xC3\xA9 5\xB0", kUtf8, false, false},
        {"byte-order mark alone", bom, kUtf8, true, false},
        {"byte-order mark and ASCII", bom + "# Abies alba/", kUtf8, true, false},
        {"byte-order mark, then bytes that are not UTF-8", bom + "caf\xE9", kUtf8, true, false},
        {"Windows-1252 e-acute and times", "caf\xE9 2\xD7" "3\r\n", kCp1252, false, false},
        {"Windows-1252 after a long valid UTF-8 start", longAscii + "\xC3\xA9" + longAscii + "\x92", kCp1252, false,
         false},
        {"a sequence cut by the end of the file", "abc\xC3", kCp1252, false, false},
        {"a sequence cut by an ASCII byte", "ab\xE2\x80z", kCp1252, false, false},
        {"an overlong form", "a\xC0\xAF", kCp1252, false, false},
        {"an encoded surrogate", "a\xED\xA0\x80", kCp1252, false, false},
        {"a stray continuation byte", "a\x80z", kCp1252, false, false},
        {"the start of a byte-order mark only", "\xEF\xBB", kCp1252, false, false},
        // Well-formed sequences against stray bytes: the file is what most
        // of its bytes of 0x80 and above say.
        {"UTF-8 with one stray Windows-1252 degree sign", "fran\xC3\xA7" "ais \xE2\x86\x92 ok\r\nnote: 5\xB0" "C\r\n",
         kUtf8, false, false},
        {"as many stray bytes as sequences", "\xC3\xA9 \xE9", kCp1252, false, false},
        {"a stray byte after a long ASCII start, then two sequences",
         longAscii + "\x92" + longAscii + "\xC3\xA9\xE2\x80\x99", kUtf8, false, false},
        {"a cut sequence is as many stray bytes", "\xC3\xA9\xC3\xA9\xE2\x80", kCp1252, false, false},
        {"Windows-1252 that happens to hold one sequence", "\xC3\xA9 caf\xE9 na\xEFve", kCp1252, false, false},
        {"UTF-8 cut at the end of the file after sequences", "\xC3\xA9\xC3\xA9\xC3\xA9\xE2\x80", kUtf8, false, false},
        {"UTF-16 LE", std::string("\xFF\xFE" "A\0b\0", 6), kCp1252, false, false, true},
        {"UTF-16 BE", std::string("\xFE\xFF\0A\0b", 6), kCp1252, false, false, true},
        {"the UTF-16 LE mark alone", "\xFF\xFE", kCp1252, false, false, true},
        {"FF and FE the other way round further on", "ab\xFF\xFE", kCp1252, false, false},
    };
    for (const Case& c : cases) {
        // Blocks of every size find the same: a sequence or the mark may be
        // cut by the end of a block.
        for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{4096}}) {
            SCOPED_TRACE(std::string(c.name) + ", blocks of " + std::to_string(block));
            const TextForm form = formOf(c.bytes, block);
            EXPECT_EQ(form.encoding, c.encoding);
            EXPECT_EQ(form.byteOrderMark, c.byteOrderMark);
            EXPECT_EQ(form.plainAscii, c.plainAscii);
            EXPECT_EQ(form.utf16, c.utf16);
            EXPECT_EQ(form.twoByteSequencesOnly, c.twoByteSequencesOnly);
        }
    }
}

// Mix asks it of a UTF-8 donor going into a Windows-1252 file: the first
// line and character that Windows-1252 lacks once the text is in NFC.
TEST(EncodingDetector, FindsWhereWindows1252LacksACharacter)
{
    struct Case {
        const char* text;
        const char* lack; // empty when everything fits
    };
    const Case cases[] = {
        {"plain", ""},
        {"\xC3\x89. Desv. \xE2\x80\x98muhly\xE2\x80\x99 \xE2\x82\xAC \xC2\xB2", ""},
        {"Abies \xE2\x86\x92 alba", "U+2192 (\xE2\x86\x92) on line 1"},
        {"x\xF0\x9F\x8C\xB2y", "U+1F332 (\xF0\x9F\x8C\xB2) on line 1"},
        {"caf\xE9", "byte 0xE9 on line 1, which is not UTF-8 text"},
        {"cut \xC3", "byte 0xC3 on line 1, which is not UTF-8 text"},
        // A letter and its combining accent that Windows-1252 has in one.
        {"e\xCC\x81 A\xCC\x8A n\xCC\x83 a\r\nS\xCC\x8C", ""},
        // NFC makes one character that Windows-1252 lacks: it is named.
        {"a\r\nb\nc\rd\r\n\r\nO\xCC\x8B", "U+0150 (\xC5\x90) on line 6"},
        {"x\r\nq\xCC\xA3", "U+0323 (\xCC\xA3) on line 2"},
        {"\xC3\xA9\r\n\r\nnote: 5\xB0" "C", "byte 0xB0 on line 3, which is not UTF-8 text"},
        // U+FEFF inside the text is a character (not a byte-order mark).
        {"a\r\n\xEF\xBB\xBF" "b", "U+FEFF (\xEF\xBB\xBF) on line 2"},
        // The first of the two is named.
        {"a\xE2\x86\x92\xB0", "U+2192 (\xE2\x86\x92) on line 1"},
    };
    for (const Case& c : cases) {
        for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{4096}}) {
            SCOPED_TRACE(escaped(c.text) + ", blocks of " + std::to_string(block));
            Windows1252Fit fit;
            const std::string_view text = c.text;
            for (std::size_t at = 0; at < text.size() && fit.fitsSoFar(); at += block)
                fit.feed(text.substr(at, block));
            const std::optional<Windows1252Lack> lack = fit.finish();
            EXPECT_EQ(lack ? lack->describe() : std::string(), c.lack);
        }
    }
}

// The pass over a file stops only where nothing that follows can change what
// it found: at a byte-order mark, never at a stray byte.
TEST(EncodingDetector, StopsOnlyAtAByteOrderMark)
{
    EncodingDetector detector;
    detector.feed("caf\xE9 ");
    EXPECT_FALSE(detector.decided());
    detector.feed("caf\xC3\xA9 \xC3\xA9");
    EXPECT_FALSE(detector.decided());
    EXPECT_EQ(detector.finish().encoding, kUtf8);
    for (const char* start : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
        SCOPED_TRACE(escaped(start));
        EncodingDetector marked;
        marked.feed(std::string(start) + "a\xE9\xE9\xE9");
        EXPECT_TRUE(marked.decided());
    }
}

// The channel decides on opening; the byte-order mark is not read as text,
// not even after a jump back to the top.
TEST(EncodingDetector, InputChannelSkipsTheByteOrderMark)
{
    TempDir dir;
    const std::string path = dir.file("items.itm");
    writeFile(path, "\xEF\xBB\xBF# \xC3\x89lan/\r\nline 2\r\n");
    ChannelTable channels(SystemCalls::real());
    channels.openInput(1, path);
    EXPECT_EQ(channels.inputForm(1).encoding, kUtf8);
    EXPECT_TRUE(channels.inputForm(1).byteOrderMark);
    EXPECT_EQ(nextLine(channels, 1), "# \xC3\x89lan/");
    EXPECT_EQ(nextLine(channels, 1), "line 2");
    channels.rewind(1);
    std::string line;
    unsigned long long at = 0;
    ASSERT_TRUE(channels.readLineHolding(1, '#', line, at));
    EXPECT_EQ(line, "# \xC3\x89lan/");
    EXPECT_EQ(at, 3u);
}

// An output made in a form with the mark starts with it, before its first line.
TEST(EncodingDetector, OutputStartsWithTheByteOrderMarkOfItsForm)
{
    TempDir dir;
    TextForm withMark;
    withMark.encoding = kUtf8;
    withMark.byteOrderMark = true;
    {
        ChannelTable channels(SystemCalls::real());
        channels.openOutput(1, dir.file("marked"), LineEnd::CrLf, withMark);
        channels.writeLine(1, "\xC3\xA9");
        channels.openOutput(2, dir.file("plain"), LineEnd::CrLf, TextForm{});
        channels.writeLine(2, "e");
        channels.putOutputsInPlace();
    }
    EXPECT_BYTES_EQ("\xEF\xBB\xBF\xC3\xA9\r\n", readFile(dir.file("marked")));
    EXPECT_BYTES_EQ("e\r\n", readFile(dir.file("plain")));
}

namespace {

// A read of the deciding pass that fails.
class FailingReadAt : public SystemCalls {
public:
    long readAt(int, void*, unsigned long, long long) override { return -EIO; }
};

} // namespace

TEST(EncodingDetector, AReadFailureWhileDecidingFailsTheOpen)
{
    TempDir dir;
    writeFile(dir.file("items.itm"), "# Abies alba/\r\n");
    FailingReadAt calls;
    ChannelTable channels(calls);
    EXPECT_EQ(failureKind([&] { channels.openInput(1, dir.file("items.itm")); }), ErrorKind::DeviceIo);
    EXPECT_FALSE(channels.isOpen(1));
}

// The form and the Windows-1252 fit are the whole file's, even where its
// first byte of 0x80 and above, or its first character that Windows-1252
// lacks, lies past the first block read (128 KiB).
TEST(EncodingDetector, TheWholeFileDecidesPastTheFirstBlock)
{
    std::string ascii = "# Abies alba/\r\n";
    while (ascii.size() < 200 * 1024)
        ascii += "plain description text\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
        bool fits; // asked of a UTF-8 file only
    };
    const Case cases[] = {
        {"a Windows-1252 byte after the first block", ascii + "\xE9t\xE9\r\n", kCp1252, true},
        {"a UTF-8 character after the first block", ascii + "\xC3\xA9t\xC3\xA9\r\n", kUtf8, true},
        {"a UTF-8 character that Windows-1252 lacks after the first block", ascii + "\xE2\x86\x92\r\n", kUtf8,
         false},
        {"one that Windows-1252 lacks after one it has in the first block",
         "\xC3\xA9" + ascii + "\xE2\x86\x92\r\n", kUtf8, false},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(dir.file("items.itm"), c.bytes);
        ChannelTable channels(SystemCalls::real());
        channels.openInput(1, dir.file("items.itm"));
        EXPECT_EQ(channels.inputForm(1).encoding, c.encoding);
        EXPECT_FALSE(channels.inputForm(1).plainAscii);
        if (c.encoding == kUtf8) {
            EXPECT_EQ(!channels.inputWindows1252Lack(1).has_value(), c.fits);
        }
    }
}
