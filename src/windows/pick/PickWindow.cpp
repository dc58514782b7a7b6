/*
 * Lets the user pick items by typed numbers or from a numbers file, through one PickRun that lives
 * as long as the window and so keeps its state between presses. The buttons pass the text of both
 * boxes to the run, which reports back through the PickReport overrides: these fill the list, move
 * the wait label and refresh the controls. Enabled states and the open marker are copies of the
 * run's state, so they have to be refreshed after the run changes. Only a failed outcome sends the
 * user back to the launcher from enter, finish or pickFromFile.
 */
#include "windows/pick/PickWindow.h"

#include "windows/common/ActivationAndCommandGates.h"
#include "windows/common/AccessibleNames.h"
#include "windows/common/FormControls.h"
#include "windows/common/Messages.h"
#include "windows/common/Navigator.h"
#include "windows/common/PathBox.h"
#include "windows/common/ToolWindows.h"
#include "core/tools/ToolList.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

namespace ombrix {

namespace {

constexpr int kWaitInView = 3120;
// This exceeds the 7830 twips of the window's width, so the label is out of sight here without
// being hidden.
constexpr int kWaitOutOfView = 8000;
// The caption above the numbers box in each mode, translated where it is set.
const char* const kKeyboardInfo = QT_TRANSLATE_NOOP("ombrix::PickWindow", "         Enter item numbers");
const char* const kFileInfo = QT_TRANSLATE_NOOP("ombrix::PickWindow", "Pathname of file for item numbers");
const QString kTypedPathStart = QStringLiteral("C:\\");

} // namespace

// The run receives *this before the control pointers are set, so reports can be handled only once
// buildControls has finished. The open marker is set after that call because it is stored on the
// Enter button.
PickWindow::PickWindow(Navigator& navigator, RunMachine machine, QWidget* parent)
    : ProgramWindow(parent), m_navigator(navigator), m_run(RunContext(machine), *this)
{
    setObjectName(tool("pick").windowName);
    setWindowTitle(tr("Pick"));
    setBackColour(this, Colours::Cyan);
    setClientGeometryTwips(3540, 2670, 7830, 5550);
    buildControls();
    showOpenMarker();
    m_pathname->setFocus();
}

void PickWindow::buildControls()
{
    const QFont title = formFont(Fonts::Bookman, 20.25, false, QFont::Light);
    const QFont caption = formFont(Fonts::Bookman, 9.75, false, QFont::Light);
    const QFont sans = formFont(Fonts::SansSerif, 9.75);
    const QFont buttonFont = formFont(Fonts::System, 9.75, true);

    makeLabel(this, QStringLiteral("Label1"), tr("Pick"), 360, 120, 1815, 495, Colours::DarkRed, title);
    QLabel* sourceInfo = makeLabel(this, QStringLiteral("lblSourceInfo"),
                                   tr("Pathname of items file for input"), 1920, 480, 3375, 375,
                                   Colours::DarkRed, caption);
    m_pathname = makeTextBox(this, QStringLiteral("txtPathname"), kTypedPathStart, 1560, 840, 3975, 375);
    nameAfterLabel(m_pathname, sourceInfo);
    enablePathEditing(m_pathname, QStringLiteral("items"));

    QLabel* selected = makeLabel(this, QStringLiteral("Label3"), tr("Items selected"), 5280, 1320, 1815,
                                 255, Colours::DarkRed, caption);
    m_picked = makeList(this, QStringLiteral("lstPicked"), 4920, 1560, 2415, 3375);
    nameAfterLabel(m_picked, selected);

    m_choice = makeFrame(this, QStringLiteral("fraChoice"), tr("Input from"), 960, 1560, 1935, 1215);
    setBackColour(m_choice, Colours::White);
    setForeColour(m_choice, Colours::Purple);
    m_choice->setFont(sans);
    m_keyboard = makeOption(m_choice, QStringLiteral("optKeyboard"), tr("Keyboard"), 240, 360, 1215, 255);
    m_file = makeOption(m_choice, QStringLiteral("optFile"), tr("File"), 240, 720, 1215, 255);
    for (QRadioButton* option : {m_keyboard, m_file}) {
        option->setFont(sans);
        setBackColour(option, Colours::White);
        // The frame's purple is for its caption; the options keep black text.
        setForeColour(option, 0x00000000);
    }
    // Checked before the handlers are connected, so chooseKeyboard does not run. The controls
    // below are therefore made in their keyboard state: the keyboard caption, an empty numbers box
    // and, further down, a hidden OK.
    m_keyboard->setChecked(true);

    m_wait = makeLabel(this, QStringLiteral("lblWait"), tr("Please wait while program is running"),
                       kWaitOutOfView, 1920, 1695, 615, Colours::Red, sans);

    // Made before the controls it lies beneath.
    m_keyboardShape = makeShape(this, QStringLiteral("shpKeyboard"), 600, 3120, 3735, 1335, Colours::LightCyan);
    m_numberInfo = makeLabel(this, QStringLiteral("lblNumberInfo"), tr(kKeyboardInfo), 720, 3240, 3495, 255,
                             Colours::DarkRed, caption);
    m_numbers = makeTextBox(this, QStringLiteral("txtNumbers"), QString(), 720, 3480, 3375, 285);
    nameAfterLabel(m_numbers, m_numberInfo);

    m_enter = makeButton(this, QStringLiteral("cmdEnter"), tr("&Enter"), 1920, 3960, 1335, 375);
    // Finish spans 1200 to 2175 and OK 1080 to 2055 in the same row. They overlap, so the two
    // modes must show one and hide the other.
    m_finish = makeButton(this, QStringLiteral("cmdFinish"), tr("&Finish"), 1200, 4680, 975, 375);
    m_ok = makeButton(this, QStringLiteral("cmdOK"), tr("O&K"), 1080, 4680, 975, 375);
    m_cancel = makeButton(this, QStringLiteral("cmdCancel"), tr("&Cancel"), 3000, 4680, 975, 375);
    setEscapeButton(m_cancel);
    for (QPushButton* button : {m_enter, m_finish, m_ok, m_cancel})
        button->setFont(buttonFont);
    m_ok->hide();

    const std::initializer_list<QWidget*> tabOrder = {m_pathname, m_picked, m_keyboard, m_file, m_numbers,
                                                      m_ok,       m_finish, m_cancel,   m_enter};
    // Links neighbours pairwise, front to back, and stops one short of the end because each step
    // also reads the next entry: nine widgets make eight links.
    for (auto it = tabOrder.begin(); it + 1 != tabOrder.end(); ++it)
        setTabOrder(*it, *(it + 1));

    // Both options emit toggled when the mode changes; the test for true makes only the newly
    // chosen one set up its mode.
    connect(m_keyboard, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseKeyboard();
    });
    connect(m_file, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseFile();
    });
    connectCommand(m_enter, &QPushButton::clicked, this, &PickWindow::enter);
    // Return after a line of numbers does what Enter does, while Enter can
    // be pressed (keyboard mode, no selection running).
    connect(m_numbers, &QLineEdit::returnPressed, this, [this] {
        if (m_enter->isVisible() && m_enter->isEnabled())
            m_enter->click();
    });
    connectCommand(m_finish, &QPushButton::clicked, this, &PickWindow::finish);
    connectCommand(m_ok, &QPushButton::clicked, this, &PickWindow::pickFromFile);
    connectCommand(m_cancel, &QPushButton::clicked, this, &PickWindow::cancel);
}

