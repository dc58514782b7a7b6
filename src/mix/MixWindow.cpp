/*
 * Takes the two pathnames, drives the merge through m_mix within the click on OK, and shows the
 * replaced items and the outcome. run() calls openAndMerge and then finishRun; a thrown Failure
 * goes to resumesAfterFailure, which either lets the run go on with finishRun alone or ends it
 * through returnToLauncher. The controls follow that state: OK and Cancel are disabled once the
 * outputs are open, and the waiting label is moved in and out of the window rather than hidden.
 */
#include "mix/MixWindow.h"

#include "common/Failure.h"
#include "common/FormKit.h"
#include "common/Messages.h"
#include "common/Navigator.h"
#include "common/PathBox.h"
#include "common/TextRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ombrix {

namespace {
// Left edges in twips. The window is 7560 wide, so a label at 8100 lies past its right edge; at
// 2160 its 1815 twips end at 3975.
constexpr int kWaitInView = 2160;
constexpr int kWaitOutOfView = 8100;
} // namespace

MixWindow::MixWindow(Navigator& navigator, QWidget* parent) : ProgramWindow(parent), m_navigator(navigator)
{
    setObjectName(QStringLiteral("frmMix"));
    setWindowTitle(QStringLiteral("Mix"));
    setBackColour(this, Colours::Cyan);
    setOuterGeometryTwips(3540, 3075, 7560, 4515);
    buildControls();
}

void MixWindow::buildControls()
{
    const QFont caption = vbFont(Fonts::Bookman, 9.75);
    const QFont button = vbFont(Fonts::System, 9.75, true);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Mix"), 600, 240, 975, 495, Colours::DarkRed,
              vbFont(Fonts::Bookman, 20.25));
    m_wait = makeLabel(this, QStringLiteral("lblWait"), QStringLiteral(" Please wait while program is running"),
                       kWaitOutOfView, 360, 1815, 495, Colours::Red, vbFont(Fonts::SansSerif, 9.75));

    QLabel* donorLabel = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Pathname of donor file"), 1200,
                                   1200, 2415, 255, Colours::DarkRed, caption);
    m_donor = makeTextBox(this, QStringLiteral("txtDonor"), QStringLiteral("C:\\"), 480, 1560, 3735, 375);
    enablePathEditing(m_donor);
    nameAfterLabel(m_donor, donorLabel);
    QLabel* recipLabel = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Pathname of recipient file"),
                                   1080, 2400, 2895, 255, Colours::DarkRed, caption);
    m_recip = makeTextBox(this, QStringLiteral("txtRecip"), QStringLiteral("C:\\"), 480, 2760, 3735, 375);
    enablePathEditing(m_recip);
    nameAfterLabel(m_recip, recipLabel);

    QLabel* listLabel = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Items overwritten"), 4920, 720,
                                  1815, 255, Colours::DarkRed, caption);
    m_list = makeList(this, QStringLiteral("lstList"), 4800, 960, 2295, 2790);
    nameAfterLabel(m_list, listLabel);

    m_ok = makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("O&K"), 720, 3720, 1215, 375);
    m_cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), 2760, 3720, 1335, 375);
    m_ok->setFont(button);
    m_cancel->setFont(button);

    connect(m_ok, &QPushButton::clicked, this, &MixWindow::run);
    connect(m_cancel, &QPushButton::clicked, this, &MixWindow::cancel);
}

void MixWindow::activate() { moveLeftTwips(m_wait, kWaitOutOfView); }

void MixWindow::run()
{
    m_resumed = false;
    bool atRemainder = false;
    // At most two passes. When the recipient has run out, m_resumed is set and the second pass
    // skips openAndMerge, which would start the merge afresh; a further failure cannot resume
    // again and ends the run.
    for (;;) {
        try {
            if (!atRemainder && !openAndMerge())
                return;
            finishRun();
            return;
        } catch (const Failure& failure) {
            if (!resumesAfterFailure(failure.kind()))
                return;
            atRemainder = true;
        }
    }
}

// Steps 1 to 10 of the run; false when a check of the paths has ended it.
bool MixWindow::openAndMerge()
{
    m_mix.start();
    m_donorPath = trimBlanks(m_donor->text().toStdString());
    if (m_donorPath.empty()) {
        Messages::show("Pathname required");
        returnToLauncher();
        return false;
    }
    // The donor is opened before the recipient's path is looked at, so a failure to open it is
    // reported even when the recipient box is empty.
    m_mix.openDonor(m_donorPath);
    m_recipPath = trimBlanks(m_recip->text().toStdString());
    if (m_recipPath.empty()) {
        Messages::show("Pathname required");
        returnToLauncher();
        return false;
    }
    moveLeftTwips(m_wait, kWaitInView);
    // The merge keeps the event loop from running, so the label must be painted now to be seen
    // during it.
    repaintNow(this);
    m_mix.openRecipient(m_recipPath);
    m_mix.openOutputs();
    // Failures before this point find both buttons still enabled; later ones rely on
    // returnToLauncher to enable them again.
    m_ok->setEnabled(false);
    m_cancel->setEnabled(false);
    m_mix.copyHeadings();
    m_mix.merge();
    return true;
}

void MixWindow::finishRun()
{
    m_mix.copyRemainder();
    // The channels are closed only after the message, so buffered text is written out before the
    // files are named.
    m_channels.flushAll();
    moveLeftTwips(m_wait, kWaitOutOfView);
    // OK stays disabled after a finished run and the list keeps its rows; cancel() resets both.
    m_cancel->setEnabled(true);
    Messages::show("Your output files are " + m_mix.mergedName() + " and " + m_mix.remainderName());
    m_channels.closeAll();
}

// The run's failure handling; true when the run goes on with the remainder.
bool MixWindow::resumesAfterFailure(int kind)
{
    Messages::beep();
    // Only a read past the end is an end-of-file outcome; any other failure
    // after an input has run out is reported by its number.
    const bool pastEnd = kind == ErrorKind::InputPastEnd;
    if (kind == ErrorKind::BadFileName || kind == ErrorKind::FileNotFound || kind == ErrorKind::PathNotFound) {
        Messages::show("I cannot find an input file");
    } else if (kind == ErrorKind::FileAlreadyOpen) {
        Messages::show("Input or output file already open and cannot be accessed");
    } else if (pastEnd && m_mix.donorRunOut()) {
        // Tested before the recipient: when both inputs have run out, the donor is named and the
        // run ends without copying the remainder.
        Messages::show(m_donorPath + " is empty");
    } else if (pastEnd && m_mix.recipientRunOut() && !m_resumed) {
        // A recipient without an item line: its heading is all it gives.
        m_resumed = true;
        return true;
    } else {
        Messages::show(errorNumberText(kind));
    }
    returnToLauncher();
    return false;
}

// Resets all that a run may have changed, since a check or a failure can end it at different
// steps, with the label in view or not and the buttons disabled or not.
void MixWindow::returnToLauncher()
{
    moveLeftTwips(m_wait, kWaitOutOfView);
    m_channels.closeAll();
    m_ok->setEnabled(true);
    m_cancel->setEnabled(true);
    m_list->clearRows();
    m_navigator.showLauncher();
    hide();
}

void MixWindow::cancel()
{
    m_ok->setEnabled(true);
    m_list->clearRows();
    m_navigator.showLauncher();
    hide();
}

void MixWindow::message(const RunMessage& message) { Messages::report(message); }

void MixWindow::addOverwritten(const std::string& nameKey)
{
    m_list->appendRow(QString::fromUtf8(nameKey));
}

} // namespace ombrix
