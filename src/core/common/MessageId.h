#pragma once

namespace ombrix {

// What a run tells its user, as data: the front end turns an id and its
// arguments into words through the message catalogue (messageText), so that
// the runs never build the texts a user reads.
enum class MessageId {
    // A text put together from catalogue texts by a front end (one argument,
    // shown as it is, not translated again): Mix's closing message with the
    // number of warnings not shown.
    OwnText,
    // The failure reports.
    FileAlreadyOpen,
    // The path of the input.
    CannotFindInputFile,
    // The path opened last (Pick).
    CannotFindPath,
    // Mix: either input.
    CannotFindAnInputFile,
    // The failure kind with its sign place.
    ErrorNumber,
    // TwoCol: the failure kind with its sign place, the last name line read.
    ErrorNumberLastNameRead,
    // Mix: the donor's path.
    DonorIsEmpty,
    // Mix's window: the check box of an order warning, and the line added to
    // the closing message when warnings were not shown (their number).
    NoMoreOrderWarnings,
    OrderWarningsNotShown,
    // The closing messages: the output's path (Names, TwoCol; Pick's text has
    // two blanks after its colon); Mix: the merged file's, the remainder's.
    OutputFileIs,
    PickOutputFileIs,
    MixOutputFilesAre,
    // A UTF-16 input refused: the path as typed, the path and the output's
    // path as shell words; the reason in a few words.
    Utf16Refused,
    Utf16Reason,
    // Mix's donor holds what the merged file's encoding cannot: the donor's
    // path and encoding, what it holds (one of the next two), the
    // recipient's path and encoding.
    EncodingConflictStrayByte,
    EncodingConflictCharacter,
    // A stray byte (two hex digits) and its line; a character (its code,
    // the character) and its line.
    StrayByteOnLine,
    CharacterOnLine,
    // MoveNew's question for a .new file whose FILE is missing: FILE.
    TargetQuestion,
    // The checks: the pathname boxes left empty, names per column.
    PathnameRequired,
    PathnameRequiredForItems,
    PathnameRequiredForNumbers,
    NamesPerColumnOver100,
    // The warnings: Mix's name key (UTF-8) and the input's path; Pick's item
    // number and the number of items.
    OutOfOrder,
    ItemNotFound,
    // Pick: the range as typed.
    ImproperRange,
    // MoveNew's own: a path missing, no .new file, a path not found, and a
    // failure kind by its number, without a sign place.
    EnterAPath,
    NoNewFiles,
    CannotFindThePath,
    MoveNewErrorNumber,
    // The command line's failure line: a failure kind's reason in words,
    // for a failure the system gave none for (the last: the kind's number);
    // a pipe or device given as an input read twice, or as an output.
    ReasonInvalidArgument,
    ReasonOverflow,
    ReasonSubscriptOutOfRange,
    ReasonBadFileName,
    ReasonFileNotFound,
    ReasonFileAlreadyOpen,
    ReasonDeviceIo,
    ReasonDiskFull,
    ReasonInputPastEnd,
    ReasonPathFileAccess,
    ReasonPathNotFound,
    ReasonErrorNumber,
    ReasonInputNotAFile,
    ReasonOutputNotAFile,
    // The command line's MoveNew: a .new file left as it is, and why (its
    // name as messages show it, the answer given, the entries offered); a
    // --choose NAME that no question asked about.
    LeftUnchanged,
    AnswerNotOffered,
    NoAnswerNoTerminal,
    NoAnswerRead,
    ChooseNotAsked,
    // MoveNew's choice of a target, asked with none chosen (the dialog, the
    // terminal).
    MustChooseAFile,
    // The number of ids, not one of them.
    Count,
};

} // namespace ombrix
