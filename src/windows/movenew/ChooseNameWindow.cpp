#include "windows/movenew/ChooseNameWindow.h"

#include "windows/common/ActivationAndCommandGates.h"
#include "windows/common/FormControls.h"
#include "windows/common/Messages.h"
#include "windows/movenew/FileNameText.h"
#include "windows/movenew/QuestionLabel.h"
#include "core/common/MessageCatalogue.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace ombrix {

namespace {

// Where an entry keeps the name's bytes, which its text may not show exactly.
constexpr int kNameBytesRole = Qt::UserRole;

constexpr int kInfoLeft = 120;
constexpr int kInfoTop = 720;
constexpr int kInfoWidth = 2295;
constexpr int kInfoHeight = 1695;
constexpr int kOkTop = 2760;
// How far the question's label may grow, so that a long base name leaves no
// sentence cut off.
constexpr int kInfoLowestBottom = kOkTop - 60;
constexpr int kInfoHighestTop = 120;

} // namespace

ChooseNameWindow::ChooseNameWindow(QWidget* parent) : ProgramWindow(parent)
{
    setObjectName(QStringLiteral("frmChooseName"));
    setWindowTitle(tr("Choose name to change"));
    setWindowModality(Qt::ApplicationModal);
    setBackColour(this, Colours::LightCyan);
    setOuterGeometryTwips(5175, 3690, 4680, 3345);
    buildControls();
}

void ChooseNameWindow::buildControls()
{
    m_info = new QuestionLabel(tr("File does not exist"), this);
    m_info->setObjectName(QStringLiteral("lblInfo"));
    m_info->setTextFormat(Qt::PlainText);
    m_info->setWordWrap(true);
    m_info->setFont(defaultControlFont());
    setForeColour(m_info, 0x00000000 /* black */);
    setBackColour(m_info, Colours::LightCyan);
    placeTwips(m_info, kInfoLeft, kInfoTop, kInfoWidth, kInfoHeight);
    m_choice = makeList(this, QStringLiteral("lstChoice"), 2520, 600, 2055, 1620);
    m_choice->setAccessibleName(tr("Choices"));
    // Not the default button: Enter does not confirm.
    m_ok = makeButton(this, QStringLiteral("cmdOK"), tr("O&K"), 1560, kOkTop, 1335, 375);
    setTabOrder(m_choice, m_ok);

    connectCommand(m_ok, &QPushButton::clicked, this, &ChooseNameWindow::confirm);
    connectCommand(m_choice, &QListWidget::itemDoubleClicked, this, &ChooseNameWindow::confirm);
}

std::string ChooseNameWindow::ask(const TargetQuestion& question)
{
    // Filled once for each question, so that nothing but a pick changes the
    // entry selected while the dialog is up.
    fill(question);
    m_answer.clear();
    show();
    raise();
    activateWindow();
    if (!isHidden()) {
        // Until a pick, the dialog's commands are the only ones that run.
        const ActivationAndCommandGates::ModalScope modal(this);
        QEventLoop wait;
        m_wait = &wait;
        wait.exec(QEventLoop::DialogExec);
        m_wait = nullptr;
    }
    return m_answer;
}

void ChooseNameWindow::fill(const TargetQuestion& question)
{
    m_choice->clear();
    m_info->setText(Messages::displayText(fileNameText(question.text).toStdString()));
    // A screen reader reads the question with the list.
    m_choice->setAccessibleDescription(m_info->text());
    // A long base name takes more lines than the label was made for: it grows
    // down to just above OK and then up towards the top of the dialog.
    const int height = std::max(m_info->captionHeight(), twipsToPixels(kInfoHeight));
    const int bottom = std::max(twipsToPixels(kInfoTop + kInfoHeight), twipsToPixels(kInfoLowestBottom));
    const int top = std::clamp(bottom - height, twipsToPixels(kInfoHighestTop), twipsToPixels(kInfoTop));
    m_info->setGeometry(m_info->x(), top, m_info->width(), std::min(height, bottom - top));
    for (const std::string& name : question.choices) {
        auto* entry = new QListWidgetItem(fileNameText(name), m_choice);
        entry->setData(kNameBytesRole, QByteArray::fromStdString(name));
    }
    m_choice->setCurrentRow(0);
}

void ChooseNameWindow::confirm()
{
    const QList<QListWidgetItem*> selected = m_choice->selectedItems();
    if (selected.isEmpty()) {
        Messages::show(messageText(MessageId::MustChooseAFile));
        return;
    }
    m_answer = selected.first()->data(kNameBytesRole).toByteArray().toStdString();
    setTag(selected.first()->text());
    hide();
}

void ChooseNameWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    ProgramWindow::keyPressEvent(event);
}

void ChooseNameWindow::hideEvent(QHideEvent* event)
{
    ProgramWindow::hideEvent(event);
    if (m_wait)
        m_wait->quit();
}

} // namespace ombrix
