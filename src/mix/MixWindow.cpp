#include "mix/MixWindow.h"

#include "common/FormKit.h"
#include "common/Navigator.h"

#include <QPushButton>

namespace ombrix {

MixWindow::MixWindow(Navigator& navigator, QWidget* parent) : ProgramWindow(parent), m_navigator(navigator)
{
    setObjectName(QStringLiteral("frmMix"));
    setWindowTitle(QStringLiteral("Mix"));
    setBackColour(this, Colours::Cyan);
    setOuterGeometryTwips(3540, 3075, 7560, 4515);
    QPushButton* cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), 2760, 3720, 1335, 375);
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_navigator.showLauncher();
        hide();
    });
}

} // namespace ombrix
