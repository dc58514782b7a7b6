/*
 * Builds the palette and font that keep the desktop's settings out of the program's windows.
 * fixedPalette copies the colour table into all three colour groups, completeFont marks a font as
 * fully specified, and giveFixedLook sets the palette and the default control font on a window.
 */
#include "windows/common/FixedLook.h"

#include "windows/common/FormControls.h"

#include <QWidget>

namespace ombrix {

namespace {

struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled; // active and inactive
    QRgb disabled;
};

// The light palette the windows were drawn with.
constexpr RoleColours kRoles[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},      {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},           {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},            {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},            {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},      {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},          {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},       {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},            {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},   {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},     {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};
// Stops the build when Qt's number of roles differs from the table's; a role listed twice in place
// of another would still pass.
static_assert(std::size(kRoles) == QPalette::NColorRoles, "every role has its colours");

} // namespace

QPalette fixedPalette()
{
    QPalette palette;
    for (const RoleColours& colours : kRoles) {
        // fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb ignores: the
        // placeholder text's 0x80000000 stays half-transparent black.
        const QColor enabled = QColor::fromRgba(colours.enabled);
        palette.setColor(QPalette::Active, colours.role, enabled);
        // The same colours as Active, so a selection does not change its look when the window
        // loses the activation.
        palette.setColor(QPalette::Inactive, colours.role, enabled);
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

QFont completeFont(QFont font)
{
    // Qt fills in from the parent or application font only the properties not marked in this mask;
    // the font's own values stay unchanged.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void giveFixedLook(QWidget* window)
{
    window->setPalette(fixedPalette());
    window->setFont(defaultControlFont());
}

} // namespace ombrix
