#pragma once

#include "core/movenew/MoveNewReport.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ombrix {
class FolderListing;
}

namespace ombrix::test {

// A MoveNew display without widgets: it keeps the three lists, a log of what
// the run told it in order, and answers the choose-target question from a
// queue, noting each base name asked and the entries offered with it, which
// it checks against those the dialog shows.
class RecordingDisplay : public MoveNewReport {
public:
    RecordingDisplay(const FolderListing& files, std::deque<std::string> answers = {});

    std::vector<std::string> newRows;
    std::vector<std::string> midRows;
    std::vector<std::string> oldRows;
    std::vector<std::string> log;
    std::vector<std::string> asked;
    std::vector<std::vector<std::string>> offered;
    // The messages, each with "\a" in front when a beep came first.
    std::vector<std::string> messages;
    // Runs while the question is up, before it is answered.
    std::function<void(const std::string& baseName)> onQuestion;

    void appendRow(List list, const std::string& text) override;
    void clearRows(List list) override;
    void installStarting() override;
    void message(const RunMessage& message) override;
    std::string chooseTarget(const TargetQuestion& question) override;

private:
    std::vector<std::string>& rows(List list);

    const FolderListing& m_files;
    std::deque<std::string> m_answers;
};

} // namespace ombrix::test
