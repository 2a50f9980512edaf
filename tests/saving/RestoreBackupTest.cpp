/*
 * Restores backups over character files and checks the bytes, the dialogs and the result that come
 * back. RestoreBackup works out the character file from the backup's name, checks that the backup
 * holds that character, asks, backs up the file in place under a free number and then replaces it.
 * The tests therefore trace which number is taken and which box comes first. A run that is
 * declined or stopped has to leave the folder as the snapshot before it shows.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "saving/RestoreBackup.h"
#include "saving/SaveRoad.h"
#include "tests/support/FailingFileServices.h"
#include "platform/files/PosixFileServices.h"
#include "tests/saving/SavingTestSupport.h"

namespace kestrune::savingtest {
namespace {

using Restore = SaveFolderTest;

// Puts Bob.d2s in place with backups 0000 at level 3 and 0001 at level 7, so the two can be told
// apart and the next free number is 0002.
class RestoreWithBackups : public SaveFolderTest {
protected:
    void SetUp() override {
        // An override replaces the base's SetUp, so that one has to be called by hand, before
        // WriteCharacter uses what it set up.
        SaveFolderTest::SetUp();
        bob_ = WriteCharacter("Bob");
        sample::SampleCharacter older = Character("Bob");
        older.level = 3;
        WriteBytes(bob_.string() + ".bak0000", sample::BuildCharacterFile(older));
        older.level = 7;
        WriteBytes(bob_.string() + ".bak0001", sample::BuildCharacterFile(older));
    }
    fs::path bob_;
};

// Dots in folder names do not count: /a.b/saves/Bob gives Bob. The file keeps the folder it was
// given, so a bare Bob.d2s.bak0003 gives Bob.d2s with nothing in front.
TEST(RestoreNames, TheCharacterNameIsTheFileNameUpToItsFirstDot) {
    EXPECT_EQ(BackupCharacterName("/saves/Bob.d2s.bak0003"), "Bob");
    EXPECT_EQ(BackupCharacterName("/a.b/saves/Bob"), "Bob");
    EXPECT_EQ(BackupCharacterFile("/a.b/saves/Bob.d2s.bak0003"), "/a.b/saves/Bob.d2s");
    EXPECT_EQ(BackupCharacterFile("Bob.d2s.bak0003"), "Bob.d2s");
}

TEST_F(RestoreWithBackups, TheChosenBackupReplacesItsCharacterFile) {
    const std::string backup = bob_.string() + ".bak0001";
    PosixFileServices files;
    RecordingDialogs dialogs;
    // Read now, because the restore puts other bytes under this name.
    const Bytes replaced = ReadBytes(bob_);
    const RestoreResult result = RestoreBackup(backup, files, dialogs);
    // The result compares with an outcome and also carries paths, such as replacedBackup below.
    ASSERT_EQ(result, RestoreOutcome::Restored);
    EXPECT_EQ(ReadBytes(bob_), ReadBytes(backup));
    // The file it replaced is the next backup, byte for byte, and the report names it.
    EXPECT_EQ(result.replacedBackup, bob_.string() + ".bak0002");
    EXPECT_EQ(ReadBytes(bob_.string() + ".bak0002"), replaced);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Bob.d2s", "Bob.d2s.bak0000", "Bob.d2s.bak0001",
                                                   "Bob.d2s.bak0002", "Bob.key", "Bob.ma0", "Bob.ma1"}));
    // No answers were queued and the restore went on, so the recorder says yes by default. The
    // first box is the question, the second the report.
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].text,
              "About to replace Bob character file with backup file Bob.d2s.bak0001.\nAre you sure?");
    EXPECT_EQ(dialogs.boxes[0].caption, "*** WARNING ***");
    EXPECT_EQ(dialogs.boxes[1].text, "Restored character file Bob from Bob.d2s.bak0001.\n"
                                     "The file it replaced was backed up to " + bob_.string() + ".bak0002.");
    EXPECT_EQ(dialogs.boxes[1].caption, "File Restore");

    // Restoring that backup undoes the restore.
    ASSERT_EQ(RestoreBackup(bob_.string() + ".bak0002", files, dialogs), RestoreOutcome::Restored);
    EXPECT_EQ(ReadBytes(bob_), replaced);
}

// The restore is not given the state, so what is in memory must stay what was loaded.
TEST_F(RestoreWithBackups, ALoadedCharacterKeepsItsPathAndSavesNormallyAfterwards) {
    CharacterState state = Load(bob_);
    const CharacterState before = state;
    const Bytes restored = ReadBytes(bob_.string() + ".bak0000");
    PosixFileServices files;
    RecordingDialogs dialogs;
    ASSERT_EQ(RestoreBackup(bob_.string() + ".bak0000", files, dialogs), RestoreOutcome::Restored);
    EXPECT_EQ(state.m_filePath, before.m_filePath);

    // Saving the character in memory backs up the restored file (after the backup of the
    // file the restore replaced) and writes the loaded one.
    ASSERT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Saved);
    // By number: 0000 and 0001 come from SetUp, 0002 is the file the restore replaced, and 0003 is
    // the restored one, which the save replaced.
    EXPECT_EQ(ReadBytes(bob_.string() + ".bak0002"), before.m_fileImage);
    EXPECT_EQ(ReadBytes(bob_.string() + ".bak0003"), restored);
    // Nothing was edited, so the save writes back the very bytes that were loaded.
    EXPECT_EQ(ReadBytes(bob_), before.m_fileImage);
}

// A copy of Merlina's file named Amazonia.d2s.bak0005 would put Merlina under Amazonia's name:
// the window asks first, naming both; the tool refuses unless forced.
TEST_F(Restore, ABackupOfAnotherCharacterIsAskedAboutOrRefused) {
    const fs::path amazonia = WriteCharacter("Amazonia");
    const fs::path merlina = WriteCharacter("Merlina");
    const std::string backup = amazonia.string() + ".bak0005";
    // Merlina's bytes under Amazonia's name: the name inside the file and the name of the file now
    // disagree.
    fs::copy_file(merlina, backup);
    const auto before = Snapshot(root_);
    const std::string question =
        "Backup file Amazonia.d2s.bak0005 holds the character Merlina, not Amazonia.\n"
        "Restore it in place of the character file of Amazonia anyway?";
    PosixFileServices files;
    {
        RecordingDialogs dialogs;
        dialogs.answers = {false};
        EXPECT_EQ(RestoreBackup(backup, files, dialogs), RestoreOutcome::Declined);
        // One box means that a no to this question ends it, before the restore's own question.
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, question);
        EXPECT_EQ(dialogs.boxes[0].caption, "*** WARNING ***");
        EXPECT_EQ(Snapshot(root_), before);
    }
    {
        RecordingDialogs dialogs;
        EXPECT_EQ(RestoreBackup(backup, files, dialogs, OtherCharacter::Refuse), RestoreOutcome::Stopped);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text,
                  "Backup file Amazonia.d2s.bak0005 holds the character Merlina, not Amazonia.  Give --force to "
                  "restore it in place of the character file of Amazonia anyway.\n"
                  "Nothing was written: the character file was not changed.");
        EXPECT_EQ(Snapshot(root_), before);
    }
    {
        // Yes goes on as before: the restore's own question, then the restore.
        RecordingDialogs dialogs;
        EXPECT_EQ(RestoreBackup(backup, files, dialogs), RestoreOutcome::Restored);
        ASSERT_EQ(dialogs.boxes.size(), 3u);
        EXPECT_EQ(dialogs.boxes[0].text, question);
        EXPECT_EQ(dialogs.boxes[1].text,
                  "About to replace Amazonia character file with backup file Amazonia.d2s.bak0005.\nAre you sure?");
        EXPECT_EQ(ReadBytes(amazonia), ReadBytes(merlina));
        // The backup goes to 0000 although 0005 is there: the first free number is taken, not the
        // one after the highest.
        EXPECT_EQ(ReadBytes(amazonia.string() + ".bak0000"), before.at("save/Amazonia.d2s"));
    }
    // A backup of the same character, in another letter case, is no other character.
    WriteBytes(amazonia.string() + ".bak0006", sample::BuildCharacterFile(Character("AMAZONIA")));
    RecordingDialogs dialogs;
    // Refuse is passed because a question would be passed over by the default yes; here a mismatch
    // would stop the restore.
    EXPECT_EQ(RestoreBackup(amazonia.string() + ".bak0006", files, dialogs, OtherCharacter::Refuse),
              RestoreOutcome::Restored);
}

// The game's folder is a Windows folder: bob.d2s is the file Bob.d2s.bak0000 belongs to, so
// it is that file which is backed up and replaced, not a second Bob.d2s made beside it.
TEST_F(Restore, ACharacterFileInAnotherLetterCaseIsTheOneReplaced) {
    WriteBytes(Path("bob.d2s"), sample::BuildCharacterFile(Character("bob")));
    const Bytes replaced = ReadBytes(Path("bob.d2s"));
    sample::SampleCharacter older = Character("Bob");
    older.level = 3;
    WriteBytes(Path("Bob.d2s.bak0000"), sample::BuildCharacterFile(older));
    PosixFileServices files;
    RecordingDialogs dialogs;
    const RestoreResult result = RestoreBackup(Path("Bob.d2s.bak0000").string(), files, dialogs);
    ASSERT_EQ(result, RestoreOutcome::Restored);
    // The name derived from the backup would be Bob.d2s; the result gives the spelling found in
    // the folder.
    EXPECT_EQ(result.characterFile, Path("bob.d2s").string());
    EXPECT_EQ(result.replacedBackup, Path("bob.d2s.bak0001").string()) << "bak0000 is taken in any case";
    EXPECT_EQ(ReadBytes(Path("bob.d2s")), ReadBytes(Path("Bob.d2s.bak0000")));
    EXPECT_EQ(ReadBytes(Path("bob.d2s.bak0001")), replaced);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Bob.d2s.bak0000", "bob.d2s", "bob.d2s.bak0001"}));
}

// Without an Eve.d2s there is nothing to back up or replace, and the restore makes the file from
// the backup.
TEST_F(Restore, WorksWithoutACharacterFileInPlace) {
    const Bytes bytes = sample::BuildCharacterFile(Character("Eve"));
    WriteBytes(Path("Eve.d2s.bak0000"), bytes);
    PosixFileServices files;
    RecordingDialogs dialogs;
    ASSERT_EQ(RestoreBackup(Path("Eve.d2s.bak0000").string(), files, dialogs), RestoreOutcome::Restored);
    EXPECT_EQ(ReadBytes(Path("Eve.d2s")), bytes);
}

TEST_F(RestoreWithBackups, ADeclinedOrFailedRestoreLeavesTheCharacterFile) {
    const auto before = Snapshot(root_);
    const std::string backup = bob_.string() + ".bak0001";
    {
        PosixFileServices files;
        RecordingDialogs dialogs;
        dialogs.answers = {false};
        EXPECT_EQ(RestoreBackup(backup, files, dialogs), RestoreOutcome::Declined);
        // Reports leaves questions out, so it is empty although one box was shown.
        EXPECT_EQ(dialogs.Reports().size(), 0u);
    }
    {
        PosixFileServices files;
        RecordingDialogs dialogs;
        EXPECT_EQ(RestoreBackup(bob_.string() + ".bak0009", files, dialogs), RestoreOutcome::Stopped);
        EXPECT_EQ(dialogs.Reports().at(0).text, "Can't read file " + bob_.string() +
                                                     ".bak0009!\nException error = 0x2 (No such file or directory)\n"
                                                     "Nothing was written: the character file was not changed.");
        EXPECT_EQ(dialogs.Reports().at(0).caption, "ERROR");
    }
    // The backup of the file being replaced goes first: its steps are let through.
    for (const auto& [step, skip] : {std::pair{FileStep::OpenWrite, 1}, std::pair{FileStep::Write, 1},
                                    std::pair{FileStep::Flush, 1}, std::pair{FileStep::Rename, 0}}) {
        // A skip of 1 lets the backup's own step pass, so the failure hits the replacement of
        // Bob.d2s. Rename has 0, since the first rename is already the one for Bob.d2s, as the
        // message shows.
        FailingFileServices files(step, EIO, {}, skip);
        RecordingDialogs dialogs;
        EXPECT_EQ(RestoreBackup(backup, files, dialogs), RestoreOutcome::Stopped);
        EXPECT_EQ(dialogs.Reports().at(0).text, "Can't write file " + bob_.string() +
                                                     "!\nException error = 0xA (Input/output error)\n"
                                                     "Nothing was written: the character file was not changed.");
    }
    // Covers the runs above together. In the last four the backup had been made before the write
    // failed, so it has to be removed again: a .bak0002 left behind would fail here.
    EXPECT_EQ(Snapshot(root_), before);
}

}  // namespace
}  // namespace kestrune::savingtest
