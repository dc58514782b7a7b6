/*
 * Builds the Names form and carries out one NamesRun for each press of OK. run() copies the boxes
 * into a NamesSettings and passes the window itself as the run's report, so progress and messages
 * come back through the private overrides while run() is still on the stack. The wait label exists
 * all the time and is shown or hidden by moving it sideways. Leaving only hides the window, so
 * what was typed is still there the next time it is shown.
 */
#include "windows/names/NamesWindow.h"

#include "windows/common/ActivationAndCommandGates.h"
#include "windows/common/AccessibleNames.h"
#include "windows/common/FormControls.h"
#include "windows/common/Messages.h"
#include "windows/common/Navigator.h"
#include "windows/common/PathBox.h"
#include "windows/common/ToolWindows.h"
#include "core/tools/ToolList.h"
#include "core/names/NamesRun.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ombrix {

namespace {
constexpr int kWaitInView = 3000;
// This is more than the 7350 twips of the window's width, so a label placed here lies wholly past
// the right border.
constexpr int kWaitOutOfView = 8000;
} // namespace

NamesWindow::NamesWindow(Navigator& navigator, RunMachine machine, QWidget* parent)
    : ProgramWindow(parent), m_navigator(navigator), m_machine(machine)
{
    setObjectName(tool("names").windowName);
    setWindowTitle(tr("Names"));
    setBackColour(this, Colours::Cyan);
    setOuterGeometryTwips(3750, 3075, 7350, 4350);
    buildControls();
}

void NamesWindow::buildControls()
{
    const QFont title = formFont(Fonts::Bookman, 20.25);
    const QFont caption = formFont(Fonts::Bookman, 9.75);
    const QFont option = formFont(Fonts::SansSerif, 9.75);

    makeLabel(this, QStringLiteral("Label1"), tr("Names"), 360, 240, 1695, 375, Colours::DarkRed, title);
    QLabel* pathLabel = makeLabel(this, QStringLiteral("Label2"), tr("Pathname of items file for input"),
                                  1800, 720, 3375, 255, Colours::DarkRed, caption);
    m_pathname = makeTextBox(this, QStringLiteral("txtPathname"), QStringLiteral("C:\\"), 1320, 1080, 4215, 375);
    nameAfterLabel(m_pathname, pathLabel);
    enablePathEditing(m_pathname, QStringLiteral("items"));

    m_format = makeFrame(this, QStringLiteral("fraFormat"), tr("Format"), 1560, 1800, 2895, 1335);
    setBackColour(m_format, Colours::White);
    m_format->setFont(formFont(Fonts::System, 9.75, true));
    m_twoColumn = makeOption(m_format, QStringLiteral("opt2Col"), tr("Two column paginated"), 360, 360,
                             2415, 375);
    m_straightList = makeOption(m_format, QStringLiteral("optLongList"), tr("Straight list"), 360, 840,
                                1335, 255);
    for (QRadioButton* button : {m_twoColumn, m_straightList}) {
        button->setFont(option);
        setBackColour(button, Colours::White);
    }
    // Checked before the handlers below are connected, so neither of them runs; the
    // names-per-column box is enabled from the start, which is what two columns need.
    m_twoColumn->setChecked(true);

    QLabel* perColumnLabel = makeLabel(this, QStringLiteral("Label3"), tr("Names per   column"), 5280,
                                       1920, 1095, 495, Colours::DarkRed, caption);
    m_namesPerColumn = makeTextBox(this, QStringLiteral("txtNamesPerCol"),
                                   tool("names").option(u"per-column").defaultValue, 5640, 2520, 495, 285);
    nameAfterLabel(m_namesPerColumn, perColumnLabel);

    m_wait = makeLabel(this, QStringLiteral("lblWait"), tr("Please wait while program is running"),
                       kWaitOutOfView, 3480, 1815, 615, Colours::Red, option);

    m_ok = makeButton(this, QStringLiteral("cmdOK"), tr("O&K"), 1320, 3720, 1335, 375);
    m_cancel = makeButton(this, QStringLiteral("cmdCancel"), tr("&Cancel"), 5040, 3720, 1215, 375);
    setEscapeButton(m_cancel);

    // A change of option makes both buttons emit toggled, one with false and one with true. Acting
    // on true alone leaves each button to set the state that belongs to it.
    connect(m_twoColumn, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_namesPerColumn->setEnabled(true);
    });
    connect(m_straightList, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_namesPerColumn->setEnabled(false);
    });
    connectCommand(m_ok, &QPushButton::clicked, this, &NamesWindow::run);
    connectCommand(m_cancel, &QPushButton::clicked, this, &NamesWindow::cancel);
}

void NamesWindow::activate() { moveLeftTwips(m_wait, kWaitOutOfView); }

void NamesWindow::run()
{
    NamesSettings settings;
    settings.straightList = m_straightList->isChecked();
    // Disabling the frame also disables the two options inside it, so the format cannot change
    // during the run. returnToLauncher undoes this and the line below.
    m_format->setEnabled(false);
    m_ok->setEnabled(false);
    // Passed on as typed, without conversion or range check here; with a straight list the box is
    // disabled but its text is still handed over.
    settings.namesPerColumn = m_namesPerColumn->text().toStdString();
    settings.itemsPath = m_pathname->text().toStdString();
    RunContext context(m_machine);
    NamesRun(context, *this).run(settings);
    returnToLauncher();
}

void NamesWindow::message(const RunMessage& message)
{
    reportRemembering(message, {m_pathname});
}

void NamesWindow::writingStarts()
{
    // Users expect to see that a long run is working.
    moveLeftTwips(m_wait, kWaitInView);
    m_cancel->setEnabled(false);
    // The slot that started the run has not yet returned to the event loop, so the label is
    // painted at once instead of waiting for an ordinary paint event.
    repaintNow(this);
}

void NamesWindow::writingEnded()
{
    moveLeftTwips(m_wait, kWaitOutOfView);
    m_cancel->setEnabled(true);
}

void NamesWindow::returnToLauncher()
{
    m_format->setEnabled(true);
    m_ok->setEnabled(true);
    m_cancel->setEnabled(true);
    // The launcher comes up before this window goes, so one of the two is on screen throughout.
    m_navigator.showLauncher();
    hide();
}

void NamesWindow::cancel()
{
    m_navigator.showLauncher();
    hide();
}

void NamesWindow::openFile(const QFileInfo& file) { m_pathname->setText(file.absoluteFilePath()); }

namespace {

// A static object, so the tool is registered during static initialization under the name used with
// tool() above. The factory leaves machine and parent at their defaults.
const ToolWindowRegistration registration("names", [](Navigator& navigator) -> ProgramWindow* {
    return new NamesWindow(navigator);
});

} // namespace

} // namespace ombrix
