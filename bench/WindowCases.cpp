#include "WindowCases.h"

#include "windows/launcher/LauncherWindow.h"
#include "windows/common/Messages.h"
#include "corpus/CorpusGenerator.h"
#include "support/BenchClock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace ombrix::bench {

namespace {

template <typename T>
T* control(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return found;
}

// One run through a tool's window: the text boxes filled in, the buttons
// pressed in turn; the run ends with a closing message that begins with
// closing (none when it is empty), and the button after, if any, is pressed
// once it has.
struct WindowRun {
    const char* option;
    std::vector<std::pair<const char*, std::string>> boxes;
    std::vector<const char*> buttons;
    std::string closing;
    const char* after = nullptr;
};

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Opens the tool as the user does, unless it is open, and makes its run.
// When timed, the clock runs from the first button to the closing message
// (to the end of the last button without one).
void runThroughWindow(LauncherWindow& launcher, const WindowRun& run, bool timed)
{
    ProgramWindow* tool = launcher.toolWindow(QString::fromLatin1(run.option));
    if (!tool->isVisible()) {
        control<QAbstractButton>(&launcher, run.option)->click();
        control<QAbstractButton>(&launcher, "cmdOK")->click();
    }
    while (!tool->windowHandle() || !tool->windowHandle()->isExposed())
        QApplication::processEvents();
    QApplication::processEvents();
    for (const auto& [box, text] : run.boxes)
        control<QLineEdit>(tool, box)->setText(QString::fromStdString(text));

    if (timed) {
        const std::string closing = run.closing;
        Messages::onRecordedMessage([closing](const std::string& text) {
            if (!closing.empty() && startsWith(text, closing))
                BenchClock::stop();
        });
        BenchClock::restart();
    }
    for (const char* button : run.buttons)
        control<QAbstractButton>(tool, button)->click();
    if (timed && run.closing.empty())
        BenchClock::stop();
    Messages::onRecordedMessage(nullptr);

    const std::vector<std::string> record = Messages::takeRecord();
    const bool ended = run.closing.empty() ? record.empty() : record.size() == 1 && startsWith(record[0], run.closing);
    if (!ended)
        throw std::runtime_error(std::string("the run through ") + run.option + " did not end as expected" +
                                 (record.empty() ? std::string() : ": " + record.back()));
    if (run.after)
        control<QAbstractButton>(tool, run.after)->click();
}

// A folder of the case's own beside the corpus, removed afterwards.
class OwnFolder {
public:
    enum Making { Made, LeftToTheCase };
    OwnFolder(const CorpusLayout& corpus, const std::string& what, Making making = Made)
        : m_path(corpus.folder + "/" + what + "-" + std::to_string(::getpid()))
    {
        if (making == Made)
            std::filesystem::create_directory(m_path);
    }
    ~OwnFolder() { std::filesystem::remove_all(m_path); }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

using Boxes = std::vector<std::pair<const char*, std::string>>;

// The timed run after a first one, not timed, on a small input of a folder
// of its own: it has the window draw everything once, which a session does
// only once (the fonts loaded, the letters drawn, a list's scroll bar shown:
// its list takes more rows than it shows), and leaves the output of the
// corpus's run to be replaced as the core alone replaces it.
void warmThenTime(const WindowRun& run, const Boxes& warm, const Boxes& timed)
{
    LauncherWindow launcher;
    launcher.show();
    WindowRun withBoxes = run;
    withBoxes.boxes = warm;
    runThroughWindow(launcher, withBoxes, false);
    withBoxes.boxes = timed;
    runThroughWindow(launcher, withBoxes, true);
}

const std::string kTinyItems = "*SHOW: Few\r\n# Abies alba/\r\nA tree.\r\n# Picea abies/\r\nAnother.\r\n";
const WindowRun kNamesRun{"optNames", {}, {"cmdOK"}, "Your output file is: "};
const WindowRun kTwoColRun{"optTwoCol", {}, {"cmdOK"}, "Your output file is: "};
// The range over all items, from Enter to the end of Finish.
const WindowRun kPickRun{"optPick", {}, {"cmdEnter", "cmdFinish"}, "Your output file is:", "cmdCancel"};
// The pair of sorted files that share a quarter of their names: every name
// replaced joins the list.
const WindowRun kMixRun{"optMix", {}, {"cmdOK"}, "Your output files are ", "cmdCancel"};

void runNamesWindow(const CorpusLayout& corpus)
{
    OwnFolder warm(corpus, "names-window");
    writeBytes(warm.file("items.itm"), kTinyItems);
    warmThenTime(kNamesRun, {{"txtPathname", warm.file("items.itm")}}, {{"txtPathname", corpus.itemsFile()}});
}

void runTwoColWindow(const CorpusLayout& corpus)
{
    OwnFolder warm(corpus, "twocol-window");
    writeBytes(warm.file("report.txt"), "Abies alba ~ (Pinaceae) p. 1\r\nPicea abies ~ (Pinaceae) p. 2\r\n");
    warmThenTime(kTwoColRun, {{"txtPathname", warm.file("report.txt")}}, {{"txtPathname", corpus.report()}});
}

// Enough rows for the list's scroll bar.
constexpr int kWarmUpRows = 60;

void runPickWindow(const CorpusLayout& corpus)
{
    OwnFolder warm(corpus, "pick-window");
    CorpusGenerator(1).writeItemsFile(warm.file("items.itm"), kWarmUpRows);
    warmThenTime(kPickRun, {{"txtPathname", warm.file("items.itm")}, {"txtNumbers", "1-" + std::to_string(kWarmUpRows)}},
                 {{"txtPathname", corpus.itemsFile()}, {"txtNumbers", corpus.allItemsRange()}});
}

void runMixWindow(const CorpusLayout& corpus, const std::string& donor, const std::string& recipient)
{
    OwnFolder warm(corpus, "mix-window");
    CorpusGenerator(1).writeMixPair(warm.file("donor.itm"), warm.file("recip.itm"), 4 * kWarmUpRows,
                                    CorpusGenerator::kShortItems);
    warmThenTime(kMixRun, {{"txtDonor", warm.file("donor.itm")}, {"txtRecip", warm.file("recip.itm")}},
                 {{"txtDonor", donor}, {"txtRecip", recipient}});
}

// MoveNew's folder, made afresh (a run changes it) before the clock starts:
// every FILE.new has its FILE, so the run ends without a question or a
// message, its three lists full.
void runMoveNewWindow(const CorpusLayout& corpus)
{
    OwnFolder warm(corpus, "movenew-window-warm", OwnFolder::LeftToTheCase);
    CorpusGenerator(1).makeMoveNewFolder(warm.path(), kWarmUpRows);
    OwnFolder folder(corpus, "movenew-window", OwnFolder::LeftToTheCase);
    CorpusGenerator(static_cast<std::uint64_t>(corpus.items)).makeMoveNewFolder(folder.path(), corpus.moveNewFiles());
    warmThenTime({"optMovenew", {}, {"cmdOK"}, "", "cmdCancel"}, {{"txtPath", warm.path()}},
                 {{"txtPath", folder.path()}});
}

// Accepts a message box once it has painted itself.
class BoxCloser : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                QTimer::singleShot(0, box, &QMessageBox::accept);
        return false;
    }
};

