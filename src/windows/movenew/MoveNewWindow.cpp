/*
 * Passes the typed folder to MoveNewRun and shows what the run did in three parallel lists. The
 * run works inside run() and calls back through the private MoveNewReport overrides to fill the
 * lists, show messages and ask for a target name. Such a question opens a modal dialog, and the
 * run waits in chooseTarget() until it is answered. installStarting() disables OK, and
 * returnToLauncher() is what enables it again, so the results of one install are cleared before
 * the next begins.
 */
#include "windows/movenew/MoveNewWindow.h"

#include "windows/common/ActivationAndCommandGates.h"
#include "windows/common/AccessibleNames.h"
#include "windows/common/FormControls.h"
#include "windows/common/Messages.h"
#include "windows/common/Navigator.h"
#include "windows/common/PathBox.h"
#include "windows/common/ToolWindows.h"
#include "windows/movenew/ChooseNameWindow.h"
#include "windows/movenew/FileNameText.h"
#include "core/tools/ToolList.h"
#include "core/movenew/MoveNewRun.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ombrix {

MoveNewWindow::MoveNewWindow(Navigator& navigator, RunMachine machine, QWidget* parent)
    : ProgramWindow(parent), m_navigator(navigator), m_machine(machine), m_files(machine.calls)
{
    setObjectName(tool("movenew").windowName);
    setWindowTitle(tr("MoveNew"));
    setBackColour(this, Colours::Cyan);
    setOuterGeometryTwips(3750, 2880, 8070, 4515);
    buildControls();
}

void MoveNewWindow::buildControls()
{
    const QFont title = formFont(Fonts::Bookman, 20.25, false, QFont::Light);
    const QFont caption = formFont(Fonts::Bookman, 9.75, false, QFont::Light);
    const QFont button = formFont(Fonts::System, 9.75, true);

    makeLabel(this, QStringLiteral("Label1"), tr("MoveNew"), 240, 240, 2055, 495, Colours::DarkRed, title);
    QLabel* pathLabel = makeLabel(this, QStringLiteral("Label2"), tr("Enter path (without filename)"), 2640,
                                  720, 3135, 375, Colours::DarkRed, caption);
    m_path = makeTextBox(this, QStringLiteral("txtPath"), QStringLiteral("C:\\"), 2160, 1080, 3855, 375);
    // This box takes a folder, not a file, hence the different path kind.
    enablePathEditing(m_path, QStringLiteral("folder"), PathKind::Folders);
    nameAfterLabel(m_path, pathLabel);

    QLabel* newLabel = makeLabel(this, QStringLiteral("Label3"), tr("Initial files"), 1080, 1680, 1335,
                                 255, Colours::DarkRed, caption);
    QLabel* midLabel = makeLabel(this, QStringLiteral("Label4"), tr("Renamed as:"), 3480, 1680, 1455, 255,
                                 Colours::DarkRed, caption);
    QLabel* oldLabel = makeLabel(this, QStringLiteral("Label5"), tr("Previous files saved as:"), 5520,
                                 1680, 2415, 255, Colours::DarkRed, caption);
    m_new = makeList(this, QStringLiteral("lstNew"), 600, 2040, 1935, 1620);
    m_mid = makeList(this, QStringLiteral("lstMid"), 3120, 2040, 1935, 1620);
    m_old = makeList(this, QStringLiteral("lstOld"), 5640, 2040, 1935, 1620);
    nameAfterLabel(m_new, newLabel);
    nameAfterLabel(m_mid, midLabel);
    nameAfterLabel(m_old, oldLabel);
    // A file left as it was shows as "----", which a screen reader would
    // read out dash by dash.
    for (GrowingList* list : {m_mid, m_old})
        list->speakRowsAs(QStringLiteral("----"), tr("unchanged"));

    m_ok = makeButton(this, QStringLiteral("cmdOK"), tr("O&K"), 2040, 3960, 1335, 375);
    m_cancel = makeButton(this, QStringLiteral("cmdCancel"), tr("&Cancel"), 4680, 3960, 1335, 375);
    setEscapeButton(m_cancel);
    m_ok->setFont(button);
    m_cancel->setFont(button);

    // Each call puts its second widget right after its first, so the pairs have to be made in this
    // order to form one chain: path, the lists from left to right, then the buttons.
    setTabOrder(m_path, m_new);
    setTabOrder(m_new, m_mid);
    setTabOrder(m_mid, m_old);
    setTabOrder(m_old, m_ok);
    setTabOrder(m_ok, m_cancel);

    connectCommand(m_ok, &QPushButton::clicked, this, &MoveNewWindow::run);
    connectCommand(m_cancel, &QPushButton::clicked, this, &MoveNewWindow::returnToLauncher);
}

