/*
 * Shows messages in a modal box or, while recording is on, stores their texts and beeps in call
 * order and opens nothing. Reporting goes through the same beep and show calls, so one switch
 * governs them all.
 */
#include "common/Messages.h"

#include "common/RunReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace ombrix {

namespace {

bool g_recording = false;
bool g_showing = false;
std::vector<std::string> g_record;
std::function<void(const std::string&)> g_onRecorded;

} // namespace

QString Messages::displayText(const std::string& text)
{
    QString shown = QString::fromUtf8(text);
    // Pairs go first: replacing lone CRs before them would turn each CR LF into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void Messages::show(const std::string& text)
{
    if (g_recording) {
        g_record.push_back(text);
        // The text is already stored when the handler runs; beeps do not reach it.
        if (g_onRecorded)
            g_onRecorded(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kTitle), displayText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("messageBox"));
    // exec runs a nested event loop, so window events handled meanwhile see this flag set.
    g_showing = true;
    box.exec();
    g_showing = false;
}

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
    show(message.text);
}

bool Messages::isShowing() { return g_showing; }

void Messages::startRecording()
{
    g_recording = true;
    g_record.clear();
}

void Messages::stopRecording()
{
    g_recording = false;
    g_record.clear();
    g_onRecorded = nullptr;
}

bool Messages::isRecording() { return g_recording; }

std::vector<std::string> Messages::takeRecord()
{
    // The swap leaves the record empty while recording goes on.
    std::vector<std::string> record;
    record.swap(g_record);
    return record;
}

void Messages::onRecordedMessage(std::function<void(const std::string&)> handler)
{
    g_onRecorded = std::move(handler);
}

} // namespace ombrix
