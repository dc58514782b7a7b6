/*
 * Reads whole numbers from typed text and writes them with a sign place, the same under every
 * locale. Reading copies the longest numeric start, converts it to a double, rounds it and narrows
 * it to 16 bits; the printing functions all rest on appendSignPlaceNumber.
 */
#include "core/common/NumberText.h"

#include "core/common/Failure.h"
#include "core/common/Int16.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace ombrix {

std::int16_t leadingNumberValue(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    // Blanks inside a number go as well: "1 2" reads as 12.
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            compact += c;

    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    std::string number;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-'))
        number += compact[i++];
    bool digits = false;
    while (i < compact.size() && isDigit(compact[i])) {
        number += compact[i++];
        digits = true;
    }
    if (i < compact.size() && compact[i] == '.') {
        number += compact[i++];
        while (i < compact.size() && isDigit(compact[i])) {
            number += compact[i++];
            digits = true;
        }
    }
    // A lone sign or point ends here as 0, while ".5" and "5." count as numbers.
    if (!digits)
        return 0;
    if (i < compact.size() && (compact[i] == 'e' || compact[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-'))
            exponent += compact[j++];
        // An exponent without digits is left off: "2e+" reads as 2.
        if (j < compact.size() && isDigit(compact[j])) {
            while (j < compact.size() && isDigit(compact[j]))
                exponent += compact[j++];
            number += exponent;
        }
    }
    // The decimal point is "." whatever the user's locale: strtod would stop
    // at it under a locale that writes a comma.
    double value = 0;
    // std::from_chars takes a minus sign but no plus.
    const char* first = number.data() + (number.front() == '+' ? 1 : 0);
    if (std::from_chars(first, number.data() + number.size(), value).ec == std::errc::result_out_of_range) {
        // Only a negative exponent makes a value too small to hold, which is 0.
        if (number.find("e-") == std::string::npos)
            throw Failure(ErrorKind::Overflow);
        value = 0;
    }
    // A coarse bound that keeps the cast below defined; the exact limit waits for the rounding,
    // since 32767.4 still fits.
    if (!std::isfinite(value) || value < -40000.0 || value > 40000.0)
        throw Failure(ErrorKind::Overflow);
    // std::nearbyint follows the thread's rounding mode, so half to even is set for it (2.5 gives
    // 2, 3.5 gives 4) and the caller's mode is put back at once.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(saved);
    return checkedInt16(static_cast<long long>(rounded));
}

std::string printedNumber(long value) { return signPlaceNumber(value) + " "; }

std::string signPlaceNumber(long value)
{
    std::string text;
    appendSignPlaceNumber(text, value);
    return text;
}

void appendSignPlaceNumber(std::string& text, long value)
{
    text.push_back(value < 0 ? '-' : ' ');
    // Digits of the magnitude; unsigned so that the lowest long has one too.
    const unsigned long magnitude = value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    // The largest 64-bit magnitude has 20 digits, so std::to_chars can't run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    text.append(digits, static_cast<std::size_t>(end - digits));
}

} // namespace ombrix