void MoveNewWindow::run()
{
    RunContext context(m_machine);
    MoveNewRun movenew(context, m_files, *this);
    const MoveNewRun::Ending outcome = movenew.run(m_path->text().toStdString());
    // Done for every ending, a failed one included, so that the lists show the rows the run has
    // reported. It comes before the switch because returnToLauncher() empties the lists.
    for (GrowingList* list : {m_new, m_mid, m_old})
        list->showWaitingRows();
    switch (outcome) {
    case MoveNewRun::Ending::Installed:
        // The path is remembered only after an install, not when the folder had no new files or
        // the run failed.
        rememberPath(m_path);
        // OK is disabled by now, and Cancel is the way on from the results.
        m_cancel->setFocus();
        break;
    case MoveNewRun::Ending::NoNewFiles:
        returnToLauncher();
        break;
    case MoveNewRun::Ending::Failed:
        // The window stays as the run left it.
        break;
    }
}

void MoveNewWindow::returnToLauncher()
{
    // OK may have been disabled by installStarting(); the window is reused, so it must be ready
    // for the next run before it is hidden.
    m_ok->setEnabled(true);
    for (GrowingList* list : {m_new, m_mid, m_old})
        list->clearRows();
    m_navigator.showLauncher();
    hide();
}

GrowingList* MoveNewWindow::listFor(List list) const
{
    // There is no default case, so a compiler can warn when a value is added to List. Old leaves
    // the switch and takes the final return, which gives every path a result.
    switch (list) {
    case List::New:
        return m_new;
    case List::Mid:
        return m_mid;
    case List::Old:
        break;
    }
    return m_old;
}

// The run reports names as bytes, so they are decoded for display here. Plain ASCII such as "----"
// passes through unchanged and still matches the row text given to speakRowsAs().
void MoveNewWindow::appendRow(List list, const std::string& text) { listFor(list)->appendRow(fileNameText(text)); }

void MoveNewWindow::clearRows(List list) { listFor(list)->clearRows(); }

void MoveNewWindow::installStarting()
{
    // The focus is moved first: if OK were disabled while it had the focus, Qt would pass the
    // focus on to the next widget in the tab order.
    m_path->setFocus();
    m_ok->setEnabled(false);
}

void MoveNewWindow::message(const RunMessage& message) { Messages::report(message); }

std::string MoveNewWindow::chooseTarget(const TargetQuestion& question)
{
    setTag(fileNameText(question.baseName));
    // Made at the first question and used again for later ones; as a child of this window it is
    // deleted along with it.
    if (!m_chooseName)
        m_chooseName = new ChooseNameWindow(this);
    // Blocks in the dialog's own event loop until a name is picked. The result is the name's
    // original bytes, not its displayed text, so a name that is not valid UTF-8 still identifies
    // its file.
    return m_chooseName->ask(question);
}

// absolutePath() leaves out the file name: for /data/in/A.NEW the box gets /data/in, as the run
// expects a folder.
void MoveNewWindow::openFile(const QFileInfo& file) { m_path->setText(file.absolutePath()); }

namespace {

// The key is the command by which the launcher finds this factory, so the two must agree. The
// window gets no parent, because the launcher's map owns it.
const ToolWindowRegistration registration("movenew", [](Navigator& navigator) -> ProgramWindow* {
    return new MoveNewWindow(navigator);
});

} // namespace

} // namespace ombrix
