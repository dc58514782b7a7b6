/*
 * Works out, from the input text and settings alone, the failure a page run must end in, so that a
 * fuzz target can compare it with what the tool did. One scan per tool walks the lines and returns
 * at the first that breaks a rule; both share the tests for a full page and an overflowing page
 * size. The whole-run function reads the typed number first and passes only a usable one on to its
 * callback.
 */
#include "PageFailures.h"

#include "core/common/CharacterRules.h"
#include "core/common/Failure.h"
#include "core/common/Blanks.h"
#include "core/common/NumberText.h"
#include "support/ReferenceLines.h"

namespace ombrix::fuzz {

namespace {

constexpr int kPageRoom = 200;

bool pageFull(int names, int namesPerColumn) { return namesPerColumn <= 0 && names > kPageRoom; }
bool pageSizeOverflows(int namesPerColumn) { return 2 * namesPerColumn < -32768; }

} // namespace

int namesFailure(const std::string& text, TextEncoding encoding, bool straightList, int namesPerColumn)
{
    int names = 0;
    for (const std::string& line : test::referenceLines(text)) {
        if (line.find('#') == std::string::npos)
            continue;
        // The name counts before its length is tested, so a 201st name that is also too short
        // gives SubscriptOutOfRange.
        if (pageFull(++names, namesPerColumn))
            return ErrorKind::SubscriptOutOfRange;
        const std::size_t characters = characterCount(trimBlanks(line), encoding);
        if (characters < 3 || (!straightList && characters == 3))
            return ErrorKind::InvalidArgument;
        if (pageSizeOverflows(namesPerColumn))
            return ErrorKind::Overflow;
    }
    return 0;
}

int twoColFailure(const std::string& text, int namesPerColumn)
{
    int names = 0;
    for (const std::string& line : test::referenceLines(text)) {
        const std::string_view trimmed = trimBlanks(line);
        const std::size_t mark = trimmed.find('~');
        if (mark == std::string_view::npos)
            continue;
        const std::string_view suffix = trimLeadingBlanks(trimmed.substr(mark + 1));
        // Only the first ")" matters: "(x)" has it last and fails, while "(a) b)" has it at index
        // 2 of 6 characters and passes.
        const std::size_t bracket = suffix.find(')');
        if (bracket != std::string_view::npos && bracket + 1 == suffix.size())
            return ErrorKind::InvalidArgument;
        if (pageFull(++names, namesPerColumn))
            return ErrorKind::SubscriptOutOfRange;
        if (pageSizeOverflows(namesPerColumn))
            return ErrorKind::Overflow;
    }
    return 0;
}

int expectedPageRunFailure(const std::string& namesPerColumn, const std::function<int(int)>& inputFailure)
{
    int value;
    try {
        value = leadingNumberValue(namesPerColumn);
    } catch (const Failure& failure) {
        return failure.kind();
    }
    return value > 100 ? kTooManyPerColumn : inputFailure(value);
}

} // namespace ombrix::fuzz
