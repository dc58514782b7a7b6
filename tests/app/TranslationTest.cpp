// The texts a user reads go through Qt's translation: a translation installed
// changes what the command line and the windows show.
#include "cli/CommandParser.h"
#include "cli/UsageError.h"
#include "core/tools/ToolList.h"
#include "windows/launcher/LauncherWindow.h"
#include "support/WindowSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>

#include <map>
#include <string>
#include <utility>

using namespace ombrix;
using namespace ombrix::test;

namespace {

// A few translated texts, standing for a translation loaded from a file.
class SomeTranslations : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        static const std::map<std::pair<std::string, std::string>, QString> texts = {
            {{"ombrix::CommandLine", "%1 is missing"}, QStringLiteral("%1 fehlt")},
            {{"ombrix::ToolList", "ITEMS"}, QStringLiteral("POSTEN")},
            {{"ombrix::ToolList", "A straight list, one name a line."}, QStringLiteral("Eine schlichte Liste.")},
            {{"ombrix::ToolList", "Names"}, QStringLiteral("Namen")},
            {{"ombrix::LauncherWindow", "E&xit"}, QStringLiteral("&Beenden")},
        };
        const auto found = texts.find({context, sourceText});
        return found == texts.end() ? QString() : found->second;
    }
    bool isEmpty() const override { return false; }
};

std::string usageErrorOf(const char* command)
{
    try {
        CommandParser(tool(command)).parse({QString::fromLatin1(command)});
    } catch (const UsageError& error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST(Translation, TheCommandLineAndTheWindowsShowTheInstalledTranslation)
{
    SomeTranslations german;
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    const std::string usageError = usageErrorOf("names");
    const std::string help = CommandParser(tool("names")).help();
    auto launcher = std::make_unique<LauncherWindow>();
    const std::string option = child<QRadioButton>(launcher.get(), "optNames")->text().toStdString();
    const std::string exit = child<QPushButton>(launcher.get(), "cmdExit")->text().toStdString();
    QCoreApplication::removeTranslator(&german);

    // The command line's own sentence with the list's argument name in it.
    EXPECT_EQ(usageError, "POSTEN fehlt");
    EXPECT_NE(help.find("Eine schlichte Liste."), std::string::npos) << help;
    // A text with no translation stays as it is.
    EXPECT_NE(help.find("Usage: ombrixutils names [--straight-list]"), std::string::npos) << help;
    EXPECT_EQ(option, "Namen");
    EXPECT_EQ(exit, "&Beenden");

    EXPECT_EQ(usageErrorOf("names"), "ITEMS is missing");
    launcher = std::make_unique<LauncherWindow>();
    EXPECT_EQ(child<QRadioButton>(launcher.get(), "optNames")->text().toStdString(), "Names");
    EXPECT_EQ(child<QPushButton>(launcher.get(), "cmdExit")->text().toStdString(), "E&xit");
}
