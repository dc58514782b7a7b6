/*
 * Builds the TwoCol form and carries out one TwoColRun for each press of OK. run() shows the wait
 * label, copies the three boxes into a TwoColSettings and passes the window as the run's report.
 * While that call is in progress the run can send messages and say that reading has ended, which
 * takes the label away again. Whatever the result, the window then returns to the launcher; it is
 * hidden, not destroyed, so the boxes keep their text.
 */
#include "windows/twocol/TwoColWindow.h"

#include "windows/common/ActivationAndCommandGates.h"
#include "windows/common/AccessibleNames.h"
#include "windows/common/FormControls.h"
#include "windows/common/Messages.h"
#include "windows/common/Navigator.h"
#include "windows/common/PathBox.h"
#include "windows/common/ToolWindows.h"
#include "core/tools/ToolList.h"
#include "core/twocol/TwoColRun.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ombrix {

namespace {
constexpr int kWaitInView = 3240;
// Past the 7785 twips of the window's width, so the label cannot be seen here; moving it to the
// position above brings it into view.
constexpr int kWaitOutOfView = 8000;
} // namespace

TwoColWindow::TwoColWindow(Navigator& navigator, RunMachine machine, QWidget* parent)
    : ProgramWindow(parent), m_navigator(navigator), m_machine(machine)
{
    setObjectName(tool("twocol").windowName);
    setWindowTitle(tr("TwoCol"));
    setBackColour(this, Colours::Cyan);
    setOuterGeometryTwips(3750, 3690, 7785, 4365);
    buildControls();
}

void TwoColWindow::buildControls()
{
    const QFont caption = formFont(Fonts::Bookman, 9.75);
    const QFont button = formFont(Fonts::System, 9.75, true);

    makeLabel(this, QStringLiteral("Label1"), tr("TwoCol"), 360, 240, 1455, 495, Colours::DarkRed,
              formFont(Fonts::Bookman, 20.25));
    makeLabel(this, QStringLiteral("Label2"), tr("for List Reports"), 1920, 360, 2055, 375,
              Colours::DarkRed, formFont(Fonts::Bookman, 12));

    QLabel* pathLabel = makeLabel(this, QStringLiteral("Label4"), tr("Pathname for input file"), 2760,
                                  840, 2655, 255, Colours::DarkRed, caption);
    m_pathname = makeTextBox(this, QStringLiteral("txtPathname"), QStringLiteral("C:\\"), 1920, 1200, 3975, 285);
    enablePathEditing(m_pathname, QStringLiteral("report"));
    nameAfterLabel(m_pathname, pathLabel);

    QLabel* headerLabel = makeLabel(this, QStringLiteral("Label5"), tr("Heading for output file"), 1800,
                                    1920, 2415, 255, Colours::DarkRed, caption);
    // The boxes start with the values the command line takes by default.
    const ToolSpec& twoCol = tool("twocol");
    m_header = makeTextBox(this, QStringLiteral("txtHeader"), twoCol.option(u"heading").defaultValue, 1320, 2280,
                           3135, 285);
    nameAfterLabel(m_header, headerLabel);

    QLabel* perColumnLabel = makeLabel(this, QStringLiteral("Label6"), tr("Names per    column"), 5400,
                                       1680, 1095, 495, Colours::DarkRed, caption);
    m_namesPerColumn = makeTextBox(this, QStringLiteral("txtNamesPerCol"), twoCol.option(u"per-column").defaultValue,
                                   5760, 2280, 495, 285);
    nameAfterLabel(m_namesPerColumn, perColumnLabel);

    m_wait = makeLabel(this, QStringLiteral("lblWait"), tr("  Please wait while program     is running"),
                       kWaitOutOfView, 3240, 1335, 735, Colours::Red, formFont(Fonts::SansSerif, 9.75));

    m_ok = makeButton(this, QStringLiteral("cmdOK"), tr("O&K"), 1320, 3480, 1455, 375);
    m_cancel = makeButton(this, QStringLiteral("cmdCancel"), tr("&Cancel"), 4800, 3480, 1455, 375);
    setEscapeButton(m_cancel);
    m_ok->setFont(button);
    m_cancel->setFont(button);

    connectCommand(m_ok, &QPushButton::clicked, this, &TwoColWindow::run);
    connectCommand(m_cancel, &QPushButton::clicked, this, &TwoColWindow::cancel);
}

// Puts the label back even when the last run returned without calling readingEnded, which is the
// only other place that moves it out.
void TwoColWindow::activate() { moveLeftTwips(m_wait, kWaitOutOfView); }

void TwoColWindow::run()
{
    // Off until returnToLauncher enables it again. Cancel needs no such pair, since nothing in
    // this window disables it.
    m_ok->setEnabled(false);
    // Shown before the checks, and painted now so that it stays visible
    // while the run holds the window.
    moveLeftTwips(m_wait, kWaitInView);
    repaintNow(this);

    TwoColSettings settings;
    // The three values go to the run as typed; the number is not converted or checked here.
    settings.namesPerColumn = m_namesPerColumn->text().toStdString();
    settings.reportPath = m_pathname->text().toStdString();
    settings.heading = m_header->text().toStdString();
    // The run and its context are made anew for each press, so a second OK does not continue from
    // the first. The context is a local declared before the run and outlives it.
    RunContext context(m_machine);
    TwoColRun(context, *this).run(settings);
    returnToLauncher();
}

void TwoColWindow::message(const RunMessage& message)
{
    reportRemembering(message, {m_pathname});
}

// The label leaves when reading is over, which may be before the run returns. It is only moved,
// with no forced repaint as in run().
void TwoColWindow::readingEnded() { moveLeftTwips(m_wait, kWaitOutOfView); }

void TwoColWindow::returnToLauncher()
{
    m_ok->setEnabled(true);
    // The launcher is brought up first, so there is no moment with neither window on screen.
    m_navigator.showLauncher();
    hide();
}

void TwoColWindow::cancel()
{
    m_navigator.showLauncher();
    hide();
}

void TwoColWindow::openFile(const QFileInfo& file) { m_pathname->setText(file.absoluteFilePath()); }

namespace {

// Registers the tool during static initialization under the name that tool() is given above. The
// factory passes only the navigator, so machine and parent take their defaults.
const ToolWindowRegistration registration("twocol", [](Navigator& navigator) -> ProgramWindow* {
    return new TwoColWindow(navigator);
});

} // namespace

} // namespace ombrix
