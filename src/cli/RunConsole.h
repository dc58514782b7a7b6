#pragma once

#include "core/common/Failure.h"
#include "core/common/RunReport.h"

#include <string>
#include <utility>
#include <vector>

namespace ombrix {

// How one command prints its run and which exit status it ends with. The
// messages are printed as the window shows them; a run that fails adds the
// line "ombrixutils: COMMAND: PATH: REASON" that a script can read, naming
// the file concerned and the system's reason; a run that succeeds after a
// warning ends with 3 under --strict.
class RunConsole {
public:
    struct Choices {
        // --quiet: the closing message is left out.
        bool quiet = false;
        // --strict: a warning makes a successful run end with 3.
        bool strict = false;
        // An output goes to standard output: the closing message goes to
        // standard error.
        bool closingToError = false;
    };

    RunConsole(std::string command, Choices choices);

    // The run's input files, as given: a failure that names none of its own
    // concerns the first; a pipe given as one is told apart from an output.
    void setInputs(std::vector<std::string> inputs) { m_inputs = std::move(inputs); }
    // A path that messages show as shown (a private file that stands for
    // standard output, shown as "-").
    void showPathAs(std::string path, std::string shown);

    void message(const RunMessage& message);
    // A warning of the command line's own (MoveNew's file left unchanged).
    void warned() { m_warned = true; }

    // The exit status of a run that ended with result; prints the failure
    // line from its failure, or from the check that stopped it.
    int finish(const RunResult& result);
    // Prints "ombrixutils: COMMAND: PATH: REASON".
    void printFailureLine(const std::string& path, const std::string& reason) const;

private:
    std::string shown(std::string text) const;
    std::string reasonFor(const Failure& failure) const;

    std::string m_command;
    Choices m_choices;
    std::vector<std::string> m_inputs;
    std::vector<std::pair<std::string, std::string>> m_shownPaths;
    bool m_warned = false;
};

// A tool's report that hands its messages to the console.
template <typename Report>
class ConsoleReport : public Report {
public:
    explicit ConsoleReport(RunConsole& console) : m_console(console) {}
    void message(const RunMessage& message) override { m_console.message(message); }

protected:
    RunConsole& m_console;
};

} // namespace ombrix
