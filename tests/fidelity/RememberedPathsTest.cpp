#include "ProgramUnderTest.h"
#include "windows/common/RememberedPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringListModel>
#include <QTest>

namespace ombrix::test {
namespace {

// The settings of this test in a folder of their own, as XDG_CONFIG_HOME
// names one; the test main's folder again afterwards.
class SettingsFolder {
public:
    // setPath affects only QSettings objects created after it, so a SettingsFolder has to be
    // declared before the code that remembers or reads paths. Being declared first, it is also
    // destroyed last, after the program of the test.
    SettingsFolder() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path()); }
    ~SettingsFolder()
    {
        // Runs before m_dir is destroyed, so the settings path has already moved away when the
        // folder's owner goes.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
    }
    QString path() const { return QString::fromStdString(m_dir.path()); }
    std::string file() const { return m_dir.file("OmbrixUtils/ombrixutils.conf"); }

private:
    TempDir m_dir;
};

// The remembered paths a box offers when the user presses Down; empty when
// it offers none.
QStringList offeredOnDown(QLineEdit* box)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    auto* offer = box->findChild<QCompleter*>(QStringLiteral("rememberedPaths"));
    // A box without a completer and a box whose popup stays hidden both count as offering nothing.
    if (!offer || !offer->popup()->isVisible())
        return {};
    QStringList paths;
    // completionModel holds the rows left after the completer's own filtering, so this reads what
    // the popup lists and not the whole source list.
    for (int row = 0; row < offer->completionModel()->rowCount(); ++row)
        paths << offer->completionModel()->index(row, 0).data().toString();
    return paths;
}

const char kItems[] = "*SHOW: Test taxa.\r\n \r\n*ITEM DESCRIPTIONS\r\n \r\n# Aaa bbb/\r\n1,2\r\n";

// Runs Names on the path typed into its box, as a user does.
void runNames(ProgramUnderTest& program, const QString& path)
{
    ProgramWindow* names = program.openTool("optNames");
    child<QLineEdit>(names, "txtPathname")->setText(path);
    child<QPushButton>(names, "cmdOK")->click();
}

} // namespace

// Programs that remember paths of one kind at the same moments lose none of
// each other's: ten programs, each remembering its own path over and over,
// leave all ten paths.
TEST(RememberedPaths, ProgramsRememberingAtOnceLoseNothing)
{
    SettingsFolder settings;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    constexpr int kTimes = 6;
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 0; i < RememberedPaths::kKept; ++i) {
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->start(QStringLiteral(OMBRIX_REMEMBER_PATHS_HELPER),
                       {QStringLiteral("items"), QStringLiteral("/data/file%1").arg(i), QString::number(kTimes)});
        programs.push_back(std::move(program));
    }
    for (auto& program : programs) {
        ASSERT_TRUE(program->waitForFinished(60000));
        ASSERT_EQ(program->exitCode(), 0);
    }
    // Read as a new program reads them.
    QSettings file(QString::fromStdString(settings.file()), QSettings::IniFormat);
    QStringList paths = file.value(QStringLiteral("RememberedPaths/items")).toStringList();
    paths.sort();
    std::vector<std::string> all;
    for (int i = 0; i < RememberedPaths::kKept; ++i)
        all.push_back("/data/file" + std::to_string(i));
    std::vector<std::string> left;
    for (const QString& path : paths)
        left.push_back(path.toStdString());
    EXPECT_EQ(left, all);
}

