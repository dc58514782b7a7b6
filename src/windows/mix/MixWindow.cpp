/*
 * Collects two paths, hands them to MixRun and shows the run's progress. The run works inside
 * run() and reports back through the private MixReport overrides, which move the wait label,
 * switch the buttons, fill the list and show messages. The window is reused from run to run, so
 * button states, list rows and warning counters persist until something resets them. Once
 * outputsOpen() has disabled OK, only cancel() or returnToLauncher() enables it again.
 */
#include "windows/mix/MixWindow.h"

#include "windows/common/ActivationAndCommandGates.h"
#include "windows/common/AccessibleNames.h"
#include "windows/common/FormControls.h"
#include "windows/common/Messages.h"
#include "windows/common/Navigator.h"
#include "windows/common/PathBox.h"
#include "windows/common/ToolWindows.h"
#include "core/tools/ToolList.h"
#include "core/common/MessageCatalogue.h"
#include "core/mix/MixRun.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace ombrix {

namespace {
// Left positions of the wait label in twips. The window is 7560 wide, so at 8100 the label lies
// beyond the right edge: it is hidden by being moved, not by its visibility.
constexpr int kWaitInView = 2160;
constexpr int kWaitOutOfView = 8100;
} // namespace

MixWindow::MixWindow(Navigator& navigator, RunMachine machine, QWidget* parent)
    : ProgramWindow(parent), m_navigator(navigator), m_machine(machine)
{
    setObjectName(tool("mix").windowName);
    setWindowTitle(tr("Mix"));
    setBackColour(this, Colours::Cyan);
    setOuterGeometryTwips(3540, 3075, 7560, 4515);
    buildControls();
}

void MixWindow::buildControls()
{
    const QFont caption = formFont(Fonts::Bookman, 9.75);
    const QFont button = formFont(Fonts::System, 9.75, true);

    makeLabel(this, QStringLiteral("Label1"), tr("Mix"), 600, 240, 975, 495, Colours::DarkRed,
              formFont(Fonts::Bookman, 20.25));
    m_wait = makeLabel(this, QStringLiteral("lblWait"), tr(" Please wait while program is running"),
                       kWaitOutOfView, 360, 1815, 495, Colours::Red, formFont(Fonts::SansSerif, 9.75));

    QLabel* donorLabel = makeLabel(this, QStringLiteral("Label2"), tr("Pathname of donor file"), 1200,
                                   1200, 2415, 255, Colours::DarkRed, caption);
    m_donor = makeTextBox(this, QStringLiteral("txtDonor"), QStringLiteral("C:\\"), 480, 1560, 3735, 375);
    enablePathEditing(m_donor, QStringLiteral("donor"));
    nameAfterLabel(m_donor, donorLabel);
    QLabel* recipLabel = makeLabel(this, QStringLiteral("Label3"), tr("Pathname of recipient file"),
                                   1080, 2400, 2895, 255, Colours::DarkRed, caption);
    m_recip = makeTextBox(this, QStringLiteral("txtRecip"), QStringLiteral("C:\\"), 480, 2760, 3735, 375);
    enablePathEditing(m_recip, QStringLiteral("recipient"));
    nameAfterLabel(m_recip, recipLabel);

    QLabel* listLabel = makeLabel(this, QStringLiteral("Label4"), tr("Items overwritten"), 4920, 720,
                                  1815, 255, Colours::DarkRed, caption);
    m_list = makeList(this, QStringLiteral("lstList"), 4800, 960, 2295, 2790);
    nameAfterLabel(m_list, listLabel);

    m_ok = makeButton(this, QStringLiteral("cmdOK"), tr("O&K"), 720, 3720, 1215, 375);
    m_cancel = makeButton(this, QStringLiteral("cmdCancel"), tr("&Cancel"), 2760, 3720, 1335, 375);
    setEscapeButton(m_cancel);
    m_ok->setFont(button);
    m_cancel->setFont(button);

    connectCommand(m_ok, &QPushButton::clicked, this, &MixWindow::run);
    connectCommand(m_cancel, &QPushButton::clicked, this, &MixWindow::cancel);
}