// One real message box over the launcher, from the call that shows it until
// it has been painted and closed: what a window's run may spend on its
// closing message. A first box, not timed, loads what a box needs once.
void runMessageBox(const CorpusLayout&)
{
    LauncherWindow launcher;
    launcher.show();
    launcher.activateWindow();
    while (!launcher.windowHandle() || !launcher.windowHandle()->isExposed())
        QApplication::processEvents();
    QApplication::processEvents();
    BoxCloser closer;
    QApplication::instance()->installEventFilter(&closer);
    Messages::stopRecording();
    Messages::show("Your output file is: /home/user/Names.txt");
    BenchClock::restart();
    Messages::show("Your output file is: /home/user/Names.txt");
    BenchClock::stop();
    Messages::startRecording();
}

ToolCase windowCase(const char* name, const char* tool, std::function<void(const CorpusLayout&)> run,
                    const char* core)
{
    ToolCase c;
    c.name = name;
    c.tool = tool;
    c.windows = true;
    c.run = run;
    c.relativeTo = core;
    c.relativeLimit = 1.5;
    c.allowance = "message box";
    // Each run makes new outputs, as the case it is set beside does.
    if (const ToolCase* base = findToolCase(core))
        c.outputs = base->outputs;
    return c;
}

} // namespace

std::vector<ToolCase> windowCases()
{
    std::vector<ToolCase> cases;
    ToolCase box;
    box.name = "message box";
    box.tool = "Messages";
    box.windows = true;
    box.run = runMessageBox;
    cases.push_back(box);
    cases.push_back(windowCase("names window", "Names", runNamesWindow, "names two columns"));
    cases.push_back(windowCase("twocol window", "TwoCol", runTwoColWindow, "twocol"));
    ToolCase pick = windowCase("pick window", "Pick", runPickWindow, "pick ascending");
    pick.memoryNote = "not flat by design, the list holds one row per item taken";
    cases.push_back(pick);
    cases.push_back(windowCase(
        "mix window", "Mix", [](const CorpusLayout& c) { runMixWindow(c, c.donor(), c.recipient()); }, "mix"));
    cases.push_back(windowCase(
        "mix window, short items", "Mix",
        [](const CorpusLayout& c) { runMixWindow(c, c.shortDonor(), c.shortRecipient()); }, "mix short items"));
    ToolCase movenew = windowCase("movenew window", "MoveNew", runMoveNewWindow, "movenew");
    movenew.memoryNote = "not flat by design, the three lists hold a row per file each";
    cases.push_back(movenew);
    return cases;
}

} // namespace ombrix::bench
