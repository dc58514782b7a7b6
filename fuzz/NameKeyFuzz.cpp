// Mix's name key: formed as its definition says or refused with kind 5, and
// ordered as a total order.
#include "FuzzCheck.h"

#include "core/common/Failure.h"
#include "core/common/ItemsFile.h"
#include "core/common/Blanks.h"
#include "core/mix/NameKey.h"

#include <cstdint>
#include <optional>
#include <string>

using namespace ombrix;

namespace {

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool startsKey(const std::string& text, std::size_t i)
{
    return i + 1 < text.size() && isCapital(text[i]) && ((text[i + 1] >= 'a' && text[i + 1] <= 'z') || text[i + 1] == '.');
}

std::optional<std::string> keyOf(const std::string& line)
{
    try {
        return makeNameKey(line, TextEncoding::Windows1252);
    } catch (const Failure& failure) {
        FUZZ_CHECK(failure.kind() == ErrorKind::InvalidArgument);
        return std::nullopt;
    }
}

int sign(int v) { return (v > 0) - (v < 0); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\r');
    const std::string first = input.substr(0, cut);
    const std::string second = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    const std::optional<std::string> key = keyOf(first);
    const std::string_view trimmed = trimBlanks(first);
    if (trimmed.size() < 3) {
        FUZZ_CHECK(!key);
        return 0;
    }
    // The name portion with a blank in front of its first "<": the key is
    // its end from the first capital followed by a small letter or a point.
    std::string text(namePortion(trimmed, TextEncoding::Windows1252));
    if (const std::size_t comment = text.find('<'); comment != std::string::npos)
        text.insert(comment, 1, ' ');
    std::size_t start = 0;
    while (start < text.size() && !startsKey(text, start))
        ++start;
    if (start >= text.size()) {
        FUZZ_CHECK(!key);
    } else {
        FUZZ_CHECK(key && *key == text.substr(start));
    }

    FUZZ_CHECK(compareNameKeys(first, first, TextEncoding::Windows1252) == 0);
    FUZZ_CHECK(sign(compareNameKeys(first, second, TextEncoding::Windows1252)) == -sign(compareNameKeys(second, first, TextEncoding::Windows1252)));
    FUZZ_CHECK((compareNameKeys(first, second, TextEncoding::Windows1252) == 0) == (first == second));
    return 0;
}