void PickWindow::activate()
{
    moveLeftTwips(m_wait, kWaitOutOfView);
    // A look at another window of the program in the middle of a keyboard
    // selection must not make the next Enter open its files a second time.
    m_run.forgetClosedSelection();
    // Set after the run has been told, since the marker is read from the run's present state.
    showOpenMarker();
}

void PickWindow::chooseKeyboard()
{
    m_keyboardShape->show();
    m_enter->show();
    m_finish->show();
    m_numberInfo->setText(tr(kKeyboardInfo));
    nameAfterLabel(m_numbers, m_numberInfo);
    // Removes the numbers file's path, which would otherwise be taken as typed item numbers.
    m_numbers->clear();
    disablePathEditing(m_numbers);
    m_ok->hide();
}

void PickWindow::chooseFile()
{
    m_keyboardShape->hide();
    // Hiding Enter also switches off Return in the numbers box, whose handler checks that the
    // button is visible.
    m_enter->hide();
    m_finish->hide();
    m_numberInfo->setText(tr(kFileInfo));
    nameAfterLabel(m_numbers, m_numberInfo);
    m_numbers->setText(kTypedPathStart);
    // In this mode the box holds the numbers file's path.
    enablePathEditing(m_numbers, QStringLiteral("numbers"));
    m_ok->show();
}

