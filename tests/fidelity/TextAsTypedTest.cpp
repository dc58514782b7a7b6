#include "ProgramUnderTest.h"
#include "core/tools/ToolList.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace ombrix::test {
namespace {

// Labels show what users typed and wrote in their files («Abies alba  <a
// form>», "5<b>-3") as they are, and text boxes take lines of any length.
void expectTextAsTyped(QWidget* window)
{
    SCOPED_TRACE(window->objectName().toStdString());
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    EXPECT_FALSE(labels.isEmpty());
    for (QLabel* label : labels)
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString line = QStringLiteral("1 ").repeated(20000) + QStringLiteral("5<b>-3");
        box->setText(line);
        EXPECT_EQ(box->text(), line);
        EXPECT_EQ(box->maxLength(), std::numeric_limits<int>::max());
    }
}

TEST(TextAsTyped, EveryWindowShowsCaptionsAsPlainTextAndKeepsLongLines)
{
    for (const ToolSpec& tool : toolList()) {
        SCOPED_TRACE(tool.command);
        ProgramUnderTest program;
        expectTextAsTyped(&program.launcher());
        expectTextAsTyped(program.openTool(tool));
    }
    ProgramUnderTest program;
    EXPECT_TRUE(program.withChooseTargetDialog([](ProgramWindow* dialog) { expectTextAsTyped(dialog); }));
}

} // namespace
} // namespace ombrix::test
