// The leading-number value: any text gives a 16-bit value or an overflow,
// blanks, tabs and line feeds anywhere change nothing, and a value written
// out reads back as itself.
#include "FuzzCheck.h"

#include "core/common/Failure.h"
#include "core/common/NumberText.h"

#include <cstdint>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int value = valueOf(text);

    std::string spread;
    const char ignored[] = {' ', '\t', '\n'};
    for (std::size_t i = 0; i < text.size(); ++i)
        spread.append(1, ignored[i % 3]).append(1, text[i]);
    FUZZ_CHECK(valueOf(spread) == value);

    if (value != 40000)
        FUZZ_CHECK(valueOf(std::to_string(value)) == value);
    return 0;
}
