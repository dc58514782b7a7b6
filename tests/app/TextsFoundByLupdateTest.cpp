// Every text the windows and the command line ask Qt to translate is one that
// lupdate finds in the sources, under the context it is asked under: a text
// lupdate misses (a tr() in a class without Q_OBJECT, a context that is not
// written out) could never be translated.
#include "cli/CommandParser.h"
#include "cli/UsageError.h"
#include "core/tools/ToolList.h"
#include "windows/help/HelpTextAccessible.h"
#include "windows/help/HelpTexts.h"
#include "windows/help/HelpWindow.h"
#include "windows/launcher/LauncherWindow.h"
#include "windows/movenew/ChooseNameWindow.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include <set>
#include <string>
#include <utility>

using namespace ombrix;

namespace {

using Text = std::pair<std::string, std::string>;

// The (context, source) of every text asked for while it is installed.
class RecordingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArrayView(context).startsWith("ombrix::"))
            asked.insert({context, sourceText});
        return {};
    }
    bool isEmpty() const override { return false; }

    mutable std::set<Text> asked;
};

// The text of a <source>, where lupdate writes a control character as
// <byte value="xd"/>.
std::string sourceText(QXmlStreamReader& xml)
{
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"source") {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.hasError())
            break;
    }
    return text.toStdString();
}

// The texts of lupdate's file, by context.
std::set<Text> textsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::set<Text> texts;
    QXmlStreamReader xml(&file);
    std::string context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText().toStdString();
        else if (xml.name() == u"source")
            texts.insert({context, sourceText(xml)});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

} // namespace

TEST(Translation, EveryTextAskedForIsFoundByLupdate)
{
    RecordingTranslator recording;
    ASSERT_TRUE(QCoreApplication::installTranslator(&recording));
    {
        LauncherWindow launcher;
        // Makes every tool window.
        launcher.openFile(QStringLiteral("/nowhere/trees.itm"));
        for (const HelpDefinition& definition : helpDefinitions()) {
            HelpWindow help(definition);
            // The help text's spoken name.
            QObject* text = help.findChild<QObject*>(QString::fromLatin1(HelpTextAccessible::kHolderName));
            ASSERT_NE(text, nullptr);
            QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name);
        }
        ChooseNameWindow choose;
        for (const ToolSpec& tool : toolList()) {
            CommandParser parser(tool);
            parser.help();
            EXPECT_THROW(parser.parse({QString::fromStdString(tool.command)}), UsageError);
        }
    }
    QCoreApplication::removeTranslator(&recording);

    const std::set<Text> found = textsOf(QStringLiteral(OMBRIX_LUPDATE_TEXTS));
    EXPECT_TRUE(recording.asked.contains({"ombrix::LauncherWindow", "Ombrix utilities.  April 2007.  Pelmark"}));
    for (const Text& text : recording.asked)
        EXPECT_TRUE(found.contains(text)) << text.first << ": " << text.second;
}
