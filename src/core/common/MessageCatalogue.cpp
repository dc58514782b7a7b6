/*
 * Turns a message id and its arguments into the words a user reads. The id picks a row of a
 * constant table by its position, Qt translates the row's English text, and only then are the
 * arguments put into the numbered places, so a translation may move or repeat them. The order of
 * the table is checked while compiling, which lets the lookup do without a search or a failure
 * path. Nothing is kept here between calls; beyond the table, the result depends on the
 * translations installed in the Qt application.
 */
#include "core/common/MessageCatalogue.h"

#include "core/common/NumberText.h"

#include <QCoreApplication>

#include <iterator>

namespace ombrix {

namespace {

// Qt finds a translation by context and source text together, so this must stay equal to the
// literal in the QT_TRANSLATE_NOOP marks of the table. A difference raises no error: the messages
// would just come out in English.
constexpr char kContext[] = "ombrix::Messages";

// One row of the table. The lookup reads the text alone; the id is there so that catalogueComplete
// can check that the row stands at its own position.
struct CatalogueEntry {
    MessageId id;
    // The English words and also the key of their translation: changing even a blank here loses
    // the translations made for the old text.
    const char* text;
};

// Each text the runs show, written once; the blanks are part of the texts.
constexpr CatalogueEntry kCatalogue[] = {
    {MessageId::OwnText, "%1"},
    {MessageId::FileAlreadyOpen, QT_TRANSLATE_NOOP("ombrix::Messages",
                                                   "Input or output file already open and cannot be accessed")},
    {MessageId::CannotFindInputFile, QT_TRANSLATE_NOOP("ombrix::Messages", "I cannot find input file %1")},
    {MessageId::CannotFindPath, QT_TRANSLATE_NOOP("ombrix::Messages", "I cannot find %1")},
    {MessageId::CannotFindAnInputFile, QT_TRANSLATE_NOOP("ombrix::Messages", "I cannot find an input file")},
    {MessageId::ErrorNumber, QT_TRANSLATE_NOOP("ombrix::Messages", "Error number  %1")},
    {MessageId::ErrorNumberLastNameRead,
     QT_TRANSLATE_NOOP("ombrix::Messages", "Error number  %1\r\nLast name read:  %2\r\nTry shortening next line")},
    {MessageId::DonorIsEmpty, QT_TRANSLATE_NOOP("ombrix::Messages", "%1 is empty")},
    {MessageId::NoMoreOrderWarnings, QT_TRANSLATE_NOOP("ombrix::Messages", "Show no more order warnings in this run")},
    {MessageId::OrderWarningsNotShown,
     QT_TRANSLATE_NOOP("ombrix::Messages", "%1 more items out of order were not shown.")},
    {MessageId::OutputFileIs, QT_TRANSLATE_NOOP("ombrix::Messages", "Your output file is: %1")},
    {MessageId::PickOutputFileIs, QT_TRANSLATE_NOOP("ombrix::Messages", "Your output file is:  %1")},
    {MessageId::MixOutputFilesAre, QT_TRANSLATE_NOOP("ombrix::Messages", "Your output files are %1 and %2")},
    {MessageId::Utf16Refused,
     QT_TRANSLATE_NOOP("ombrix::Messages", "%1 is UTF-16 text, which the tools do not read. Save it as UTF-8 and run "
                                           "again, for example with: iconv -f UTF-16 -t UTF-8 %2 > %3")},
    {MessageId::Utf16Reason, QT_TRANSLATE_NOOP("ombrix::Messages", "UTF-16 text, which the tools do not read")},
    {MessageId::EncodingConflictStrayByte,
     QT_TRANSLATE_NOOP("ombrix::Messages", "%1 is %2 and holds %3: it cannot be mixed into %4, which is %5")},
    {MessageId::EncodingConflictCharacter,
     QT_TRANSLATE_NOOP("ombrix::Messages",
                       "%1 is %2 and holds %3, which Windows-1252 lacks: it cannot be mixed into %4, which is %5")},
    {MessageId::StrayByteOnLine,
     QT_TRANSLATE_NOOP("ombrix::Messages", "byte 0x%1 on line %2, which is not UTF-8 text")},
    {MessageId::CharacterOnLine, QT_TRANSLATE_NOOP("ombrix::Messages", "U+%1 (%2) on line %3")},
    {MessageId::TargetQuestion,
     QT_TRANSLATE_NOOP("ombrix::Messages", "%1 does not exist, so do you wish to proceed?\r\n\nIf not select "
                                           "%1.new.\r\n\nOtherwise select the intended target.")},
    {MessageId::PathnameRequired, QT_TRANSLATE_NOOP("ombrix::Messages", "Pathname required")},
    {MessageId::PathnameRequiredForItems, QT_TRANSLATE_NOOP("ombrix::Messages", "Pathname required for items")},
    {MessageId::PathnameRequiredForNumbers, QT_TRANSLATE_NOOP("ombrix::Messages", "Pathname required for numbers")},
    {MessageId::NamesPerColumnOver100, QT_TRANSLATE_NOOP("ombrix::Messages", "Names per column must not exceed 100")},
    {MessageId::OutOfOrder, QT_TRANSLATE_NOOP("ombrix::Messages", "%1 out of order in %2")},
    {MessageId::ItemNotFound,
     QT_TRANSLATE_NOOP("ombrix::Messages", "Item number %1 not found.\r\nFile only contains %2 items.")},
    {MessageId::ImproperRange, QT_TRANSLATE_NOOP("ombrix::Messages", "Improper range:  %1")},
    {MessageId::EnterAPath, QT_TRANSLATE_NOOP("ombrix::Messages", "You must enter a path")},
    {MessageId::NoNewFiles, QT_TRANSLATE_NOOP("ombrix::Messages", "There are no *.New files")},
    {MessageId::CannotFindThePath, QT_TRANSLATE_NOOP("ombrix::Messages", "I cannot find the path")},
    {MessageId::MoveNewErrorNumber, QT_TRANSLATE_NOOP("ombrix::Messages", "Error number %1")},
    {MessageId::ReasonInvalidArgument,
     QT_TRANSLATE_NOOP("ombrix::Messages", "invalid argument (a line that cannot be cut as the tool cuts it)")},
    {MessageId::ReasonOverflow, QT_TRANSLATE_NOOP("ombrix::Messages", "overflow (a count past 32767)")},
    {MessageId::ReasonSubscriptOutOfRange,
     QT_TRANSLATE_NOOP("ombrix::Messages", "subscript out of range (more names than a page holds)")},
    {MessageId::ReasonBadFileName, QT_TRANSLATE_NOOP("ombrix::Messages", "bad file name")},
    {MessageId::ReasonFileNotFound, QT_TRANSLATE_NOOP("ombrix::Messages", "file not found")},
    {MessageId::ReasonFileAlreadyOpen,
     QT_TRANSLATE_NOOP("ombrix::Messages", "already open as another file of this run")},
    {MessageId::ReasonDeviceIo, QT_TRANSLATE_NOOP("ombrix::Messages", "input/output error")},
    {MessageId::ReasonDiskFull, QT_TRANSLATE_NOOP("ombrix::Messages", "disk full")},
    {MessageId::ReasonInputPastEnd, QT_TRANSLATE_NOOP("ombrix::Messages", "input past end of file (no item line)")},
    {MessageId::ReasonPathFileAccess, QT_TRANSLATE_NOOP("ombrix::Messages", "path or file access error")},
    {MessageId::ReasonPathNotFound, QT_TRANSLATE_NOOP("ombrix::Messages", "path not found")},
    {MessageId::ReasonErrorNumber, QT_TRANSLATE_NOOP("ombrix::Messages", "error number %1")},
    {MessageId::ReasonInputNotAFile,
     QT_TRANSLATE_NOOP("ombrix::Messages", "a pipe or a device, not a file: this input is read more than once")},
    {MessageId::ReasonOutputNotAFile,
     QT_TRANSLATE_NOOP("ombrix::Messages", "not a regular file: an output is put in place under its name (-o - "
                                           "writes to standard output)")},
    {MessageId::LeftUnchanged, QT_TRANSLATE_NOOP("ombrix::Messages", "left unchanged: %1")},
    {MessageId::AnswerNotOffered,
     QT_TRANSLATE_NOOP("ombrix::Messages", "--choose answers %1, which is not among the entries offered (%2)")},
    {MessageId::NoAnswerNoTerminal,
     QT_TRANSLATE_NOOP("ombrix::Messages", "no answer given with --choose %1=ANSWER, and no terminal to ask on")},
    {MessageId::NoAnswerRead, QT_TRANSLATE_NOOP("ombrix::Messages", "no answer read")},
    {MessageId::ChooseNotAsked, QT_TRANSLATE_NOOP("ombrix::Messages", "no .new file of that name was asked about")},
    {MessageId::MustChooseAFile, QT_TRANSLATE_NOOP("ombrix::Messages", "You must choose a file")},
};

// Every id has its row, in the order of the ids.
constexpr bool catalogueComplete()
{
    // Count stands last in MessageId, so its value is the number of ids before it. The loop below
    // can't find a row missing at the end, as the rows that are there would still match.
    if (std::size(kCatalogue) != static_cast<std::size_t>(MessageId::Count))
        return false;
    // Two rows swapped keep the size right, but each id would then show the other's text.
    for (std::size_t i = 0; i < std::size(kCatalogue); ++i)
        if (kCatalogue[i].id != static_cast<MessageId>(i))
            return false;
    return true;
}
// A mistake in the table stops the build, so catalogueText needs no check at run time.
static_assert(catalogueComplete());

// The id serves as the index, so it must be a real message: Count would read one row past the end.
const char* catalogueText(MessageId id) { return kCatalogue[static_cast<std::size_t>(id)].text; }

} // namespace

// A place is a percent sign and one digit from 1 to 9, so "%10" is the first argument followed by
// "0". "%0" and a percent sign before anything else are copied as they stand.
std::string withArguments(std::string_view words, const std::vector<std::string>& arguments)
{
    // One pass, so that an argument holding "%2" is shown as it is.
    std::string text;
    text.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The zero byte stands for "nothing follows": a percent sign at the very end fails the
        // digit test and is copied like other bytes.
        const char next = i + 1 < words.size() ? words[i + 1] : '\0';
        if (words[i] == '%' && next >= '1' && next <= '9') {
            const std::size_t index = static_cast<std::size_t>(next - '1');
            // A place with no argument to fill it disappears from the text: "%1 is empty" without
            // arguments gives " is empty". Arguments that no place names are ignored.
            if (index < arguments.size())
                text += arguments[index];
            // Steps onto the digit, and the loop's own step then passes it; without this "%1"
            // would leave a "1" after the argument.
            ++i;
        } else {
            text += words[i];
        }
    }
    return text;
}

std::string translatedText(const char* context, const char* source, const std::vector<std::string>& arguments)
{
    // The source is translated with its places still open, so one translation serves whatever the
    // arguments are. They are added after the change to UTF-8, because a trip through a QString
    // would replace bytes that are not valid UTF-8, as a file name may hold.
    return withArguments(QCoreApplication::translate(context, source).toStdString(), arguments);
}

std::string messageText(MessageId id, const std::vector<std::string>& arguments)
{
    // OwnText has a row too, "%1", so a ready-made text takes the same path through withArguments
    // and comes out unchanged.
    const char* source = catalogueText(id);
    // A text made elsewhere is no catalogue text: nothing to translate.
    if (id == MessageId::OwnText)
        return withArguments(source, arguments);
    return translatedText(kContext, source, arguments);
}

// The text ends in two blanks and the sign place adds a third for a positive kind: 6 gives "Error
// number   6", while -1 would give "Error number  -1".
std::string errorNumberText(int kind) { return messageText(MessageId::ErrorNumber, {signPlaceNumber(kind)}); }

} // namespace ombrix
