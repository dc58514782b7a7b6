// The Names run on any Items file: it ends in exactly the failure that its
// input calls for (PageFailures.h) or writes one name for every item line, numbered in order, each name with all
// its characters, on pages whose rows keep their columns.
#include "FuzzCheck.h"
#include "FuzzRuns.h"
#include "PageFailures.h"

#include "core/common/RunContext.h"
#include "core/common/CharacterRules.h"
#include "core/common/Failure.h"
#include "core/common/ItemsFile.h"
#include "core/common/Blanks.h"
#include "core/common/NumberText.h"
#include "core/names/NamesList.h"
#include "support/ReferenceLines.h"

using namespace ombrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::RunInput input = fuzz::runInput(data, size);
    const int format = input.straightList ? NamesList::StraightList : NamesList::TwoColumn;
    const fuzz::RunResult result = fuzz::runTool(
        input, "/f/items", "/f/Names.txt",
        [&](RunContext& context) { NamesList().write(context, "/f/items", format, input.namesPerColumn); },
        {ErrorKind::InvalidArgument, ErrorKind::SubscriptOutOfRange});
    // UTF-16 is refused on opening (runTool checks the message).
    FUZZ_CHECK(result.kind != 0 || !fuzz::isUtf16(input.file));
    if (!fuzz::isUtf16(input.file))
        FUZZ_CHECK(result.kind == fuzz::namesFailure(fuzz::textOf(input.file), fuzz::formOf(input.file).encoding,
                                                     input.straightList, input.namesPerColumn));
    if (result.kind)
        return 0;
    const std::vector<std::string>& out = result.output;
    FUZZ_CHECK(out.size() >= 6 && out[2] == "Taxon list   items   1/2/2003");

    const TextEncoding encoding = fuzz::formOf(input.file).encoding;
    std::vector<std::string> names;
    for (const std::string& line : test::referenceLines(fuzz::textOf(input.file)))
        if (isItemLine(line))
            names.emplace_back(namePortion(trimBlanks(line), encoding));
    FUZZ_CHECK(out.size() >= 8 && out[out.size() - 2].empty());
    FUZZ_CHECK(out.back() == "Number of names =  " + printedNumber(static_cast<long>(names.size())));
    const std::vector<std::string> body(out.begin() + 6, out.end() - 2);

    if (input.straightList) {
        FUZZ_CHECK(body.size() == names.size() || body.size() == names.size() + 1);
        for (std::size_t k = 0; k < body.size(); ++k) {
            if (k == names.size()) {
                FUZZ_CHECK(body[k] == "    ");
                break;
            }
            // A letter and a full stop are parted from what follows; then
            // the parts hold the name, with a blank for each part missing.
            std::string name = names[k];
            if (characterAt(name, 1, encoding) == "." && characterAt(name, 2, encoding) != " ")
                name.insert(characterPrefixSize(name, 2, encoding), 1, ' ');
            FUZZ_CHECK(body[k].substr(0, 6) == padRight(" " + std::to_string(k + 1), 6));
            FUZZ_CHECK(trimTrailingBlanks(body[k].substr(6)) == trimTrailingBlanks(name));
        }
    } else {
        for (const std::string& row : body)
            FUZZ_CHECK(row == "\f" || row == " " || fuzz::isPageRow(row, 4, encoding));
    }
    return 0;
}
