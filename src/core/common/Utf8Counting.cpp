#include "core/common/Utf8Counting.h"

#include "core/common/Utf8Sequences.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define OMBRIX_UTF8_AVX2 1
#endif

namespace ombrix {

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// The lead bytes (0xC0 and above) of a text, eight at a time.
unsigned long long leadBytes(std::string_view bytes)
{
    unsigned long long count = 0;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        // One bit a lead byte, summed by the multiplication.
        const std::uint64_t leads = (word & (word << 1) & kHighBits) >> 7;
        count += (leads * 0x0101010101010101ull) >> 56;
    }
    for (; at < bytes.size(); ++at)
        count += static_cast<unsigned char>(bytes[at]) >= 0xC0 ? 1 : 0;
    return count;
}

#ifdef OMBRIX_UTF8_AVX2

// Each 32 bytes are checked against the 16 bytes before them at once (the
// nibble-table method of Keiser and Lemire): three table look-ups, by the
// high and low half of the byte before and by the high half of the byte
// itself, give bits for every fault that pair can show; their AND is a fault
// when non-zero. A third or fourth byte of a sequence is then checked
// against the lead two or three bytes back.
namespace avx2 {

constexpr std::uint8_t kTooShort = 1 << 0;   // a lead, then no continuation
constexpr std::uint8_t kTooLong = 1 << 1;    // ASCII, then a continuation
constexpr std::uint8_t kOverlong3 = 1 << 2;  // E0 80..9F
constexpr std::uint8_t kTooLarge = 1 << 3;   // F4 90..BF, F5..FF
constexpr std::uint8_t kSurrogate = 1 << 4;  // ED A0..BF
constexpr std::uint8_t kOverlong2 = 1 << 5;  // C0, C1
constexpr std::uint8_t kTooLarge1000 = 1 << 6;
constexpr std::uint8_t kOverlong4 = 1 << 6;  // F0 80..8F
constexpr std::uint8_t kTwoContinuations = 1 << 7;
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoContinuations;

__attribute__((target("avx2"))) inline __m256i table(std::uint8_t a0, std::uint8_t a1, std::uint8_t a2,
                                                     std::uint8_t a3, std::uint8_t a4, std::uint8_t a5,
                                                     std::uint8_t a6, std::uint8_t a7, std::uint8_t a8,
                                                     std::uint8_t a9, std::uint8_t a10, std::uint8_t a11,
                                                     std::uint8_t a12, std::uint8_t a13, std::uint8_t a14,
                                                     std::uint8_t a15)
{
    return _mm256_setr_epi8(
        static_cast<char>(a0), static_cast<char>(a1), static_cast<char>(a2), static_cast<char>(a3),
        static_cast<char>(a4), static_cast<char>(a5), static_cast<char>(a6), static_cast<char>(a7),
        static_cast<char>(a8), static_cast<char>(a9), static_cast<char>(a10), static_cast<char>(a11),
        static_cast<char>(a12), static_cast<char>(a13), static_cast<char>(a14), static_cast<char>(a15),
        static_cast<char>(a0), static_cast<char>(a1), static_cast<char>(a2), static_cast<char>(a3),
        static_cast<char>(a4), static_cast<char>(a5), static_cast<char>(a6), static_cast<char>(a7),
        static_cast<char>(a8), static_cast<char>(a9), static_cast<char>(a10), static_cast<char>(a11),
        static_cast<char>(a12), static_cast<char>(a13), static_cast<char>(a14), static_cast<char>(a15));
}

// The bytes of input moved up by n places, the last n of previous in front.
template <int n>
__attribute__((target("avx2"))) inline __m256i before(__m256i input, __m256i previous)
{
    return _mm256_alignr_epi8(input, _mm256_permute2x128_si256(previous, input, 0x21), 16 - n);
}

struct Checker {
    __m256i byte1High;
    __m256i byte1Low;
    __m256i byte2High;
    __m256i lowNibble;
    __m256i previous;
    __m256i faults;

    __attribute__((target("avx2"))) Checker()
    {
        byte1High = table(kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong,
                          kTwoContinuations, kTwoContinuations, kTwoContinuations, kTwoContinuations,
                          kTooShort | kOverlong2, kTooShort, kTooShort | kOverlong3 | kSurrogate,
                          kTooShort | kTooLarge | kTooLarge1000 | kOverlong4);
        constexpr std::uint8_t large = kCarry | kTooLarge | kTooLarge1000;
        byte1Low = table(kCarry | kOverlong3 | kOverlong2 | kOverlong4, kCarry | kOverlong2, kCarry, kCarry,
                         kCarry | kTooLarge, large, large, large, large, large, large, large, large,
                         large | kSurrogate, large, large);
        constexpr std::uint8_t cont = kTooLong | kOverlong2 | kTwoContinuations;
        byte2High = table(kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
                          cont | kOverlong3 | kTooLarge1000 | kOverlong4, cont | kOverlong3 | kTooLarge,
                          cont | kSurrogate | kTooLarge, cont | kSurrogate | kTooLarge, kTooShort, kTooShort,
                          kTooShort, kTooShort);
        lowNibble = _mm256_set1_epi8(0x0F);
        previous = _mm256_setzero_si256();
        faults = _mm256_setzero_si256();
    }

