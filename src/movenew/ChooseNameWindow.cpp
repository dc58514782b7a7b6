/*
 * Asks which of several file names to change and leaves the answer in the window's tag. The
 * owner's tag gives the base name, from which activate() builds the question and, with the folder
 * listing, the choices. confirm() stores the chosen name, and hiding the window ends the event
 * loop that holds showModal's caller.
 */
#include "movenew/ChooseNameWindow.h"

#include "common/FormKit.h"
#include "common/Messages.h"
#include "movenew/TargetChoices.h"

#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace ombrix {

ChooseNameWindow::ChooseNameWindow(const ProgramWindow& owner, const FolderListing& files, QWidget* parent)
    : ProgramWindow(parent), m_owner(owner), m_files(files)
{
    setObjectName(QStringLiteral("frmChooseName"));
    setWindowTitle(QStringLiteral("Choose name to change"));
    setWindowModality(Qt::ApplicationModal);
    setBackColour(this, Colours::LightCyan);
    setOuterGeometryTwips(5175, 3690, 4680, 3345);
    buildControls();
}

void ChooseNameWindow::buildControls()
{
    m_info = makeLabel(this, QStringLiteral("lblInfo"), QStringLiteral("File does not exist"), 120, 720, 2295, 1695,
                       0x00000000 /* black */, defaultControlFont());
    setBackColour(m_info, Colours::LightCyan);
    m_choice = makeList(this, QStringLiteral("lstChoice"), 2520, 600, 2055, 1620);
    m_choice->setAccessibleName(QStringLiteral("Choose name to change"));
    // Not the default button: Enter does not confirm.
    m_ok = makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("O&K"), 1560, 2760, 1335, 375);
    setTabOrder(m_choice, m_ok);

    connect(m_ok, &QPushButton::clicked, this, &ChooseNameWindow::confirm);
    connect(m_choice, &QListWidget::itemDoubleClicked, this, &ChooseNameWindow::confirm);
}

void ChooseNameWindow::showModal()
{
    show();
    raise();
    activateWindow();
    // If the window is already hidden again, hideEvent ran while m_wait was null and quit nothing,
    // so a loop entered now would have no hide left to end it.
    if (isHidden())
        return;
    QEventLoop wait;
    m_wait = &wait;
    wait.exec(QEventLoop::DialogExec);
    m_wait = nullptr;
}

void ChooseNameWindow::activate()
{
    m_choice->clear();
    const std::string baseName = m_owner.tag().toStdString();
    m_info->setText(Messages::displayText(targetQuestion(baseName)));
    for (const std::string& name : targetChoices(baseName, m_files))
        m_choice->addItem(QString::fromStdString(name));
    // The first name starts out selected, so OK alone accepts it; with an empty list nothing is
    // selected and confirm() asks for a choice.
    m_choice->setCurrentRow(0);
}

void ChooseNameWindow::confirm()
{
    const QList<QListWidgetItem*> selected = m_choice->selectedItems();
    if (selected.isEmpty()) {
        Messages::show("You must choose a file");
        return;
    }
    // The tag is set before hide(), which lets the waiting caller go on; a window hidden in
    // another way keeps the tag it had.
    setTag(selected.first()->text());
    hide();
}

void ChooseNameWindow::hideEvent(QHideEvent* event)
{
    ProgramWindow::hideEvent(event);
    if (m_wait)
        m_wait->quit();
}

} // namespace ombrix
