/*
 * Builds the start-up window from toolList(): each entry supplies one option button, one Help menu
 * entry and, through its command, the factory of its window. Tool and help windows are made on
 * first demand and kept in maps keyed by name, which own them. OK finds the checked option, shows
 * that tool's window and hides the launcher; the tool is given the launcher as its Navigator and
 * can come back through showLauncher(). The constructor has to build the menu bar and the client
 * area before anything is laid out, because placeClientArea() uses both.
 */
#include "windows/launcher/LauncherWindow.h"

#include "windows/common/ActivationAndCommandGates.h"
#include "windows/common/FixedLook.h"
#include "windows/common/FormControls.h"
#include "windows/common/ToolWindows.h"
#include "windows/help/HelpTexts.h"
#include "windows/help/HelpWindow.h"
#include "core/tools/ToolList.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>

namespace ombrix {

namespace {

// The tool whose option button has that name; it must be one of the list's.
const ToolSpec& toolOfOption(const QString& optionName)
{
    for (const ToolSpec& tool : toolList())
        if (tool.optionButton.objectName == optionName)
            return tool;
    // There is no entry to return a reference to, so an unknown name ends the program.
    std::abort();
}

} // namespace

LauncherWindow::LauncherWindow(QWidget* parent) : ProgramWindow(parent)
{
    setObjectName(QStringLiteral("frmOmbrixUtils"));
    setWindowTitle(tr("Ombrix utilities.  April 2007.  Pelmark"));
    setBackColour(this, Colours::Cyan);

    buildHelpMenu();
    buildControls();
    setOuterGeometryTwips(3540, 3780, 7455, 4065);
    // Qt holds back the resize event of a hidden window until it is shown, so the first layout is
    // done here.
    placeClientArea();
}

void LauncherWindow::resizeEvent(QResizeEvent* event)
{
    placeClientArea();
    ProgramWindow::resizeEvent(event);
}

void LauncherWindow::placeClientArea()
{
    // The menu bar stands above the client area, which holds the controls.
    const int menuHeight = m_menuBar->sizeHint().height();
    // With a menu bar 20 pixels high in a window of 270, the client area starts at y = 20 and is
    // 250 high.
    m_menuBar->setGeometry(0, 0, width(), menuHeight);
    m_client->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

// Defined here, where HelpWindow is a complete type: the header only declares it, and m_helps must
// be able to delete it.
LauncherWindow::~LauncherWindow() = default;

void LauncherWindow::buildHelpMenu()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu* help = m_menuBar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    // A menu is a window of its own: it does not take the launcher's look.
    giveFixedLook(help);
    for (const ToolSpec& tool : toolList()) {
        if (tool.menuSeparatorBefore) {
            QAction* separator = help->addSeparator();
            separator->setObjectName(QStringLiteral("mnuSep"));
        }
        QAction* entry = help->addAction(tool.help.menuCaption.text());
        entry->setObjectName(tool.help.menuName);
        const QString windowName = tool.help.objectName;
        // The name is captured by value, because the action fires after this loop and its local
        // variable are gone.
        connectCommand(entry, &QAction::triggered, this, [this, windowName] { showHelp(windowName); });
    }
}

void LauncherWindow::buildControls()
{
    // The controls are placed relative to m_client, so their positions do not depend on the menu
    // bar's height.
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));

    makeLabel(m_client, QStringLiteral("Label1"), tr("Utilities"), 600, 240, 1935, 495, Colours::DarkRed,
              formFont(Fonts::Bookman, 20.25));

    QGroupBox* frame = makeFrame(m_client, QStringLiteral("fraChoice"), tr("Program"), 1920, 960, 3375,
                                 1575);
    setBackColour(frame, Colours::White);
    frame->setFont(formFont(Fonts::System, 9.75, true));

    for (const ToolSpec& tool : toolList()) {
        const ToolOptionButton& option = tool.optionButton;
        QRadioButton* button =
            makeOption(frame, option.objectName, option.caption.text(), option.left, option.top, option.width,
                       option.height);
        button->setFont(formFont(Fonts::SansSerif, 9.75));
        setBackColour(button, Colours::White);
        m_options[option.objectName] = button;
    }
    // Some tool in the list must have optPick as its option name: for a missing key operator[]
    // would add a null pointer.
    m_options[QStringLiteral("optPick")]->setChecked(true);
    // The focus starts on the option selected, so that Space keeps it.
    m_options[QStringLiteral("optPick")]->setFocus();

    QPushButton* ok = makeButton(m_client, QStringLiteral("cmdOK"), tr("O&K"), 1560, 3000, 1335, 495);
    ok->setFont(formFont(Fonts::System, 9.75, true));
    connectCommand(ok, &QPushButton::clicked, this, &LauncherWindow::openSelectedTool);

    QPushButton* exit = makeButton(m_client, QStringLiteral("cmdExit"), tr("E&xit"), 4560, 3000, 1335,
                                   495);
    exit->setFont(formFont(Fonts::System, 9.75, true));
    connectCommand(exit, &QPushButton::clicked, this, &LauncherWindow::exitProgram);
}

ProgramWindow* LauncherWindow::toolWindow(const QString& optionName)
{
    // A first request inserts an empty slot, which is then filled in place; std::map keeps this
    // reference valid even if other entries are added meanwhile.
    auto& window = m_tools[optionName];
    if (!window)
        window.reset(toolWindowFactory(toolOfOption(optionName).command)(*this));
    return window.get();
}

HelpWindow* LauncherWindow::helpWindow(const QString& windowName)
{
    // A name that has no definition gives null, and its empty slot is searched for again at the
    // next request.
    auto& window = m_helps[windowName];
    if (!window) {
        for (const HelpDefinition& definition : helpDefinitions())
            if (definition.objectName == windowName)
                window = std::make_unique<HelpWindow>(definition);
    }
    return window.get();
}

void LauncherWindow::openFile(const QString& path)
{
    const QFileInfo file(path);
    // toolWindow() creates the windows that do not exist yet, so after this loop every tool has
    // one, though none is shown by it.
    for (const ToolSpec& tool : toolList())
        toolWindow(tool.optionButton.objectName)->openFile(file);
}

void LauncherWindow::openSelectedTool()
{
    for (const ToolSpec& tool : toolList()) {
        if (m_options.at(tool.optionButton.objectName)->isChecked()) {
            ProgramWindow* window = toolWindow(tool.optionButton.objectName);
            window->show();
            window->raise();
            window->activateWindow();
            // Hidden only after the tool's window is shown, so that the program does not vanish
            // from the screen in between.
            hide();
        }
    }
}

void LauncherWindow::showHelp(const QString& windowName)
{
    HelpWindow* window = helpWindow(windowName);
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void LauncherWindow::showLauncher()
{
    show();
    raise();
    activateWindow();
}

void LauncherWindow::exitProgram()
{
    // Tool windows own their channels: destroying them closes every open file.
    // exit() rather than quit(): quit() first asks every window to close, and
    // the program's windows refuse that.
    m_tools.clear();
    m_helps.clear();
    hide();
    QCoreApplication::exit(0);
}

} // namespace ombrix