void MixWindow::activate() { moveLeftTwips(m_wait, kWaitOutOfView); }

void MixWindow::run()
{
    // Without this reset, a box ticked in one run would silence the next one too, and the count
    // would carry on from the old total.
    m_orderWarningsSilenced = false;
    m_warningsNotShown = 0;
    const MixSettings settings{m_donor->text().toStdString(), m_recip->text().toStdString()};
    RunContext context(m_machine);
    // Only a failed run leaves the window by itself; after any other outcome the list stays up to
    // be read until Cancel.
    if (MixRun(context, *this).run(settings) == RunOutcome::Failed)
        returnToLauncher();
}

void MixWindow::mergeStarts()
{
    moveLeftTwips(m_wait, kWaitInView);
    // The run keeps this thread busy without going back to the event loop, so the moved label has
    // to be painted now to be seen during the merge.
    repaintNow(m_wait);
}

void MixWindow::outputsOpen()
{
    m_ok->setEnabled(false);
    m_cancel->setEnabled(false);
}

void MixWindow::mergeEnded()
{
    moveLeftTwips(m_wait, kWaitOutOfView);
    // OK stays disabled: the list still holds this run's rows, and cancel() clears them before
    // another run can start.
    m_cancel->setEnabled(true);
}

// A run can fail at any stage, perhaps before mergeEnded(), so the label and both buttons are all
// put back whatever their state.
void MixWindow::returnToLauncher()
{
    moveLeftTwips(m_wait, kWaitOutOfView);
    m_ok->setEnabled(true);
    m_cancel->setEnabled(true);
    m_list->clearRows();
    m_navigator.showLauncher();
    hide();
}

void MixWindow::cancel()
{
    // The Cancel button needs no reset here, since it must be enabled to be clicked.
    m_ok->setEnabled(true);
    m_list->clearRows();
    m_navigator.showLauncher();
    hide();
}

void MixWindow::message(const RunMessage& message)
{
    // The closing message also carries the number of warnings held back. If 5 were, its text is
    // followed by a line made with "5"; if none were, it goes out unchanged below. OwnText is used
    // because the text is already composed.
    if (message.closesRun && m_warningsNotShown > 0) {
        const RunMessage closing{
            .id = MessageId::OwnText,
            .arguments = {message.text() + "\r\n" +
                          messageText(MessageId::OrderWarningsNotShown, {std::to_string(m_warningsNotShown)})},
            .closesRun = true};
        reportRemembering(closing, {m_donor, m_recip});
        return;
    }
    reportRemembering(message, {m_donor, m_recip});
}

void MixWindow::orderWarning(const RunMessage& warning)
{
    // A file kept in another order than the alphabet's gives a warning for
    // nearly every item: the user can stop the boxes (and their beeps).
    if (m_orderWarningsSilenced) {
        // If the user ticks the box on the second of 7 warnings, the remaining 5 are counted here.
        ++m_warningsNotShown;
        return;
    }
    m_orderWarningsSilenced = Messages::reportWithCheckBox(warning, messageText(MessageId::NoMoreOrderWarnings));
}

void MixWindow::addOverwritten(const std::string& nameKey)
{
    m_list->appendUtf8Row(nameKey);
}

// Only the recipient is filled in; the donor path stays as it was.
void MixWindow::openFile(const QFileInfo& file) { m_recip->setText(file.absoluteFilePath()); }

namespace {

// Constructed during static initialisation, this makes the factory known under the tool's command,
// by which the launcher asks for it. The window is created without a parent, and the launcher's
// map owns it.
const ToolWindowRegistration registration("mix", [](Navigator& navigator) -> ProgramWindow* {
    return new MixWindow(navigator);
});

} // namespace

} // namespace ombrix
