/*
 * Runs SaveCharacter from the plan to the report on real files, and checks the boxes shown, the
 * bytes left and the folder's listing. A save that goes through asks its question, if its road has
 * one, then makes the backup or copies, writes the file and reports; a refusal known to the plan
 * comes before all that as the only box. RecordingDialogs gives the scripted answers and keeps the
 * boxes, and FailingFileServices makes a chosen step fail with a chosen error. Several tests
 * compare snapshots of the root folder to show that a stopped save changed nothing. Two tests
 * check the naming rules on their own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "saving/BackupNames.h"
#include "charfile/ReadCharacter.h"
#include "saving/SaveNames.h"
#include "saving/SaveRoad.h"
#include "charfile/WriteCharacter.h"
#include "tests/support/FailingFileServices.h"
#include "platform/files/PosixFileServices.h"
#include "tests/saving/SavingTestSupport.h"

namespace kestrune::savingtest {
namespace {

using Icon = MessageIcon;
using SaveRoad = SaveFolderTest;

// The whole text of the in-place question, compared word for word by two tests, so a changed
// wording has to be changed here too.
const char* const kQuestion =
    "About to save changes.  I hope you made a backup copy of your SAVE directory!\n"
    "A backup of the file you chose will be created anyway.\n\n"
    "Are you sure you want to save your changes?";

TEST_F(SaveRoad, TwoSavesInARowGiveIdenticalFilesAndTwoBackups) {
    const fs::path bob = WriteCharacter("Bob");
    const Bytes original = ReadBytes(bob);
    CharacterState state = Load(bob);
    // Built before m_level is changed, since it needs the old level for the left side of the
    // arrow.
    const std::string levelChange = "Level: " + std::to_string(state.m_level) + " -> 10";
    state.m_level = 10;
    Bytes expected;
    {
        // The writer gets a copy, so state reaches SaveCharacter just as it was edited. kestrune::
        // is needed because the test support's own WriteCharacter, which makes Bob above, would be
        // found first.
        CharacterState copy = state;
        expected = kestrune::WriteCharacter(copy);
    }
    PosixFileServices files;
    RecordingDialogs dialogs;

    // No answers are scripted and the save goes through, so RecordingDialogs takes an unanswered
    // question as a Yes.
    ASSERT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Saved);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_TRUE(dialogs.boxes[0].question);
    EXPECT_EQ(dialogs.boxes[0].text, kQuestion);
    EXPECT_EQ(dialogs.boxes[0].caption, "*** WARNING ***");
    EXPECT_EQ(dialogs.boxes[0].details, levelChange);
    EXPECT_EQ(dialogs.boxes[1].text, "Created backup of save game to " + bob.string() + ".bak0000.\n1 value changed.");
    EXPECT_EQ(dialogs.boxes[1].caption, "Save Game Backup");
    EXPECT_EQ(ReadBytes(bob.string() + ".bak0000"), original);
    EXPECT_EQ(ReadBytes(bob), expected);
    EXPECT_EQ(ReadBytes(bob).at(36), 10);

    // dialogs keeps collecting: boxes 0 and 1 belong to the first save, so index 2 is the second
    // save's question.
    ASSERT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Saved);
    // The second save changes nothing in the file it replaces.
    EXPECT_EQ(dialogs.boxes[2].details, "Nothing differs from the character file on disk.");
    EXPECT_EQ(dialogs.boxes.back().text, "Created backup of save game to " + bob.string() + ".bak0001.\nNo value changed.");
    EXPECT_EQ(ReadBytes(bob.string() + ".bak0001"), expected);
    EXPECT_EQ(ReadBytes(bob), expected);
    EXPECT_EQ(state.m_filePath, bob.string());
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Bob.d2s", "Bob.d2s.bak0000", "Bob.d2s.bak0001", "Bob.key",
                                                   "Bob.ma0", "Bob.ma1"}));
}

TEST_F(SaveRoad, ADeclinedQuestionWritesNothing) {
    const fs::path bob = WriteCharacter("Bob");
    const auto before = Snapshot(root_);
    CharacterState state = Load(bob);
    state.m_name = "Other";  // not even the rename road starts
    PosixFileServices files;
    RecordingDialogs dialogs;
    // The No ends the save at once: no second box reports it, and the caller gets Declined and not
    // Stopped.
    dialogs.answers = {false};
    EXPECT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Declined);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(Snapshot(root_), before);
}

TEST_F(SaveRoad, BackupNumbersTakeTheFirstNameThatDoesNotExist) {
    const std::string bob = Path("Bob.d2s").string();
    PosixFileServices files;
    // The first gap is taken, not the number after the highest: with 0 and 2 present it is 1, with
    // only 1 present it is 0.
    const struct {
        std::vector<int> present;
        const char* expected;
    } cases[] = {
        {{}, ".bak0000"},
        {{1}, ".bak0000"},
        {{0, 1, 2}, ".bak0003"},
        {{0, 2}, ".bak0001"},
    };
    for (const auto& c : cases) {
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
        for (int number : c.present) WriteBytes(BackupFileName(bob, std::uint32_t(number)), {1});
        EXPECT_EQ(NextBackupFileName(FolderNames(files, dir_.string()), bob), bob + c.expected);
    }
    // The folder is a Windows folder under Wine: another letter case is the same name.
    WriteBytes(Path("BOB.D2S.BAK0000"), {1});
    EXPECT_EQ(NextBackupFileName(FolderNames(files, dir_.string()), bob), bob + ".bak0001");
    // A backup name longer than a file name may be is no free name.
    const std::string longName = Path(std::string(248, 'x') + ".d2s").string();
    // With 248 + 4 + 8 = 260 bytes even the shortest backup name is too long, so the search gives
    // up with nullopt.
    EXPECT_EQ(NextBackupFileName(FolderNames(files, dir_.string()), longName), std::nullopt);
    // The number is padded to four digits and simply grows a fifth from 10000 on.
    EXPECT_EQ(BackupFileName(bob, 9999), bob + ".bak9999");
    EXPECT_EQ(BackupFileName(bob, 10000), bob + ".bak10000");
}

TEST_F(SaveRoad, AnExistingBackupIsNeverTakenAsFreeWhateverItsPermissions) {
    const fs::path bob = WriteCharacter("Bob");
    const std::string first = bob.string() + ".bak0000";
    WriteBytes(first, {1, 2, 3});
    ::chmod(first.c_str(), 0444);
    fs::create_directory(bob.string() + ".bak0001");  // a folder of that name counts too
    CharacterState state = Load(bob);
    PosixFileServices files;
    RecordingDialogs dialogs;
    // Both numbers count as taken by name alone, so the backup goes to 0002 instead of failing on
    // a read-only file or a folder.
    ASSERT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(first), (Bytes{1, 2, 3}));
    EXPECT_TRUE(fs::exists(bob.string() + ".bak0002"));
}

TEST_F(SaveRoad, TheNameIsComparedWithoutRegardToCase) {
    const fs::path bob = WriteCharacter("Bob");
    CharacterState state = Load(bob);
    // BOB matches the file name Bob.d2s, so this is an in-place save: the file keeps its name and
    // just the name inside changes.
    state.m_name = "BOB";
    PosixFileServices files;
    RecordingDialogs dialogs;
    ASSERT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Saved);
    const Bytes saved = ReadBytes(bob);
    // The name starts at offset 8 and ends with a zero, here at 8 + 3 = 11.
    EXPECT_EQ(std::string(saved.begin() + 8, saved.begin() + 11), "BOB");
    EXPECT_EQ(saved.at(11), 0);
    EXPECT_FALSE(fs::exists(Path("BOB.d2s")));
}

TEST(SaveNames, NamesMatchByAsciiAndLatin1Case) {
    // Latin-1 upper and lower case letters lie 0x20 apart: 0xDC (Ü) and 0xFC (ü) match. The signs
    // × (0xD7) and ÷ (0xF7) are the same distance apart and have to stay different, so adding 0x20
    // across the whole range is not enough.
    const struct {
        const char* name;  // Latin-1, as stored
        const char* base;  // the file's base name
        bool same;
    } cases[] = {
        {"Bob", "Bob", true},
        {"bob", "BOB", true},
        {"Bob", "Bobby", false},
        {"M\xFCller", "M\xC3\xBCller", true},   // file names are UTF-8
        {"M\xDCLLER", "m\xC3\xBCller", true},   // Ü and ü
        {"M\xFCller", "M\xFCller", true},       // a file name that is not UTF-8 is Latin-1
        {"a\xD7", "a\xC3\xB7", false},          // × and ÷ are not a letter pair
        {"A-_z", "a-_Z", true},
    };
    for (const auto& c : cases) EXPECT_EQ(SameCharacterName(c.name, c.base), c.same) << c.name << " / " << c.base;

    // Only the last path component counts; the .d2s in the folder's name is left alone.
    EXPECT_EQ(SaveBaseName("/home/bob/saves.d2s/Bob.d2s"), "Bob");
    EXPECT_EQ(SaveBaseName("Bob.D2S"), "Bob.D2S");  // the extension is matched exactly
    EXPECT_EQ(NameAsFileText("M\xFCller"), "M\xC3\xBCller");
}

TEST_F(SaveRoad, AFailedBackupStopsBeforeTheCharacterFileIsTouched) {
    const fs::path bob = WriteCharacter("Bob");
    const auto before = Snapshot(root_);
    CharacterState state = Load(bob);
    state.m_level = 10;
    // Opening, writing and flushing the backup fail in turn; after the last two a part of it may
    // already exist and has to be gone again.
    for (const FileStep step : {FileStep::OpenWrite, FileStep::Write, FileStep::Flush}) {
        // The ".bak" aims the failure at the backup's path, so writes to other files would go
        // through.
        FailingFileServices files(step, ENOSPC, ".bak");
        RecordingDialogs dialogs;
        EXPECT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Stopped);
        EXPECT_EQ(Snapshot(root_), before) << int(step);
        const auto reports = dialogs.Reports();
        ASSERT_EQ(reports.size(), 1u);
        // The code is the report's own and not the errno: ENOSPC, 28 on Linux, shows as 0xD, and
        // further down EIO (5) shows as 0xA and EACCES (13) as 0x5.
        EXPECT_EQ(reports[0].text, "Can't copy file " + bob.string() + " to " + bob.string() +
                                       ".bak0000!\nException error = 0xD (No space left on device)\n"
                                       "Nothing was written: the character file was not changed.");
        EXPECT_EQ(reports[0].caption, "ERROR");
        EXPECT_EQ(reports[0].icon, Icon::Error);
    }
}

// A file at the size limit that grows on saving would no longer load: the save stops before
// anything is written, on both roads.
TEST_F(SaveRoad, AFileThatWouldGrowPastTheLoadLimitIsNotSaved) {
    sample::SampleCharacter big = Character("Big");
    big.statPoints.reset();  // not stored: saving with the box ticked adds four bytes
    // Length of the file with its default tail. Taking that tail off gives the fixed part, and the
    // new tail fills the rest up to kMaxFileSize, 8388608 bytes.
    const std::size_t length = sample::BuildCharacterFile(big).size();
    big.tail.assign(kMaxFileSize - (length - big.tail.size()), 0x5A);
    std::string error;
    const fs::path path = sample::WriteSampleCharacter(dir_, big, &error);
    ASSERT_FALSE(path.empty()) << error;
    ASSERT_EQ(fs::file_size(path), kMaxFileSize);
    const auto before = Snapshot(root_);

    // Big saves in place and Bigger renames. Both rows report 8388608 + 4 = 8388612 bytes, so the
    // longer name adds nothing to the length.
    for (const char* name : {"Big", "Bigger"}) {
        CharacterState state = Load(path);
        state.m_hasStatPoints = 1;  // four more bytes
        state.m_name = name;
        PosixFileServices files;
        RecordingDialogs dialogs;
        EXPECT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Stopped) << name;
        EXPECT_EQ(Snapshot(root_), before) << name;
        const auto reports = dialogs.Reports();
        ASSERT_EQ(reports.size(), 1u) << name;
        EXPECT_EQ(reports[0].text, "The changed character file would be 8388612 bytes long, more than the "
                                   "8388608 bytes the editor loads.  Nothing was saved.");
        EXPECT_EQ(reports[0].icon, Icon::Error);
    }
}

// The backup made for a save that then fails is removed again: on a full disk every attempt
// used to leave one more.
TEST_F(SaveRoad, AFailedWriteLeavesTheOldCharacterFileAndRemovesItsBackup) {
    const fs::path bob = WriteCharacter("Bob");
    const Bytes original = ReadBytes(bob);
    CharacterState state = Load(bob);
    state.m_level = 10;
    // The backup is copied with a write and a flush but no rename. One skipped Write or Flush
    // therefore lets the backup finish and fails the character file, while the first Rename is
    // already the character file's.
    const struct {
        FileStep step;
        int skip;  // the backup's own copy goes first
        int error;
        const char* shown;
    } cases[] = {
        {FileStep::Rename, 0, EIO, "0xA (Input/output error)"},
        {FileStep::Write, 1, ENOSPC, "0xD (No space left on device)"},
        {FileStep::Flush, 1, EIO, "0xA (Input/output error)"},
    };
    WriteBytes(bob.string() + ".bak0000", {9, 9});  // an earlier backup, which stays
    for (const auto& c : cases) {
        FailingFileServices files(c.step, c.error, {}, c.skip);
        RecordingDialogs dialogs;
        EXPECT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Stopped);
        // Exactly one failure proves that the chosen step was reached; otherwise the row would
        // test nothing.
        EXPECT_EQ(files.failures(), 1);
        EXPECT_EQ(ReadBytes(bob), original);
        EXPECT_EQ(ReadBytes(bob.string() + ".bak0000"), (Bytes{9, 9}));
        // Number 0000 was taken, so this attempt made 0001, and it must be missing here.
        EXPECT_EQ(Listing(), (std::vector<std::string>{"Bob.d2s", "Bob.d2s.bak0000", "Bob.key", "Bob.ma0",
                                                       "Bob.ma1"}));
        const auto reports = dialogs.Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].text, "Can't write file " + bob.string() + "!\nException error = " + c.shown +
                                       "\nNothing was written: the character file was not changed.");
    }
}

TEST_F(SaveRoad, AReadOnlyFolderStopsTheSaveWithNothingChanged) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    const fs::path bob = WriteCharacter("Bob");
    CharacterState state = Load(bob);
    // Without the write bit no file can be created or renamed in the folder, though listing and
    // reading it still work.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    const auto before = Snapshot(root_);
    PosixFileServices files;
    RecordingDialogs dialogs;
    EXPECT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Stopped);
    EXPECT_EQ(Snapshot(root_), before);
    ASSERT_EQ(dialogs.Reports().size(), 1u);
    EXPECT_NE(dialogs.Reports()[0].text.find("0x5 (Permission denied)"), std::string::npos);
}

// On every road the plan comes first: a refusal it knows is said before any question, and
// then nothing is asked and nothing written.
TEST_F(SaveRoad, ARefusalThePlanKnowsComesBeforeTheQuestionOnEveryRoad) {
    const struct {
        const char* road;
        // Changes the state, the target or the files on disk. The loaded state does not notice
        // files removed now, so the refusal has to come from the plan's look at the folder.
        std::function<void(CharacterState&, SaveTarget&)> arrange;  // after Bob is written and loaded
        std::string refusal;                                         // how the one report begins
        FileStep failing = FileStep::ChangeFolder;                   // never taken by a save
    } cases[] = {
        {"in place, a folder that cannot be listed", [](CharacterState&, SaveTarget&) {}, "Can't search folder ",
         FileStep::List},
        {"rename, a name taken",
         [this](CharacterState& s, SaveTarget&) {
             s.m_name = "New";
             WriteBytes(Path("New.d2s"), {7});
         },
         "Character file New already exists."},
        {"rename, no map files",
         [this](CharacterState& s, SaveTarget&) {
             s.m_name = "New";
             fs::remove(Path("Bob.ma0"));
             fs::remove(Path("Bob.ma1"));
         },
         "Error copying all save files!"},
        {"rename, no key file",
         [this](CharacterState& s, SaveTarget&) {
             s.m_name = "New";
             fs::remove(Path("Bob.key"));
         },
         "Key file "},
        {"another file, a folder there",
         [this](CharacterState&, SaveTarget& t) {
             t.kind = SaveTarget::Kind::File;
             t.path = Path("Folder.d2s").string();
             // force is on so that an existing entry is not refused for want of it; the folder
             // itself has to be the reason.
             t.force = true;
             fs::create_directory(t.path);
         },
         "Can't write file "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        // Every row starts from an empty folder, or New.d2s of one row would make the next rename
        // fail for the wrong reason.
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        CharacterState state = Load(WriteCharacter("Bob"));
        state.m_level = 10;
        SaveTarget target;
        c.arrange(state, target);
        const auto before = Snapshot(root_);
        FailingFileServices files(c.failing, EACCES);
        RecordingDialogs dialogs;
        EXPECT_EQ(SaveCharacter(state, files, dialogs, target), SaveOutcome::Stopped);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_FALSE(dialogs.boxes[0].question) << dialogs.boxes[0].text;
        EXPECT_EQ(dialogs.boxes[0].text.rfind(c.refusal, 0), 0u) << dialogs.boxes[0].text;
        EXPECT_EQ(Snapshot(root_), before);
    }
}

// The question says what the road does: the in-place save promises its backup, the rename
// promises none (it copies and leaves the old files), a file replaced elsewhere names its
// backup, and a new file elsewhere is not asked about.
TEST_F(SaveRoad, TheQuestionSaysWhatItsRoadDoes) {
    const std::string rename =
        "About to save changes under the new name New.  I hope you made a backup copy of your SAVE directory!\n"
        "The character's files are copied under the new name (New.d2s, its key file and its map files) and the "
        "copy receives your changes; the files of Bob are left as they are.\n\n"
        "Are you sure you want to save your changes?";
    const struct {
        const char* road;
        std::string name, out;  // the new name ("" none), --out's file name ("" none)
        bool outExists;
        std::string question;  // "" none
    } cases[] = {
        {"in place", "", "", false, kQuestion},
        {"rename", "New", "", false, rename},
        {"another file, new", "", "Copy.d2s", false, ""},
        {"another file, there", "", "Copy.d2s", true,
         Path("Copy.d2s").string() + " already exists.\nReplace it with the edited character?  A copy of it is kept "
                                     "as the backup " + Path("Copy.d2s").string() + ".bak0000."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        CharacterState state = Load(WriteCharacter("Bob"));
        if (!c.name.empty()) state.m_name = c.name;
        SaveTarget target;
        if (!c.out.empty()) {
            target.kind = SaveTarget::Kind::File;
            target.path = Path(c.out).string();
            // Both rows that name another file set force: replacing is allowed, and the question
            // is the last chance to say no. Without it an existing file is refused, as
            // SavePlanTest shows, and no question comes.
            target.force = true;
            if (c.outExists) WriteBytes(target.path, {7});
        }
        PosixFileServices files;
        RecordingDialogs dialogs;
        const SaveResult saved = SaveCharacter(state, files, dialogs, target);
        EXPECT_TRUE(saved == SaveOutcome::Saved || saved == SaveOutcome::Renamed);
        ASSERT_FALSE(dialogs.boxes.empty());
        EXPECT_EQ(dialogs.boxes[0].question, !c.question.empty());
        if (!c.question.empty()) EXPECT_EQ(dialogs.boxes[0].text, c.question);
        EXPECT_FALSE(dialogs.boxes.back().question);  // the report comes last
    }
}

// Where nobody can be asked (kestrune-cli), a file changed since it was read is refused before
// the question, with nothing written.
TEST_F(SaveRoad, AFileChangedSinceItWasReadIsRefusedWhereNobodyIsAsked) {
    const fs::path bob = WriteCharacter("Bob");
    PosixFileServices files;
    SaveTarget target;
    target.loadedIdentity.emplace();
    // Identified before loading, so a change between the two would also be noticed.
    ASSERT_TRUE(files.IdentifyFile(bob.string(), *target.loadedIdentity).ok());
    CharacterState state = Load(bob);
    state.m_level = 10;
    Bytes newer = ReadBytes(bob);
    // One flipped bit in a file of the same length: the size alone would not show this change.
    newer[20] ^= 1;
    WriteBytes(bob, newer);
    const auto before = Snapshot(root_);
    RecordingDialogs dialogs;
    // The change is on disk before SaveCharacter is called, so the save is refused before its
    // question and the single box is the report. In SavePlanTest the change comes after planning
    // and is found while carrying out.
    EXPECT_EQ(SaveCharacter(state, files, dialogs, target), SaveOutcome::Stopped);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, bob.string() + " has changed on disk since it was read (the game may have "
                                                    "saved it, or another save of it ran at the same time).\n"
                                                    "Nothing was written: the character file was not changed.");
    EXPECT_EQ(Snapshot(root_), before);
}

}  // namespace
}  // namespace kestrune::savingtest
