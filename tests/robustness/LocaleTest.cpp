#include <gtest/gtest.h>

#include "core/common/NumberText.h"
#include "support/TestSupport.h"

#include <clocale>
#include <cstdlib>
#include <string>

namespace ombrix::test {
namespace {

// The program runs in the user's locale (the toolkit sets it at start), and
// one that writes a decimal comma must not change how typed numbers read.
TEST(Locale, DecimalCommaLocaleReadsNumbersAlike)
{
    TempDir dir;
    const std::string made = dir.file("de_DE.UTF-8");
    if (std::system(("localedef -i de_DE -f UTF-8 '" + made + "' >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << "no German locale can be made here";
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* oldPath = std::getenv("LOCPATH");
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("LOCPATH", dir.path().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    const std::pair<const char*, int> cases[] = {
        {"61.5", 62}, {"60.5", 60}, {"1.5", 2}, {"2.5", 2}, {"-1.5", -2}, {"+7.6", 8},
        {".5", 0}, {"1e2", 100}, {"2.5e1", 25}, {"1e-999", 0}, {"61,5", 61},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(leadingNumberValue(text), value);
    }

    std::setlocale(LC_ALL, saved.c_str());
    if (oldPath)
        setenv("LOCPATH", savedPath.c_str(), 1);
    else
        unsetenv("LOCPATH");
}

} // namespace
} // namespace ombrix::test
