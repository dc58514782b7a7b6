#include "windows/common/Messages.h"

#include "windows/common/ActivationAndCommandGates.h"
#include "windows/common/FixedLook.h"
#include "windows/common/GrowingList.h"
#include "core/common/MessageLines.h"
#include "core/common/RunReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QString>

#include <utility>

namespace ombrix {

namespace {

bool g_recording = false;
std::vector<std::string> g_record;
std::vector<bool> g_checkBoxAnswers;
std::function<void(const std::string&)> g_onRecorded;

// The window a box of the running handler sits over: the active window;
// while none is active (the box before has just closed, and the window system
// has not yet given the activation back), the window that was active last
// and is still shown.
QWidget* boxOwner()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !qobject_cast<QMessageBox*>(modal))
        return modal;
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && !qobject_cast<QMessageBox*>(active))
        return active;
    return ActivationAndCommandGates::lastActiveWindow();
}

} // namespace

QString Messages::displayText(const std::string& text)
{
    return QString::fromUtf8(shownLines(text));
}

namespace {

// Shows text in a box; with a check box when checkBox is not empty. True when
// it was ticked.
bool showBox(const std::string& text, const std::string& checkBox)
{
    // The user reads a box beside the rows the run has listed so far.
    GrowingList::showAllWaitingRows();
    if (g_recording) {
        g_record.push_back(text);
        if (g_onRecorded)
            g_onRecorded(text);
        if (checkBox.empty() || g_checkBoxAnswers.empty())
            return false;
        const bool ticked = g_checkBoxAnswers.front();
        g_checkBoxAnswers.erase(g_checkBoxAnswers.begin());
        return ticked;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(Messages::kTitle), QString(), QMessageBox::Ok,
                    boxOwner());
    box.setObjectName(QStringLiteral("messageBox"));
    giveFixedLook(&box);
    // Texts hold what users typed and wrote in their files ("<a form>"):
    // never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(Messages::displayText(text));
    if (!checkBox.empty())
        box.setCheckBox(new QCheckBox(QString::fromStdString(checkBox)));
    {
        const ActivationAndCommandGates::BoxScope up;
        box.exec();
    }
    return box.checkBox() && box.checkBox()->isChecked();
}

} // namespace

void Messages::show(const std::string& text) { showBox(text, {}); }

void Messages::beep()
{
    if (g_recording) {
        g_record.emplace_back(kBeep);
        return;
    }
    QApplication::beep();
}

void Messages::report(const RunMessage& message)
{
    if (message.beepFirst)
        beep();
    show(message.text());
}

bool Messages::reportWithCheckBox(const RunMessage& message, const std::string& checkBox)
{
    if (message.beepFirst)
        beep();
    return showBox(message.text(), checkBox);
}

void Messages::startRecording()
{
    g_recording = true;
    g_record.clear();
}

void Messages::answerCheckBoxes(std::vector<bool> ticked) { g_checkBoxAnswers = std::move(ticked); }

void Messages::stopRecording()
{
    g_recording = false;
    g_record.clear();
    g_checkBoxAnswers.clear();
    g_onRecorded = nullptr;
}


std::vector<std::string> Messages::takeRecord()
{
    std::vector<std::string> record;
    record.swap(g_record);
    return record;
}

void Messages::onRecordedMessage(std::function<void(const std::string&)> handler)
{
    g_onRecorded = std::move(handler);
}

} // namespace ombrix
