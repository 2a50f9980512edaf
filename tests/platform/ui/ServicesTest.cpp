// Filters, file names and titles, the folder change of the open-file dialog, and the real
// shell's refusal of a missing file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/ScriptedServices.h"

namespace kestrune {
namespace {

// Checks the file dialog helpers, the swapping of services and the shell's refusals.
// ScopedTestServices puts doubles behind CurrentServices until its scope ends; they answer from
// queues, each queued answer serving one call, and an empty queue means cancel or No. Opening a
// file changes the current folder of the whole process, so the test that does it must put the
// folder back. The shell test uses the real QtShell, with targets that it must refuse.
TEST(FileDialogsTest, ClassicFiltersBecomeQtFilters) {
    struct Case { const char* classic; const char* qt; };
    // Classic filters are pairs of label and patterns split by "|" and ended by "||"; Qt reads the
    // patterns from the parentheses and splits filters by ";;". So "Pictures" gains "(*.png
    // *.bmp)", with ";" turned into a space, while a label that already shows its patterns is not
    // given them twice.
    const Case cases[] = {
        {"Diablo 2 save games (*.d2s)|*.d2s||", "Diablo 2 save games (*.d2s)"},
        {"Diablo 2 save game backups (*.d2s.bak*)|*.d2s.bak*||",
         "Diablo 2 save game backups (*.d2s.bak*)"},
        {"Pictures|*.png;*.bmp|All files (*.*)|*.*||", "Pictures (*.png *.bmp);;All files (*.*)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertFilter(c.classic), c.qt) << c.classic;
}

TEST(FileDialogsTest, ChoiceGivesNameAndTitleAndChangesFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("Bob.d2s.bak0003"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Kept because OpenFile below moves the process into the temporary folder.
    const QString start = QDir::currentPath();

    ScopedTestServices services;
    services.files.QueueChoice(file.fileName());
    services.files.QueueCancel();
    const auto chosen = CurrentServices().fileDialogs->OpenFile(
        {.filter = "Diablo 2 save game backups (*.d2s.bak*)|*.d2s.bak*||"});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, QDir(folder.path()).absoluteFilePath("Bob.d2s.bak0003"));
    EXPECT_EQ(chosen->fileName, "Bob.d2s.bak0003");
    // Only the last suffix is cut off, so the title of "Bob.d2s.bak0003" keeps its ".d2s".
    EXPECT_EQ(chosen->fileTitle, "Bob.d2s");
    // The current folder is reported with symbolic links resolved, and a temporary folder may lie
    // behind one, hence the canonical path.
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).canonicalPath());
    EXPECT_FALSE(CurrentServices().fileDialogs->OpenFile({}));
    EXPECT_FALSE(CurrentServices().fileDialogs->OpenFile({}));  // nothing queued: cancel
    EXPECT_EQ(services.files.requests.size(), 3u);
    // Must happen before the test ends, when `folder` deletes its directory; later tests would
    // otherwise start in a folder that is gone.
    QDir::setCurrent(start);

    // The typed name has no suffix, so the default one is added. The file does not have to exist.
    const OpenFileResult typed = MakeOpenFileResult("/nowhere/Alice", "d2s");
    EXPECT_EQ(typed.fileName, "Alice.d2s");
    EXPECT_EQ(typed.fileTitle, "Alice");
}

TEST(ServicesTest, ScopedDoublesAreRemovedAgain) {
    // Taken before the doubles go in, to compare the pointers once the scope has ended.
    const Services real = CurrentServices();
    {
        ScopedTestServices services;
        EXPECT_EQ(CurrentServices().messageBoxes, &services.messages);
        services.messages.QueueAnswer(MessageResult::Yes);
        EXPECT_EQ(ShowMessage("Sure?", "*** WARNING ***", MessageIcon::None,
                              MessageButtons::YesNo), MessageResult::Yes);
        EXPECT_EQ(ShowMessage("Again?", "*** WARNING ***", MessageIcon::None,
                              MessageButtons::YesNo), MessageResult::No);
        EXPECT_EQ(services.messages.shown.size(), 2u);
    }
    EXPECT_EQ(CurrentServices().messageBoxes, real.messageBoxes);
    EXPECT_EQ(CurrentServices().shell, real.shell);
}

TEST(ShellTest, MissingLocalFileIsRefusedWithAReason) {
    QtShell shell;
    const ShellOutcome outcome = shell.Open("/nowhere/at/all/kestrune.htm");
    EXPECT_FALSE(outcome.opened);
    EXPECT_TRUE(outcome.reason.contains("does not exist")) << outcome.reason.toStdString();
    EXPECT_FALSE(shell.Open("file:///nowhere/at/all/kestrune.htm").opened);
    EXPECT_FALSE(shell.Open("").opened);
}

}  // namespace
}  // namespace kestrune
