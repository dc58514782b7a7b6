#include "windows/common/Messages.h"

#include "windows/common/FixedLook.h"
#include "windows/common/GrowingList.h"
#include "core/common/MessageLines.h"
#include "core/common/RunReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <utility>

namespace ombrix {

namespace {

bool g_recording = false;
bool g_showing = false;
std::vector<std::string> g_record;
std::vector<bool> g_checkBoxAnswers;
std::function<void(const std::string&)> g_onRecorded;
// Windows of the program in the order they were last activated, latest last.
std::vector<QPointer<QWidget>> g_activated;

// The window a box of the running handler sits over.
QWidget* boxOwner()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !qobject_cast<QMessageBox*>(modal))
        return modal;
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && !qobject_cast<QMessageBox*>(active))
        return active;
    for (auto it = g_activated.rbegin(); it != g_activated.rend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    return nullptr;
}

} // namespace

void Messages::windowActivated(QWidget* window)
{
    std::erase_if(g_activated, [window](const QPointer<QWidget>& w) { return !w || w == window; });
    g_activated.emplace_back(window);
}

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
    g_showing = true;
    box.exec();
    g_showing = false;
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

bool Messages::isShowing() { return g_showing; }

void Messages::whileBoxUp(const std::function<void()>& showBox)
{
    const bool before = std::exchange(g_showing, true);
    showBox();
    g_showing = before;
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
