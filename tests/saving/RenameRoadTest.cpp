/*
 * Saves a loaded character under a changed name and checks, on real files, that its key and map
 * files are copied, a new character file is built and the old files stay as they were. The tests
 * load a state, set m_name and call SaveCharacter, then compare its outcome, the messages kept by
 * RecordingDialogs and the files in the folder. Where a rename must stop, a snapshot taken after
 * the set-up and before the save has to match the folder afterwards. FailingFileServices makes one
 * chosen file step fail, to show that a rename broken off midway is undone.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "saving/SaveRoad.h"
#include "charfile/WriteCharacter.h"
#include "tests/support/FailingFileServices.h"
#include "tests/support/Fixtures.h"
#include "platform/files/PosixFileServices.h"
#include "tests/saving/SavingTestSupport.h"

namespace kestrune::savingtest {
namespace {

using Icon = MessageIcon;
using RenameRoad = SaveFolderTest;

// The bytes a save of this state should produce. WriteCharacter works on a copy, so nothing it
// does to its argument reaches the caller's state.
Bytes Rebuilt(const CharacterState& state) {
    CharacterState copy = state;
    return kestrune::WriteCharacter(copy);
}

TEST_F(RenameRoad, CopiesEveryCompanionAndWritesTheNewCharacter) {
    const fs::path old = WriteCharacter("Old");
    const auto oldFiles = Snapshot(root_);
    CharacterState state = Load(old);
    state.m_name = "New";
    state.m_level = 12;
    // Built before the save, so a change that SaveCharacter might make to the state cannot slip
    // into the expected bytes.
    const Bytes expected = Rebuilt(state);
    PosixFileServices files;
    RecordingDialogs dialogs;

    ASSERT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Renamed);
    for (const char* ext : {".key", ".ma0", ".ma1"})
        EXPECT_EQ(ReadBytes(Path(std::string("New") + ext)), ReadBytes(Path(std::string("Old") + ext))) << ext;
    EXPECT_EQ(ReadBytes(Path("New.d2s")), expected);
    EXPECT_EQ(std::string(expected.begin() + 8, expected.begin() + 12), std::string("New\0", 4));
    ExpectFilesAsBefore(root_, oldFiles);
    // The full listing also rules out extras: a rename makes no backup and leaves no temporary
    // file.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"New.d2s", "New.key", "New.ma0", "New.ma1", "Old.d2s",
                                                   "Old.key", "Old.ma0", "Old.ma1"}));
    const auto reports = dialogs.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "Created save game character New from Old.");
    EXPECT_EQ(reports[0].caption, "Save Game Create");
    EXPECT_EQ(state.m_filePath, old.string()) << "the window still holds the old character";

    // A further save finds New's files and stops without writing.
    const auto afterRename = Snapshot(root_);
    // A new recorder, so that the first report is this save's and not the one from the rename. The
    // state still has Old's path with the name New, so this save is a rename again.
    RecordingDialogs again;
    EXPECT_EQ(SaveCharacter(state, files, again), SaveOutcome::Stopped);
    EXPECT_EQ(again.Reports().at(0).text,
              "Character file New already exists.  Please choose a different character name.");
    EXPECT_EQ(Snapshot(root_), afterRename);
}

// The map files here go beyond .ma0 and .ma1: .ma2, .ma3 and .map have to be found and copied too.
TEST_F(RenameRoad, CopiesARealCompanionSet) {
    KESTRUNE_SKIP_WITHOUT_FIXTURES();
    const fs::path fixtures = KESTRUNE_FIXTURES_DIR;
    const std::vector<std::string> companions = {".key", ".ma0", ".ma1", ".ma2", ".ma3", ".map"};
    for (const std::string& ext : companions) fs::copy_file(fixtures / ("Naofumi" + ext), Path("Naofumi" + ext));
    // Shares the character's base name but is no key or map file, so it must stay behind.
    fs::copy_file(fixtures / "Naofumi.ctl", Path("Naofumi.ctl"));
    const fs::path d2s = Path("Naofumi.d2s");
    // The character file is built here; only the companions come from the fixtures.
    WriteBytes(d2s, sample::BuildCharacterFile(Character("Naofumi")));
    CharacterState state = Load(d2s);
    state.m_name = "Raphtalia";
    PosixFileServices files;
    RecordingDialogs dialogs;

    ASSERT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Renamed);
    for (const std::string& ext : companions)
        EXPECT_EQ(ReadBytes(Path("Raphtalia" + ext)), ReadBytes(fixtures / ("Naofumi" + ext))) << ext;
    EXPECT_FALSE(fs::exists(Path("Raphtalia.ctl"))) << "only the map files and the key file belong to the set";
    EXPECT_EQ(ReadBytes(Path("Raphtalia.d2s")), Rebuilt(state));
    EXPECT_EQ(dialogs.Reports().at(0).text, "Created save game character Raphtalia from Naofumi.");
}

// Each of the four files alone is enough to stop the rename, not just an existing New.d2s.
TEST_F(RenameRoad, AnExistingFileOfTheNewNameStopsBeforeAnythingIsCopied) {
    WriteCharacter("Old");
    for (const char* taken : {"New.ma1", "New.ma0", "New.key", "New.d2s"}) {
        // Clears the file that the previous round put in the way, so that each round tests one
        // file alone. rfind with position 0 matches only at the start of the name, which spares
        // Old's files.
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().rfind("New", 0) == 0) fs::remove(entry.path());
        // Two bytes that are no character: that the file exists is enough, whatever it holds.
        WriteBytes(Path(taken), {7, 7});
        const auto before = Snapshot(root_);
        CharacterState state = Load(Path("Old.d2s"));
        state.m_name = "New";
        PosixFileServices files;
        RecordingDialogs dialogs;
        EXPECT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Stopped) << taken;
        EXPECT_EQ(Snapshot(root_), before) << taken;
        const auto reports = dialogs.Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].text, "Character file New already exists.  Please choose a different character name.");
        EXPECT_EQ(reports[0].caption, "*** WARNING ***");
        EXPECT_EQ(reports[0].icon, Icon::Error);
    }
}

// The key file is still there, but without any map file the rename stops and does not copy the key
// alone.
TEST_F(RenameRoad, WithoutMapFilesNothingIsCopied) {
    WriteCharacter("Old");
    fs::remove(Path("Old.ma0"));
    fs::remove(Path("Old.ma1"));
    const auto before = Snapshot(root_);
    CharacterState state = Load(Path("Old.d2s"));
    state.m_name = "New";
    PosixFileServices files;
    RecordingDialogs dialogs;
    EXPECT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Stopped);
    EXPECT_EQ(Snapshot(root_), before);
    ASSERT_EQ(dialogs.Reports().size(), 1u);
    EXPECT_EQ(dialogs.Reports()[0].text, "Error copying all save files!");
    EXPECT_EQ(dialogs.Reports()[0].caption, "ERROR: Save Game FindFile()");
}

TEST_F(RenameRoad, WildcardsInTheOldNameMatchOnlyThemselves) {
    // Set before any file is made, so that the only characters in this folder are Abc and A*.
    dir_ = root_ / "wild";
    fs::create_directory(dir_);
    WriteCharacter("Abc");  // Abc.ma0 and Abc.ma1 match the pattern "A*.ma*"
    WriteBytes(Path("A*.d2s"), sample::BuildCharacterFile(Character("A*")));
    WriteBytes(Path("A*.ma0"), {1, 2});
    // Needed for the rename to get through, since a missing key file stops it.
    WriteBytes(Path("A*.key"), {3});
    CharacterState state = Load(Path("A*.d2s"));
    state.m_name = "New";
    PosixFileServices files;
    RecordingDialogs dialogs;
    ASSERT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Renamed);
    // The bytes 1, 2 show that New.ma0 came from A*.ma0 and not from Abc.ma0.
    EXPECT_EQ(ReadBytes(Path("New.ma0")), (Bytes{1, 2}));
    // A*.ma1 does not exist, so a New.ma1 could only be a copy of Abc.ma1, made by taking the star
    // as a wildcard.
    EXPECT_FALSE(fs::exists(Path("New.ma1")));
}

TEST_F(RenameRoad, ANameThatIsNoPlainFileNameIsRefusedBeforeAnythingIsCopied) {
    WriteCharacter("Old");
    const auto before = Snapshot(root_);
    // Both kinds of slash, the two dot names, the empty name and control characters, among which
    // 0x85 and 0x7F count as well as the tab. The name is set straight on the state, so the
    // refusal comes from SaveCharacter itself and not from a check made when a name is typed.
    for (const char* name : {"../Evil", "a/b", "a\\b", ".", "..", "", "Tab\tName", "C1\x85name", "Del\x7F"}) {
        CharacterState state = Load(Path("Old.d2s"));
        state.m_name = name;
        PosixFileServices files;
        RecordingDialogs dialogs;
        EXPECT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Stopped) << name;
        EXPECT_EQ(Snapshot(root_), before) << name;
        const auto reports = dialogs.Reports();
        ASSERT_EQ(reports.size(), 1u) << name;
        EXPECT_EQ(reports[0].caption, "*** ERROR ***");
        EXPECT_NE(reports[0].text.find("cannot be used as a file name"), std::string::npos) << reports[0].text;
    }
}

TEST_F(RenameRoad, FolderNamesTakeNoPartInTheNames) {
    // A folder whose name holds ".d2s" and ".ma": only the file name is changed.
    dir_ = root_ / "games.d2s" / "old.maps";
    // The full path is games.d2s/old.maps/Old.d2s under root_. Replacing the first ".d2s" in it,
    // or searching it for ".ma", would hit a folder instead of the file.
    fs::create_directories(dir_);
    const fs::path old = WriteCharacter("Old");
    PosixFileServices files;
    RecordingDialogs dialogs;
    CharacterState state = Load(old);
    // The name is unchanged, so this is a plain save, which puts its backup beside the file.
    ASSERT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Saved);
    EXPECT_TRUE(fs::exists(old.string() + ".bak0000"));

    // The state is not loaded again: after a plain save it must still be fit for a rename.
    state.m_name = "New";
    ASSERT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Renamed);
    for (const char* name : {"New.d2s", "New.key", "New.ma0", "New.ma1"}) EXPECT_TRUE(fs::exists(Path(name))) << name;
}

TEST_F(RenameRoad, AFailedCopyOrWriteRemovesWhatTheRenameMade) {
    const fs::path old = WriteCharacter("Old");
    // pathPart limits the failure to one file, so the steps on the others go through. The first
    // case runs out of space while copying a map file, the second fails when the new character
    // file is moved into place.
    const struct {
        FileStep step;
        int error;
        std::string pathPart;
        std::string firstLine;
    } cases[] = {
        {FileStep::Write, ENOSPC, "New.ma1",
         "Can't copy file " + Path("Old.ma1").string() + " to " + Path("New.ma1").string() + "!"},
        {FileStep::Rename, EIO, "New.d2s", "Can't write file " + Path("New.d2s").string() + "!"},
    };
    // One snapshot serves both cases, since each has to leave the folder just as it found it.
    const auto before = Snapshot(root_);
    for (const auto& c : cases) {
        CharacterState state = Load(old);
        state.m_name = "New";
        FailingFileServices files(c.step, c.error, c.pathPart);
        RecordingDialogs dialogs;
        EXPECT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Stopped) << c.firstLine;
        // The planned failure did happen, once. Without this check, a save that stopped before
        // writing anything would also leave the folder unchanged and pass.
        EXPECT_EQ(files.failures(), 1);
        EXPECT_EQ(Snapshot(root_), before) << c.firstLine;
        const auto reports = dialogs.Reports();
        ASSERT_EQ(reports.size(), 1u);
        // Only the first line is compared in full. The text after it is just searched for the
        // sentence that nothing was saved.
        EXPECT_EQ(reports[0].text.substr(0, reports[0].text.find('\n')), c.firstLine);
        EXPECT_NE(reports[0].text.find("\nNothing was saved under the new name."), std::string::npos);
        EXPECT_EQ(reports[0].caption, "ERROR");
    }
}

// The map files are all present, yet the rename does not go ahead with part of the set: it stops
// and names the key file it looked for.
TEST_F(RenameRoad, AMissingKeyFileStopsTheRename) {
    const fs::path old = WriteCharacter("Old");
    fs::remove(Path("Old.key"));
    const auto before = Snapshot(root_);
    CharacterState state = Load(old);
    state.m_name = "New";
    PosixFileServices files;
    RecordingDialogs dialogs;
    EXPECT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Stopped);
    EXPECT_EQ(Snapshot(root_), before);
    EXPECT_EQ(dialogs.Reports().at(0).text,
              "Key file " + Path("Old.key").string() +
                  " does not exist, so the character's files cannot all be copied under the new name.\n"
                  "Nothing was saved under the new name.");
}

TEST_F(RenameRoad, CompanionFilesInAnotherLetterCaseAreCopiedFromTheirOwnNames) {
    const fs::path old = WriteCharacter("Old");
    // The test needs a file system that tells letter case apart, as it later checks that New.key
    // exists and New.KEY does not.
    fs::rename(Path("Old.key"), Path("Old.KEY"));
    fs::rename(Path("Old.ma0"), Path("OLD.MA0"));
    const auto before = Snapshot(root_);
    CharacterState state = Load(old);
    state.m_name = "New";
    PosixFileServices files;
    RecordingDialogs dialogs;

    ASSERT_EQ(SaveCharacter(state, files, dialogs), SaveOutcome::Renamed) << dialogs.Reports().at(0).text;
    // The two kinds of companion are named differently. The key copy gets a lower-case .key
    // whatever the source had, while a map copy keeps its own ending, so OLD.MA0 becomes New.MA0.
    EXPECT_EQ(ReadBytes(Path("New.key")), ReadBytes(Path("Old.KEY")));
    EXPECT_FALSE(fs::exists(Path("New.KEY")));
    EXPECT_EQ(ReadBytes(Path("New.MA0")), ReadBytes(Path("OLD.MA0")));
    EXPECT_EQ(ReadBytes(Path("New.ma1")), ReadBytes(Path("Old.ma1")));
    ExpectFilesAsBefore(root_, before);
}

}  // namespace
}  // namespace kestrune::savingtest
