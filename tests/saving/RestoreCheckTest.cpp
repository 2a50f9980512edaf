// Restoring checks the backup as loading does, can be undone, and never writes a file onto
// itself; saving refuses a file it may not write before it makes a backup, and clears old
// temporary files.
#include <gtest/gtest.h>

#include <ctime>
#include <utime.h>

#include "saving/RestoreBackup.h"
#include "saving/SaveRoad.h"
#include "saving/TempFileNames.h"
#include "platform/files/PosixFileServices.h"
#include "tests/saving/SavingTestSupport.h"

namespace kestrune::savingtest {
namespace {

using RestoreCheck = SaveFolderTest;

// The real services, except that one file counts as one we may not write.
class ReadOnlyFile : public PosixFileServices {
public:
    explicit ReadOnlyFile(std::string path) : m_path(std::move(path)) {}
    // Compares the path as text, so the caller has to pass it in the spelling given to the
    // constructor. Other steps stay real: a write that went ahead without this check would succeed
    // and change the folder.
    FileResult CheckWritable(const std::string& path) override {
        if (path == m_path) return {FileCause::AccessDenied, "Permission denied"};
        return PosixFileServices::CheckWritable(path);
    }

private:
    std::string m_path;
};

TEST_F(RestoreCheck, ABackupThatWouldNotLoadIsRefusedWithLoadingsReason) {
    const fs::path bob = WriteCharacter("Bob");
    const Bytes good = ReadBytes(bob);
    Bytes later = good;
    later[4] = 96;  // a later file version
    // These 20971520 bytes are well over the loading limit, yet the reason expected is the
    // signature: the beginning is judged before the length.
    Bytes random(20 * 1024 * 1024);
    // Gives the same bytes on every run: i = 0 gives 0, and i = 1 gives 2654435761 >> 13 = 324027,
    // whose low byte is 187.
    for (std::size_t i = 0; i < random.size(); ++i) random[i] = std::uint8_t(i * 2654435761u >> 13);
    const struct {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "does not begin with the character file signature"},
        {"cut short", Bytes(good.begin(), good.begin() + 700), "cut short"},
        {"later version", later, "file version 96"},
        {"20 MB of noise", random, "does not begin with the character file signature"},
    };
    for (const auto& c : cases) {
        WriteBytes(bob.string() + ".bak0009", c.bytes);
        // Taken after the backup is written, because that write changes the folder in each round.
        const auto before = Snapshot(root_);
        PosixFileServices files;
        RecordingDialogs dialogs;
        EXPECT_EQ(RestoreBackup(bob.string() + ".bak0009", files, dialogs), RestoreOutcome::Stopped) << c.what;
        EXPECT_EQ(Snapshot(root_), before) << c.what;
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.what;  // refused before the question
        EXPECT_EQ(dialogs.boxes[0].caption, "ERROR");
        const std::string& text = dialogs.boxes[0].text;
        // rfind from position 0 returns 0 only when the text begins with this line.
        EXPECT_EQ(text.rfind("Backup file Bob.d2s.bak0009 cannot be restored:\n", 0), 0u) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << c.what << ": " << text;
        EXPECT_NE(text.find("\nNothing was written: the character file was not changed."), std::string::npos) << text;
    }
}

TEST_F(RestoreCheck, TheCharacterFileCannotBeRestoredOntoItself) {
    const fs::path bob = WriteCharacter("Bob");
    fs::create_symlink(bob, Path("Bob.d2s.bak0000"));  // a "backup" that is the file itself
    const auto before = Snapshot(root_);
    // Chosen by its own path, and by a backup's name that leads to it. The second path differs as
    // text, so comparing the paths alone would not find it.
    for (const fs::path& chosen : {bob, Path("Bob.d2s.bak0000")}) {
        PosixFileServices files;
        RecordingDialogs dialogs;
        EXPECT_EQ(RestoreBackup(chosen.string(), files, dialogs), RestoreOutcome::Stopped) << chosen;
        // A single box: the refusal comes without the question whether to replace the file.
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, chosen.filename().string() +
                                             " is the character file itself, not a backup of it: there is "
                                             "nothing to restore.");
        EXPECT_EQ(Snapshot(root_), before);
    }
}

TEST_F(RestoreCheck, AFileThatMayNotBeWrittenGetsNoBackup) {
    const fs::path bob = WriteCharacter("Bob");
    WriteBytes(bob.string() + ".bak0000", ReadBytes(bob));
    const auto before = Snapshot(root_);
    ReadOnlyFile files(bob.string());
    {
        RecordingDialogs dialogs;
        CharacterState state = Load(bob);
        state.m_level = 10;
        EXPECT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Stopped);
        EXPECT_EQ(dialogs.Reports().at(0).text, "Can't write file " + bob.string() +
                                                    "!\nException error = 0x5 (Permission denied)\n"
                                                    "Nothing was written: the character file was not changed.");
    }
    {
        RecordingDialogs dialogs;
        EXPECT_EQ(RestoreBackup(bob.string() + ".bak0000", files, dialogs), RestoreOutcome::Stopped);
        EXPECT_NE(dialogs.Reports().at(0).text.find("Permission denied"), std::string::npos);
    }
    // Holds for the save and the restore alike: with 0000 taken, a backup made before the check
    // and left there would show as Bob.d2s.bak0001.
    EXPECT_EQ(Snapshot(root_), before);
}

TEST_F(RestoreCheck, ASaveRemovesTheCharactersOldTemporaryFilesOnly) {
    const fs::path bob = WriteCharacter("Bob");
    // Twice the age limit, so these files count as leftovers with plenty of margin.
    const std::time_t old = std::time(nullptr) - 2 * kLeftoverAgeSeconds;
    const utimbuf times{old, old};
    for (const char* name : {".Bob.d2s.kestrune-a1b2c3", ".Bob.d2s.bak0000.kestrune-d4e5f6", ".Eve.d2s.kestrune-a1b2c3"}) {
        // Written first and aged afterwards, since writing sets the modification time to now.
        WriteBytes(Path(name), Bytes(100, 7));
        ::utime(Path(name).c_str(), &times);
    }
    WriteBytes(Path(".Bob.d2s.kestrune-young1"), Bytes(100, 7));  // another save may be writing it
    CharacterState state = Load(bob);
    PosixFileServices files;
    RecordingDialogs dialogs;
    ASSERT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Saved);
    // Bob's two old files are gone, the one for the character and the one for its backup. Eve's is
    // as old but belongs to another character, and the young one is below the age limit.
    EXPECT_EQ(Listing(), (std::vector<std::string>{".Bob.d2s.kestrune-young1", ".Eve.d2s.kestrune-a1b2c3", "Bob.d2s",
                                                   "Bob.d2s.bak0000", "Bob.key", "Bob.ma0", "Bob.ma1"}));
}

}  // namespace
}  // namespace kestrune::savingtest
