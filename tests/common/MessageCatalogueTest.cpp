/*
 * Checks, byte for byte, the wording that messageText builds from a MessageId and its arguments,
 * and that RunMessage::text() gives the same. A table of cases covers blanks, line ends and odd
 * arguments, and a loop asks for a text for the whole range of ids. The last test puts a
 * translator into the application and takes it out again, so the same id is looked up with and
 * without a translation. That test needs a QCoreApplication to exist before it runs.
 */
#include "core/common/MessageCatalogue.h"
#include "core/common/RunReport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <string>
#include <vector>

using namespace ombrix;

namespace {

struct TextCase {
    const char* name;
    MessageId id;
    std::vector<std::string> arguments;
    std::string text;
};

// A translation of one text, standing for one loaded from a file later.
class OneTranslation : public QTranslator {
public:
    // The source text still has its %1, so the argument is put in after the lookup and one
    // translation serves whatever path is named. The null string returned otherwise tells Qt that
    // there is no translation here.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // The views compare characters; comparing the const char pointers themselves would compare
        // addresses.
        if (QByteArrayView(context) == "ombrix::Messages" && QByteArrayView(sourceText) == "I cannot find %1")
            return QStringLiteral("Je ne trouve pas %1");
        return {};
    }
    // A QTranslator with no file loaded calls itself empty; this one has its text in code.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(MessageCatalogue, TextsWithTheirBlanksAndArguments)
{
    // Arguments must go in together: putting them in one after another would take the %2 inside
    // "50%2" for a place and give "50/d/%1 out of order in /d/%1". The lone byte 0xE9 would not
    // survive a conversion from UTF-8 to QString and back.
    const std::vector<TextCase> cases = {
        {"already open", MessageId::FileAlreadyOpen, {}, "Input or output file already open and cannot be accessed"},
        {"input not found", MessageId::CannotFindInputFile, {"/d/TREES.ITM"}, "I cannot find input file /d/TREES.ITM"},
        {"closing message", MessageId::OutputFileIs, {"/d/Names.txt"}, "Your output file is: /d/Names.txt"},
        {"Pick's closing message, two blanks", MessageId::PickOutputFileIs, {"/d/Pikitems"},
         "Your output file is:  /d/Pikitems"},
        {"Mix's closing message", MessageId::MixOutputFilesAre, {"/d/A.new", "/d/B.new"},
         "Your output files are /d/A.new and /d/B.new"},
        {"error number with its sign place", MessageId::ErrorNumber, {" 61"}, "Error number   61"},
        {"MoveNew's error number", MessageId::MoveNewErrorNumber, {"61"}, "Error number 61"},
        {"TwoCol's failure, lines apart by CR LF", MessageId::ErrorNumberLastNameRead, {" 5", "Abies alba"},
         "Error number   5\r\nLast name read:  Abies alba\r\nTry shortening next line"},
        {"Pick's warning", MessageId::ItemNotFound, {"12", "7"},
         "Item number 12 not found.\r\nFile only contains 7 items."},
        {"bytes that are not UTF-8 kept", MessageId::CannotFindPath, {"/d/caf\xE9"}, "I cannot find /d/caf\xE9"},
        {"a %2 in an argument is shown as it is", MessageId::OutOfOrder, {"50%2", "/d/%1"},
         "50%2 out of order in /d/%1"},
        {"a text of its own", MessageId::OwnText, {"100% done"}, "100% done"},
        {"an argument used twice", MessageId::TargetQuestion, {"TREES.ITM"},
         "TREES.ITM does not exist, so do you wish to proceed?\r\n\nIf not select TREES.ITM.new.\r\n\n"
         "Otherwise select the intended target."},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(messageText(c.id, c.arguments), c.text);
        // The outer parentheses keep the preprocessor from splitting the macro's argument at the
        // comma inside the braces.
        EXPECT_EQ((RunMessage{.id = c.id, .arguments = c.arguments}.text()), c.text);
    }
}

TEST(MessageCatalogue, EveryIdHasAText)
{
    // Relies on the ids running from 0 to Count without gaps. The arguments matter for OwnText,
    // whose text is nothing but its argument.
    for (int id = 0; id < static_cast<int>(MessageId::Count); ++id) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(messageText(static_cast<MessageId>(id), {"x", "y"}).empty());
    }
}

TEST(MessageCatalogue, TextsGoThroughTheInstalledTranslation)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    OneTranslation french;
    QCoreApplication::installTranslator(&french);
    // Both texts are fetched while the translator is installed; the second has no translation and
    // falls back to the English one.
    const std::string translated = messageText(MessageId::CannotFindPath, {"/d/caf\xE9"});
    const std::string untouched = messageText(MessageId::FileAlreadyOpen);
    QCoreApplication::removeTranslator(&french);
    EXPECT_EQ(translated, "Je ne trouve pas /d/caf\xE9");
    EXPECT_EQ(untouched, "Input or output file already open and cannot be accessed");
    // The id translated above reads English again, so a text must not be kept from an earlier
    // call.
    EXPECT_EQ(messageText(MessageId::CannotFindPath, {"/d/x"}), "I cannot find /d/x");
}
