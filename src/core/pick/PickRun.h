#pragma once

#include "core/common/RunContext.h"
#include "core/common/RunReport.h"
#include "core/pick/PickSelection.h"

#include <optional>
#include <string>
#include <vector>

namespace ombrix {

class ChannelTable;
class Failure;
class PickReport;

// A Pick selection as the window's buttons drive it. In keyboard mode each
// Enter takes one typed line (the first one opens the files) and Finish
// closes the selection; in file mode OK runs the whole selection from the
// numbers file. Paths and lines are as typed (UTF-8). A selection is spread
// over several presses and its files stay open between them, so the run
// keeps the context it is given, and with it the selection's channels; they
// are closed when the selection ends, by its closing message, a check or a
// failure, and at the latest with the run.
class PickRun {
public:
    // Where the selection stands, as its front end shows it.
    enum class Stage {
        // No selection: the next Enter or OK starts one.
        Ready,
        // Numbers are being taken: a typed line, or the numbers file.
        Taking,
        // A keyboard selection has its files open between two Enters.
        Open,
        // The selection has closed with its message; only leaving the
        // window (startAfresh) leads on.
        Closed,
    };

    PickRun(RunContext context, PickReport& report);
    PickRun(const PickRun&) = delete;
    PickRun& operator=(const PickRun&) = delete;

    // The context the selections run in.
    const RunContext& context() const { return m_context; }

    // Enter: Succeeded when the line was taken and the selection goes on.
    RunResult enter(const std::string& itemsPath, const std::string& typedLine);
    // Finish, with the text still in the box (empty when none).
    RunResult finish(const std::string& itemsPath, const std::string& typedLine);
    // A whole keyboard selection: each line entered, then Finish.
    RunResult runKeyboard(const std::string& itemsPath, const std::vector<std::string>& typedLines);
    // OK in file mode.
    RunResult runNumbersFile(const std::string& itemsPath, const std::string& numbersPath);

    // Where the selections write Pikitems; empty (as at the start): beside
    // the Items file, as the window writes it.
    void setOutputPath(const std::string& outputPath) { m_outputPath = outputPath; }

    // True when the next Enter opens the files (the open marker "0").
    bool filesNeedOpening() const { return m_needsOpening; }
    // A selection whose files are no longer open starts afresh at the next Enter.
    void forgetClosedSelection();
    bool filesOpen() const { return m_selection.filesOpen(); }
    Stage stage() const { return m_stage; }
    // The window is left after a closed selection: the next visit is ready.
    void startAfresh() { m_stage = Stage::Ready; }

private:
    // The steps of Enter for a typed line; false when they ended the selection.
    bool takeTypedLine(const std::string& itemsPath, const std::string& typedLine);
    // The files of a selection and the head of Pikitems; false when a check
    // ended the selection. numbersPath is null in keyboard mode.
    bool openFiles(const std::string& itemsPath, const std::string* numbersPath);
    RunResult closeSelection();
    // A check (or, given one, a failure) ended the selection.
    RunResult endSelection(std::optional<Failure> failure = std::nullopt);
    // Inside a catch: the failure reported, and the selection ended by it.
    RunResult endSelectionByFailure();
    void reportFailure(const Failure& failure);
    // A check that ends the selection: its message shown and kept for the result.
    void stopAt(const RunMessage& check);

    RunContext m_context;
    ChannelTable& m_channels;
    PickReport& m_report;
    PickSelection m_selection;
    std::string m_outputPath;
    bool m_needsOpening = true;
    Stage m_stage = Stage::Ready;
    std::optional<RunMessage> m_pathCheck;
};

} // namespace ombrix
