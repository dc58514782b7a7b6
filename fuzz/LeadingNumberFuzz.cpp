// The leading-number value: any text gives the value worked out here on its
// own (through the C library's strtod), a 16-bit value or an overflow;
// blanks, tabs and line feeds anywhere change nothing, and a value written
// out reads back as itself.
#include "FuzzCheck.h"

#include "core/common/Failure.h"
#include "core/common/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace ombrix;

namespace {

// The value, or 40000 for an overflow (no 16-bit value).
int valueOf(const std::string& text)
{
    try {
        return leadingNumberValue(text);
    } catch (const Failure& failure) {
        FUZZ_CHECK(failure.kind() == ErrorKind::Overflow);
        return 40000;
    }
}

// The same value worked out another way: the blanks, tabs and line feeds
// taken out, the start made only of the characters a decimal number may
// hold read by strtod (the fuzzer runs in the C locale, whose point is "."),
// then rounded half to even; 40000 where that is beyond 16 bits.
int independentValue(const std::string& text)
{
    std::string number;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        if (std::string_view("+-.0123456789eE").find(c) == std::string_view::npos)
            break;
        number += c;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(value) || std::fabs(value) > 40000)
        return 40000;
    const double rounded = std::nearbyint(value);
    return rounded < -32768 || rounded > 32767 ? 40000 : static_cast<int>(rounded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int value = valueOf(text);
    FUZZ_CHECK(value == independentValue(text));

    std::string spread;
    const char ignored[] = {' ', '\t', '\n'};
    for (std::size_t i = 0; i < text.size(); ++i)
        spread.append(1, ignored[i % 3]).append(1, text[i]);
    FUZZ_CHECK(valueOf(spread) == value);

    if (value != 40000)
        FUZZ_CHECK(valueOf(std::to_string(value)) == value);
    return 0;
}