void PickWindow::enter()
{
    // The path is read afresh and passed with each press. An outcome other than Failed leaves the
    // window open for the next line of numbers.
    if (m_run.enter(m_pathname->text().toStdString(), m_numbers->text().toStdString()) == RunOutcome::Failed)
        returnToLauncher();
}

void PickWindow::finish()
{
    if (m_run.finish(m_pathname->text().toStdString(), m_numbers->text().toStdString()) == RunOutcome::Failed)
        returnToLauncher();
}

void PickWindow::pickFromFile()
{
    if (m_run.runNumbersFile(m_pathname->text().toStdString(), m_numbers->text().toStdString()) ==
        RunOutcome::Failed)
        returnToLauncher();
}

void PickWindow::takingStarts()
{
    moveLeftTwips(m_wait, kWaitInView);
    updateEnabledStates();
    // Comes last so that the immediate repaint shows both the wait label and the disabled
    // controls.
    repaintNow(this);
}

void PickWindow::takingEnded()
{
    m_picked->showWaitingRows();
    if (m_keyboard->isChecked()) {
        m_numbers->clear();
        // In keyboard mode the numbers box is disabled while items are taken, and Qt gives no
        // focus to a disabled widget, so the states are refreshed before setFocus.
        updateEnabledStates();
        m_numbers->setFocus();
        showOpenMarker();
        moveLeftTwips(m_wait, kWaitOutOfView);
    } else {
        moveLeftTwips(m_wait, kWaitOutOfView);
        updateEnabledStates();
    }
}

void PickWindow::finishing()
{
    showOpenMarker();
    updateEnabledStates();
}

void PickWindow::cancel()
{
    // Hiding the window does not destroy the run, so its selection is reset explicitly. This
    // precedes updateEnabledStates, which reads the stage the reset leaves.
    m_run.startAfresh();
    updateEnabledStates();
    m_picked->clearRows();
    m_navigator.showLauncher();
    hide();
}

void PickWindow::returnToLauncher()
{
    // Reached after a failed call. Unlike cancel, it does not reset the run but takes the stage as
    // that call left it.
    updateEnabledStates();
    m_picked->clearRows();
    m_navigator.showLauncher();
    hide();
}

// Every enabled state of the window's controls follows from where the
// selection stands and the mode chosen. The controls are set in one order,
// so that focus leaves a control being disabled the same way each time. The
// other mode's buttons are hidden and stay enabled.
void PickWindow::updateEnabledStates()
{
    const PickRun::Stage stage = m_run.stage();
    const bool taking = stage == PickRun::Stage::Taking;
    // For example, in stage Taking with the keyboard, the numbers box, Enter, Finish and Cancel
    // are disabled while the mode frame stays enabled. In the same stage with a file, OK, Cancel
    // and the mode frame are disabled, and the numbers box stays enabled.
    const bool busy = taking || stage == PickRun::Stage::Closed;
    const bool keyboard = m_keyboard->isChecked();
    m_numbers->setEnabled(!(keyboard && taking));
    m_enter->setEnabled(!(keyboard && busy));
    m_finish->setEnabled(!(keyboard && busy));
    m_ok->setEnabled(!(!keyboard && busy));
    // Cancel is off in stage Open too, where Enter and Finish remain enabled in keyboard mode.
    m_cancel->setEnabled(stage == PickRun::Stage::Ready || stage == PickRun::Stage::Closed);
    m_choice->setEnabled(stage == PickRun::Stage::Ready || stage == PickRun::Stage::Open || (keyboard && taking));
}

void PickWindow::showOpenMarker()
{
    // The property is a snapshot and does not follow the run by itself, so this is called again
    // wherever the need to open files may have changed.
    m_enter->setProperty("tag", m_run.filesNeedOpening() ? QStringLiteral("0") : QStringLiteral("1"));
}

void PickWindow::addListEntry(std::string_view entry)
{
    m_picked->appendUtf8Row(entry);
}

void PickWindow::message(const RunMessage& message)
{
    // The numbers box holds a path in file mode only; typed numbers are none.
    reportRemembering(message, {m_pathname, m_numbers});
}

void PickWindow::openFile(const QFileInfo& file) { m_pathname->setText(file.absoluteFilePath()); }

namespace {

// Constructed during static initialization, which registers the tool under the name used with
// tool() above; the window gets the default machine and no parent.
const ToolWindowRegistration registration("pick", [](Navigator& navigator) -> ProgramWindow* {
    return new PickWindow(navigator);
});

} // namespace

} // namespace ombrix
