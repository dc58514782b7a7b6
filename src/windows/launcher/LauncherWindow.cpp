#include "windows/launcher/LauncherWindow.h"

#include "windows/common/Commands.h"
#include "windows/common/FormKit.h"
#include "windows/help/HelpTexts.h"
#include "windows/help/HelpWindow.h"
#include "windows/mix/MixWindow.h"
#include "windows/movenew/MoveNewWindow.h"
#include "windows/names/NamesWindow.h"
#include "windows/pick/PickWindow.h"
#include "windows/twocol/TwoColWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace ombrix {

namespace {

// The option buttons in the order in which OK examines them.
const QStringList kOpenOrder = {QStringLiteral("optTwoCol"), QStringLiteral("optNames"), QStringLiteral("optPick"),
                                QStringLiteral("optMix"), QStringLiteral("optMovenew")};

} // namespace

LauncherWindow::LauncherWindow(QWidget* parent) : ProgramWindow(parent)
{
    setObjectName(QStringLiteral("frmOmbrixUtils"));
    setWindowTitle(QStringLiteral("Ombrix utilities.  April 2007.  Pelmark"));
    setBackColour(this, Colours::Cyan);

    m_toolFactories[QStringLiteral("optNames")] = [this] { return new NamesWindow(*this); };
    m_toolFactories[QStringLiteral("optPick")] = [this] { return new PickWindow(*this); };
    m_toolFactories[QStringLiteral("optMix")] = [this] { return new MixWindow(*this); };
    m_toolFactories[QStringLiteral("optMovenew")] = [this] { return new MoveNewWindow(*this); };
    m_toolFactories[QStringLiteral("optTwoCol")] = [this] { return new TwoColWindow(*this); };

    buildHelpMenu();
    buildControls();
    setOuterGeometryTwips(3540, 3780, 7455, 4065);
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
    m_menuBar->setGeometry(0, 0, width(), menuHeight);
    m_client->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

LauncherWindow::~LauncherWindow() = default;

void LauncherWindow::buildHelpMenu()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu* help = m_menuBar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    const auto& definitions = helpDefinitions();
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const HelpDefinition& definition = definitions[i];
        if (definition.menuName == QStringLiteral("mnuTwoCol")) {
            QAction* separator = help->addSeparator();
            separator->setObjectName(QStringLiteral("mnuSep"));
        }
        QAction* entry = help->addAction(definition.menuCaption);
        entry->setObjectName(definition.menuName);
        const QString windowName = definition.objectName;
        connectCommand(entry, &QAction::triggered, this, [this, windowName] { showHelp(windowName); });
    }
}

void LauncherWindow::buildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));

    makeLabel(m_client, QStringLiteral("Label1"), QStringLiteral("Utilities"), 600, 240, 1935, 495, Colours::DarkRed,
              vbFont(Fonts::Bookman, 20.25));

    QGroupBox* frame = makeFrame(m_client, QStringLiteral("fraChoice"), QStringLiteral("Program"), 1920, 960, 3375,
                                 1575);
    setBackColour(frame, Colours::White);
    frame->setFont(vbFont(Fonts::System, 9.75, true));

    struct Option {
        const char* name;
        const char* caption;
        int left, top, width, height;
    };
    const Option options[] = {
        {"optNames", "Names", 360, 360, 1095, 195},      {"optPick", "Pick", 360, 720, 1095, 255},
        {"optMix", "Mix", 360, 1200, 975, 255},          {"optMovenew", "Movenew", 1920, 360, 1335, 255},
        {"optTwoCol", "TwoCol", 1920, 720, 1215, 255},
    };
    for (const Option& option : options) {
        QRadioButton* button = makeOption(frame, QString::fromLatin1(option.name), QString::fromLatin1(option.caption),
                                          option.left, option.top, option.width, option.height);
        button->setFont(vbFont(Fonts::SansSerif, 9.75));
        setBackColour(button, Colours::White);
        m_options[QString::fromLatin1(option.name)] = button;
    }
    m_options[QStringLiteral("optPick")]->setChecked(true);
    // The focus starts on the option selected, so that Space keeps it.
    m_options[QStringLiteral("optPick")]->setFocus();

    QPushButton* ok = makeButton(m_client, QStringLiteral("cmdOK"), QStringLiteral("O&K"), 1560, 3000, 1335, 495);
    ok->setFont(vbFont(Fonts::System, 9.75, true));
    connectCommand(ok, &QPushButton::clicked, this, &LauncherWindow::openSelectedTool);

    QPushButton* exit = makeButton(m_client, QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 4560, 3000, 1335,
                                   495);
    exit->setFont(vbFont(Fonts::System, 9.75, true));
    connectCommand(exit, &QPushButton::clicked, this, &LauncherWindow::exitProgram);
}

ProgramWindow* LauncherWindow::toolWindow(const QString& optionName)
{
    auto& window = m_tools[optionName];
    if (!window)
        window.reset(m_toolFactories.at(optionName)());
    return window.get();
}

HelpWindow* LauncherWindow::helpWindow(const QString& windowName)
{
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
    const std::pair<const char*, const char*> inputs[] = {
        {"optNames", "txtPathname"}, {"optPick", "txtPathname"}, {"optMix", "txtRecip"}, {"optTwoCol", "txtPathname"},
    };
    for (const auto& [option, box] : inputs)
        toolWindow(QString::fromLatin1(option))->findChild<QLineEdit*>(QString::fromLatin1(box))
            ->setText(file.absoluteFilePath());
    toolWindow(QStringLiteral("optMovenew"))->findChild<QLineEdit*>(QStringLiteral("txtPath"))
        ->setText(file.absolutePath());
}

void LauncherWindow::openSelectedTool()
{
    // Each option is tested on its own, in this fixed order.
    for (const QString& name : kOpenOrder) {
        if (m_options.at(name)->isChecked()) {
            ProgramWindow* window = toolWindow(name);
            window->show();
            window->raise();
            window->activateWindow();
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
