#pragma once

#include <functional>
#include <string>
#include <vector>

class QString;

namespace ombrix {

struct RunMessage;

// The one way the program shows a message box or sounds the beep. A message
// box is modal, titled "OmbrixUtils", with the text, one OK button and no
// icon; the caller resumes when OK is pressed.
//
// In recording mode (tests, benchmarks) nothing is shown: every text and
// every beep is recorded in order and each message is answered with OK.
class Messages {
public:
    static constexpr const char* kTitle = "OmbrixUtils";
    // How a beep stands in the record.
    static constexpr const char* kBeep = "\a";

    // text is UTF-8; a CR LF in it starts a new line in the box.
    static void show(const std::string& text);
    static void beep();
    // A run's message: its beep, if any, then its box.
    static void report(const RunMessage& message);
    // A run's message whose box holds a check box (captioned checkBox) under
    // the text; true when the user ticked it before OK.
    static bool reportWithCheckBox(const RunMessage& message, const std::string& checkBox);

    static void startRecording();
    // In recording mode, how the next check boxes are answered, in order
    // (true: ticked); those beyond stay unticked.
    static void answerCheckBoxes(std::vector<bool> ticked);
    static void stopRecording();
    // The messages and beeps since recording started or was last taken.
    static std::vector<std::string> takeRecord();
    // Called with each message as it is recorded, before the caller resumes.
    static void onRecordedMessage(std::function<void(const std::string&)> handler);

    // The text as a box shows it: CR LF and a lone CR start new lines.
    static QString displayText(const std::string& text);
};

} // namespace ombrix
