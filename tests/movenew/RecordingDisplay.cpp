/*
 * Records what a MoveNew run reports and answers its questions from a queue. Calls that change a
 * list go both to that list and to the shared log, so a test can check the final rows as well as
 * the order of events.
 */
#include "RecordingDisplay.h"

#include "core/movenew/TargetChoices.h"

#include <gtest/gtest.h>

namespace ombrix::test {

namespace {

const char* nameOf(MoveNewReport::List list)
{
    switch (list) {
    case MoveNewReport::List::New:
        return "new";
    case MoveNewReport::List::Mid:
        return "mid";
    case MoveNewReport::List::Old:
        break;
    }
    return "old";
}

} // namespace

// The listing is kept by reference and must outlive the display.
RecordingDisplay::RecordingDisplay(const FolderListing& files, std::deque<std::string> answers)
    : m_files(files), m_answers(std::move(answers))
{
}

std::vector<std::string>& RecordingDisplay::rows(List list)
{
    return list == List::New ? newRows : list == List::Mid ? midRows : oldRows;
}

void RecordingDisplay::appendRow(List list, const std::string& text)
{
    rows(list).push_back(text);
    log.push_back(std::string(nameOf(list)) + " + " + text);
}

void RecordingDisplay::clearRows(List list)
{
    rows(list).clear();
    log.push_back(std::string(nameOf(list)) + " cleared");
}

void RecordingDisplay::installStarting() { log.push_back("installing"); }

void RecordingDisplay::message(const RunMessage& message)
{
    messages.push_back((message.beepFirst ? "\a" : "") + message.text());
}

std::string RecordingDisplay::chooseTarget(const TargetQuestion& question)
{
    const std::string& baseName = question.baseName;
    asked.push_back(baseName);
    offered.push_back(question.choices);
    EXPECT_EQ(question.choices, targetChoices(baseName, question.newName, m_files));
    EXPECT_EQ(question.text, targetQuestion(baseName));
    log.push_back("asked " + baseName);
    // Called after the question is logged and before an answer is taken, so a test can change
    // things while the question is open.
    if (onQuestion)
        onQuestion(baseName);
    // Taking the front of an empty queue is undefined behaviour, so the test is marked failed and
    // the run still gets a name.
    if (m_answers.empty()) {
        ADD_FAILURE() << "no answer for " << baseName;
        return baseName + ".new";
    }
    std::string answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

} // namespace ombrix::test