    // Every block is checked, ASCII too: in text with accents here and
    // there a test for ASCII blocks is mispredicted so often that it cost
    // three times what it saved.
    __attribute__((target("avx2"))) void check(__m256i input)
    {
        const __m256i previous1 = before<1>(input, previous);
        const __m256i high1 = _mm256_and_si256(_mm256_srli_epi16(previous1, 4), lowNibble);
        const __m256i low1 = _mm256_and_si256(previous1, lowNibble);
        const __m256i high2 = _mm256_and_si256(_mm256_srli_epi16(input, 4), lowNibble);
        const __m256i pairs =
            _mm256_and_si256(_mm256_and_si256(_mm256_shuffle_epi8(byte1High, high1), _mm256_shuffle_epi8(byte1Low, low1)),
                             _mm256_shuffle_epi8(byte2High, high2));
        // A continuation after a continuation is right exactly where a lead
        // two or three bytes back asks for it.
        const __m256i third = _mm256_subs_epu8(before<2>(input, previous), _mm256_set1_epi8(static_cast<char>(0xE0 - 0x80)));
        const __m256i fourth = _mm256_subs_epu8(before<3>(input, previous), _mm256_set1_epi8(static_cast<char>(0xF0 - 0x80)));
        const __m256i wanted = _mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(static_cast<char>(0x80)));
        faults = _mm256_or_si256(faults, _mm256_xor_si256(wanted, pairs));
        previous = input;
    }
};

__attribute__((target("avx2,popcnt"))) inline unsigned leadsIn(__m256i input)
{
    const unsigned high = static_cast<unsigned>(_mm256_movemask_epi8(input));
    const unsigned second = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_add_epi8(input, input)));
    return static_cast<unsigned>(__builtin_popcount(high & second));
}

// The bytes of 0xCC and above, kept for the whole text.
__attribute__((target("avx2"))) inline __m256i longerLeads(__m256i input)
{
    const __m256i floor = _mm256_set1_epi8(static_cast<char>(kLowestExtendingLead));
    return _mm256_cmpeq_epi8(_mm256_max_epu8(input, floor), input);
}

__attribute__((target("avx2,popcnt"))) bool count(std::string_view text, unsigned long long& sequences, bool& longer)
{
    Checker checker;
    unsigned long long leads = 0;
    __m256i longerSeen = _mm256_setzero_si256();
    const char* p = text.data();
    std::size_t left = text.size();
    for (; left >= 32; p += 32, left -= 32) {
        const __m256i input = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        checker.check(input);
        leads += leadsIn(input);
        longerSeen = _mm256_or_si256(longerSeen, longerLeads(input));
    }
    // The last bytes padded with ASCII, and a block of ASCII after them: a
    // sequence that the end cuts is one that ASCII follows.
    alignas(32) char last[32] = {};
    std::memcpy(last, p, left);
    const __m256i input = _mm256_load_si256(reinterpret_cast<const __m256i*>(last));
    checker.check(input);
    leads += leadsIn(input);
    longerSeen = _mm256_or_si256(longerSeen, longerLeads(input));
    checker.check(_mm256_setzero_si256());
    if (!_mm256_testz_si256(checker.faults, checker.faults))
        return false;
    sequences += leads;
    longer = longer || !_mm256_testz_si256(longerSeen, longerSeen);
    return true;
}

} // namespace avx2

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    return has;
}

#endif

} // namespace

// Qt's validation takes runs of ASCII many bytes at a time: on text with
// accents about twice as fast as one sequence at a time.
bool countWellFormedUtf8Portably(std::string_view text, unsigned long long& sequences, bool& longer)
{
    if (!QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8())
        return false;
    sequences += leadBytes(text);
    longer = longer || std::any_of(text.begin(), text.end(), [](char c) {
                 return static_cast<unsigned char>(c) >= kLowestExtendingLead;
             });
    return true;
}

bool countWellFormedUtf8(std::string_view text, unsigned long long& sequences, bool& longer)
{
#ifdef OMBRIX_UTF8_AVX2
    if (hasAvx2())
        return avx2::count(text, sequences, longer);
#endif
    return countWellFormedUtf8Portably(text, sequences, longer);
}

} // namespace ombrix