TEST(RememberedPaths, TenOfAKindNewestFirstEachOnce)
{
    const SettingsFolder settings;
    for (int i = 1; i <= 12; ++i)
        RememberedPaths::remember(QStringLiteral("items"), QStringLiteral("/data/%1.txt").arg(i));
    // The twelve calls above leave 12 down to 3, since 1 and 2 fall off the end. Remembering 5
    // again moves it to the front instead of adding an entry, so 3 keeps its place as the tenth.
    RememberedPaths::remember(QStringLiteral("items"), QStringLiteral("/data/5.txt"));
    // Another kind has its own list, so this neither shows up among the items nor pushes one out.
    RememberedPaths::remember(QStringLiteral("donor"), QStringLiteral("/data/donor.txt"));
    EXPECT_EQ(RememberedPaths::paths(QStringLiteral("items")),
              (QStringList{"/data/5.txt", "/data/12.txt", "/data/11.txt", "/data/10.txt", "/data/9.txt", "/data/8.txt",
                           "/data/7.txt", "/data/6.txt", "/data/4.txt", "/data/3.txt"}));
    EXPECT_EQ(RememberedPaths::paths(QStringLiteral("donor")), QStringList{"/data/donor.txt"});
    EXPECT_TRUE(RememberedPaths::paths(QStringLiteral("report")).isEmpty());
}

TEST(RememberedPaths, TheNextStartOffersThePathsOfSuccessfulRunsOnly)
{
    const SettingsFolder settings;
    TempDir data;
    writeFile(data.file("Items.txt"), kItems);
    const QString good = QString::fromStdString(data.file("Items.txt"));
    const QString missing = QString::fromStdString(data.file("Missing.txt"));
    {
        // This program ends with the block, so what the second one offers has outlasted the
        // windows in which it was typed.
        ProgramUnderTest first;
        runNames(first, good);
        runNames(first, missing);
        const auto record = first.messages.take();
        // Fatal on a mismatch, because the lines below index into the record. The good run's
        // message comes first and the failed run's error last.
        ASSERT_EQ(record.size(), 3u);
        EXPECT_EQ(record[0], "Your output file is: " + data.file("Names.txt"));
        EXPECT_EQ(record[2], "I cannot find input file " + missing.toStdString());
    }
    // Kept in the user's configuration folder, for the next start.
    EXPECT_NE(readFile(settings.file()).find(good.toStdString()), std::string::npos);

    ProgramUnderTest second;
    QLineEdit* names = child<QLineEdit>(second.openTool("optNames"), "txtPathname");
    // The offer depends on the box still holding its initial text, so this is a condition for the
    // next check and not just a look at the caption.
    ASSERT_EQ(names->text(), QStringLiteral("C:\\"));
    EXPECT_EQ(offeredOnDown(names), QStringList{good});
    // Taken from the list with the keyboard, it stands in the box.
    auto* offer = names->findChild<QCompleter*>(QStringLiteral("rememberedPaths"));
    // Return acts on the popup's current row, so the row has to be made current first.
    offer->popup()->setCurrentIndex(offer->completionModel()->index(0, 0));
    QTest::keyClick(offer->popup(), Qt::Key_Return);
    EXPECT_EQ(names->text(), good);
    EXPECT_FALSE(offer->popup()->isVisible());

    // Pick reads Items files too; Mix's boxes are kinds of their own.
    child<QPushButton>(names->window(), "cmdCancel")->click();
    EXPECT_EQ(offeredOnDown(child<QLineEdit>(second.openTool("optPick"), "txtPathname")), QStringList{good});
    child<QPushButton>(second.launcher().toolWindow(QStringLiteral("optPick")), "cmdCancel")->click();
    EXPECT_TRUE(offeredOnDown(child<QLineEdit>(second.openTool("optMix"), "txtDonor")).isEmpty());
}

TEST(RememberedPaths, OfferedOnlyWhileTheBoxIsEmptyOrHoldsItsInitialText)
{
    const SettingsFolder settings;
    RememberedPaths::remember(QStringLiteral("items"), QStringLiteral("/data/Items.txt"));
    ProgramUnderTest program;
    QLineEdit* box = child<QLineEdit>(program.openTool("optNames"), "txtPathname");
    // Only the text of the box changes between the two checks. The same path stays remembered, so
    // the differing results come from the text alone.
    box->setText(QStringLiteral("C:\\data"));
    EXPECT_TRUE(offeredOnDown(box).isEmpty());
    box->clear();
    EXPECT_EQ(offeredOnDown(box), QStringList{"/data/Items.txt"});
}

} // namespace ombrix::test
